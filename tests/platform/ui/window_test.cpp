/*
 * Opens a small sample window on a test desk and checks how a tool window is activated, previews
 * keys, stretches, drags a panel and closes. The sample records what its hooks receive, and the
 * tests read those records. Designs are given in twips, 12 to a pixel here, while the geometry
 * checked is in pixels. After a resize the desk must settle before sizes are read. The last test
 * covers Grid on its own.
 */
#include "platform/ui/window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStyle>

#include <gmock/gmock.h>

#include "platform/ui/grid.h"
#include "shell/ui/tool_window.h"
#include "support/desk/desk.h"

namespace velquo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A stretching window of 300 by 200 pixels with one text box, one panel that can be dragged and
// one check box. Its public fields let the tests reach the widgets and the counters directly.
class Sample : public ToolWindow {
 public:
  explicit Sample(Shell& shell)
      : ToolWindow(shell, {.Name = "Sample", .Size = {3600, 2400}, .Frame = WindowFrame::Stretching}),
        Box(Add<QLineEdit>(Client(), "Box", {125, 125, 1111, 333})),
        Card(Add<Panel>(Client(), "Card", {1200, 1200, 1200, 600})),
        Tick(Add<QCheckBox>(Client(), "Tick", {125, 600, 1111, 333}, "Tick")) {
    // 9.75 points are 195 twips, or 16 whole pixels at 12 twips each.
    Box->setFont(ScreenFont(9.75));
    MoveFormByDrag(Card, Card);
    AddEntry(
        AddMenu(MenuBar(), "Edit", "Edit"), "Clear", "Clear", [this] { ++Clears; }, Qt::CTRL | Qt::Key_C);
  }

  QLineEdit* Box;
  Panel* Card;
  QCheckBox* Tick;
  std::vector<FocusChange> Activations;
  int Previews = 0;
  int Clears = 0;

 private:
  void OnActivated(FocusChange change) override { Activations.push_back(change); }
  bool OnKeyPreview(QKeyEvent& key) override {
    ++Previews;
    // True keeps the key from the focused widget, so typing axb leaves ab in the box.
    return key.key() == Qt::Key_X;
  }
};

class WindowTest : public testing::Test {
 protected:
  // From here on, opening this tool creates a Sample.
  WindowTest() { RegisterWindow<Sample>(desk_.Shell, Tool::Geometry); }
  // Loads the window if there is none, so after a close this is a new one with empty records.
  Sample& Instance() { return desk_.Shell.Tools.Load<Sample>(Tool::Geometry); }

  Desk desk_;
};

TEST_F(WindowTest, IsActivatedFromTheProgramsWindowsButNotFromOthers) {
  WindowDriver window = desk_.Open(Tool::Geometry);
  QWidget stranger;
  stranger.show();
  // Coming back from a window outside the program must add no record, so the next one after Shown
  // is for the About window.
  desk_.Drive(stranger).Activate();
  window.Activate();
  desk_.Open(Tool::About);
  window.Activate();
  desk_.Shell.Boxes.ShowMessageBox({});
  desk_.Settle();
  EXPECT_THAT(Instance().Activations, ElementsAre(FocusChange::Shown, FocusChange::OtherWindow, FocusChange::ModalBox));
}

TEST_F(WindowTest, PreviewsEachKeyOnceAndKeepsItsMenuShortcutsFromATextBox) {
  WindowDriver window = desk_.Open(Tool::Geometry);
  window.Fill("Box", "axb");
  window.Press(Qt::Key_F3);
  EXPECT_EQ(window.Text("Box"), "ab");
  // Three letters and F3, with the swallowed x counted too.
  EXPECT_EQ(Instance().Previews, 4);
  // A text box would take this key for copying, so the count shows that the menu gets it first.
  window.Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Instance().Clears, 1);
}

TEST_F(WindowTest, StretchesFromTheDesignSoThatNothingDrifts) {
  desk_.Open(Tool::Geometry);
  Sample& window = Instance();
  const QSize normal = window.size();
  const QRect place = window.Box->geometry();
  const auto tickSize = [&] { return window.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, window.Tick); };
  const int normalTick = tickSize();
  // The first two sizes scale by uneven factors. If each step started from the rounded result of
  // the last, the errors would add up and show in the checks below.
  for (const QSize size : {QSize(777, 555), QSize(431, 707), normal + QSize(300, 200)}) {
    window.resize(size);
    desk_.Settle();
  }
  // The last size adds 300 by 200 to a client area of the same size, which doubles the design:
  // 1200 twips are 100 pixels, now 200.
  EXPECT_EQ(window.Card->geometry(), QRect(200, 200, 200, 100));
  EXPECT_EQ(window.Box->font().pixelSize(), 32);
  EXPECT_EQ(tickSize(), 2 * normalTick);
  window.resize(normal);
  desk_.Settle();
  EXPECT_EQ(window.Box->geometry(), place);
  EXPECT_EQ(window.Box->font().pixelSize(), 16);
  EXPECT_EQ(tickSize(), normalTick);
}

TEST_F(WindowTest, ShrinksToFitAScreenSmallerThanItself) {
  Sample& window = Instance();
  const QRect room = window.screen()->availableGeometry();
  // Wider and higher than the test screen.
  const TwipSize design = {(room.width() + 200) * kTwipsPerPixel, (room.height() + 100) * kTwipsPerPixel};
  window.SetClientSize(design);
  // The card sits in the bottom right corner of the design, so its corner meets that of the client
  // area only if the whole design was fitted.
  Place(window.Card, {design.Width - 1200, design.Height - 600, 1200, 600});
  desk_.Open(Tool::Geometry);
  const QSize normal = window.size();
  // The window must fit when normal, maximised and normal again, and end at the size it opened
  // with.
  for (const bool maximised : {false, true, false}) {
    SCOPED_TRACE(maximised);
    if (maximised) window.showMaximized();
    if (!maximised) window.showNormal();
    desk_.Settle();
    EXPECT_TRUE(room.contains(window.frameGeometry()));
    EXPECT_EQ(window.Card->geometry().bottomRight(), window.Client()->rect().bottomRight());
    EXPECT_LT(window.Box->font().pixelSize(), 16);
  }
  EXPECT_EQ(window.size(), normal);

  // Where it has room, the window keeps its design.
  window.SetClientSize({3600, 2400});
  desk_.Settle();
  EXPECT_EQ(window.Box->font().pixelSize(), 16);
  EXPECT_EQ(StretchOf(window.Box), QSizeF(1, 1));
}

TEST_F(WindowTest, ADraggedPanelStaysInsideItsParent) {
  desk_.Open(Tool::Geometry);
  QWidget* card = Instance().Card;
  QTest::mousePress(card, Qt::LeftButton, {}, {5, 5});
  // Relative to the card, which was pressed at 5,5, this is a move by -1000 and 20. From 100,100
  // that leads to -900,120, and the left edge is held at 0.
  const QPoint target(-995, 25);
  QMouseEvent drag(QEvent::MouseMove, target, card->mapToGlobal(target), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(card, &drag);
  QTest::mouseRelease(card, Qt::LeftButton);
  EXPECT_EQ(card->pos(), QPoint(0, 120));
}

TEST_F(WindowTest, OneClosedUnderAnOpenBoxLivesUntilItsHandlerHasReturned) {
  WindowDriver driver = desk_.Open(Tool::Geometry);
  // Becomes null when the window is deleted, which tells a closed window from a destroyed one.
  const QPointer<Sample> window = &Instance();
  OnEnterKey(window->Box, [&] {
    desk_.Shell.Boxes.ShowMessageBox({});
    // The tool was closed while the box was open, but this handler still runs on behalf of its
    // text box, so the window must be closed and not yet deleted.
    EXPECT_TRUE(window && window->IsClosed());
  });
  // Set before the key is sent, because the box opens inside the key's handler.
  desk_.HandleBox([&](WindowDriver& box) {
    desk_.Shell.Tools.Close(Tool::Geometry);
    box.Click("But1(0)");
  });
  driver.Fill("Box", "\r");
  EXPECT_FALSE(window);
  EXPECT_THAT(Instance().Activations, IsEmpty());
}

TEST(Grid, FollowsItsSourceAndNeverAsksBeyondIt) {
  std::vector<int> values = {1, 2, 3};
  // The functions read the live vector, and at() throws for a row that is gone, so a request
  // beyond the source cannot pass unnoticed.
  Grid grid({.RowCount = [&] { return static_cast<int>(values.size()); },
             .ColumnCount = [] { return 1; },
             .Cell = [&](int row, int) { return QString::number(values.at(row)); }},
            nullptr);
  grid.SetCurrentCell(1, 0);
  values.push_back(4);
  grid.Refresh();
  EXPECT_EQ(grid.CurrentRow(), 1);
  EXPECT_EQ(grid.model()->index(3, 0).data().toString(), "4");
  values.clear();
  // Paints after the source was emptied but before Refresh, while the grid was last told of four
  // rows.
  grid.grab();
  grid.Refresh();
  EXPECT_EQ(grid.CurrentRow(), -1);
}

}  // namespace
}  // namespace velquo
