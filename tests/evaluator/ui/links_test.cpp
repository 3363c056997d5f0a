#include "evaluator/ui/evaluator_desk.h"
#include "platform/expression/script_error.h"

namespace velquo::evaluator {
namespace {

TEST(EvaluatorLinks, EvaluateForTheCalculatorWithoutChangingTheSession) {
  EvaluatorDesk desk(Language::Spanish, ',');
  desk.Shell.Session.AngleUnitFactor = kRadianFactor;
  desk.Shell.Session.CurrentToolName = "VantaCalc";
  EXPECT_EQ(desk.Shell.Links.EvaluateExpression("x*3+cosf(Pi)", 2.5), "6,5");
  EXPECT_EQ(desk.Shell.Links.EvaluateExpression("sinf(x)", 1), "0,841470984807897");
  EXPECT_THROW(desk.Shell.Links.EvaluateExpression("1/x", 0), ScriptError);
  EXPECT_EQ(desk.Shell.Session.AngleUnitFactor, kRadianFactor);
  EXPECT_EQ(desk.Shell.Session.CurrentToolName, "VantaCalc");
  EXPECT_FALSE(desk.Shell.Tools.IsShown(Tool::Evaluator));
}

TEST(EvaluatorLinks, TheCalculatorSharesTheVariablesAndLeavesTheTableAlone) {
  EvaluatorDesk desk;
  desk.Tabulate("x", "1", "3", "3");
  desk.AnswerBox(1);
  EXPECT_EQ(desk.Shell.Links.EvaluateExpression("B+ln(x)", -1), "2");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::LogarithmNotPositive));
  EXPECT_EQ(desk.Cells(Column::X), "1|2|3");
}

TEST(EvaluatorLinks, ASeriesReplacesTheWholeTableAndIsOnlyRescaled) {
  EvaluatorDesk desk;
  desk.Evaluator().Click("Check1");
  desk.TabulateAndPlot("x", "0", "5", "50").Choose("mostrarGx");

  WindowDriver plot = desk.ShowSeries({.Points = {{3, 1.234}, {1, 2}, {9, 8}, {4, 5}},
                                       .GraphTitle = "Datos",
                                       .AsBars = true,
                                       .Decimals = 2,
                                       .IntervalEnd = "49"});
  EXPECT_FALSE(desk.Shell.Tools.IsShown(Tool::Evaluator));
  EXPECT_EQ(desk.Drive(Tool::Evaluator).Text("txtExpression"), "");
  EXPECT_EQ(desk.Drive(Tool::Evaluator).Text("txtEnd"), "49");
  EXPECT_EQ(desk.Cells(Column::FirstDerivative), "-0.383|0.75|0.6|");
  EXPECT_EQ(desk.Cells(Column::G), "|||");
  EXPECT_EQ(desk.Table.Titles.GraphTitle, "Datos");
  EXPECT_EQ(desk.Bounds(), "1 9 0 8");
  EXPECT_TRUE(plot.IsChecked("menubarras") && plot.IsChecked("menuformatonumdec(2)"));
  EXPECT_FALSE(plot.IsChecked("mostrarGx") || plot.IsEnabled("mostrarGx"));

  plot.Fill("Text1(2)", "20\r");
  EXPECT_EQ(desk.Host().Scale().Bounds().X, (Range{1, 20}));
  EXPECT_EQ(desk.Table.RowCount(), 4);
  EXPECT_TRUE(desk.Boxes.empty());
}

}  // namespace
}  // namespace velquo::evaluator
