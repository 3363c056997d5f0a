/*
 * Drives a chart window through its menu entries, boxes and mouse, and checks the options, picture
 * and label that result. The fixture fills a shared store with X and Y values and opens the window
 * on a simulated desk, which stands in for dialogs, printer and sounds. Data therefore has to be
 * in the store before the window opens, and answers to boxes have to be queued before the entry
 * that asks for them is chosen. A choice is then followed from the ticked entry to the chart's
 * options and on to the axes and hit areas of the drawn picture. Tests that need several languages
 * build a store and a desk of their own in a loop.
 */
#include "statistics/chart/ui/chart_window.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/core/colour.h"
#include "platform/sheet/draw_sheet.h"
#include "support/desk/desk.h"
#include "texts/chart.h"
#include "texts/common.h"

namespace velquo::statistics {

// What the chart's options differ in, when a test compares them.
void PrintTo(const ChartOptions& o, std::ostream* out) {
  *out << "type " << static_cast<int>(o.Type) << ", series " << static_cast<int>(o.Kind) << ", stacked " << o.Stacked
       << ", bar gap " << o.BarGap << ", base " << o.BaseHeight << ", view " << static_cast<int>(o.View)
       << ", elevation " << o.Elevation;
  // Divisions are optional: an axis whose divisions were never set by hand prints 0. Axis titles
  // and the grid and axis colours are not printed, so options that differ only there print alike.
  for (const AxisOptions& a : o.Axes) {
    *out << "; axis auto " << a.Auto << " " << a.Minimum << " to " << a.Maximum << ", divisions "
         << a.Divisions.value_or(0) << ", scale " << static_cast<int>(a.Type) << ", ticks "
         << static_cast<int>(a.Ticks);
  }
  for (const SeriesOptions& s : o.Series) {
    *out << "; series shown " << s.Shown << ", marker " << static_cast<int>(s.Marker) << " of " << s.MarkerSize
         << ", guides " << s.GuideLines << ", joined " << s.Joined << ", statistic " << static_cast<int>(s.Statistic)
         << ", colours " << s.Fill.name().toStdString() << ' ' << s.MarkerFill.name().toStdString() << ' '
         << s.StatisticColour.name().toStdString();
  }
}

namespace {

// Passed to AnswerBox to cancel an input box, where AnswerBoxWith would give it a text.
constexpr int kCancel = 1;

// The store comes before the desk, which must not outlive it.
class ChartWindowTest : public testing::Test {
 protected:
  // The comma is the decimal separator that the expected figures are written with, as in "a =
  // 2,04867256637168". The chart has to be registered with the shell before the first Open.
  explicit ChartWindowTest(Language language = Language::Spanish) : desk_(language, ',') {
    RegisterChart(desk_.Shell, store_);
  }

  // Replaces both lists, so nothing is left over from an earlier opening in the same test. An
  // empty vector leaves that side without values, which decides the series and chart type the
  // window starts with.
  WindowDriver OpenWith(std::vector<double> x, std::vector<double> y) {
    store_.Assign(Side::X, std::move(x));
    store_.Assign(Side::Y, std::move(y));
    return desk_.Open(Tool::Chart);
  }
  // Looks the window up afresh at each call, so it finds the new one after a reopening. It
  // dereferences the result at once and is meant for use only while the chart is open.
  ChartWindow& Chart() { return *desk_.Shell.Tools.Find<ChartWindow>(Tool::Chart); }
  QString Text(Phrase phrase) const { return desk_.Shell.Text(phrase); }
  QString Label(WindowDriver& window) const { return window.Text("Label1"); }
  // The centre of the box is read before the click is sent, so a redraw caused by the click cannot
  // disturb it.
  void ClickOn(const ChartHit& hit) {
    QTest::mouseClick(Chart().Surface(), Qt::LeftButton, {}, hit.Box.center().toPoint());
    desk_.Settle();
  }
  // The order of the hits matters: the colour test counts on the first Point belonging to series
  // 0. The reference leads into the picture's own list, so callers use it at once rather than keep
  // it while the chart changes.
  const ChartHit& FirstHit(ChartHit::Part part) {
    const auto& hits = Chart().Picture().Hits;
    const auto found = std::ranges::find(hits, part, &ChartHit::What);
    EXPECT_NE(found, hits.end());
    return *found;
  }
  // Elements count from 1 and the palette from 0, so Palette(5), the axes, reads index 4.
  ColourNumber Palette(int element) const { return desk_.Shell.Settings.ChartColourPalette[element - 1]; }

  StatisticsStore store_;
  Desk desk_;
};

TEST_F(ChartWindowTest, OpensPairsAsAnXyChartInItsTickedStartState) {
  // Both lists have five values, so XY, X alone and Y alone are all open to choice.
  WindowDriver window = OpenWith({1, 2, 4, 7, 9}, {3, 4, 9, 13, 20});
  for (const char* entry : {"PlotSerie(0)", "PlotSerie(1)", "PlotSerie(2)"}) EXPECT_TRUE(window.IsEnabled(entry));
  for (const char* ticked :
       {"PlotSerie(0)", "tipo(7)", "apila(1)", "AnchoBarra(2)", "barrabase(1)", "persp3d(0)", "grados(4)",
        "marcasserieX(1)", "marcasserieY(1)", "PointSize1(3)", "autoxesc", "xguiano", "yconectasi", "marcasejey(1)"}) {
    EXPECT_TRUE(window.IsChecked(ticked)) << ticked;
  }
  // The entries that do something rather than choose a setting carry no tick box.
  for (const char* command :
       {"ColorGrid", "PointSize", "ColorLine", "ColorLine1", "xaumenta1", "ydecrece1", "ColorDef"})
    EXPECT_FALSE(window.Window().findChild<QAction*>(command)->isCheckable()) << command;
  // The ticks above must agree with these values: AnchoBarra(2) goes with a gap of 1.0,
  // barrabase(1) with a base of 200, PointSize1(3) with a marker size of 150.
  const ChartOptions& options = Chart().Options();
  EXPECT_EQ(options.Type, ChartType::Xy2d);
  EXPECT_FALSE(options.Stacked);
  EXPECT_EQ(options.BarGap, 1.0);
  EXPECT_EQ(options.BaseHeight, 200);
  EXPECT_EQ(options.Series[1].Marker, MarkerStyle::Ball);
  EXPECT_EQ(options.Series[0].MarkerSize, 150);
  EXPECT_EQ(Label(window),
            Text(Txt::StatisticsChartTitle) + "\n" + Text(Txt::ChartXyKind) + "  -  " + Text(Txt::ChartXy2d));
  // A cast to a reference throws when the window is not a ToolWindow, so a wrong type fails the
  // test here instead of giving a null pointer.
  EXPECT_EQ(dynamic_cast<const ToolWindow&>(window.Window()).ToolName(), Text(Txt::ChartToolName));
  // The XY chart keeps its bar, 3D and Y options closed.
  for (const char* closed : {"opbarras", "opcion3d", "datosy", "EstoY"})
    EXPECT_FALSE(window.IsEnabled(closed)) << closed;
  EXPECT_TRUE(window.IsEnabled("escalax"));
}

TEST_F(ChartWindowTest, EachOpeningStartsAfreshButKeepsTheColours) {
  WindowDriver window = OpenWith({1, 2, 3}, {4, 5, 6});
  // Type and elevation are moved away from their start values, so that finding 7 and 40 after the
  // reopening proves a reset.
  window.Choose("tipo(10)");
  window.Choose("grados(9)");
  // ColorGrid only picks the element to be recoloured. ColorDef then opens the colour dialog,
  // which answers with NextColour, so the answer must be set in between.
  window.Choose("ColorGrid");
  desk_.Dialogs.NextColour = QColor(9, 99, 199);
  window.Choose("ColorDef");
  // Added while the window is open. The fourth point is looked for only after the reopening, which
  // has to take up the store's present contents.
  store_.Append(Side::X, 7);
  store_.Append(Side::Y, 8);

  desk_.Shell.Tools.Close(Tool::Chart);
  window = desk_.Open(Tool::Chart);
  EXPECT_EQ(Chart().ChartTypeIndex(), 7);
  EXPECT_EQ(Chart().Options().Elevation, 40);
  EXPECT_TRUE(window.IsChecked("grados(4)"));
  // The colour outlives the window because it is kept in the shell's palette, while type and
  // elevation belong to the window's own options.
  EXPECT_EQ(Chart().Options().GridColour, QColor(9, 99, 199));
  EXPECT_EQ(std::ranges::count(Chart().Picture().Hits, ChartHit::Part::Point, &ChartHit::What), 4);
}

TEST_F(ChartWindowTest, ChoosesTheFirstSeriesThatItCanShow) {
  struct Case {
    std::vector<double> X, Y;
    SeriesKind Kind;
    int Type;
    const char* Disabled;
    Phrase Axis;
  };
  // Five X values beside three Y values cannot be paired, so XY is closed and X is taken. Empty X
  // leaves Y. With X alone the start type is bars (2) and the XY type (7) is closed, whereas X
  // beside some Y values still starts as type 7.
  const Case kCases[] = {
      {{1, 2, 3, 4, 5}, {1, 2, 3}, SeriesKind::X, 7, "PlotSerie(0)", Txt::ChartSeriesX},
      {{}, {4, 5}, SeriesKind::Y, 2, "PlotSerie(1)", Txt::ChartSeriesY},
      {{6, 2}, {}, SeriesKind::X, 2, "tipo(7)", Txt::ChartSeriesX},
  };
  for (const Case& c : kCases) {
    WindowDriver window = OpenWith(c.X, c.Y);
    EXPECT_EQ(Chart().ChartSeriesKind(), c.Kind);
    EXPECT_EQ(Chart().ChartTypeIndex(), c.Type);
    EXPECT_FALSE(window.IsEnabled(c.Disabled)) << c.Disabled;
    EXPECT_EQ(Chart().Options().Of(Axis::X).Title, Text(c.Axis));
    EXPECT_EQ(Chart().Options().Of(Axis::Y).Title, Text(Txt::ChartFrequencies));
    // The window must be gone before the next round, so that OpenWith starts a new one instead of
    // meeting choices made for the previous case.
    window.Close();
    desk_.Settle();
  }
}

TEST_F(ChartWindowTest, TheXSeriesBesideYValuesIsDrawnAgainstItsRows) {
  // The counts differ on purpose, 3 against 2, so that X is chosen instead of XY. The three points
  // counted below then can only come from the X values.
  WindowDriver window = OpenWith({5, 1, 3}, {1, 2});
  ASSERT_EQ(Chart().ChartTypeIndex(), 7);
  EXPECT_EQ(std::ranges::count(Chart().Picture().Hits, ChartHit::Part::Point, &ChartHit::What), 3);
  // Row numbers 1 to 3 along X, the values up Y.
  EXPECT_DOUBLE_EQ(Chart().Picture().Axes[0].Minimum, 1);
  EXPECT_DOUBLE_EQ(Chart().Picture().Axes[0].Maximum, 3);
  // Stops the test when there is no fit, since the next line dereferences it.
  ASSERT_TRUE(Chart().Fit());
  // Rows 1, 2, 3 against 5, 1, 3 have the means 2 and 3. The products of the deviations sum to -2
  // + 0 + 0 = -2 and the squared row deviations to 2, so the slope is -1.
  EXPECT_NEAR(Chart().Fit()->RegressionA, -1, 1e-12);
}

TEST_F(ChartWindowTest, CountErrorsAreReportedInTheLabel) {
  // Equal counts make XY the first choice, but a single pair is too few for it: the label carries
  // the message, the type index is 0 and no point is drawn.
  WindowDriver window = OpenWith({7}, {8});
  EXPECT_EQ(Label(window), Text(Txt::ChartXyOnePair));
  EXPECT_EQ(Chart().ChartTypeIndex(), 0);
  EXPECT_EQ(std::ranges::count(Chart().Picture().Hits, ChartHit::Part::Point, &ChartHit::What), 0);

  // One pair still draws as either list alone.
  window.Choose("PlotSerie(2)");
  EXPECT_EQ(Chart().ChartTypeIndex(), 2);
  EXPECT_EQ(std::ranges::count(Chart().Picture().Hits, ChartHit::Part::Series, &ChartHit::What), 1);

  window.Close();
  desk_.Settle();
  window = OpenWith({1, 2, 3}, {});
  // Sound is switched on only after the opening, and the count is taken just before the refused
  // choice, so the difference of one belongs to that choice.
  desk_.Shell.Settings.SoundEnabled = true;
  const int heard = desk_.Sounds.Played.size();
  // Called directly because lists of different length close this entry in the menu, as the case of
  // five X and three Y values shows. The method must therefore refuse by itself.
  Chart().PlotSerie(0);
  EXPECT_EQ(Label(window), Text(Txt::ChartXyCountsDiffer));
  EXPECT_TRUE(window.IsChecked("PlotSerie(0)"));
  // After a refusal two values part: ChartSeriesKind gives what was asked for, as does the tick,
  // while Options().Kind gives what is still drawn.
  EXPECT_EQ(Chart().ChartSeriesKind(), SeriesKind::XY);
  // The chart goes on showing the X values.
  EXPECT_EQ(Chart().ChartTypeIndex(), 2);
  EXPECT_EQ(Chart().Options().Kind, SeriesKind::X);
  EXPECT_EQ(std::ranges::count(Chart().Picture().Hits, ChartHit::Part::Series, &ChartHit::What), 3);
  EXPECT_EQ(desk_.Sounds.Played.size(), heard + 1);
}

TEST_F(ChartWindowTest, TheRegressionBoxesShowTheChartsOwnFit) {
  // For these five pairs the sums are 23 for x, 49 for y, 151 for x² and 318 for xy. The common
  // divisor is 5·151 - 23² = 226 and the slope's numerator 5·318 - 23·49 = 463. For b the
  // numerator is 49·151 - 23·318 = 85.
  WindowDriver window = OpenWith({1, 2, 4, 7, 9}, {3, 4, 9, 13, 20});
  EXPECT_FALSE(window.IsVisible("Text2"));
  window.Choose("estadix(5)");
  EXPECT_TRUE(window.IsVisible("Text1"));
  EXPECT_EQ(window.Text("Text1"), "Y = a X + b");
  // The exact fit is a = 463/226, b = 85/226, r² = 214369/220122.
  EXPECT_EQ(window.Text("Text2"), "a = 2,04867256637168");
  EXPECT_EQ(window.Text("Text3"), "b = 0,376106194690265");
  EXPECT_EQ(window.Text("Text4"), "r² = 0,973855645000091");
  EXPECT_EQ(Chart().Options().Series[0].Statistic, StatisticLine::Regression);

  // Lines close the regression entry, which takes the line away.
  window.Choose("tipo(4)");
  // Closing the chosen entry has to move the tick back to estadix(0) and hide the boxes as well.
  // Otherwise the menu or the boxes would speak of a line that is no longer drawn.
  EXPECT_TRUE(window.IsChecked("estadix(0)"));
  EXPECT_EQ(Chart().Options().Series[0].Statistic, StatisticLine::None);
  EXPECT_FALSE(window.IsVisible("Text2"));

  // An area chart keeps a statistic line, though its menu closes.
  window.Choose("tipo(7)");
  window.Choose("estadix(3)");
  window.Choose("tipo(1)");
  EXPECT_EQ(Chart().Options().Series[0].Statistic, StatisticLine::Mean);
  EXPECT_FALSE(window.IsEnabled("estadi"));
}

// Whole figures, the longest ones with an exponent too, fit their boxes.
TEST(ChartWindowLanguages, RegressionFiguresFitTheirBoxes) {
  for (const Language language : kLanguages) {
    // Only the first pair spells out its type; the list takes its element type from there and the
    // second pair is converted to it. The small values of the second pair are there to bring an
    // exponent into the figures.
    for (const auto& [x, y] : {std::pair<std::vector<double>, std::vector<double>>{{-1.7, 2.3, 4.1}, {3, -1, 9.7}},
                               {{1e-7, 2.3e-7, 4.1e-7}, {-3.3e-5, 1.7e-5, 9.1e-5}}}) {
      // A desk gets its language when it is built, so each language needs a new one. The store is
      // declared first and so is destroyed last, after the desk that uses it.
      StatisticsStore store;
      store.Assign(Side::X, x);
      store.Assign(Side::Y, y);
      Desk desk(language, ',');
      RegisterChart(desk.Shell, store);
      WindowDriver window = desk.Open(Tool::Chart);
      window.Choose("estadix(5)");
      for (const char* name : {"Text2", "Text3", "Text4"}) {
        const auto& box = dynamic_cast<const QLineEdit&>(window.Find(name));
        // The text has to stay at least 4 pixels narrower than the inside of the box.
        EXPECT_LE(box.fontMetrics().horizontalAdvance(box.text()), box.contentsRect().width() - 4)
            << box.text().toStdString();
        // Keeps the width check honest: a figure must not be made to fit by shrinking its font
        // below 10 pixels. QFontInfo tells the size really used, not the one asked for.
        EXPECT_GE(QFontInfo(box.font()).pixelSize(), 10) << box.text().toStdString();
      }
      // General number text: up to 15 significant digits.
      EXPECT_GE(window.Text("Text3").count(QRegularExpression("[0-9]")), 14) << window.Text("Text3").toStdString();
    }
  }
}

TEST_F(ChartWindowTest, MenusOpenAndCloseByChartType) {
  // Three X values against two Y values show the X series alone, which is why the Y menus stay
  // closed even for a 3D type.
  WindowDriver window = OpenWith({1, 2, 3}, {4, 5});
  window.Choose("tipo(12)");
  EXPECT_TRUE(window.IsEnabled("opcion3d"));
  EXPECT_FALSE(window.IsEnabled("estadi"));
  EXPECT_FALSE(window.IsEnabled("EstoY"));
  EXPECT_FALSE(window.IsEnabled("datosy"));
  window.Choose("tipo(5)");
  // Joined by "or", so the expectation holds only if all three menus are closed.
  EXPECT_FALSE(window.IsEnabled("escala") || window.IsEnabled("PlotOptions") || window.IsEnabled("opcion3d"));
  window.Choose("tipo(2)");
  EXPECT_FALSE(window.IsEnabled("escalax") || window.IsEnabled("xlineasguia") || window.IsEnabled("barraapila"));
  EXPECT_TRUE(window.IsEnabled("anchurabarra"));
  // The label's first line is the title; section('\n', 1) drops it and leaves the series kind and
  // the chart type.
  EXPECT_EQ(Label(window).section('\n', 1), Text(Txt::ChartXKind) + "  -  " + Text(Txt::ChartBars2d));
}

// Each entry changes what it names and nothing else: the options after it are those before it with that one change.
// Both axes start with a manual range, so that an entry of one axis that reached the other would show.
TEST_F(ChartWindowTest, EachEntryChangesWhatItNamesAndNothingElse) {
  // One round of the test: Type is chosen first to open the menu that holds Entry, and Change
  // describes the effect of Entry on a copy of the options. Answers are the texts for its input
  // boxes, minimum before maximum.
  struct Case {
    const char* Type;
    const char* Entry;
    std::function<void(ChartOptions&)> Change;
    std::vector<QString> Answers = {};
    // The divisions are commands, which carry no tick.
    bool IsTicked = true;
  };
  // The options hold no number of divisions until one is set, so the expected number has to start
  // from the one drawn. It is read when Change runs, which is before the entry is chosen.
  const auto shownDivisions = [this](Axis axis) { return Chart().Picture().Axes[static_cast<int>(axis)].Divisions; };
  // The return type must be given as a reference. Without it the lambda would return a copy, and a
  // change made through it would be lost.
  const auto x = [](ChartOptions& o) -> AxisOptions& { return o.Of(Axis::X); };
  const auto y = [](ChartOptions& o) -> AxisOptions& { return o.Of(Axis::Y); };
  // Numbers in entry names are positions, not values: grados(4) stands for 40 degrees, grados(5)
  // for 45 and grados(10) for 90. The automatic entries set only Auto, so the manual 1 and 100
  // must stay stored behind it. PlotSerie(2) also changes the type, as Y alone falls back to bars,
  // while PlotSerie(1) keeps the XY type.
  const Case kCases[] = {
      {"tipo(7)", "autoxesc", [&](ChartOptions& o) { x(o).Auto = true; }},
      {"tipo(7)", "autoyesc", [&](ChartOptions& o) { y(o).Auto = true; }},
      {"tipo(7)", "manualxesc", [&](ChartOptions& o) { x(o).Minimum = 2, x(o).Maximum = 8; }, {"2", "8"}},
      {"tipo(7)", "manualyesc", [&](ChartOptions& o) { y(o).Minimum = 3, y(o).Maximum = 9; }, {"3", "9"}},
      {"tipo(7)", "escalaxtipo(2)", [&](ChartOptions& o) { x(o).Type = ScaleType::Percent; }},
      {"tipo(7)", "escalaytipo(1)", [&](ChartOptions& o) { y(o).Type = ScaleType::Logarithmic; }},
      {"tipo(7)", "marcasejex(3)", [&](ChartOptions& o) { x(o).Ticks = TickStyle::Outside; }},
      {"tipo(7)", "marcasejey(0)", [&](ChartOptions& o) { y(o).Ticks = TickStyle::None; }},
      {"tipo(7)", "xaumenta1", [&](ChartOptions& o) { x(o).Divisions = shownDivisions(Axis::X) + 1; }, {}, false},
      {"tipo(7)", "ydecrece1", [&](ChartOptions& o) { y(o).Divisions = shownDivisions(Axis::Y) - 1; }, {}, false},
      {"tipo(7)", "PlotSerie(1)", [](ChartOptions& o) { o.Kind = SeriesKind::X, o.Series[1].Shown = false; }},
      {"tipo(7)", "PlotSerie(2)",
       [](ChartOptions& o) { o.Kind = SeriesKind::Y, o.Series[0].Shown = false, o.Type = ChartType::Bars2d; }},
      {"tipo(7)", "tipo(2)", [](ChartOptions& o) { o.Type = ChartType::Bars2d; }},
      {"tipo(7)", "tipo(12)", [](ChartOptions& o) { o.Type = ChartType::Lines3d; }},
      {"tipo(2)", "AnchoBarra(3)", [](ChartOptions& o) { o.BarGap = 2.25; }},
      {"tipo(2)", "AnchoBarra(6)", [](ChartOptions& o) { o.BarGap = 20; }},
      {"tipo(2)", "apila(0)", [](ChartOptions& o) { o.Stacked = true; }},
      {"tipo(10)", "persp3d(2)", [](ChartOptions& o) { o.View = Projection::Oblique; }},
      {"tipo(10)", "persp3d(4)", [](ChartOptions& o) { o.View = Projection::Overhead; }},
      {"tipo(10)", "grados(5)", [](ChartOptions& o) { o.Elevation = 45; }},
      {"tipo(10)", "grados(10)", [](ChartOptions& o) { o.Elevation = 90; }},
      {"tipo(10)", "barrabase(0)", [](ChartOptions& o) { o.BaseHeight = 100; }},
      {"tipo(10)", "barrabase(2)", [](ChartOptions& o) { o.BaseHeight = 300; }},
      {"tipo(7)", "xguiax", [](ChartOptions& o) { o.Series[0].GuideLines = true; }},
      {"tipo(7)", "yguiax", [](ChartOptions& o) { o.Series[1].GuideLines = true; }},
      {"tipo(4)", "xconectano", [](ChartOptions& o) { o.Series[0].Joined = false; }},
      {"tipo(4)", "yconectano", [](ChartOptions& o) { o.Series[1].Joined = false; }},
      {"tipo(7)", "marcasserieX(4)", [](ChartOptions& o) { o.Series[0].Marker = MarkerStyle::Square; }},
      {"tipo(7)", "marcasserieY(16)",
       [](ChartOptions& o) { o.Series[1].Marker = MarkerStyle::Dot, o.Series[1].MarkerSize = kDotSize; }},
      {"tipo(7)", "estadix(3)", [](ChartOptions& o) { o.Series[0].Statistic = StatisticLine::Mean; }},
      {"tipo(7)", "estadiy(1)", [](ChartOptions& o) { o.Series[1].Statistic = StatisticLine::Minimum; }},
  };
  for (const Case& c : kCases) {
    WindowDriver window = OpenWith({1, 2, 3}, {4, 5, 6});
    for (const char* manual : {"manualxesc", "manualyesc"}) {
      // Both answers are queued first, because choosing the entry runs through the minimum box and
      // the maximum box in one go.
      desk_.AnswerBoxWith("1");
      desk_.AnswerBoxWith("100");
      window.Choose(manual);
    }
    window.Choose(c.Type);
    // Copied after the type is chosen, so that side effects of the type do not count as effects of
    // the entry.
    ChartOptions expected = Chart().Options();
    c.Change(expected);
    // A case whose change is already in force would pass even if its entry did nothing, so it is
    // stopped here.
    ASSERT_NE(expected, Chart().Options()) << c.Entry << " would change nothing from here";
    for (const QString& answer : c.Answers) desk_.AnswerBoxWith(answer);
    window.Choose(c.Entry);
    // The axes' titles follow the chart type and the series, which the menu tests check.
    for (const Axis axis : {Axis::X, Axis::Y}) expected.Of(axis).Title = Chart().Options().Of(axis).Title;
    EXPECT_EQ(Chart().Options(), expected) << c.Entry;
    EXPECT_TRUE(!c.IsTicked || window.IsChecked(c.Entry)) << c.Entry;
    window.Close();
    desk_.Settle();
  }
}

TEST_F(ChartWindowTest, EachStackingEntryChoosesItself) {
  WindowDriver window = OpenWith({1, 2}, {3, 4});
  window.Choose("tipo(2)");
  window.Choose("apila(0)");
  // Chosen twice because a checkable entry could act as a switch. A second choice must leave
  // stacking on, and a second apila(1) must leave it off.
  window.Choose("apila(0)");
  EXPECT_TRUE(Chart().Options().Stacked);
  EXPECT_TRUE(window.IsChecked("apila(0)"));
  window.Choose("apila(1)");
  window.Choose("apila(1)");
  EXPECT_FALSE(Chart().Options().Stacked);
  EXPECT_TRUE(window.IsChecked("apila(1)") && !window.IsChecked("apila(0)"));
}

TEST_F(ChartWindowTest, AManualRangeIsTakenAsAPair) {
  struct Case {
    const char* Name;
    const char* Minimum;
    const char* Maximum;
    // Counts the input boxes from 0: 1 cancels the maximum box, and -1 means that both boxes are
    // answered.
    int CancelledAt;
    double ShownMinimum, ShownMaximum;
    bool IsManual;
  };
  // The range to beat is 0 to 10. A minimum of 100 lies above that maximum, so checking it before
  // the new maximum is known would refuse a good pair. Cancelling the second box must drop the 100
  // already given. A pair of 200 and 100 leaves 0 to 10 on show, though the manual entry is
  // ticked.
  const Case kCases[] = {
      {"above the old maximum", "100", "200", -1, 100, 200, true},
      {"cancelled at the maximum", "100", "", 1, 0, 10, false},
      {"no number for the minimum", "abc", "50", -1, 0, 50, true},
      {"the wrong way round", "200", "100", -1, 0, 10, true},
  };
  for (const Case& c : kCases) {
    WindowDriver window = OpenWith({0, 10}, {2, 3});
    // Makes sure of the automatic range first, since two of the cases expect to see it unchanged.
    ASSERT_DOUBLE_EQ(Chart().Picture().Axes[0].Maximum, 10) << c.Name;
    desk_.AnswerBoxWith(c.Minimum);
    if (c.CancelledAt == 1) {
      desk_.AnswerBox(kCancel);
    } else {
      desk_.AnswerBoxWith(c.Maximum);
    }
    window.Choose("manualxesc");
    EXPECT_EQ(desk_.Boxes.back().Title, Text(Txt::ChartBoxTitle)) << c.Name;
    EXPECT_DOUBLE_EQ(Chart().Picture().Axes[0].Minimum, c.ShownMinimum) << c.Name;
    EXPECT_DOUBLE_EQ(Chart().Picture().Axes[0].Maximum, c.ShownMaximum) << c.Name;
    EXPECT_EQ(window.IsChecked("manualxesc"), c.IsManual) << c.Name;
    EXPECT_NE(window.IsChecked("autoxesc"), c.IsManual) << c.Name;
    window.Close();
    desk_.Settle();
  }
}

TEST_F(ChartWindowTest, PointsFarOutsideAManualRangeAreCutOff) {
  // Wide lines and dashes that run a million pixels beyond the plot would hold the painter up for minutes.
  WindowDriver window = OpenWith({1, 2, 3, 4}, {9e5, -9e5, 8e5, 2});
  // Guide lines, the regression line and the joined lines of tipo(4) all lead to points far off
  // the plot, so each way of drawing lines meets the cut. The test returns to type 7 because
  // single points are counted there.
  window.Choose("xguiax");
  window.Choose("estadix(5)");
  desk_.AnswerBoxWith("0");
  desk_.AnswerBoxWith("100");
  window.Choose("manualyesc");
  window.Choose("tipo(4)");
  window.Choose("tipo(7)");
  EXPECT_DOUBLE_EQ(Chart().Picture().Axes[1].Maximum, 100);
  // Only the point inside the range can be picked.
  EXPECT_EQ(std::ranges::count(Chart().Picture().Hits, ChartHit::Part::Point, &ChartHit::What), 1);
}

TEST_F(ChartWindowTest, DivisionsChangeByOneAndStayInRange) {
  WindowDriver window = OpenWith({1, 2, 3}, {0, 5, 10});
  const int divisions = Chart().Picture().Axes[1].Divisions;
  window.Choose("ydecrece1");
  EXPECT_EQ(Chart().Picture().Axes[1].Divisions, divisions - 1);
  // Changing the divisions does not turn the automatic range into a manual one.
  EXPECT_TRUE(window.IsChecked("autoyesc"));
  // One step has been taken already. Without a lower limit these further steps would end at (n -
  // 1) - (n + 3) = -4 for any starting number n.
  for (int i = 0; i < divisions + 3; ++i) window.Choose("ydecrece1");
  EXPECT_EQ(Chart().Picture().Axes[1].Divisions, 1);
  window.Choose("yaumenta1");
  EXPECT_EQ(Chart().Picture().Axes[1].Divisions, 2);
  window.Choose("autoyesc");
  EXPECT_TRUE(Chart().Options().Of(Axis::Y).Auto);
}

TEST_F(ChartWindowTest, ColoursArePickedFromTheChartAndKeptInThePalette) {
  WindowDriver window = OpenWith({1, 2, 3}, {4, 5, 6});
  // An axis: both axes, element 5.
  ClickOn(FirstHit(ChartHit::Part::Axis));
  EXPECT_EQ(window.Text("ModifColor"), " " + Text(Txt::ChartChangeColour) + "  -  " + Text(Txt::ChartAxes));
  desk_.Dialogs.NextColour = QColor(10, 20, 30);
  window.Choose("ColorDef");
  // The palette keeps colour numbers and the options keep QColor values, so both are checked after
  // a change.
  EXPECT_EQ(Palette(5), ToColourNumber(QColor(10, 20, 30)));
  EXPECT_EQ(Chart().Options().AxisColour, QColor(10, 20, 30));

  // A cancelled dialog changes nothing.
  ClickOn(FirstHit(ChartHit::Part::Point));
  // No new NextColour has been set, so the dialog counts as cancelled. The colour given for the
  // axes must not be used a second time.
  window.Choose("ColorDef");
  EXPECT_EQ(Palette(3), 255);

  // The default of a series' markers restores its fill in the palette too; only the markers change at once.
  desk_.Shell.Settings.ChartColourPalette[0] = 1234;
  // Written straight into the settings: element 3 still held 255, its default, so a restoration
  // would not have shown.
  desk_.Shell.Settings.ChartColourPalette[2] = 5678;
  ClickOn(FirstHit(ChartHit::Part::Point));
  window.Choose("ColorPred");
  EXPECT_EQ(Palette(1), 255);
  EXPECT_EQ(Palette(3), 255);
  // The palette's 255 and this red are the same colour: a colour number holds red in its lowest
  // byte.
  EXPECT_EQ(Chart().Options().Series[0].MarkerFill, QColor(255, 0, 0));

  window.Choose("ColorGrid");
  desk_.Dialogs.NextColour = QColor(1, 2, 3);
  window.Choose("ColorDef");
  EXPECT_EQ(Palette(6), ToColourNumber(QColor(1, 2, 3)));
  EXPECT_EQ(Chart().Options().GridColour, QColor(1, 2, 3));
  window.Choose("ColorLine");
  window.Choose("ColorPred");
  EXPECT_EQ(Palette(7), 192);
}

TEST_F(ChartWindowTest, MarkersAndPointSizes) {
  WindowDriver window = OpenWith({1, 2, 3}, {4, 5, 6});
  window.Choose("marcasserieX(16)");
  EXPECT_EQ(Chart().Options().Series[0].Marker, MarkerStyle::Dot);
  // Choosing Dot brings its own size with it, while the size entries below set both series at
  // once.
  EXPECT_EQ(Chart().Options().Series[0].MarkerSize, kDotSize);
  window.Choose("PointSize");
  window.Choose("PointSize1(2)");
  EXPECT_EQ(Chart().Options().Series[0].MarkerSize, 100);
  EXPECT_EQ(Chart().Options().Series[1].MarkerSize, 100);
  EXPECT_TRUE(window.IsChecked("PointSize1(2)"));
  window.Choose("PointSize1(0)");
  EXPECT_EQ(Chart().Options().Series[1].MarkerSize, 0);
  window.Choose("marcasserieX(13)");
  EXPECT_EQ(Chart().Options().Series[0].Marker, MarkerStyle::Plus);
  // Plus, unlike Dot, leaves the size alone, so the 0 chosen before remains.
  EXPECT_EQ(Chart().Options().Series[0].MarkerSize, 0);
}

TEST_F(ChartWindowTest, PrintsTheChartWithoutTheLabel) {
  WindowDriver window = OpenWith({1, 2, 4, 7, 9}, {3, 4, 9, 13, 20});
  window.Choose("estadix(5)");
  window.Click("Image4");
  ASSERT_EQ(desk_.Printer.Printed.size(), 1u);
  EXPECT_TRUE(window.IsVisible("Label1"));

  // Setting CHART_PRINTOUT keeps the page at a path of one's choice, where it can be looked at
  // after the run.
  const QString path = qEnvironmentVariable("CHART_PRINTOUT", desk_.DataFile("chart.pdf"));
  QPdfWriter pdf(path);
  // Matches the PDF's pixels to those the sheet is measured in, so the page is drawn with a scale
  // of 1.
  pdf.setResolution(kSheetPixelsPerInch);
  EXPECT_TRUE(DrawSheet(desk_.Printer.Printed[0], pdf, 1, [] {}));
  EXPECT_GT(QFileInfo(path).size(), 2000);

  // The image fills the page in proportion, turned on an upright page and upright on a lying one: A4 within
  // margins of 1.5 cm.
  const auto& drawing = std::get<Sheet::FixedDrawing>(desk_.Printer.Printed[0].Blocks().at(0));
  const QSizeF client = window.Window().findChild<QWidget*>("MSChart1")->parentWidget()->size();
  // A4 less the margins is 180 by 267 mm, which at 96 pixels per inch is about 680 by 1009. The
  // second size is the same page lying down.
  for (const QSizeF page : {QSizeF(681, 1009), QSizeF(1009, 681)}) {
    QPicture picture;
    QPainter painter(&picture);
    drawing.Paint(painter, page);
    // The painter must end before the picture is asked for its bounds, as the recording is only
    // completed then.
    painter.end();
    const QRectF drawn = picture.boundingRect();
    EXPECT_TRUE(QRectF(QPointF(), page).adjusted(-1, -1, 1, 1).contains(drawn)) << drawn.width() << drawn.height();
    const bool turned = page.height() > page.width();
    // On an upright page the image lies on its side, so its height over its width is what must
    // match the window's width over height.
    EXPECT_NEAR(turned ? drawn.height() / drawn.width() : drawn.width() / drawn.height(),
                client.width() / client.height(), 0.02);
    // A tiny image would also keep its proportions and stay inside the page, so it must cover more
    // than 85 percent of it.
    EXPECT_GT(drawn.width() * drawn.height(), 0.85 * page.width() * page.height()) << drawn.width() << drawn.height();
  }

  desk_.Printer.Outcome = PrintOutcome::Failed;
  window.Click("Image4");
  EXPECT_EQ(desk_.LastBoxText(), desk_.ErrorText(ErrorCode::PrintFailed));
  desk_.Printer.Outcome = PrintOutcome::Cancelled;
  // Counted just before the click, because the failed print has already shown a box. A cancelled
  // print must not add one.
  const std::size_t boxes = desk_.Boxes.size();
  window.Click("Image4");
  EXPECT_EQ(desk_.Boxes.size(), boxes);
}

// Changes nothing but the language; the tests on it can compare literal English texts.
class EnglishChartWindow : public ChartWindowTest {
 protected:
  EnglishChartWindow() : ChartWindowTest(Language::English) {}
};

TEST_F(EnglishChartWindow, SpeaksTheUsersLanguage) {
  WindowDriver window = OpenWith({1, 2}, {3, 4});
  EXPECT_EQ(window.Window().windowTitle(), " Velquo Orbena  -  Statistics  (Charts)");
  EXPECT_EQ(window.Text("tipo(1)"), " 2D Area");
  EXPECT_EQ(window.Text("apila(0)"), " Yes");
  EXPECT_EQ(window.Text("plotSeries"), "&Show Series");
  EXPECT_EQ(window.Text("PlotSerie(0)"), " XY");
  EXPECT_EQ(window.Text("grados(0)"), "  0");
  EXPECT_EQ(window.Text("marcasserieY(16)"), " Dot");
  EXPECT_EQ(window.Text("escalaytipo(0)"), " Linear");
  EXPECT_TRUE(desk_.ManualHasTopic(1083));
  EXPECT_TRUE(window.ClippedTexts().isEmpty()) << window.ClippedTexts().join(", ").toStdString();
}

TEST(ChartWindowLanguages, NothingIsClipped) {
  for (const Language language : {Language::Spanish, Language::English, Language::French, Language::Catalan}) {
    StatisticsStore store;
    // Long fractions make for long regression figures, which put the boxes to the test along with
    // the translated texts.
    store.Assign(Side::X, {1.123456789, 2, 4, 7, 9});
    store.Assign(Side::Y, {3, 4.987654321, 9, 13, 20});
    Desk desk(language, ',');
    RegisterChart(desk.Shell, store);
    WindowDriver window = desk.Open(Tool::Chart);
    window.Choose("estadix(5)");
    EXPECT_TRUE(window.ClippedTexts().isEmpty()) << window.ClippedTexts().join(", ").toStdString();
    // Another chart type puts another name into the label, so the check is made again.
    window.Choose("tipo(13)");
    EXPECT_TRUE(window.ClippedTexts().isEmpty()) << window.ClippedTexts().join(", ").toStdString();
  }
}

}  // namespace
}  // namespace velquo::statistics
