/*
 * Checks the panel for systems of linear equations, both when the grid is filled by hand and when
 * the key asks for the values one box at a time. The first fixture defines a size through a box,
 * clicks display values into the grid and solves with a button. The second switches the desk to
 * guided entry, where repeated presses of the same key carry one entry forward. Answers are queued
 * before the click or press that opens their boxes. Results are read from the last box, and most
 * refusals from the desk's result.
 */
#include <gmock/gmock.h>

#include "matrices/ui/matrices_plug_in.h"
#include "support/calculator/calculator_desk.h"
#include "support/sheets/plain_text.h"

namespace velquo::matrices {
namespace {

using calculator::Key;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kGrid[] = "MSFlexGrid1(2)";

class SystemPanelTest : public testing::Test {
 protected:
  SystemPanelTest() { desk.Keys({Key::EquationSystem}); }

  WindowDriver Window() { return desk.Window(); }

  // The click opens the box that asks for the size, so its answer has to be waiting already.
  void Define(const QString& size) {
    desk.AnswerBoxWith(size);
    Window().Click("Command85(0)");
  }

  // Defines the system and takes its values from the display, equation by equation.
  void Enter(int size, const std::vector<const char*>& values) {
    Define(QString::number(size));
    // A row holds one equation, its coefficients followed by the constant, hence size + 1 columns:
    // for size 2, cell 5 is row 1, column 2, the constant of the second equation.
    for (int cell = 0; cell < std::ssize(values); ++cell) {
      desk.Enter(values[cell]);
      Window().ClickCell(kGrid, cell / (size + 1), cell % (size + 1));
    }
  }

  RandomKey random{.Draw = [] { return 50.0; }};
  CalculatorDesk desk{{calculator::FactoryOf<MatricesPlugIn>(random)}};
};

TEST_F(SystemPanelTest, TheKeyBringsThePanelWhereNothingCanBeSolvedYet) {
  EXPECT_TRUE(Window().IsVisible("Frame1(5)"));
  EXPECT_FALSE(Window().IsEnabled("Command85(1)"));
  EXPECT_FALSE(Window().IsEnabled("Command85(2)"));
  EXPECT_TRUE(desk.Boxes.empty());
}

TEST_F(SystemPanelTest, SolvesTheSystemOnTheGridAsOftenAsAsked) {
  Enter(2, {"1", "1", "2", "1", "-1", "0"});
  EXPECT_EQ(Window().Find<QTableView>(kGrid).model()->headerData(2, Qt::Horizontal).toString(), "k i");
  // The second round would fail if solving changed the numbers on the grid.
  for (int time = 0; time < 2; ++time) {
    Window().Click("Command85(1)");
    EXPECT_EQ(desk.LastBoxText(), "X1 =1\nX2 =1\n");
  }
  const QStringList history = desk.History();
  EXPECT_THAT(history.mid(history.size() - 4), ElementsAre("S.Ec:   X1", "1", "S.Ec:   X2", "1"));

  // The pivot that the first column offers is not taken blindly.
  Enter(3, {"6", "7", "3", "29", "6", "7", "9", "47", "3", "8", "9", "46"});
  // Taking the first equation from the second leaves 0, 0, 6, so the second pivot is zero and the
  // equations have to change places before the solve can go on.
  Window().Click("Command85(1)");
  EXPECT_EQ(desk.LastBoxText(), "X1 =1\nX2 =2\nX3 =3\n");
}

TEST_F(SystemPanelTest, ASolveThatFailsLeavesTheSystemAsTheGridShowsIt) {
  Enter(2, {"1E-300", "0", "1E300", "0", "1", "1"});
  // X1 would be 1E300 / 1E-300 = 1E600, beyond a double. Below, only A11 is entered again, so the
  // right answer proves that the other cells kept their values.
  Window().Click("Command85(1)");
  EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::OutOfRange));
  desk.Enter("1");
  Window().ClickCell(kGrid, 0, 0);
  Window().Click("Command85(1)");
  EXPECT_EQ(desk.LastBoxText(), "X1 =1E+300\nX2 =1\n");
}

TEST_F(SystemPanelTest, SaysWhenTheSystemHasNoSingleSolution) {
  // An empty list of values leaves the grid blank, and the system then counts as one with endless
  // solutions, like 0 = 0. In the fourth case the coefficients are tripled but the constant goes
  // from 1 to 4, not 3, which is a contradiction.
  struct Case {
    int Size;
    std::vector<const char*> Values;
    const char* Verdict;
  };
  // The second equation of the last two is -0.4 times the first and -6 times the third, which the rounding of 36.4
  // and 0.4 hides from doubles; so are their constants in the first of them, and not in the second.
  const Case kCases[] = {
      {2, {}, "Sistema Compatible Indeterminado"},
      {2, {"0.1", "0.2", "0.3", "0.3", "0.6", "0.9"}, "Sistema Compatible Indeterminado"},
      {2, {"1", "1", "1", "2", "2", "3"}, "Sistema Incompatible"},
      {2, {"1", "0.2", "1", "3", "0.6", "4"}, "Sistema Incompatible"},
      {3, {"0", "-1", "5", "2", "-6", "36.4", "52", "-18.8", "1", "-6", "-9", "3"}, "Sistema Compatible Indeterminado"},
      {3, {"0", "-1", "5", "2", "-6", "36.4", "52", "-18.7", "1", "-6", "-9", "3"}, "Sistema Incompatible"},
  };
  for (const Case& test : kCases) {
    Enter(test.Size, test.Values);
    Window().Click("Command85(1)");
    EXPECT_THAT(desk.LastBoxText().toStdString(), HasSubstr(test.Verdict));
  }
}

// The figures are those of the system shown; the line says which system its digits allow.
TEST_F(SystemPanelTest, AddsTheVerdictThatTheRoundedDigitsAllow) {
  // The determinant is 1E-15, so X1 = (0.666666666666667 - 2) / 1E-15. With exact thirds the left
  // sides would be proportional and the constants 1 and 1 not, hence the word incompatible.
  Enter(2, {"1", "2", "1", "0.333333333333333", "0.666666666666667", "1"});
  Window().Click("Command85(1)");
  EXPECT_EQ(desk.LastBoxText(),
            "X1 =-1.33333333333333E+15\nX2 =666666666666667\n\n"
            "Con el redondeo de sus cifras, el sistema también puede ser incompatible.");
  const QString indeterminate = "Con el redondeo de sus cifras, el sistema también puede ser compatible indeterminado.";
  // Here the constant is a third as well, so with exact thirds the second equation would repeat
  // the first.
  Enter(2, {"2", "4", "1", "0.666666666666667", "1.33333333333333", "0.333333333333333"});
  desk.AnswerBox(1);
  Window().Click("Command85(1)");
  EXPECT_THAT(desk.LastBoxText().toStdString(), HasSubstr("\n" + indeterminate.toStdString()));
  // The printed system ends with the same line.
  ASSERT_EQ(desk.Printer.Printed.size(), 1u);
  EXPECT_EQ(PlainLines(desk.Printer.Printed[0]).last(), indeterminate);
}

TEST_F(SystemPanelTest, RefusesASizeOutsideTwoToFiftyAndClearsThePanel) {
  Define("50");
  EXPECT_EQ(Window().Find<QTableView>(kGrid).model()->columnCount(), 51);
  for (const char* size : {"51", "2.5", "1", "0", "-3"}) {
    // A valid system is defined before each refusal, so the disabled button shows that the refusal
    // removed it.
    Define("3");
    Define(size);
    EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::InvalidEquationCount)) << size;
    EXPECT_FALSE(Window().IsEnabled("Command85(1)")) << size;
  }
  // The answer is read as a number, not digit by digit, so 1e1 is ten equations.
  Define("1e1");
  EXPECT_EQ(Window().Find<QTableView>(kGrid).model()->rowCount(), 10);
}

TEST_F(SystemPanelTest, TakesOnlyNumbersIntoTheGrid) {
  Define("2");
  desk.Enter("3.5");
  Window().ClickCell(kGrid, 0, 1);
  EXPECT_EQ(Window().Cell(kGrid, 0, 1), "3.5");
  Window().Click("Command85(1)");
  // The 2 is on the display when the panel is cleared, and must not end up in a cell.
  desk.Enter("2");
  Window().Click("Command85(2)");
  EXPECT_FALSE(Window().IsEnabled(kGrid));
  EXPECT_EQ(Window().Cell(kGrid, 0, 1), "");
}

TEST_F(SystemPanelTest, PrintsTheSystemFromTheSolutionsBox) {
  Enter(2, {"3", "0", "1", "0", "1", "2"});
  // The box with the solutions also offers printing, and answer 1 chooses it.
  desk.AnswerBox(1);
  Window().Click("Command85(1)");
  ASSERT_EQ(desk.Printer.Printed.size(), 1u);
  const QStringList words = PlainLines(desk.Printer.Printed[0]);
  EXPECT_THAT(words, Contains("K1 = 1"));
  EXPECT_EQ(words.last(), "X2 = 2");
  EXPECT_THAT(words, Contains("X1 = 0.333333333333333"));
}

// Runs the entry that the key itself leads. Its state lives in the panel between presses, so the
// order of answers and presses in a test matters.
class GuidedEntryTest : public SystemPanelTest {
 protected:
  // The base constructor has already pressed the key in the mode the desk starts with, so that
  // press only showed the panel and asked nothing.
  GuidedEntryTest() { desk.Shell.Settings.EquationSolveMode = 0; }

  void Press() { desk.Keys({Key::EquationSystem}); }
};

TEST_F(GuidedEntryTest, InNormalModeEachPressAsksOneValue) {
  // The first answer is the number of equations and the second the mode, where 2 asks one value
  // for each press and 1 asks them all in a row.
  desk.AnswerBoxWith("2");
  desk.AnswerBoxWith("2");
  Press();
  // The comma in 1,5 is read as a decimal sign. From X1 = X2 and X1 + 1.5 X2 = 2 follows 2 / 2.5 =
  // 0.8.
  const std::vector<const char*> values = {"1", "1,5", "2", "1", "-1", "0"};
  for (int press = 0; press < 6; ++press) {
    desk.Enter("7");
    desk.AnswerBoxWith(values[press]);
    Press();
  }
  const auto& boxes = desk.Boxes;
  EXPECT_THAT(boxes[2].Text.toStdString(), HasSubstr("Introduzca Coeficiente A11"));
  // The number on the display is offered as the answer. Boxes 0 and 1 asked for size and mode, so
  // 2 is the first coefficient and 4 the first constant.
  EXPECT_EQ(boxes[2].InputPreset, "7");
  EXPECT_THAT(boxes[4].Text.toStdString(), HasSubstr("Introduzca Término Independiente  K1"));
  EXPECT_EQ(desk.LastBoxText(), "X1 =0.8\nX2 =0.8\n");
  // The entry is over, so the next press asks for a size again.
  desk.AnswerBox(1);
  Press();
  EXPECT_EQ(desk.LastBoxText(), "Introduzca el Número de Ecuaciones que forman el Sistema (Máximo 50):");
  EXPECT_FALSE(Window().IsEnabled("Command85(1)"));
}

TEST_F(GuidedEntryTest, InFastModeAsksEveryValueInOneRun) {
  // Size 2, mode 1, then 0, 1, 1 and 1, 0, 1. The zero in A11 makes the solve exchange the
  // equations. Eight questions and the solutions make nine boxes.
  for (const char* answer : {"2", "1", "0", "1", "1", "1", "0", "1"}) desk.AnswerBoxWith(answer);
  Press();
  EXPECT_EQ(desk.Boxes.size(), 9u);
  EXPECT_EQ(desk.LastBoxText(), "X1 =1\nX2 =1\n");
  EXPECT_EQ(Window().Cell(kGrid, 0, 0), "");
}

TEST_F(GuidedEntryTest, CancellingOrAFailedSolveEndsTheEntry) {
  desk.AnswerBoxWith("2");
  desk.AnswerBoxWith("2");
  Press();
  desk.AnswerBoxWith("1");
  Press();
  // In an entry box, answer 1 cancels. The next press then asks for a size, not for the value that
  // was due.
  desk.AnswerBox(1);
  Press();
  desk.AnswerBox(1);
  Press();
  EXPECT_THAT(desk.LastBoxText().toStdString(), HasSubstr("Número de Ecuaciones"));

  // The same overflow as in the grid test, but here the failure also has to end the entry, so that
  // the next press starts a new one.
  for (const char* answer : {"2", "1", "1E-300", "0", "1E300", "0", "1", "1"}) desk.AnswerBoxWith(answer);
  Press();
  EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::OutOfRange));
  desk.AnswerBox(1);
  Press();
  EXPECT_THAT(desk.LastBoxText().toStdString(), HasSubstr("Número de Ecuaciones"));
}

// The entry resizes the grid to its system, one spare column included, and leaves what the grid showed in place.
TEST_F(GuidedEntryTest, KeepsTheCellsAndHeadersThatTheGridShowed) {
  desk.Shell.Settings.EquationSolveMode = 1;
  Enter(3, {"4"});
  desk.Shell.Settings.EquationSolveMode = 0;
  // Three equations with their constants take twelve values, as many as there are answers.
  for (const char* answer : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}) desk.AnswerBoxWith(answer);
  Press();
  desk.AnswerBoxWith("2");
  desk.AnswerBoxWith("2");
  Press();
  desk.AnswerBoxWith("9");
  Press();
  desk.AnswerBox(1);
  Press();

  desk.AnswerBoxWith("2");
  desk.AnswerBoxWith("2");
  Press();
  const QAbstractItemModel& grid = *Window().Find<QTableView>(kGrid).model();
  EXPECT_EQ(grid.rowCount(), 2);
  // Two equations need three columns, and the spare one makes four. The headers checked below are
  // still those of three equations, with k i in the fourth column.
  EXPECT_EQ(grid.columnCount(), 4);
  // The 9 comes from the entry cancelled before; starting a new one does not blank the cells.
  EXPECT_EQ(Window().Cell(kGrid, 0, 0), "9");
  QStringList headers;
  for (int column = 0; column < 4; ++column) headers << grid.headerData(column, Qt::Horizontal).toString();
  EXPECT_THAT(headers, ElementsAre("A i1", "A i2", "A i3", "k i"));
  EXPECT_FALSE(Window().IsEnabled("Command85(1)"));
}

TEST_F(GuidedEntryTest, RefusesAModeOtherThanOneOrTwo) {
  desk.AnswerBoxWith("2");
  desk.AnswerBoxWith("3");
  Press();
  EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::InvalidCalculationMode));
}

}  // namespace
}  // namespace velquo::matrices
