/*
 * Keeps one position in the figure table and brings the name, drawing, number, bar and list into
 * line with it. The keys and the list both lead to ShowFigure(), which limits the position,
 * updates the controls and then runs OnFigureShown. That callback is called without a test, so the
 * owner has to set it before the first figure is shown. LoadTexts() can run earlier, since the
 * position starts at 0.
 */
#include "geometry/ui/figure_card.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QProgressBar>

#include "platform/ui/events.h"
#include "texts/geometry.h"

namespace velquo::geometry {
namespace {

constexpr int kLeft = 120;
constexpr int kWidth = 3300;
constexpr int kKeysTop = 3732;
constexpr int kKeyWidth = 576;
constexpr int kKeyHeight = 384;

constexpr QColor kNameGround{61, 57, 163};
constexpr QColor kBarColour{128, 0, 0};
constexpr QColor kBarGround{176, 168, 253};

// The bar counts from 1, which stands before the first figure, so that it is never empty.
constexpr int kBarAtFirstFigure = 2;

struct NavigationKey {
  int Element;
  int Left;
  const char* Picture;
  Phrase Tip;
  // The answer may lie outside the table: from position 0 the previous key gives -1, which
  // ShowFigure() turns back into 0.
  int (*Target)(int current, int last);
};

constexpr NavigationKey kNavigationKeys[] = {
    {3, kLeft, "geometry/first", Txt::GeoFirstFigure, [](int, int) { return 0; }},
    {1, 756, "geometry/previous", Txt::GeoPreviousFigure, [](int current, int) { return current - 1; }},
    {0, 2208, "geometry/next", Txt::GeoNextFigure, [](int current, int) { return current + 1; }},
    {2, 2844, "geometry/last", Txt::GeoLastFigure, [](int, int last) { return last; }},
};

// A flat strip in the tool's own colours.
class PositionBar : public QProgressBar {
 public:
  using QProgressBar::QProgressBar;

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QRectF area = rect();
    PaintSurface(painter, area, {.Fill = kBarGround, .Radius = area.height() / 2});
    // With 10 figures the range is 1 to 11: the first figure has the value 2 and fills 1/10 of the
    // width, the last has 11 and fills it all.
    area.setWidth(area.width() * (value() - minimum()) / (maximum() - minimum()));
    PaintSurface(painter, area, {.Fill = kBarColour, .Radius = area.height() / 2});
  }
};

}  // namespace

FigureCard::FigureCard(ToolWindow& window, QWidget* parent) : Card(window, parent) {
  AddNameAndDrawing();
  AddNavigation();
  AddList();
}

void FigureCard::ShowFigure(int position) {
  // The table must hold at least one figure, or the upper limit would be -1, below the lower one.
  current_ = std::clamp(position, 0, LastPosition());
  ShowName();
  drawing_->SetPicture(PictureName(CurrentFigure()));
  number_->setText(QString::number(current_ + 1));
  progress_->setValue(current_ + kBarAtFirstFigure);
  // QProgressBar can skip the repaint for a step it finds too small, so one is asked for here.
  progress_->update();
  // Setting the index from code does not emit activated, so this does not lead back into
  // ShowFigure().
  list_->setCurrentIndex(current_);
  OnFigureShown();
}

void FigureCard::LoadTexts() {
  // keys_ was filled in the order of kNavigationKeys, so one index serves both.
  for (int index = 0; const NavigationKey& key : kNavigationKeys)
    keys_[index++]->SetPicture(key.Picture, Text(key.Tip));

  QStringList names;
  for (const Figure& figure : figures_) names << figure.Name.In(window_.UserLocale());
  list_->clear();
  list_->addItems(names);
  // Refilling the list loses its selection, which is restored from the position.
  list_->setCurrentIndex(current_);
  list_->setAccessibleName(Text(Txt::GeoFigure));
  ShowName();
}

void FigureCard::AddNameAndDrawing() {
  auto* plate = Add<Panel>(this, "Picture2", {kLeft, 120, kWidth, 420}, Surface{.Fill = kNameGround, .Radius = 5});
  name_ = Add<Label>(plate, "Label4", {60, 0, kWidth - 120, 420}, QString(), Qt::AlignCenter);
  name_->setFont(BoldScreenFont(9.75));
  SetTextColour(name_, Theme::kPaper);

  constexpr TwipRect kDrawingPlace{kLeft, 624, kWidth, 3000};
  Add<Panel>(this, {}, kDrawingPlace, Surface{.Fill = Theme::kPaper, .Border = Theme::kOutline, .Radius = 5});
  // Added after the panel of the same size, so that it lies above it.
  drawing_ = Add<Picture>(this, "Picture1", kDrawingPlace);
}

void FigureCard::AddNavigation() {
  for (const NavigationKey& key : kNavigationKeys) {
    auto* button =
        Add<Button>(this, ElementName("chameleonButton1", key.Element), {key.Left, kKeysTop, kKeyWidth, kKeyHeight});
    // The captured key is an element of a constant array that lives as long as the program, so the
    // reference outlasts the loop.
    OnClick(button, [this, &key] { ShowFigure(key.Target(current_, LastPosition())); });
    keys_.push_back(button);
  }
  number_ = AddCounter("Label5", {1392, kKeysTop, 756, kKeyHeight});
  progress_ = Add<PositionBar>(this, "ProgressBar1", {kLeft, 4200, kWidth, 72});
  progress_->setRange(kBarAtFirstFigure - 1, kBarAtFirstFigure + LastPosition());
}

void FigureCard::AddList() {
  list_ = Add<QComboBox>(this, "Combo1", {kLeft, 4356, kWidth, 372});
  // Without this the style opens a list as high as the screen.
  list_->setStyleSheet("combobox-popup: 0");
  list_->setMaxVisibleItems(18);
  const auto onlyEnter = [](QChar key) { return key == '\r' ? key : QChar(); };
  FilterTypedKeys(list_, onlyEnter);
  // The opened list is a widget of its own and needs the filter as well.
  FilterTypedKeys(list_->view(), onlyEnter);
  Connect(list_, &QComboBox::activated, this, [this](int position) { ShowFigure(position); });
}

void FigureCard::ShowName() {
  name_->setText(CurrentFigure().Name.In(window_.UserLocale()));
  drawing_->setAccessibleName(name_->text());
}

}  // namespace velquo::geometry
