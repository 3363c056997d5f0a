/*
 * Runs the chart window: it copies the statistics into data_, keeps the look in options_ and
 * paints both into a pixmap. A menu choice or a click changes options_, the stored palette or the
 * ticks and then ends in RepaintChart, which also renews picture_, the record of axes and
 * clickable parts that later clicks and range changes read. The constructor builds the menus
 * first, sets the start state while isLoading_ holds back painting, and then paints once. Printing
 * paints the chart anew from copies instead of using the pixmap.
 */
#include "statistics/chart/ui/chart_window.h"

#include <QCursor>
#include <QFontInfo>
#include <QPainter>

#include "platform/core/colour.h"
#include "platform/ui/pictures.h"
#include "platform/ui/placement.h"
#include "platform/ui/text_fit.h"
#include "texts/chart.h"
#include "texts/common.h"

namespace velquo::statistics {
namespace {

constexpr TwipSize kClientSize = {7815, 5655};
// The chart fills the full width from the top left corner of the client area, so positions on the
// surface are also positions in the client area. PrintChart counts on that.
constexpr TwipRect kChartPlace = {0, 0, 7815, 4965};
// Printing lets the chart cover the strip of the information label too.
constexpr int kPrintedChartHeight = 5115;
// Indexed by element number minus one: 1 and 2 are the fills of X and Y, 3 and 4 their markers, 5
// the axes, 6 the grid, 7 and 8 the statistic lines. The first two values must equal the next two,
// because ChooseColour gives a fill and its markers one default.
constexpr ColourNumber kDefaultColours[] = {255, 65280, 255, 65280, 16711680, 14737632, 192, 49152};
constexpr int kElementAxes = 5;
constexpr int kElementGrid = 6;

const Phrase kTypeNames[] = {Txt::ChartArea2d, Txt::ChartBars2d,        Txt::ChartCombination2d, Txt::ChartLines2d,
                             Txt::ChartPie2d,  Txt::ChartSteps2d,       Txt::ChartXy2d,          Txt::ChartArea3d,
                             Txt::ChartBars3d, Txt::ChartCombination3d, Txt::ChartLines3d,       Txt::ChartSteps3d};

// Takes a type number from 1 to 13 other than 8. The number 8 would give the name of the XY chart,
// since 8 - 2 is the index of type 7.
Phrase TypeName(int index) { return kTypeNames[index < 8 ? index - 1 : index - 2]; }

// The window's image as large as the page allows, in proportion and centred. The window is wider than it is high, so on
// an upright page it is printed turned a quarter to the left, which makes it nearly twice as large.
QTransform FitOnPage(QSizeF picture, QSizeF page) {
  // A picture of 500 by 400 on a page of 700 by 1000 fits upright at min(1.4, 2.5) = 1.4 and
  // turned at min(1.75, 2) = 1.75, so it is turned and scaled by 1.75.
  const double upright = std::min(page.width() / picture.width(), page.height() / picture.height());
  const double turned = std::min(page.width() / picture.height(), page.height() / picture.width());
  QTransform place;
  // The last step written acts first on a point: the picture's centre moves to the origin, is
  // scaled and turned there, and then goes to the middle of the page. In another order it would
  // turn about a corner and leave the page.
  place.translate(page.width() / 2, page.height() / 2);
  if (turned > upright) place.rotate(-90);
  place.scale(std::max(upright, turned), std::max(upright, turned));
  place.translate(-picture.width() / 2, -picture.height() / 2);
  return place;
}

}  // namespace

ChartWindow::ChartWindow(Shell& shell, const StatisticsStore& store)
    : ToolWindow(shell, {.Name = "Form15", .Size = kClientSize, .Frame = WindowFrame::Fixed, .Icon = "tools/chart"}),
      store_(store),
      surface_(Add<QWidget>(Client(), "MSChart1", kChartPlace)),
      label1_(Add<Label>(Client(), "Label1", {60, 5010, 6375, 615}, QString(), Qt::AlignCenter)) {
  // The menus must exist before ApplyStartState, which ticks entries by name.
  LoadChartTexts();
  SetGradientBackground([](int band) { return Channels{127 + band, 120 + band, 120 + band}; });
  SetToolName(Text(Txt::ChartToolName));
  SetMenuBarColor({255, 224, 192});

  surface_->setAccessibleName(Text(Txt::ChartBoxTitle));
  // Qt then does not clear the surface before painting. That is right only because the pixmap
  // covers all of it.
  surface_->setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt reports moves only while a button is held, and the cursor would not
  // change over a clickable part.
  surface_->setMouseTracking(true);
  OnEvent(surface_, QEvent::Paint, [this](QEvent&) {
    QPainter(surface_).drawPixmap(0, 0, image_);
    return true;
  });
  OnMousePress(surface_, [this](QMouseEvent& mouse) {
    if (mouse.button() == Qt::LeftButton) ClickChart(mouse.position());
  });
  OnEvent(surface_, QEvent::MouseMove, [this](QEvent& event) {
    const ChartHit* hit = picture_.HitAt(static_cast<QMouseEvent&>(event).position());
    surface_->setCursor(hit ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return false;
  });

  label1_->SetSurface({.Fill = QColor(224, 224, 224), .Border = QColor(150, 150, 160), .Radius = 2});
  label1_->setFont(BoldScreenFont(9.75));
  label1_->setWordWrap(true);
  QPalette blue = label1_->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  label1_->setPalette(blue);
  label1_->setToolTip(Text(Txt::ChartLabelTip));

  auto* print =
      Add<PictureButton>(Client(), "Image4", {6510, 5040, 540, 540}, "common/print", Text(Txt::ChartPrintTip));
  OnClick(print, [this] { PrintChart(); });
  AddAboutButton(Client(), "Image1", {7140, 5040, 525, 525})->setCursor(Qt::PointingHandCursor);

  // The boxes have to exist before the first painting, because ShowRegressionBoxes sets their
  // visibility and reads their fonts.
  AddRegressionBoxes();
  ApplyStartState();
  // Many steps of the start state call RepaintChart, which returns at once until this flag falls.
  // The call below is then the first real painting.
  isLoading_ = false;
  RepaintChart();
}

void ChartWindow::AddRegressionBoxes() {
  // Wide enough for a figure of 15 digits with its sign.
  const TwipRect kBoxPlaces[] = {
      {90, 90, 1095, 285}, {1245, 90, 2100, 285}, {3405, 90, 2100, 285}, {5565, 90, 2100, 285}};
  for (int i = 0; i < 4; ++i) {
    boxes_[i] = Add<QLineEdit>(surface_, "Text" + QString::number(i + 1), kBoxPlaces[i]);
    boxes_[i]->setAlignment(i == 0 ? Qt::AlignCenter : Qt::AlignLeft);
    boxes_[i]->setReadOnly(true);
    // A click can still focus a read-only box, so that its figure can be selected and copied,
    // while the Tab key passes over it.
    boxes_[i]->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = boxes_[i]->palette();
    palette.setColor(QPalette::Base, i == 0 ? QColor(255, 224, 192) : QColor(255, 255, 192));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(60, 60, 60));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(255, 224, 192));
    boxes_[i]->setPalette(palette);
    boxes_[i]->hide();
  }
  boxes_[0]->setText("Y = a X + b");
  // The first box holds the fixed formula. Being disabled, it takes its colours from the Disabled
  // group set above.
  boxes_[0]->setEnabled(false);
}

void ChartWindow::ApplyStartState() {
  // The chart starts as its menus show it.
  Tick("PlotSerie", 3, 0);
  // For the view and the elevation only the tick is set here; options_ keeps the values it began
  // with, and these have to agree with the ticks.
  Tick("persp3d", 5, 0);
  Tick("grados", 11, 4);
  // Position 2 stands for kBarGaps[2], the 1.0 set in the next line. Both must change together.
  Tick("AnchoBarra", 7, 2);
  options_.BarGap = 1.0;
  for (const QString a : {"x", "y"}) {
    Tick("escala" + a + "tipo", 3, 0);
    Tick("marcaseje" + a, 4, 1);
    Tick("auto" + a + "esc", "manual" + a + "esc", true);
    Tick(a + "guiax", a + "guiano", false);
    Tick(a + "conectasi", a + "conectano", true);
  }
  // Position 3 stands for 50 * 3 = 150, the size set below. That size has to be set before
  // ApplySeriesMarker copies it into the series.
  Tick("PointSize1", 4, 3);
  markerSize_ = 150;
  ApplyChartColours();
  // Loads the data and picks a chart type, and with it enables or disables the menus.
  ChooseInitialSeries();
  Tick("apila", 2, 1);
  options_.Stacked = false;
  for (const int s : {1, 2}) {
    Tick(s == 1 ? "marcasserieX" : "marcasserieY", kMarkerStyleCount, 1);
    ApplySeriesMarker(1, s);
  }
  Tick("barrabase", 3, 1);
  options_.BaseHeight = 200;
}

void ChartWindow::LoadChartTexts() {
  setWindowTitle(' ' + Text(Txt::ChartCaption));
  BuildMenus();
}

// Looks among the entries first and then among the menus, where it gives the action that stands
// for the menu in its parent. Callers use the result without testing for null, so each name they
// pass must be one that BuildMenus registers.
QAction* ChartWindow::Entry(const QString& name) const {
  if (const auto found = entries_.find(name); found != entries_.end()) return found->second;
  if (const auto menu = menus_.find(name); menu != menus_.end()) return menu->second->menuAction();
  return nullptr;
}

QMenu* ChartWindow::MenuOf(const QString& name) const { return menus_.at(name); }

// Sets all the ticks of the group, so exactly one remains. The count must not exceed the number of
// entries built under that name.
void ChartWindow::Tick(const QString& array, int count, int chosen) {
  for (int i = 0; i < count; ++i) Entry(ElementName(array, i))->setChecked(i == chosen);
}

void ChartWindow::Tick(const QString& yes, const QString& no, bool isYes) {
  Entry(yes)->setChecked(isYes);
  Entry(no)->setChecked(!isYes);
}

// Elements count from 1 and the palette from 0, so element 0 is not allowed.
QColor ChartWindow::PaletteColour(int element) const {
  return ToColour(shell_.Settings.ChartColourPalette[element - 1]);
}

// The palette belongs to the shell's settings. ApplyChartColours reads it back when the start
// state is set.
void ChartWindow::StorePaletteColour(int element, const QColor& colour) {
  shell_.Settings.ChartColourPalette[element - 1] = ToColourNumber(colour);
}

// Series X takes elements 1, 3 and 7, series Y takes 2, 4 and 8.
void ChartWindow::ApplyChartColours() {
  for (int s = 0; s < 2; ++s) {
    options_.Series[s].Fill = PaletteColour(1 + s);
    options_.Series[s].MarkerFill = PaletteColour(3 + s);
    options_.Series[s].StatisticColour = PaletteColour(7 + s);
  }
  options_.AxisColour = PaletteColour(kElementAxes);
  options_.GridColour = PaletteColour(kElementGrid);
}

// Prefers XY, which needs equal counts, then X, then Y: with 5 values of X and none of Y it plots
// X alone. Two empty lists count as equal, so XY is tried and refused with a message.
void ChartWindow::ChooseInitialSeries() {
  const int countX = store_.StatCountX();
  const int countY = store_.StatCountY();
  if (countX != countY) Entry("PlotSerie(0)")->setEnabled(false);
  if (countX == 0) Entry("PlotSerie(1)")->setEnabled(false);
  if (countY == 0) Entry("PlotSerie(2)")->setEnabled(false);
  PlotSerie(countX == countY ? 0 : countX != 0 ? 1 : 2);
}

void ChartWindow::PlotSerie(int kind) {
  Tick("PlotSerie", 3, kind);
  // Must be set before loading, because loading ends in ChooseChartType, which reads it for the
  // information line and the menu states.
  seriesKind_ = static_cast<SeriesKind>(kind);
  LoadSeriesIntoChart(seriesKind_);
}

// Copies the chosen series from the store and redraws. When it refuses, it shows the reason, plays
// a sound and returns false before touching the chart's data or options.
bool ChartWindow::LoadSeriesIntoChart(SeriesKind kind) {
  const int countX = store_.StatCountX();
  const int countY = store_.StatCountY();
  std::optional<Phrase> refusal;
  if (kind == SeriesKind::XY) {
    // Unequal counts are reported before missing or single pairs, so 3 values against 0 give the
    // message about the counts. An XY chart needs at least two pairs.
    if (countX != countY)
      refusal = Txt::ChartXyCountsDiffer;
    else if (countX == 0)
      refusal = Txt::ChartXyNoPair;
    else if (countX == 1)
      refusal = Txt::ChartXyOnePair;
  }
  if (kind == SeriesKind::X && countX == 0) refusal = Txt::ChartNoX;
  if (kind == SeriesKind::Y && countY == 0) refusal = Txt::ChartNoY;
  if (refusal) {
    ShowInformation(Text(*refusal));
    shell_.PlaySoundEffect(Sound::Hey);
    return false;
  }

  // An earlier load may have disabled the XY type, so all types are enabled again before the check
  // below.
  for (int i = 1; i <= 13; ++i) {
    if (i != 8) Entry(ElementName("tipo", i))->setEnabled(true);
  }
  int type = 7;
  // Y alone, or X without any Y values, has no XY chart and starts with type 2, the flat bars. X
  // alone while Y values exist still starts as type 7.
  if ((kind == SeriesKind::X && countY == 0) || kind == SeriesKind::Y) {
    Entry("tipo(7)")->setEnabled(false);
    type = 2;
  }
  // Copies the list, so later changes in the store reach the chart only with the next load.
  const auto values = [this](Side side) {
    const auto list = store_.Values(side);
    return std::vector<double>(list.begin(), list.end());
  };
  // Only the columns in use are renewed. The other one may keep old values, which the Shown flags
  // below leave out.
  if (kind != SeriesKind::Y) data_.Columns[0] = values(Side::X);
  if (kind != SeriesKind::X) data_.Columns[1] = values(Side::Y);
  data_.RowCount = kind == SeriesKind::Y ? countY : countX;
  options_.Kind = kind;
  options_.Series[0].Shown = kind != SeriesKind::Y;
  options_.Series[1].Shown = kind != SeriesKind::X;
  // Has to come before ChooseChartType, whose repainting reads fit_ for the regression boxes.
  fit_ = FitShownPairs(kind, data_);
  ChooseChartType(type);
  return true;
}

// Takes a number from 1 to 13 other than 8, the same one that is cast to ChartType and used in the
// names of the "tipo" entries.
void ChartWindow::ChooseChartType(int index) {
  for (int i = 1; i <= 13; ++i) {
    if (i != 8) Entry(ElementName("tipo", i))->setChecked(i == index);
  }
  typeIndex_ = index;
  options_.Type = static_cast<ChartType>(index);
  // Must precede the two checks below, which ask whether the regression entries are still enabled
  // for this type.
  ApplyMenuStates();
  ShowInformation(Text(Txt::StatisticsChartTitle) + '\n' +
                  Text(seriesKind_ == SeriesKind::XY  ? Txt::ChartXyKind
                       : seriesKind_ == SeriesKind::X ? Txt::ChartXKind
                                                      : Txt::ChartYKind) +
                  "  -  " + Text(TypeName(index)));
  // If the new type does not offer the regression line but it is still chosen, it goes back to
  // none. Going from the XY chart to flat lines does this, for example.
  if (Entry("estadix(5)")->isChecked() && !Entry("estadix(5)")->isEnabled()) {
    Tick("estadix", 6, 0);
    ShowStatisticLine(0, 1);
  }
  if (Entry("estadiy(5)")->isChecked() && !Entry("estadiy(5)")->isEnabled()) {
    Tick("estadiy", 6, 0);
    ShowStatisticLine(0, 2);
  }
  // The titles depend on both the type and the series, and must be set before the repainting at
  // the end.
  const bool isXy = options_.Type == ChartType::Xy2d;
  options_.Of(Axis::X).Title = Text(options_.Kind == SeriesKind::X   ? Txt::ChartSeriesX
                                    : options_.Kind == SeriesKind::Y ? Txt::ChartSeriesY
                                    : isXy                           ? Txt::XValues
                                                                     : Txt::ChartSeriesXY);
  options_.Of(Axis::Y).Title = Text(isXy && options_.Kind == SeriesKind::XY ? Txt::YValues : Txt::ChartFrequencies);
  RepaintChart();
}

// Enables everything first and then disables what the type and the series do not offer, so the
// result does not depend on the type shown before. A name disabled below must also stand in the
// list above, or it would stay disabled for good.
void ChartWindow::ApplyMenuStates() {
  const auto enable = [this](std::initializer_list<const char*> names, bool enabled) {
    for (const char* name : names) Entry(name)->setEnabled(enabled);
  };
  enable({"escala",     "escalax", "escalay", "PlotOptions", "opbarras",  "anchurabarra", "barraapila", "opcion3d",
          "seriesdata", "datosx",  "marcasx", "xlineasguia", "conectarx", "datosy",       "marcasy",    "ylineasguia",
          "conectary",  "estadi",  "EstoX",   "estadix(5)",  "EstoY",     "estadiy(5)"},
         true);
  const int i = typeIndex_;
  const bool isX = seriesKind_ == SeriesKind::X;
  const bool isY = seriesKind_ == SeriesKind::Y;
  // Areas and steps, flat and 3D. Only the scale of Y remains for them, with no statistics and no
  // joining of points. With a single series there is nothing to stack, and the other series' data
  // menu goes too.
  if (i == 1 || i == 6 || i == 9 || i == 13) {
    enable({"escalax", "anchurabarra", "estadi", "conectarx", "conectary"}, false);
    if (isX) enable({"datosy", "barraapila"}, false);
    if (isY) enable({"datosx", "barraapila"}, false);
  } else if (i == 2 || i == 3 || i == 10 || i == 11) {
    // Bars and combinations, flat and 3D, which also lose the guide lines but keep the bar width.
    enable({"escalax", "estadi", "conectarx", "conectary", "xlineasguia", "ylineasguia"}, false);
    if (isX) enable({"barraapila", "datosy"}, false);
    if (isY) enable({"barraapila", "datosx"}, false);
  } else if (i == 4 || i == 12) {
    // Lines. The flat ones keep the statistics except the regression, the 3D ones lose the whole
    // statistics menu.
    enable({"escalax", "anchurabarra", "estadix(5)", "estadiy(5)"}, false);
    if (i == 12) enable({"estadi"}, false);
    if (isX) enable({"EstoY", "barraapila", "datosy"}, false);
    if (isY) enable({"EstoX", "barraapila", "datosx"}, false);
  } else if (i == 5) {
    // The pie has no axes, so scales, options and statistics all go.
    enable({"escala", "PlotOptions", "estadi"}, false);
  } else if (i == 7) {
    // The XY chart is set through the menus of X alone; its regression line is the entry
    // "estadix(5)".
    enable({"opbarras", "opcion3d", "datosy", "EstoY"}, false);
  }
  Entry("opcion3d")->setEnabled(i > 8);
}

void ChartWindow::ShowInformation(const QString& text) { label1_->setText(text); }

void ChartWindow::ShowStatisticLine(int line, int series) {
  SeriesOptions& chosen = options_.Series[series - 1];
  chosen.StatisticColour = PaletteColour(6 + series);
  chosen.Statistic = static_cast<StatisticLine>(line);
  RepaintChart();
}

void ChartWindow::ApplySeriesMarker(int style, int series) {
  SeriesOptions& chosen = options_.Series[series - 1];
  chosen.Marker = static_cast<MarkerStyle>(style);
  // Dots have a size of their own and do not follow the point size chosen in the menu.
  chosen.MarkerSize = chosen.Marker == MarkerStyle::Dot ? kDotSize : markerSize_;
  chosen.MarkerFill = PaletteColour(series + 2);
  RepaintChart();
}

void ChartWindow::ShowPointSizePopup() {
  popupTarget_ = kPointSizeWaiting;
  pointSizes_->popup(QCursor::pos());
}

// Items 0 to 3 give sizes of 0, 50, 100 and 150. The size goes to both series and is kept in
// markerSize_ for markers chosen later.
void ChartWindow::SetPointSize(int item) {
  Tick("PointSize1", 4, item);
  popupTarget_ = kPointSizeChosen;
  markerSize_ = 50 * item;
  for (SeriesOptions& series : options_.Series) series.MarkerSize = markerSize_;
  RepaintChart();
}

void ChartWindow::ChangeOptions(const std::function<void(ChartOptions&)>& change) {
  change(options_);
  RepaintChart();
}

void ChartWindow::ChooseManualRange(Axis axis) {
  const bool isX = axis == Axis::X;
  const auto ask = [this](Phrase question) -> std::optional<QString> {
    const BoxAnswer answer = shell_.Boxes.ShowMessageBox({.Text = Text(question),
                                                          .Title = Text(Txt::ChartBoxTitle),
                                                          .Style = BoxStyle::TextInput,
                                                          .Buttons = ButtonSet::OkCancel,
                                                          .Icon = BoxIcon::Question});
    if (answer.MessageBoxResult == 1) return std::nullopt;
    return answer.InputBoxAnswer;
  };
  const std::optional<QString> low = ask(isX ? Txt::ChartAskXMinimum : Txt::ChartAskYMinimum);
  // The window may be closed while a box is open, so this is tested after each question. Nothing
  // in options_ has changed up to here, so giving up at either question keeps the old range.
  if (!low || IsClosed()) return;
  const std::optional<QString> high = ask(isX ? Txt::ChartAskXMaximum : Txt::ChartAskYMaximum);
  if (!high || IsClosed()) return;

  AxisOptions& chosen = options_.Of(axis);
  // Refers into picture_, which RepaintChart replaces, so it must not be read after the call at
  // the end.
  const ShownAxis& shown = picture_.Axes[static_cast<int>(axis)];
  // A bound that is no number keeps the one shown; the pair is taken only if it makes a range.
  const double minimum = Numbers().Parse(*low).value_or(shown.Minimum);
  // With 0 to 50 shown, a lower answer that is no number and an upper one of 20 give 0 to 20.
  // Answers of 30 and 20 make no range, so 0 to 50 stays, now as a fixed range.
  const double maximum = Numbers().Parse(*high).value_or(shown.Maximum);
  chosen.Auto = false;
  // A logarithmic axis also needs a minimum above zero, since zero and negative numbers have no
  // logarithm.
  if (std::isfinite(minimum) && std::isfinite(maximum) && minimum < maximum &&
      (chosen.Type != ScaleType::Logarithmic || minimum > 0)) {
    chosen.Minimum = minimum;
    chosen.Maximum = maximum;
  } else {
    chosen.Minimum = shown.Minimum;
    chosen.Maximum = shown.Maximum;
  }
  const QString a = isX ? "x" : "y";
  Tick("auto" + a + "esc", "manual" + a + "esc", false);
  RepaintChart();
}

void ChartWindow::ChangeDivisions(Axis axis, int change) {
  AxisOptions& chosen = options_.Of(axis);
  const ShownAxis& shown = picture_.Axes[static_cast<int>(axis)];
  // An automatic axis first takes over the range on show, so that leaving automatic scaling
  // changes the divisions and not the range.
  if (chosen.Auto) {
    chosen.Minimum = shown.Minimum;
    chosen.Maximum = shown.Maximum;
  }
  chosen.Auto = false;
  // Counts from the divisions on show, so a step always starts from what the user sees, and stops
  // at the two limits.
  chosen.Divisions = std::clamp(shown.Divisions + change, kFewestDivisions, kMostDivisions);
  RepaintChart();
}

// The popup returns at once and its entries act later, so the element waits in popupTarget_ until
// ChooseColour reads it.
void ChartWindow::ShowColourPopup(int element, const QString& partName) {
  popupTarget_ = element;
  QString caption = ' ' + Text(Txt::ChartChangeColour);
  if (!partName.isEmpty()) caption += "  -  " + partName;
  MenuOf("ModifColor")->setTitle(caption);
  colours_->popup(QCursor::pos());
}

void ChartWindow::ChooseColour(bool predefined) {
  // Kept in a local, because popupTarget_ can change while the colour dialog is open.
  const int element = popupTarget_;
  // popupTarget_ also carries the marks of the point size menu. The check keeps the array indexes
  // below in range as well.
  if (element < 1 || element > 8) return;
  std::optional<QColor> colour;
  if (predefined) {
    colour = ToColour(kDefaultColours[element - 1]);
    // A series' fill and its markers share their default.
    if (element <= 4) StorePaletteColour(element <= 2 ? element + 2 : element - 2, *colour);
  } else {
    colour = shell_.StandardDialogs.ChooseColour(PaletteColour(element), this);
  }
  // An empty colour means that the dialog gave none, and then neither the palette nor the chart
  // changes.
  if (!colour || IsClosed()) return;
  StorePaletteColour(element, *colour);
  // Turns the element back into a series index: 4 gives marker series 1 and 7 gives statistic
  // series 0. After the check above, only 7 and 8 can reach the default case.
  switch (element) {
    case 1:
    case 2:
      options_.Series[element - 1].Fill = *colour;
      break;
    case 3:
    case 4:
      options_.Series[element - 3].MarkerFill = *colour;
      break;
    case kElementAxes:
      options_.AxisColour = *colour;
      break;
    case kElementGrid:
      options_.GridColour = *colour;
      break;
    default:
      options_.Series[element - 7].StatisticColour = *colour;
      break;
  }
  RepaintChart();
}

// The series in a hit counts from 1, so a click on a marker of series 2 asks for element 4 and one
// on its body for element 2. A click beside every part does nothing.
void ChartWindow::ClickChart(QPointF at) {
  const ChartHit* hit = picture_.HitAt(at);
  if (!hit) return;
  switch (hit->What) {
    case ChartHit::Part::Axis:
      return ShowColourPopup(kElementAxes, Text(Txt::ChartAxes));
    case ChartHit::Part::Point:
      return ShowColourPopup(hit->Series + 2, Text(Txt::ChartSeriesMarkers));
    case ChartHit::Part::Series:
      return ShowColourPopup(hit->Series, Text(Txt::ChartSeries));
  }
}

void ChartWindow::RepaintChart() {
  if (isLoading_) return;
  const double ratio = devicePixelRatioF();
  const QSize size = surface_->size();
  // The pixmap is sized in device pixels: a surface of 400 by 200 at a ratio of 1.5 needs 600 by
  // 300. It is made anew only when that size changes.
  if (image_.size() != size * ratio) image_ = QPixmap(size * ratio);
  // From here on the painter works in the surface's own units, so the chart and its hits share the
  // coordinates of the mouse.
  image_.setDevicePixelRatio(ratio);
  QPainter painter(&image_);
  QLinearGradient ground(0, 0, 0, size.height());
  ground.setColorAt(0, QColor(250, 250, 252));
  ground.setColorAt(1, QColor(232, 234, 240));
  // Covers the whole pixmap, which otherwise still holds the last picture or, when new, undefined
  // pixels.
  painter.fillRect(QRect(QPoint(), size), ground);
  const ChartData empty;
  // Replaces the hits and shown axes, so references taken from the old picture_ end here. With no
  // type chosen yet, an empty chart is painted.
  picture_ = PaintChart(painter, QRectF(QPoint(), size), options_, typeIndex_ == 0 ? empty : data_, Numbers());
  painter.end();
  ShowRegressionBoxes();
  surface_->update();
}

void ChartWindow::ShowRegressionBoxes() {
  // The chart's own fit, and only on the XY chart with X's regression line chosen.
  const bool shown = options_.Type == ChartType::Xy2d && Entry("estadix(5)")->isChecked() && fit_;
  for (QLineEdit* box : boxes_) box->setVisible(shown);
  if (!shown) return;
  const std::optional<double> figures[] = {fit_->RegressionA, fit_->RegressionB, fit_->RegressionR2};
  const char* names[] = {"a = ", "b = ", "r² = "};
  // Every figure is shown whole; one that the boxes cannot hold, such as one with an exponent, makes the three a
  // little smaller alike.
  const QSize room = boxes_[1]->contentsRect().size() - QSize(8, 2);
  // Starts from the first box, whose font is never changed here, so the figures grow back to full
  // size once they are short enough.
  QFont font = boxes_[0]->font();
  // Each text is fitted on its own from the full font and the smallest result is kept. A figure
  // that the fit lacks shows a dash.
  for (int i = 0; i < 3; ++i) {
    const QString text = names[i] + (figures[i] ? Numbers().Text(*figures[i]) : QString("—"));
    boxes_[i + 1]->setText(text);
    const FittedFont fitted = FitFont(boxes_[0]->font(), text, room, Qt::AlignLeft | Qt::AlignVCenter);
    if (QFontInfo(fitted.Font).pixelSize() < QFontInfo(font).pixelSize()) font = fitted.Font;
  }
  for (int i = 1; i < 4; ++i) boxes_[i]->setFont(font);
}

void ChartWindow::PrintChart() {
  const OperationScope scope = BeginOperation(Txt::Print);
  // Taller than the surface on the screen. The information label is not printed, so its strip is
  // free.
  const QSizeF chartSize(surface_->width(), ToPixels(kPrintedChartHeight));
  const QSizeF client = Client()->size();
  std::vector<std::pair<QRectF, QString>> boxes;
  for (QLineEdit* box : boxes_) {
    // Only the boxes on show are taken, so the regression figures are printed just when the screen
    // has them.
    if (box->isVisible()) boxes.emplace_back(QRectF(box->geometry()), box->text());
  }
  std::vector<std::pair<QRectF, QString>> pictures;
  for (const auto& [name, picture] : {std::pair{"Image4", "common/print"}, std::pair{"Image1", "common/about"}}) {
    if (const auto* button = Client()->findChild<QWidget*>(name))
      pictures.emplace_back(QRectF(button->geometry()).adjusted(1, 1, -1, -1), picture);
  }
  Sheet sheet;
  // Everything is captured by value, so the drawing depends neither on the window nor on later
  // changes to its options.
  sheet.DrawOnPage([options = options_, data = typeIndex_ == 0 ? ChartData() : data_, numbers = Numbers(), chartSize,
                    client, boxes, pictures](QPainter& painter, QSizeF page) {
    painter.save();
    // Combines with the transform already on the painter instead of replacing it. Everything below
    // is then drawn in the window's own coordinates.
    painter.setTransform(FitOnPage(client, page), true);
    // Repeats the window's gradient. Each band is filled through to the right edge and the next
    // one covers the rest, so no gaps can show between bands when scaled. The channels are capped
    // at 255, which the first one reaches at band 128.
    for (int band = 0; band <= Window::kLastBand; ++band) {
      const double x = client.width() * band / Window::kLastBand;
      painter.fillRect(QRectF(x, 0, client.width() - x + 1, client.height()),
                       QColor(std::min(127 + band, 255), std::min(120 + band, 255), std::min(120 + band, 255)));
    }
    painter.fillRect(QRectF(QPointF(), chartSize), QColor(250, 250, 252));
    PaintChart(painter, QRectF(QPointF(), chartSize), options, data, numbers);
    // The places were taken relative to the surface, which starts at the client area's origin, so
    // they fit here without a shift.
    for (const auto& [place, text] : boxes) {
      painter.setPen(QColor(120, 120, 120));
      painter.setBrush(QColor(255, 255, 192));
      painter.drawRect(place);
      painter.setPen(Qt::black);
      painter.drawText(place.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    for (const auto& [place, picture] : pictures) DrawPicture(painter, picture, place);
    painter.restore();
  });
  shell_.Print(sheet, ToolName(), ErrorCode::PrintFailed);
}

// Ties the window to Tool::Chart and hands on the store whose values it plots.
void RegisterChart(Shell& shell, const StatisticsStore& store) {
  RegisterWindow<ChartWindow>(shell, Tool::Chart, store);
}

}  // namespace velquo::statistics
