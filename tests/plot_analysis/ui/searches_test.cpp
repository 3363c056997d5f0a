/*
 * Checks the searches for zeros and extrema as the user meets them, through the menu, the results
 * panel and its printout. A search fills the panel from the current table, follows the table when
 * it changes, and closes when its entry is chosen again or the table can no longer serve it. Only
 * one search holds the panel at a time. The remaining tests measure whether the panel shows its
 * figures whole, and check that entries explain themselves in help mode.
 */
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include "plot_analysis/ui/analysis_desk.h"
#include "support/sheets/plain_text.h"

namespace velquo::plot_analysis {
namespace {

TEST(ZeroSearch, ListsTheZerosAndFollowsTheTable) {
  AnalysisDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x^2-4", "-5", "5", "11");
  plot.Choose("cerosfunc1(0)");
  EXPECT_TRUE(plot.IsVisible("Picture1"));
  EXPECT_EQ(desk.ResultsTitle(), " Función F(x)  -  Posibles Ceros");
  // Each row holds X and the value there. The closing bar stands for an empty last row.
  EXPECT_EQ(desk.Results(), "-2 0|2 0|");
  EXPECT_TRUE(plot.IsChecked("cerosfunc1(0)"));

  desk.Tabulate("sin(x)", "-4", "4", "9");
  // No row hits the zeros near -3.14 and 3.14, so the nearer row of each change is listed with its
  // own value: at 3 the sine is 0.141, at 4 it is -0.757.
  EXPECT_EQ(desk.Results(), "-3 -0.141120008059867|0 0|3 0.141120008059867|");

  plot.Choose("cerosfunc1(0)");
  EXPECT_FALSE(plot.IsVisible("Picture1") || plot.IsChecked("cerosfunc1(0)"));
}

TEST(ZeroSearch, SearchesTheDerivativeAndRefusesTooShortATable) {
  AnalysisDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x^2", "-2", "2", "5");
  plot.Choose("cerosfunc1(1)");
  // Forward differences -3, -1, 1, 3 change sign between X = -1 and 0.
  EXPECT_EQ(desk.ResultsTitle(), "  1ª Derivada de F(x)  -  Posibles Ceros");
  // The values -1 and 1 are equally near to 0, and the first of the two rows is taken.
  EXPECT_EQ(desk.Results(), "-1 -1|");

  // Two rows leave a single difference, in which no change of sign can be found. The open panel
  // closes and its entry goes off.
  desk.Tabulate("x", "0", "1", "2");
  EXPECT_EQ(desk.LastBoxText(),
            desk.ErrorText(ErrorCode::TooFewPointsToEstimate) + " Ceros de la   1ª Derivada de F(x)");
  EXPECT_FALSE(plot.IsVisible("Picture1") || plot.IsChecked("cerosfunc1(1)"));
}

TEST(ExtremumSearch, FindsTheMinimumBetweenTwoRowsAtEveryDepth) {
  AnalysisDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x^2+1", "-5", "5", "200");
  plot.Choose("MaxyMin1(0)");
  EXPECT_EQ(desk.ResultsTitle(), "Función F(x) - Posibles Máximos y Mínimos - Nivel 1");
  // X = -5/199, where x^2 + 1 = 39626/39601; the next row has the same value.
  const auto minimum = testing::MatchesRegex("-0\\.02512562814070[34][0-9]* 1\\.00063129718946\\|");
  // The pattern leaves the last digits of X open, as they depend on how the row's X was rounded.
  EXPECT_THAT(desk.Results().toStdString(), minimum);
  // A new depth repeats the open search at once, without the entry being chosen again.
  plot.Choose("MymNivel(4)");
  EXPECT_EQ(desk.ResultsTitle(), "Función F(x) - Posibles Máximos y Mínimos - Nivel 4");
  EXPECT_THAT(desk.Results().toStdString(), minimum);

  // The zero search takes the panel over.
  plot.Choose("cerosfunc1(0)");
  EXPECT_FALSE(plot.IsChecked("MaxyMin1(0)"));
  // x^2 + 1 has no zero, so the panel is empty, but it belongs to the zero search now.
  EXPECT_EQ(desk.Results(), "");
  // Closing the panel by its own button also takes the check mark off the entry.
  plot.Click("Image1");
  EXPECT_FALSE(plot.IsVisible("Picture1") || plot.IsChecked("cerosfunc1(0)"));
}

// In every language: each figure whole, a regression's rows all in view and no scroll bar, which only a list longer
// than that needs.
TEST(ResultsPanel, ShowsEveryFigureWhole) {
  // Function, start, end, entry and whether the list needs a vertical scroll bar. sin(10x) passes
  // through 0 more than sixty times on its interval, far more than the panel can show.
  const std::tuple<const char*, const char*, const char*, const char*, bool> kCases[] = {
      {"-1e-7*x^3+0.000538*x", "0.5", "3", "PlotRegression(0)", false},
      {"exp(-x/3)*1e-5", "0.5", "3", "PlotRegression(2)", false},
      {"-sin(x)*1e-7", "-5", "5", "MaxyMin1(0)", false},
      {"sin(10*x)", "-1.3", "20", "cerosfunc1(0)", true},
  };
  for (const Language language : kLanguages) {
    for (const auto& [f, start, end, entry, scrolls] : kCases) {
      AnalysisDesk desk(language);
      WindowDriver plot = desk.TabulateAndPlot(f, start, end, "200");
      plot.Choose(entry);
      const auto& grid = plot.Find<QTableView>("MSFlexGrid1");
      const QAbstractItemModel& cells = *grid.model();
      // Qt's styles keep the focus margin and one more pixel free on either side of a cell's text.
      // Leaving this out would accept text that is shown cut short.
      const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
      for (int column = 0; column < cells.columnCount(); ++column) {
        const int room = grid.columnWidth(column) - margins;
        const QString heading = cells.headerData(column, Qt::Horizontal).toString();
        // Headings are measured in the header's own font, which may differ from that of the cells.
        EXPECT_LE(grid.horizontalHeader()->fontMetrics().horizontalAdvance(heading), room) << heading.toStdString();
        for (int row = 0; row < cells.rowCount(); ++row) {
          const QString text = cells.index(row, column).data().toString();
          EXPECT_LE(grid.fontMetrics().horizontalAdvance(text), room) << text.toStdString();
        }
      }
      EXPECT_FALSE(grid.horizontalScrollBar()->isVisible()) << f;
      EXPECT_EQ(grid.verticalScrollBar()->isVisible(), scrolls) << f;
      if (!scrolls) {
        // The first row's height stands for all, so this asks that the whole list fit in view
        // without scrolling.
        EXPECT_GE(grid.viewport()->height(), cells.rowCount() * grid.rowHeight(0)) << f;
      }
      EXPECT_TRUE(desk.Host().DrawingSurface()->rect().contains(plot.Find("Picture1").geometry())) << f;
    }
  }
}

TEST(ResultsPanel, PrintsItsListFromTheGridsMenu) {
  AnalysisDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x^2-4", "-5", "5", "11");
  plot.Choose("cerosfunc1(0)");
  plot.Click("MSFlexGrid1", Qt::RightButton);
  QWidget* menu = QApplication::activePopupWidget();
  // Must stop the test on failure, because the popup is used right after.
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->actions().value(0)->objectName(), "imprMym1");
  // The popup is closed before the entry is chosen by name, so that it does not stay open over the
  // window.
  menu->close();
  plot.Choose("imprMym1");
  ASSERT_EQ(desk.Printer.Printed.size(), 1U);
  EXPECT_THAT(PlainLines(desk.Printer.Printed[0]).sliced(1),
              testing::ElementsAre("F(x) = x^2-4", "Función F(x) - Posibles Ceros", "Xo Yo", "-2 0", "2 0"));
}

TEST(ExtremumSearch, SearchesGUntilTheTableHasNone) {
  AnalysisDesk desk;
  // Text2 takes the formula of G, and Check1 has to be on before the table is made for G to be
  // included.
  desk.Set({{"Text2", "(x-1)^2"}});
  desk.Evaluator().Click("Check1");
  WindowDriver plot = desk.TabulateAndPlot("x", "-2", "3", "6");
  plot.Choose("MaxyMin1(2)");
  EXPECT_EQ(desk.ResultsTitle(), "Función G(x) - Posibles Máximos y Mínimos - Nivel 1");
  // G takes the values 9, 4, 1, 0, 1, 4 at X = -2 to 3, so its minimum is in the row of X = 1.
  EXPECT_EQ(desk.Results(), "1 0|");
  // A series of points brings no G. The entry must be disabled as well as switched off, or it
  // could be chosen with nothing to search.
  desk.ShowSeries({.Points = {{0, 1}, {1, 0}, {2, 1}}});
  EXPECT_FALSE(plot.IsVisible("Picture1") || plot.IsChecked("MaxyMin1(2)") || plot.IsEnabled("MaxyMin1(2)"));
}

TEST(ExtremumSearch, LeavesOutTheRowsWhoseEvaluationFailed) {
  constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();
  AnalysisDesk desk;
  // Without the failed row the two zeros are neighbours, and count as one peak, the first.
  WindowDriver plot = desk.ShowSeries({.Points = {{-2, -1.5}, {-1, 0}, {0, kFailed}, {1, 0}, {2, -1.5}}});
  plot.Choose("MaxyMin1(0)");
  EXPECT_EQ(desk.Results(), "-1 0|");
  plot.Choose("cerosfunc1(0)");
  // The zero search has no rule for joining equal neighbours, so both rows are listed here.
  EXPECT_EQ(desk.Results(), "-1 0|1 0|");
}

TEST(AnalysisHelp, EveryEntryExplainsItselfInWhatsThisMode) {
  AnalysisDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x", "0", "4", "5");
  // Each entry with the number of its help topic; entries that share a subject share a topic.
  const std::pair<const char*, int> kEntries[] = {
      {"cerosfunc1(0)", 1141}, {"MaxyMin1(1)", 1141},  {"menumderiv(2)", 1142}, {"PlotRegression(1)", 1143},
      {"menuIPLA", 1144},      {"suavePlot(0)", 1145}, {"integRange", 1146},    {"DiffYs", 1146},
  };
  for (const auto& [entry, topic] : kEntries) {
    // The mode is begun again before every entry, so that no case depends on what the one before
    // left behind.
    desk.Shell.Help.BeginWhatsThisMode();
    plot.Choose(entry);
    EXPECT_EQ(desk.Shell.Help.LastTopic(), topic) << entry;
    EXPECT_TRUE(desk.ManualHasTopic(topic)) << entry;
    // In this mode an entry only opens its help: nothing is switched on and no panel appears.
    EXPECT_FALSE(plot.IsChecked(entry) || plot.IsVisible("Picture1") || plot.IsVisible("Picture5")) << entry;
  }
  EXPECT_TRUE(desk.ManualHasTopic(1140));
}

}  // namespace
}  // namespace velquo::plot_analysis
