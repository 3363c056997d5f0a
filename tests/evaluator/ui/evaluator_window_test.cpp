#include "evaluator/ui/evaluator_desk.h"
#include "platform/core/files.h"
#include "support/sheets/plain_text.h"

namespace velquo::evaluator {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(EvaluatorWindow, TabulatesItsFirstFunctions) {
  EvaluatorDesk desk(Language::Spanish, ',');
  WindowDriver window = desk.Evaluator();
  window.Click("Check1");
  window.Click("cmdResult");
  EXPECT_EQ(desk.Table.RowCount(), 200);
  EXPECT_EQ(window.Text("Text1"), "0,0251256281407035");
  EXPECT_EQ(window.Cell("MSFlexGrid1", 198), "4,9748743718593");
  EXPECT_NEAR(*desk.Table.Number(199, Column::F), 2.23 * std::sin(5) * std::pow(std::cos(10), 2), 1e-14);
  EXPECT_NEAR(*desk.Table.Number(199, Column::G), 5 * std::cos(std::pow(5, 1.7)), 1e-13);
  EXPECT_EQ(desk.Table.Titles.GraphTitleG, "G(x) = x*cos(x^1.7)");

  window.Click("Command1");
  EXPECT_EQ(desk.Table.Titles.GraphTitle, "F(x) = x*cos(x^1.7)");
  EXPECT_THAT(desk.Boxes, IsEmpty());
}

TEST(EvaluatorWindow, RefusesMissingInputsAndKeepsItsTable) {
  const std::tuple<const char*, const char*, const char*, ErrorCode> kCases[] = {
      {"txtStart", "Error", "cmdResult", ErrorCode::IntervalEndMissing},
      {"txtStart", "3.0", "cmdResult", ErrorCode::IntervalEndsEqual},
      {"txtExpression", "", "cmdResult", ErrorCode::ExpressionMissing},
      {"Text2", "", "Command1", ErrorCode::ExpressionMissing},
  };
  for (const auto& [box, text, key, code] : kCases) {
    EvaluatorDesk desk;
    WindowDriver window = desk.Tabulate("x", "1", "3", "3");
    desk.Set({{box, text}});
    window.Click(key);
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(code)) << box;
    EXPECT_EQ(desk.Cells(Column::X), "1|2|3");
  }
}

TEST(EvaluatorWindow, ChecksABoxWhenItIsLeft) {
  EvaluatorDesk desk;
  WindowDriver window = desk.Evaluator();
  window.Fill("txtStart", "a-");
  window.Press(Qt::Key_Tab);
  EXPECT_EQ(desk.Boxes.at(0).Title, "Velquo  -  DizadOzozoravo  -  Valor Inicial");
  EXPECT_EQ(window.Text("txtStart"), "0");
  EXPECT_EQ(window.Window().focusWidget(), &window.Find("txtStart"));

  window.Fill("Combo2", "11");
  window.Fill("txtVariables", "A=2,5");
  EXPECT_EQ(window.Text("Text1"), "0.5");
  EXPECT_EQ(window.Text("txtVariables"), "A=2.5");

  window.Click("Option1(1)");
  window.Fill("Text1", "-1");
  window.Fill("txtExpression", "A*x\r");
  EXPECT_EQ(desk.Cells(Column::F), "0|2.5|5|7.5|10|12.5");
  EXPECT_FALSE(window.IsEnabled("Combo2"));
  EXPECT_EQ(desk.Boxes.size(), 1U);
}

TEST(EvaluatorWindow, AFailureKeepsThePointsBeforeItAndRefreshesThePlot) {
  EvaluatorDesk desk;
  desk.Evaluator().Click("Check1");
  desk.TabulateAndPlot("x", "0", "9", "10");
  WindowDriver window = desk.Tabulate("1/(x-2)", "0", "4", "5");
  EXPECT_TRUE(
      desk.LastBoxText().endsWith("Intervalo. Solo se han evaluado los 2 primeros Puntos de la función.\n\n"
                                  "Se intentará Evaluar la Función G(x) en el nuevo Intervalo."));
  EXPECT_EQ(desk.Cells(Column::FirstDerivative), "-0.5|");
  EXPECT_EQ(window.Text("txtEnd") + ' ' + window.Text("Combo2"), "1 2");
  EXPECT_TRUE(desk.Table.HasG);
  EXPECT_EQ(desk.Bounds(), "0 1 -1 -0.5");

  desk.Set({{"Text2", "1/(x-3)"}});
  desk.Tabulate("2*x", "2", "4", "3");
  EXPECT_TRUE(desk.LastBoxText().startsWith("Función G(x)"));
  EXPECT_FALSE(desk.Table.HasG || window.IsChecked("Check1"));
  EXPECT_EQ(desk.Cells(Column::FirstDerivative), "2|2|");
  EXPECT_EQ(desk.Bounds(), "2 4 4 8");

  desk.Tabulate("1/x", "0", "1", "3");
  EXPECT_EQ(window.Text("txtStart"), "Error");
  EXPECT_FALSE(desk.Shell.Tools.IsShown(Tool::Plotter) || window.IsChecked("plot"));
}

TEST(EvaluatorWindow, PointsOutsideADomainAreSkippedOrEndTheTable) {
  EvaluatorDesk desk;
  desk.Set({{"Text2", "acos(x)"}});
  desk.Evaluator().Click("Check1");
  desk.Tabulate("ln(x)", "-3", "2", "11");
  EXPECT_EQ(desk.Boxes.size(), 7U + 2);
  EXPECT_EQ(desk.Cells(Column::X), "|||||||0.5|1|1.5|2");
  EXPECT_EQ(desk.Cells(Column::G), "|||||||60|0||");

  for (const char* f : {"ln(x-1)", "x"}) {
    desk.AnswerBox(1);
    desk.Tabulate(f, "0", "2", "3");
    EXPECT_EQ(desk.Table.RowCount(), 0) << f;
  }
  EXPECT_EQ(desk.Boxes.size(), 7U + 2 + 2);
}

TEST(EvaluatorWindow, MayBeClosedInTheMiddleOfATable) {
  EvaluatorDesk desk;
  desk.HandleBox([&desk](WindowDriver& box) {
    desk.Shell.Tools.Close(Tool::Evaluator);
    box.Click("But1(0)");
  });
  desk.Set({{"txtExpression", "ln(-x)"}});
  desk.Evaluator().Click("cmdResult");
  EXPECT_EQ(desk.Boxes.size(), 1U);
  EXPECT_EQ(desk.Table.RowCount(), 0);
}

TEST(EvaluatorWindow, ATableKeepsItsAngleUnitUntilTheUserComesBack) {
  EvaluatorDesk desk;
  WindowDriver window = desk.Evaluator();
  window.Click("Command2");
  EXPECT_EQ(window.Text("Label1"), "gra");
  desk.Tabulate("asin(x)", "-2", "1", "4");
  EXPECT_EQ(desk.Cells(Column::F), "0|-100|0|100");

  window.Click("plot");
  desk.Plot().Activate();
  window.Activate();
  EXPECT_EQ(window.Text("Label1"), "deg");
  desk.Plot().Fill("Text1(1)", "-0.5\r");
  EXPECT_EQ(desk.Bounds(), "-0.5 1 -33.3333 100");
}

TEST(EvaluatorWindow, ListsExpressionsAndAFailureUsesNoRow) {
  EvaluatorDesk desk;
  desk.TabulateAndPlot("x", "0", "5", "3");
  WindowDriver window = desk.Evaluator();
  window.Choose("mnuexpr");
  EXPECT_FALSE(desk.Shell.Tools.IsShown(Tool::Plotter) || window.IsVisible("plot") || window.IsEnabled("txtStart"));

  desk.Set({{"txtStart", ""}, {"txtVariables", "A="}});
  for (int i = 0; i < 7; ++i) window.Click("cmdResult");
  EXPECT_TRUE(desk.LastBoxText().startsWith("Error:  "));
  window.Click("chkVariables");
  for (const char* expression : {"x+B\r", "1/0\r", "ln(0)\r"}) window.Fill("txtExpression", expression);
  EXPECT_THAT(window.Rows("MSFlexGrid1", 1), ElementsAre("7", "0", "", "", "", "", ""));

  window.Choose("imprimEval");
  EXPECT_THAT(PlainLines(desk.Printer.Printed.at(0)).sliced(1),
              ElementsAre("ln(0)", "Tabla de Valores", "Índice Valor", "0001 7", "0002 0"));
}

TEST(EvaluatorWindow, ListsTruthValuesInTheUsersLanguage) {
  EvaluatorDesk desk(Language::French);
  WindowDriver window = desk.Evaluator();
  window.Choose("mnuexpr");
  for (const char* expression : {"CBool(2)\r", "2<1\r", "2+2\r"}) window.Fill("txtExpression", expression);
  EXPECT_THAT(window.Rows("MSFlexGrid1", 1).first(3), ElementsAre("Vrai", "Faux", "4"));
}

TEST(EvaluatorWindow, PlotsATableTypedByHand) {
  EvaluatorDesk desk;
  WindowDriver window = desk.Evaluator();
  window.Click("plot");
  EXPECT_FALSE(window.IsChecked("plot"));
  window.ClickCell("MSFlexGrid1", 0, 0);
  window.Type("9");
  window.Press(Qt::Key_F12, Qt::ControlModifier);
  window.ClickCell("MSFlexGrid1", 2, 0);
  window.Type("9");
  EXPECT_TRUE(window.IsVisible("Label3"));
  EXPECT_FALSE(window.IsVisible("Image4(0)"));

  window.ClickCell("MSFlexGrid1", 0, 0);
  window.Type("1\r1\r2\r4\r3\r9\r4\r16\r5\r25\r6\r3a");
  window.Click("plot");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::DataCountsDiffer));
  EXPECT_FALSE(window.IsChecked("plot"));

  window.ClickCell("MSFlexGrid1", 5, 1);
  window.Type("366");
  window.Press(Qt::Key_Backspace);
  EXPECT_TRUE(window.IsVisible("Image4(0)") && window.IsVisible("Image4(1)"));
  window.Click("plot");
  EXPECT_EQ(desk.Cells(Column::FirstDerivative), "3|5|7|9|11|");
  EXPECT_EQ(desk.Bounds(), "1 6 1 36");
}

TEST(EvaluatorWindow, SavesItsInputsAndOpensThemWithoutEvaluating) {
  EvaluatorDesk desk;
  WindowDriver window = desk.Tabulate("x^2", "1", "3", "3");
  const auto choose = [&](const char* entry, const char* file) {
    desk.Dialogs.NextFile = desk.DataFile(file);
    window.Choose(entry);
  };
  window.Click("Option1(1)");
  choose("mnuguard", "a.evl");
  window.Choose("mnuexpr");
  desk.Set({{"txtExpression", "\"a\""}, {"txtEnd", "8"}});
  choose("mnuguard", "a.evl");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::SaveFailed));

  // Cut short, or with NUL characters in a field.
  WriteFileAtomically(desk.DataFile("short.evl"), "0\r\n\"1\"");
  constexpr char kWithNul[] = "0\r\n\"1\",\"2\",\"3\",\"1\",#TRUE#,\"\",\"0\0\0\",\"\"\r\n";
  WriteFileAtomically(desk.DataFile("nul.evl"), QByteArray(kWithNul, sizeof kWithNul - 1));
  for (const char* file : {"short.evl", "nul.evl"}) {
    choose("mnuabre", file);
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::DataFileDamaged)) << file;
    EXPECT_TRUE(window.IsChecked("mnuexpr"));
    EXPECT_EQ(window.Text("txtExpression") + ' ' + window.Text("txtEnd"), "\"a\" 8");
  }

  choose("mnuabre", "a.evl");
  EXPECT_EQ(window.Text("txtExpression") + ' ' + window.Text("txtEnd"), "x^2 3");
  EXPECT_TRUE(window.IsChecked("mnufunc") && window.IsChecked("Option1(1)"));
  EXPECT_EQ(desk.Table.RowCount(), 0);
}

// Whatever the boxes hold when the file is saved, even a text that the check of its box would still mend.
TEST(EvaluatorWindow, OpensEveryStateThatItSaves) {
  const struct {
    std::function<void(WindowDriver&)> Reach;
    const char* Shown;
  } kStates[] = {
      {[](WindowDriver& window) {
         window.Click("Option1(1)");
         window.Fill("txtEnd", "5000");
         window.Fill("Text1", "1");
         window.Press(Qt::Key_Tab);
         window.Click("Option1(0)");
       },
       "0 5000 5001 1 by points"},
      {[](WindowDriver& window) {
         window.Click("Option1(1)");
         window.Fill("Text1", "1-");
       },
       "0 5 200 1- by increment"},
      {[](WindowDriver& window) { window.Fill("Combo2", "1e9 points"); },
       "0 5 1e9 points 0.0251256281407035 by points"},
  };
  for (const auto& [reach, expected] : kStates) {
    EvaluatorDesk desk;
    WindowDriver window = desk.Evaluator();
    const auto shown = [&window] {
      QStringList boxes;
      for (const char* box : {"txtStart", "txtEnd", "Combo2", "Text1"}) boxes << window.Text(box);
      return boxes.join(' ') + (window.IsChecked("Option1(0)") ? " by points" : " by increment");
    };
    reach(window);
    EXPECT_EQ(shown(), expected);
    desk.Dialogs.NextFile = desk.DataFile("a.evl");
    window.Choose("mnuguard");
    desk.Tabulate("x^2", "1", "3", "3");
    const std::size_t boxes = desk.Boxes.size();
    desk.Dialogs.NextFile = desk.DataFile("a.evl");
    window.Choose("mnuabre");
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(desk.Boxes.size(), boxes) << desk.LastBoxText().toStdString();
    if (expected == kStates[0].Shown) {
      window.Click("cmdResult");
      EXPECT_EQ(desk.Table.RowCount(), 5001);
    }
  }
}

TEST(EvaluatorWindow, PrintsItsTableWithHeadingsOnEveryPage) {
  EvaluatorDesk desk;
  WindowDriver window = desk.Evaluator();
  window.Choose("imprimEval");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::ValuesTableEmpty));

  desk.Set({{"Text2", "-x"}});
  window.Click("Check1");
  desk.Tabulate("2*x", "1", "100", "100").Choose("imprimEval");
  const QStringList lines = PlainLines(desk.Printer.Printed.at(0));
  EXPECT_THAT(lines.first(6), ElementsAre("Velquo Orbena - DizadOzozoravo Página 1", "F (x) = 2*x", "G (x) = -x",
                                          "Tabla de Valores", "Índice X F(x) G(x)", "0001 1 2 -1"));
  EXPECT_EQ(lines.count("Índice X F(x) G(x)"), 2);
  EXPECT_EQ(lines.back(), "0100 100 200 -100");

  desk.Printer.Outcome = PrintOutcome::Failed;
  window.Choose("imprimEval");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::ValuesTablePrintFailed));
}

TEST(EvaluatorWindows, FitEveryLanguageAndHaveTheirHelp) {
  for (const Language language : kLanguages) {
    EvaluatorDesk desk(language);
    WindowDriver plot = desk.TabulateAndPlot("-x*1e9", "-1e-5", "1", "3");
    for (const char* entry : {"PlotColor", "plotTXTs", "croscursor(1)", "menutemas"}) plot.Choose(entry);
    EXPECT_THAT(plot.ClippedTexts(), IsEmpty());
    EXPECT_TRUE(desk.ManualHasTopic(desk.Shell.Help.LastTopic()));

    desk.Evaluator().Press(Qt::Key_F12, Qt::ControlModifier);
    EXPECT_THAT(desk.Evaluator().ClippedTexts(), IsEmpty());
    desk.Evaluator().Choose("mnulistado");
    EXPECT_TRUE(desk.ManualHasTopic(desk.Shell.Help.LastTopic()));
  }
}

}  // namespace
}  // namespace velquo::evaluator
