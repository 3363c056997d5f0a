/*
 * Draws the board of 49 numbers and handles its mouse and keyboard. A tile reports a press through
 * its toggle action, which changes the slip, and ShowSlip later brings the tiles in line with the
 * slip. Keys that a tile does not use pass up to the panel, which moves the focus with the arrows.
 * The numbers run down the columns, seven in each, and both the layout and the arrow steps depend
 * on that.
 */
#include <QPainter>

#include "lottery/ui/look.h"
#include "lottery/ui/parts.h"

namespace velquo::lottery {
namespace {

constexpr int kSide = 7;
constexpr QColor kNumberColour = ToColour(16711680);
constexpr QColor kDimmedFace{255, 255, 255, 30};
constexpr QColor kDimmedNumberColour{140, 168, 172};

class NumberTile : public Label {
 public:
  NumberTile(int number, Action toggle, QWidget* parent)
      : Label(QString::number(number), Qt::AlignCenter, parent), toggle_(std::move(toggle)) {
    setFont(ScreenFont(13.5));
  }

  void Show(bool isChosen, bool isAllowed) {
    const QColor face = isChosen ? kBoardChosenColor : kBoardFreeColor;
    // The fill colour also records whether the number is chosen, as IsChosen reads it back. It is
    // set only when it differs.
    if (face != CurrentSurface().Fill) SetSurface({.Fill = face});
    setEnabled(isAllowed);
  }

 private:
  bool IsChosen() const { return CurrentSurface().Fill == kBoardChosenColor; }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // A chosen number keeps its full colours even when it is disabled.
    const bool isDimmed = !isEnabled() && !IsChosen();
    // Neighbours overlap by their borders, so the face keeps clear of the edge.
    const QRect face = rect().adjusted(2, 2, -2, -2);
    PaintSurface(painter, face, {.Fill = isDimmed ? kDimmedFace : CurrentSurface().Fill, .Radius = 6});
    if (hasFocus()) {
      for (const int inset : {1, 2}) {
        PaintSurface(painter, face.adjusted(inset, inset, -inset, -inset), {.Border = Theme::kInk});
      }
    }
    QFont digits = font();
    digits.setBold(IsChosen());
    painter.setFont(digits);
    painter.setPen(isDimmed ? kDimmedNumberColour : kNumberColour);
    painter.drawText(face, Qt::AlignCenter, text());
  }

  void mousePressEvent(QMouseEvent* mouse) override {
    if (mouse->button() == Qt::LeftButton) toggle_();
  }

  void keyPressEvent(QKeyEvent* key) override {
    const bool toggles = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // An ignored key goes on to the parent, where the arrows are handled.
    toggles ? toggle_() : key->ignore();
  }

  Action toggle_;
};

using Tiles = std::vector<NumberTile*>;

// Vertical arrows move by one number and horizontal ones by a whole column: Right goes from 3 to
// 10. Down from 7 goes to 8, at the top of the next column.
int StepOf(int key) {
  switch (key) {
    case Qt::Key_Up:
      return -1;
    case Qt::Key_Down:
      return 1;
    case Qt::Key_Left:
      return -kSide;
    case Qt::Key_Right:
      return kSide;
    default:
      return 0;
  }
}

// The board is one stop of the tab order, and the arrows move within it.
void SetTabStop(const Tiles& tiles, const NumberTile* stop) {
  for (NumberTile* tile : tiles) tile->setFocusPolicy(tile == stop ? Qt::TabFocus : Qt::NoFocus);
}

bool MoveFocus(const Tiles& tiles, int step) {
  const auto focused = std::ranges::find_if(tiles, &QWidget::hasFocus);
  // A step of 0 would keep the loop below on the same tile, and returning false leaves the key
  // unhandled.
  if (step == 0 || focused == tiles.end()) return false;
  // Disabled numbers are skipped in the same direction. With no enabled one before the edge the
  // focus stays, yet the arrow still counts as handled.
  for (auto index = focused - tiles.begin() + step; index >= 0 && index < std::ssize(tiles); index += step) {
    if (!tiles[index]->isEnabled()) continue;
    SetTabStop(tiles, tiles[index]);
    tiles[index]->setFocus();
    break;
  }
  return true;
}

void ShowSlip(const Tiles& tiles, const BetSlip& slip) {
  for (int number = 1; number <= kHighestNumber; ++number) {
    tiles[number - 1]->Show(slip.Marked().Has(number), slip.Enabled().Has(number));
  }
  // While the focus is on the board, the tab stop stays where the arrows put it. Otherwise it goes
  // to the lowest enabled number, so at least one must be enabled.
  if (std::ranges::any_of(tiles, &QWidget::hasFocus)) return;
  SetTabStop(tiles, tiles[slip.Enabled().Ascending().front() - 1]);
}

}  // namespace

void AddBoard(Workbench& bench, QMenu* favourites) {
  auto* board = Add<Panel>(bench.Owner.Client(), {}, {120, 336, 3495, 3276}, kFrame);
  const auto offerFavourites = [&bench, favourites](QPoint at) {
    if (bench.State.Slip.Purpose() == Marking::Bet) favourites->popup(at);
  };
  Tiles tiles;
  for (int index = 0; index < kHighestNumber; ++index) {
    // Index 10, the number 11, is in column 1 and row 3, at 540, 1404. Tiles are 15 larger than
    // their spacing, which makes the borders overlap.
    const TwipRect place{60 + 480 * (index / kSide), 54 + 450 * (index % kSide), 495, 465};
    const Action toggle = bench.Command([&bench, index] { bench.State.Slip.Toggle(index + 1); });
    tiles.push_back(Add<NumberTile>(board, ElementName("Label10", index), place, index + 1, toggle));
    OnPopupRequest(tiles.back(), offerFavourites);
  }
  // For the disabled numbers, which take no click themselves.
  OnPopupRequest(board, offerFavourites);
  // The vector is local, so the handlers keep their own copies of the tile pointers.
  OnKeyPress(board, [tiles](QKeyEvent& key) { return MoveFocus(tiles, StepOf(key.key())); });

  bench.Follow([&state = bench.State, board, tiles] {
    board->setVisible(state.Shown == Viewer::None);
    ShowSlip(tiles, state.Slip);
  });
}

}  // namespace velquo::lottery
