/*
 * Drives the statistics windows together, the way a user would, and checks that data entered in
 * one arrive in the others. Input goes through window drivers that address controls by name;
 * results are read from the shared Statistics store, from the calculator's grids and from the
 * chart's own picture. Each test has a fresh fixture with only the calculator open, and opens the
 * other windows through the calculator's commands. Settle runs after a window is opened or closed,
 * before the outcome is examined.
 */
#include <gmock/gmock.h>

#include "app/suite/suite.h"
#include "calculator/ui/key_table.h"
#include "platform/core/files.h"
#include "statistics/chart/ui/chart_window.h"
#include "support/desk/desk.h"
#include "texts/chart.h"
#include "texts/common.h"

namespace velquo::statistics {
namespace {

using calculator::Key;

// The calculator, the chart, the CSV tool and the plot window wired as in the program, sharing one store.
class StatisticsRoads : public testing::Test, protected SharedState, protected Desk {
 protected:
  // SharedState is a base listed before Desk, so it is complete when the tools are registered with
  // it and is destroyed after the desk.
  StatisticsRoads() {
    RegisterTools(Shell, *this);
    Open(Tool::Calculator);
  }

  WindowDriver Calculator() { return Drive(Tool::Calculator); }
  void Press(Key key) { Calculator().Click(calculator::RowOf(key).Name); }
  // Types each value and presses the key after it, so values reach the store one at a time in the
  // order given.
  void Enter(Key key, const std::vector<const char*>& values) {
    for (const char* value : values) {
      Calculator().Type(value);
      Press(key);
    }
  }
  // Looked up on every call instead of being kept, since the window comes and goes during a test;
  // tests check for null before using it.
  ChartWindow* Chart() { return Shell.Tools.Find<ChartWindow>(Tool::Chart); }
  // Copies the values out, so a result can be compared with a whole vector and does not change
  // with later entries.
  std::vector<double> Values(Side side) const {
    const auto values = Statistics.Values(side);
    return {values.begin(), values.end()};
  }
};

TEST_F(StatisticsRoads, DataEnteredOnThePanelAreCharted) {
  Enter(Key::EnterX, {"1", "2", "4", "7", "9"});
  Enter(Key::EnterY, {"3", "4", "9", "13", "20"});
  // A power fit on the calculator leaves the chart's straight line alone.
  Press(Key::RegressionModel);
  Calculator().Choose("Regresion(1)");
  Press(Key::RegressionA);
  // This is the slope of ln y against ln x; the straight line through the same pairs has 2.0487.
  EXPECT_NEAR(Calculator().Text("numero").toDouble(), 0.86569763409334, 1E-12);

  Calculator().Choose("graficoest");
  Settle();
  ASSERT_NE(Chart(), nullptr);
  WindowDriver chart = Drive(Tool::Chart);
  EXPECT_TRUE(chart.IsOpen());
  EXPECT_EQ(Chart()->ChartSeriesKind(), SeriesKind::XY);
  EXPECT_EQ(Chart()->ChartTypeIndex(), 7);
  // The power model was chosen above, yet the straight line is the one checked once the chart is
  // open.
  EXPECT_TRUE(Calculator().IsChecked("Regresion(0)"));
  EXPECT_TRUE(chart.Text("Label1").startsWith(Shell.Text(Txt::StatisticsChartTitle) + '\n'));
  const auto& hits = Chart()->Picture().Hits;
  EXPECT_EQ(std::ranges::count(hits, ChartHit::Part::Point, &ChartHit::What), 5);
  ASSERT_TRUE(Chart()->Fit());
  // The means are 4.6 and 9.8. The products of the deviations add up to 318 - 225.4 = 92.6 and the
  // squares of X to 151 - 105.8 = 45.2.
  EXPECT_NEAR(Chart()->Fit()->RegressionA, 92.6 / 45.2, 1E-12);
  chart.Choose("estadix(5)");
  EXPECT_TRUE(chart.IsVisible("Text2"));
  EXPECT_TRUE(chart.Text("Text2").startsWith("a = 2.048672566")) << chart.Text("Text2").toStdString();

  // The chart reads the store only when a series is chosen, and the calculator's grids keep following it.
  Enter(Key::EnterX, {"11"});
  EXPECT_EQ(Calculator().Text("numnx"), "6");
  EXPECT_EQ(Calculator().Rows("MSFlexGrid1(0)").size(), 6);
  // The store now has six X, but the picture still shows the five pairs read earlier; choosing the
  // X series below reads again and finds six points.
  EXPECT_EQ(std::ranges::count(Chart()->Picture().Hits, ChartHit::Part::Point, &ChartHit::What), 5);
  chart.Choose("PlotSerie(1)");
  EXPECT_EQ(Chart()->ChartSeriesKind(), SeriesKind::X);
  EXPECT_EQ(std::ranges::count(Chart()->Picture().Hits, ChartHit::Part::Point, &ChartHit::What), 6);

  // Closing the chart leaves the calculator in charge of the store.
  chart.Close();
  Settle();
  Press(Key::DeleteX);
  // DeleteX took away the 11, the value entered last.
  EXPECT_EQ(Values(Side::X), (std::vector<double>{1, 2, 4, 7, 9}));
  EXPECT_EQ(Calculator().Text("numnx"), "5");
}

TEST_F(StatisticsRoads, EnteredPairsArePlottedWithoutAnOldGOrSmoothing) {
  // Stands for a G column left by earlier work; plotting the pairs has to clear it.
  Evaluator.Table.HasG = true;
  Enter(Key::EnterX, {"1", "2", "3"});
  Enter(Key::EnterY, {"5", "7", "4"});
  Press(Key::PlotStatistics);
  Settle();
  EXPECT_TRUE(Shell.Tools.IsShown(Tool::Plotter));
  const evaluator::ValuesTable& table = Evaluator.Table;
  EXPECT_FALSE(table.HasG);
  EXPECT_EQ(table.FColumn(), evaluator::Column::F);
  // Has to hold before the loop reads rows 0 to 2.
  ASSERT_EQ(table.RowCount(), 3);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(table.Number(row, evaluator::Column::X), Values(Side::X)[row]);
    EXPECT_EQ(table.Number(row, evaluator::Column::F), Values(Side::Y)[row]);
  }
}

TEST_F(StatisticsRoads, ACsvFileFillsTheGridsAndTheChart) {
  // This 8 must be gone after the import, which shows that the columns replace the old data and
  // are not added to them.
  Enter(Key::EnterX, {"8"});
  WriteFileAtomically(DataFile("ventas.csv"), "mes,kg\n1,1.5\n2,2.25\n3,4\n");
  Calculator().Choose("imporcsv");
  Settle();
  WindowDriver csv = Drive(Tool::CsvConverter);
  ASSERT_TRUE(csv.IsOpen());
  // The file that the dialog will answer with is set before the click that asks for one.
  Dialogs.NextFile = DataFile("ventas.csv");
  csv.Click("Command1");
  csv.Click("Command2");
  // The clicked cell decides which column the next menu choice takes: column 0 becomes X and
  // column 1 becomes Y. The cell is in row 0, the header, whose text does not end up among the
  // values.
  csv.ClickCell("MSFlexGrid1", 0, 0);
  csv.Choose("flexcolX(0)");
  csv.ClickCell("MSFlexGrid1", 0, 1);
  csv.Choose("flexcolX(1)");
  csv.Click("Command3(1)");
  Settle();

  EXPECT_EQ(Values(Side::X), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Values(Side::Y), (std::vector<double>{1.5, 2.25, 4}));
  EXPECT_EQ(Calculator().Rows("MSFlexGrid1(0)"), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(Calculator().Rows("MSFlexGrid1(1)"), (QStringList{"1.5", "2.25", "4"}));
  EXPECT_EQ(Calculator().Text("numny"), "3");

  Calculator().Choose("graficoest");
  Settle();
  ASSERT_NE(Chart(), nullptr);
  EXPECT_EQ(Chart()->ChartSeriesKind(), SeriesKind::XY);
  EXPECT_EQ(std::ranges::count(Chart()->Picture().Hits, ChartHit::Part::Point, &ChartHit::What), 3);
}

TEST_F(StatisticsRoads, ASavedFileOpensIntoTheGridsAndTheChart) {
  // X is deliberately out of order: a sort on saving or opening would show, and would part the
  // pairs.
  Enter(Key::EnterX, {"0.5", "12", "7"});
  Enter(Key::EnterY, {"3", "1", "2"});
  Dialogs.NextFile = DataFile("pares.dat");
  Calculator().Choose("guardarest");
  Calculator().Choose("MnuClrSTD(2)");
  Settle();
  // With the store proved empty, the values found below can only have come from the file.
  EXPECT_TRUE(Statistics.IsEmpty());

  Dialogs.NextFile = DataFile("pares.dat");
  Calculator().Choose("abrirest");
  EXPECT_EQ(Values(Side::X), (std::vector<double>{0.5, 12, 7}));
  EXPECT_EQ(Values(Side::Y), (std::vector<double>{3, 1, 2}));
  EXPECT_EQ(Calculator().Rows("MSFlexGrid1(0)"), (QStringList{"0.5", "12", "7"}));
  Calculator().Choose("graficoest");
  Settle();
  ASSERT_NE(Chart(), nullptr);
  EXPECT_EQ(Chart()->ChartSeriesKind(), SeriesKind::XY);
}

}  // namespace
}  // namespace velquo::statistics
