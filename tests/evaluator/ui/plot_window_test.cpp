#include <QTest>

#include "evaluator/ui/evaluator_desk.h"
#include "evaluator/ui/plot/annotations.h"
#include "support/sheets/plain_text.h"

namespace velquo::evaluator {
namespace {

using testing::ElementsAre;

QString Readouts(const WindowDriver& plot) { return plot.Text("Label1(0)") + ", " + plot.Text("Label1(1)"); }

void ClickAt(EvaluatorDesk& desk, QPointF point) {
  QTest::mouseClick(desk.Host().DrawingSurface(), Qt::LeftButton, {}, desk.Host().PixelOf(point).toPoint());
}

// In plot coordinates.
QPointF CentreOf(EvaluatorDesk& desk, const QString& control) {
  return desk.Host().PointAt(QRectF(desk.Plot().Find(control).geometry()).center());
}

TEST(PlotWindow, ScalesItselfToAnyTable) {
  const std::tuple<const char*, const char*, const char*, const char*> kCases[] = {
      {"5", "0", "6.283185307", "0 6.2832 4 6"},    {"x^2", "2", "0", "2 0 0 4"},
      {"1e17", "0", "1", "0 1 9.99E+16 1.001E+17"}, {"exp(x)", "0", "100", "0 100 1 2.6881e+43"},
      {"ln(x)+5", "0", "2", "1 2 5 5.6931"},        {"x>1", "0", "2", "-1 1 -1 1"},
  };
  for (const auto& [f, start, end, bounds] : kCases) {
    EvaluatorDesk desk;
    WindowDriver plot = desk.TabulateAndPlot(f, start, end, "3");
    plot.Choose("menureja");
    plot.Choose("croscursor(1)");
    EXPECT_EQ(desk.Bounds(), bounds) << f;
    EXPECT_EQ(desk.Evaluator().Text("txtEnd"), end);
  }
}

// No point of a table is cut off, however near the largest number it lies, and a readout of a place beyond it says
// so.
TEST(PlotWindow, ShowsTablesUpToTheLargestNumber) {
  const std::tuple<const char*, const char*, const char*, const char*> kCases[] = {
      {"1.7E308*sin(x)", "0", "7", "0 7 -1.7000e+308 1.6999e+308"},
      {"1.79E308", "0", "5", "0 5 1.78821E+308 1.79179E+308"},
      {"1.7976931348623157E308", "0", "5", "0 5 1.794E+308 1.797693E+308"},
      {"-x", "1E308", "1.7E308", "1.0000e+308 1.7000e+308 -1.7000e+308 -1.0000e+308"},
      {"x/2", "-1.7E308", "1.7E308", "-1.7000e+308 1.7000e+308 -8.5000e+307 8.5000e+307"},
  };
  for (const auto& [f, start, end, bounds] : kCases) {
    EvaluatorDesk desk;
    WindowDriver plot = desk.TabulateAndPlot(f, start, end, "200");
    EXPECT_EQ(desk.Bounds(), bounds) << f;
    const Curve curve = desk.Table.Points(Column::F);
    EXPECT_EQ(std::ranges::count_if(curve, [&](const auto& point) { return desk.Host().Scale().Shows(*point); }), 200)
        << f;
    plot.Choose("croscursor(1)");
    for (const QPoint corner : {plot.Find("Picture2").rect().bottomRight(), QPoint(1, 1)}) {
      QTest::mouseMove(desk.Host().DrawingSurface(), corner);
      for (const char* readout : {"Label1(0)", "Label1(1)"}) {
        const QString shown = plot.Text(readout).mid(4);
        EXPECT_TRUE(desk.Host().Frame().Numbers().Parse(shown) || shown == "Número Fuera de Rango.")
            << shown.toStdString();
      }
    }
  }
}

TEST(PlotWindow, TypingABoundLocksTheMenusUntilEnter) {
  EvaluatorDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x", "0", "4", "5");
  plot.Fill("Text1(4)", "z-");
  plot.Click("Picture2");
  plot.Press(Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(plot.IsVisible("Text2"));
  EXPECT_FALSE(plot.IsEnabled("menugrafica") || plot.IsEnabled("Picture3") || plot.IsChecked("menureja"));

  plot.Click("Text1(4)");
  plot.Type("\r");
  EXPECT_EQ(desk.Bounds(), "0 4 -1 1");
  EXPECT_FALSE(plot.IsVisible("Text2"));
  plot.Press(Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(plot.IsChecked("menureja"));
}

TEST(PlotWindow, TypedBoundsOutliveABoxButNotAnActivation) {
  EvaluatorDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x", "0", "4", "5");
  plot.Fill("Text1(4)", "9\r");
  plot.Choose("crossincrem");
  EXPECT_EQ(desk.Bounds(), "0 4 0 9");
  desk.Evaluator().Activate();
  plot.Activate();
  EXPECT_EQ(desk.Bounds(), "0 4 0 4");

  plot.Fill("Text1(2)", "8\r");
  EXPECT_EQ(desk.Cells(Column::X), "0|2|4|6|8");
  plot.Close();
  EXPECT_FALSE(desk.Evaluator().IsChecked("plot"));
}

TEST(PlotWindow, RoundedBoundsLeaveTheTypedIntervalAlone) {
  EvaluatorDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x", "0.2", "0.4", "3");
  plot.Choose("menuformatonumdec(0)");
  plot.Choose("croscursor(1)");
  plot.Press(Qt::Key_Right);
  desk.Evaluator().Activate();
  plot.Activate();
  EXPECT_EQ(desk.Bounds(), "-1 1 -1 1");
  EXPECT_EQ(desk.Evaluator().Text("txtStart") + ' ' + desk.Evaluator().Text("txtEnd"), "0.2 0.4");
}

TEST(PlotWindow, BarsAndTheForcedOriginMoveTheBounds) {
  const std::tuple<std::vector<QPointF>, const char*, const char*> kCases[] = {
      {{{1, -3}, {2, 8}}, "menubarras", "1 2 0 8"},
      {{{1, -8}, {2, -2}}, "menubarras", "1 2 0 -8"},
      {{{-2, 3}, {0, 8}}, "menucero1", "0 1 0 8"},
      {{{0.26, 3}, {1.5, 8}}, "menuformatonumdec(0)", "0 2 3 8"},
  };
  for (const auto& [points, entry, bounds] : kCases) {
    EvaluatorDesk desk;
    WindowDriver plot = desk.ShowSeries({.Points = points});
    plot.Choose(entry);
    EXPECT_EQ(desk.Bounds(), bounds);
    EXPECT_TRUE(plot.IsChecked(entry));
    plot.Choose("menuautoesc(0)");
    EXPECT_FALSE(plot.IsChecked("menucero1"));
  }
}

TEST(PlotWindow, AChartOfCountsShowsItsSmallestBar) {
  EvaluatorDesk desk;
  WindowDriver plot = desk.ShowSeries({.Points = {{1, 141}, {2, 189}, {3, 160}}, .AsBars = true, .Decimals = 0});
  EXPECT_EQ(desk.Bounds(), "1 3 0 189");
  plot.Choose("menubarras");
  EXPECT_EQ(desk.Bounds(), "1 3 141 189");
  plot.Choose("menubarras");
  plot.Choose("menuautoesc(0)");
  EXPECT_EQ(desk.Bounds(), "1 3 0 189");
}

TEST(PlotWindow, ShowsGWithItsOwnScaleAndCursor) {
  EvaluatorDesk desk;
  desk.Set({{"Text2", "x+10"}});
  desk.Evaluator().Click("Check1");
  WindowDriver plot = desk.TabulateAndPlot("x", "0", "4", "5");
  EXPECT_FALSE(plot.IsEnabled("menuautoesc(1)"));
  plot.Press(Qt::Key_F4, Qt::ShiftModifier);
  EXPECT_EQ(desk.Bounds(), "0 4 0 14");
  plot.Choose("menuautoesc(1)");
  EXPECT_EQ(desk.Bounds(), "0 4 10 14");

  plot.Choose("croscursor(2)");
  plot.Press(Qt::Key_Right);
  EXPECT_EQ(Readouts(plot) + ", " + plot.Text("Label1(2)"), "x = 1, Yf = 1, Yg = 11");
  EXPECT_NEAR(CentreOf(desk, "Image4").y(), 11, 0.02);

  plot.Choose("mostrarGx");
  EXPECT_EQ(desk.Bounds(), "0 4 0 4");
  EXPECT_FALSE(plot.IsVisible("Image4") || plot.IsVisible("Label1(2)") || plot.IsChecked("croscursor(2)"));
}

TEST(PlotWindow, TheCursorWalksByItsStepAndStaysOnTheTable) {
  EvaluatorDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("2*x", "1", "12", "12");
  plot.Choose("croscursor(1)");
  for (const char* step : {"5", "2.5", "0", "13", "many"}) {
    desk.AnswerBoxWith(step);
    plot.Choose("crossincrem");
  }
  EXPECT_EQ(desk.Boxes.size(), 5U + 4);
  for (const auto& [key, readouts] : {std::pair{Qt::Key_Right, "x = 6, Yf = 12"},
                                      {Qt::Key_Right, "x = 11, Yf = 22"},
                                      {Qt::Key_Right, "x = 12, Yf = 24"},
                                      {Qt::Key_Left, "x = 7, Yf = 14"}}) {
    plot.Press(key);
    EXPECT_EQ(Readouts(plot), readouts);
  }
  ClickAt(desk, {8.2, 10});
  EXPECT_EQ(Readouts(plot), "x = 9, Yf = 18");

  desk.Tabulate("ln(x)", "0", "1", "3");
  EXPECT_EQ(Readouts(plot), "x = 1, Yf = 0");
  plot.Press(Qt::Key_Left);
  EXPECT_EQ(Readouts(plot), "x = 1, Yf = 0");
  EXPECT_TRUE(plot.IsVisible("Image4"));
}

TEST(PlotWindow, ThePaletteAppliesAndUndoes) {
  EvaluatorDesk desk;
  WindowDriver plot = desk.ShowSeries({.Points = {{0, 0}, {1, 1}}});
  const auto background = [&] { return plot.Find("Picture2").grab().toImage().pixelColor(2, 2); };
  const auto chooseWhite = [&] {
    plot.Choose("PlotColor");
    desk.Dialogs.NextColour = Qt::white;
    plot.Click("colorReDodu(1)");
  };
  chooseWhite();
  EXPECT_EQ(background(), QColor(0, 64, 64));
  plot.Click("Command6");
  EXPECT_EQ(background(), Qt::white);
  plot.Choose("PlotColor");
  EXPECT_EQ(background(), QColor(0, 64, 64));

  chooseWhite();
  plot.Click("Command5");
  EXPECT_EQ(desk.Shell.Settings.PlotColorTable[1], 0xFFFFFF);
  plot.Choose("PlotColor");
  plot.Click("colorReDodu(1)", Qt::RightButton);
  plot.Choose("DefColor1");
  plot.Click("Command5");
  EXPECT_EQ(desk.Shell.Settings.PlotColorTable, Settings().PlotColorTable);
}

TEST(PlotWindow, TheTextsPanelAppliesAndUndoes) {
  EvaluatorDesk desk;
  WindowDriver plot = desk.ShowSeries({.Points = {{0, 0}}, .GraphTitle = "Old", .GraphYTitle = "Capit."});
  const GraphTexts& titles = desk.Table.Titles;
  plot.Choose("plotTXTs");
  plot.Fill("Text3(2)", "New");
  plot.Click("Command10");
  EXPECT_EQ(titles.GraphTitle + titles.GraphYTitle, "NewCapit.");
  plot.Click("leyenda");
  plot.Click("Command8");
  EXPECT_EQ(titles.GraphTitle, "Old");
  EXPECT_FALSE(desk.Host().Options().ShowsLegends);

  plot.Choose("plotTXTs");
  plot.Fill("Text3(1)", "Heights");
  plot.Click("Command9");
  EXPECT_EQ(titles.GraphYTitle, "Heig");

  plot.Choose("plotTXTs");
  desk.ShowSeries({.Points = {{0, 0}}, .GraphTitle = "Next"});
  EXPECT_FALSE(plot.IsVisible("Picture4"));
}

TEST(PlotWindow, AnnotationsKeepTheirPointAndSurviveAnInterruptedChange) {
  EvaluatorDesk desk;
  WindowDriver plot = desk.ShowSeries({.Points = {{0, 0}, {2, 2}}, .Decimals = 0});
  plot.Choose("vtpAnota");
  plot.Type("<b>a&b\r");
  EXPECT_EQ(desk.Host().Notes().PlaceAnnotation("two", {0.6, 1.4}), 2);
  const QPointF anchor = CentreOf(desk, "Label11(2)");
  plot.Fill("Text1(1)", "-1\r");
  plot.Window().resize(900, 700);
  desk.Settle();
  EXPECT_LT((CentreOf(desk, "Label11(2)") - anchor).manhattanLength(), 0.01);

  const std::function<void()> interruptions[] = {[&] { plot.Press(Qt::Key_Escape); }, [&] { plot.Click("Label11(2)"); },
                                                 [&] {
                                                   desk.Host().Notes().PlaceAnnotation("three", {1, 1});
                                                 },
                                                 [&] { plot.Choose("vtpAnota"); }};
  for (const auto& interrupt : interruptions) {
    plot.Click("Label11(1)");
    plot.Choose("LabelOpts(0)");
    plot.Type("lost");
    interrupt();
    EXPECT_TRUE(plot.IsVisible("Label11(1)"));
    EXPECT_EQ(plot.Text("Label11(1)"), "<b>a&b");
  }
  plot.Press(Qt::Key_Escape);

  plot.Click("Label11(2)");
  plot.Choose("LabelOpts(0)");
  plot.Type("second\r");
  EXPECT_EQ(plot.Text("Label11(2)"), "second");
  plot.Choose("LabelOpts(1)");
  EXPECT_TRUE(desk.Host().Notes().Exists(1) && !desk.Host().Notes().Exists(2));
  plot.Choose("LabelOpts(3)");
  EXPECT_EQ(desk.Host().Notes().PlaceAnnotation("again", {1, 1}), 1);
}

TEST(PlotWindow, PrintsItsGraphAndTablesAndReportsFailures) {
  EvaluatorDesk desk;
  desk.Evaluator().Click("Check1");
  WindowDriver plot = desk.TabulateAndPlot("x/3", "0", "1", "2");
  const auto printResults = [&] { desk.Host().PrintResultsTable({"Ceros", {"Xo", "Yo"}, {{"1", "0"}}}); };
  plot.Choose("imprimetabl");
  printResults();
  plot.Choose("printcolor(1)");
  EXPECT_THAT(PlainLines(desk.Printer.Printed.at(0)),
              ElementsAre("Velquo Orbena - DerarIvir Página 1", "F(x) = x/3", "Tabla de Valores", "Índice X F(x)",
                          "0001 0 0", "0002 1 0.333333333333333"));
  EXPECT_THAT(PlainLines(desk.Printer.Printed.at(1)).sliced(1), ElementsAre("F(x) = x/3", "Ceros", "Xo Yo", "1 0"));
  EXPECT_TRUE(plot.IsChecked("printcolor(1)"));

  desk.Printer.Outcome = PrintOutcome::Failed;
  plot.Choose("printcolor(0)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::PrintFailed));
  EXPECT_FALSE(plot.IsChecked("printcolor(0)") || plot.IsChecked("printcolor(1)"));
  printResults();
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::ValuesTablePrintFailed));
}

// Redraws from within its own refresh, as a tool does that switches itself off.
struct Probe : PlotOverlay {
  explicit Probe(PlotHost& host) : Host(host) {}

  void Refresh() override {
    ++Refreshes;
    Host.RedrawPlot();
  }
  bool WantsFewPoints() const override { return true; }
  void OnBoundsValidated(Range shownX) override { ShownX = shownX; }

  PlotHost& Host;
  int Refreshes = 0;
  Range ShownX;
};

struct Overlays : testing::Test, EvaluatorDesk {
  Overlays() {
    MakeOverlays = [this](PlotHost& host) {
      PlotOverlays overlays;
      overlays.emplace_back(Plugged = new Probe(host));
      return overlays;
    };
  }

  Probe* Plugged = nullptr;
};

TEST_F(Overlays, RefreshOnceForEachRedrawAndNeverWhilePainting) {
  WindowDriver plot = TabulateAndPlot("x", "1.41421", "0", "3");
  EXPECT_EQ(Plugged->ShownX, (Range{0, 1.41421}));
  Plugged->Refreshes = 0;
  plot.Choose("menureja");
  plot.Window().resize(800, 600);
  plot.Window().grab();
  EXPECT_EQ(Plugged->Refreshes, 1);
}

TEST_F(Overlays, MayAskForFewPoints) {
  TabulateAndPlot("x", "0", "59", "200");
  EXPECT_TRUE(Host().RetabulateWithFewPoints());
  EXPECT_EQ(Table.RowCount(), 60);
  EXPECT_FALSE(Host().RetabulateWithFewPoints());

  EXPECT_EQ(Tabulate("x", "0", "59", "100").Text("Combo2"), "100");
  EXPECT_EQ(Tabulate("x", "0", "59", "100").Text("Combo2"), "60");
}

TEST_F(Overlays, ADerivativeHasItsOwnBoundsAndReadoutInThePlaceOfG) {
  Evaluator().Click("Check1");
  WindowDriver plot = TabulateAndPlot("x^3", "0", "3", "4");
  plot.Choose("mostrarGx");
  Host().ShowDerivative(2);
  Host().AutoScalePlot();
  EXPECT_FALSE(plot.IsChecked("mostrarGx"));
  EXPECT_EQ(plot.Text("Text1(0)") + ' ' + plot.Text("Text1(5)"), "6 12");

  plot.Choose("croscursor(1)");
  EXPECT_EQ(plot.Text("Label1(2)"), "y'' = 6");
  ClickAt(*this, {1.5, 1});
  EXPECT_EQ(plot.Text("Label1(2)"), "y'' = ");
  plot.Choose("mostrarGx");
  EXPECT_FALSE(plot.IsVisible("Text1(0)"));
}

TEST_F(Overlays, ASmoothingEndsWithTheWindow) {
  WindowDriver plot = TabulateAndPlot("x", "0", "2", "3");
  Table.BeginSmoothing(std::vector<std::optional<double>>{0, 5, 10}, " (smooth)");
  EXPECT_EQ(Cells(Column::FirstDerivative), "5|5|");
  plot.Close();
  EXPECT_EQ(Cells(Column::FirstDerivative), "1|1|");
  EXPECT_EQ(Table.Titles.GraphTitle, "F(x) = x");
}

}  // namespace
}  // namespace velquo::evaluator
