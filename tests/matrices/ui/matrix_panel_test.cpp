/*
 * Drives the matrix panel as a user would, through a CalculatorDesk, and checks the grids, labels,
 * message boxes, history and printed sheets that follow. Grid indices 0 and 1 are the operands A
 * and B, and 2 is the result C. A test gives a matrix its size, enters numbers on the display and
 * clicks cells to take them in, then starts an operation from a grid's right-click menu or from a
 * button. Answers for boxes and random draws have to be set before the action that uses them. The
 * later tests build their own desks, to choose the language, the decimal sign and the random
 * numbers.
 */
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <QDir>
#include <QHeaderView>
#include <QTableView>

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

// Each test gets a new desk, with the matrix panel already open. The helpers address controls by
// name and index, so Define(1, ...) works on the size boxes and the button of B.
class MatrixPanelTest : public testing::Test {
 protected:
  // The members are built before this body runs, so the key press already finds the plug-in on the
  // desk.
  MatrixPanelTest() { desk.Keys({Key::Matrices}); }

  WindowDriver Window() { return desk.Window(); }

  // Sizes are strings so that tests can also type zero, blanks and leading zeros. The boxes alone
  // change nothing in the grid; the click applies them.
  void Define(int index, const QString& rows, const QString& columns) {
    Window().Fill(QString("Text6(%1)").arg(index), rows);
    Window().Fill(QString("Text7(%1)").arg(index), columns);
    Window().Click(QString("Command54(%1)").arg(index));
  }

  // Defines the matrix and takes its values from the display, row by row.
  void Fill(int index, int rows, int columns, const std::vector<const char*>& values) {
    Define(index, QString::number(rows), QString::number(columns));
    // The quotient gives the row and the remainder the column: with 3 columns, cell 4 goes to row
    // 1, column 1, counted from zero. A list shorter than rows * columns leaves the last cells
    // blank.
    for (int cell = 0; cell < std::ssize(values); ++cell) {
      desk.Enter(values[cell]);
      Window().ClickCell(Grid(index), cell / columns, cell % columns);
    }
  }

  static QString Grid(int index) { return QString("MSFlexGrid2(%1)").arg(index); }

  // Reads the size from the grid's own model, so a comparison with its result checks the number of
  // cells as well as their texts. It does not tell a 2 by 3 grid from a 3 by 2 one; tests that
  // care also read a size box or a column title.
  QStringList Cells(int index) {
    auto& grid = Window().Find<QTableView>(Grid(index));
    QStringList cells;
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
      for (int column = 0; column < grid.model()->columnCount(); ++column)
        cells << Window().Cell(Grid(index), row, column);
    }
    return cells;
  }

  QString ColumnTitle(int index, int column) {
    return Window().Find<QTableView>(Grid(index)).model()->headerData(column, Qt::Horizontal).toString();
  }

  // The right click has to come first, as it opens the menu that holds the entry. It lands on the
  // top left cell, which exists in a grid of whatever size.
  void Choose(int index, const QString& entry) {
    Window().ClickCell(Grid(index), 0, 0, Qt::RightButton);
    Window().Choose(entry);
  }

  // Numbers for the random key, used from the front. The lambda below reads the list at each draw,
  // so a test can fill it after the desk is built; once it is empty, each draw gives 0.
  std::vector<double> draws;
  RandomKey random{.Draw = [this] {
    const double draw = draws.empty() ? 0 : draws.front();
    if (!draws.empty()) draws.erase(draws.begin());
    return draw;
  }};
  // Has to stay below random, since members are initialized in the order of their declaration and
  // this one uses random.
  CalculatorDesk desk{{calculator::FactoryOf<MatricesPlugIn>(random)}};
};

TEST_F(MatrixPanelTest, DefinesAMatrixAndTakesTheDisplayIntoACell) {
  EXPECT_TRUE(Window().IsVisible("Picture3"));
  EXPECT_FALSE(Window().IsEnabled(Grid(0)));
  Define(0, "2", "3");
  EXPECT_TRUE(Window().IsEnabled(Grid(0)));
  EXPECT_EQ(ColumnTitle(0, 2), "A i3");
  desk.Enter("7.5");
  // Row 1, column 2 counted from zero is A23 in the history, which counts from one.
  Window().ClickCell(Grid(0), 1, 2);
  EXPECT_THAT(Cells(0), ElementsAre("", "", "", "", "", "7.5"));
  EXPECT_THAT(desk.History(), Contains("Matriz A23  (^)"));

  // A right click opens the menu and takes nothing.
  desk.Enter("4");
  Window().ClickCell(Grid(0), 0, 0, Qt::RightButton);
  EXPECT_EQ(Window().Cell(Grid(0), 0, 0), "");
  // One of the six cells has a value, so the operation is refused instead of reading the blanks as
  // zeros.
  Window().Choose("MatrizOp(1)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::MatrixIncomplete));

  Window().Click("Command57(0)");
  EXPECT_THAT(Cells(0), ElementsAre("", "", "", "", "", ""));
  EXPECT_EQ(desk.Function(), "Borra Matriz A");
}

// White cells with blue figures, red titles on peach, and the rest of the grid lilac, in the cells' type throughout.
TEST_F(MatrixPanelTest, ShowsTheGridsInTheirOwnColours) {
  Fill(0, 1, 1, {"8"});
  auto& grid = Window().Find<QTableView>(Grid(0));
  grid.resize(300, 200);
  // A selected cell would be painted in the highlight colour and spoil the check for white.
  grid.clearSelection();
  EXPECT_EQ(grid.horizontalHeader()->font(), grid.font());
  const QImage picture = grid.grab().toImage();
  // The title starts to the right of the vertical header, and the extra pixel steps over the
  // border.
  const QRect title(grid.verticalHeader()->width() + 1, 1, grid.columnWidth(0), grid.horizontalHeader()->height());
  // visualRect counts from the viewport, while the picture covers the whole grid with its headers,
  // so the viewport's position is added.
  const QRect cell = grid.visualRect(grid.model()->index(0, 0)).translated(grid.viewport()->pos());
  // On a scaled screen the picture has more pixels than the widget has points: at a ratio of 2,
  // point (10, 5) is pixel (20, 10).
  const auto colourAt = [&](QPoint point) { return picture.pixelColor(point * picture.devicePixelRatio()); };
  // The style shades the titles a little.
  const QColor titleBack = colourAt(QPoint(title.left() + 3, title.center().y()));
  // Adds up the differences of the three channels from (255, 224, 192), so the tolerance of 40 is
  // for all of them together.
  EXPECT_LT(std::abs(titleBack.red() - 255) + std::abs(titleBack.green() - 224) + std::abs(titleBack.blue() - 192), 40)
      << titleBack.name().toStdString();
  // Five points past the corner of the only cell lies the empty part of the grid, which the resize
  // to 300 by 200 leaves room for.
  EXPECT_EQ(colourAt(cell.bottomRight() + QPoint(5, 5)), QColor(192, 192, 255));
  EXPECT_EQ(colourAt(cell.topLeft() + QPoint(2, 2)), QColor(Qt::white));
}

TEST_F(MatrixPanelTest, SpaceTakesTheDisplayIntoTheCurrentCell) {
  Define(1, "1", "2");
  desk.Enter("9");
  auto& grid = Window().Find<QTableView>(Grid(1));
  grid.setFocus();
  // The key acts on the current cell, so this has to be set before the press. Nothing is clicked,
  // hence the value can only come in through the key.
  grid.setCurrentIndex(grid.model()->index(0, 1));
  Window().Press(Qt::Key_Space);
  EXPECT_THAT(Cells(1), ElementsAre("", "9"));
  EXPECT_THAT(desk.History(), Contains("Matriz B12  (^)"));
}

TEST_F(MatrixPanelTest, TakesOnlyDigitsForASizeAndRefusesZero) {
  Window().Fill("Text6(1)", "a-1,5x9");
  // The letters, the sign and the comma are dropped, and so is the 9: the box holds no more than
  // two digits.
  EXPECT_EQ(Window().Text("Text6(1)"), "15");
  for (const char* rows : {"0", "00", ""}) {
    Define(0, rows, "2");
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::InvalidMatrixSize)) << rows;
  }
  EXPECT_FALSE(Window().IsEnabled(Grid(0)));
  // A leading zero does no harm, as 01 is read as 1. 99 is the largest size that two digits can
  // give, and its last column has index 98.
  Define(1, "01", "99");
  EXPECT_EQ(ColumnTitle(1, 98), "B i99");
}

TEST_F(MatrixPanelTest, ShowsTheDeterminantAndLogsIt) {
  Fill(0, 2, 2, {"1", "2", "3", "4"});
  Choose(0, "MatrizOp(5)");
  EXPECT_EQ(Window().Text("Label7"), "| A |");
  // 1 * 4 - 2 * 3 = -2. The value goes to the label, while the result grid takes the size of A and
  // stays blank.
  EXPECT_EQ(Window().Text("Label8"), "-2");
  EXPECT_THAT(Cells(2), ElementsAre("", "", "", ""));
  EXPECT_THAT(desk.History().mid(desk.History().size() - 2),
              ElementsAre("A : Cálculo del Determinante", "-2 =  (| A |)"));
  // The expression does not break where the line wraps.
  EXPECT_EQ(desk.Result(), QString("-2 =  (| A |)").replace("| A |", "|\u2060\u00A0A\u00A0|\u2060"));
}

TEST_F(MatrixPanelTest, RefusesADeterminantBeyondTheRangeOfADouble) {
  // The determinant is 1E-400, which a double can hold only as 0. That would call a regular matrix
  // singular, so an error is shown instead.
  Fill(0, 2, 2, {"1E-200", "0", "0", "1E-200"});
  Choose(0, "MatrizOp(5)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::OutOfRange));
  EXPECT_EQ(Window().Text("Label7"), "Error");
  EXPECT_FALSE(Window().Find<QWidget>("Label8").isVisible());
  // The rank needs no such product and is still found to be 2. It also shows that the error before
  // it leaves A usable.
  Choose(0, "MatrizOp(6)");
  EXPECT_EQ(Window().Text("Label8"), "2");
}

TEST_F(MatrixPanelTest, InvertsByBothItemsAndRefusesASingularMatrix) {
  Fill(0, 5, 5, {"100", "1", "1", "1", "1", "1",   "100", "1", "1", "1", "1", "1",  "100",
                 "1",   "1", "1", "1", "1", "100", "1",   "1", "1", "1", "1", "100"});
  for (const char* item : {"MatrizOp(3)", "MatrizOp(4)"}) {
    Choose(0, item);
    EXPECT_EQ(Window().Text("Label7"), "Inversa de A");
    // (99 I + J)^-1 = (I - J / 104) / 99
    EXPECT_EQ(Window().Cell(Grid(2), 0, 0), "0.010003885003885");
    // With 99 * 104 = 10296, an entry off the diagonal is -1 / 10296 and one on it is 103 / 10296.
    // Both menu items have to give the same digits.
    EXPECT_EQ(Window().Cell(Grid(2), 0, 1), "-0.0000971250971250971");
  }
  // Counted before the refusal, so that the check below proves that it opens exactly one box.
  const int boxes = std::ssize(desk.Boxes);
  // The second row is twice the first, so the determinant is 1 * 4 - 2 * 2 = 0.
  Fill(1, 2, 2, {"1", "2", "2", "4"});
  Choose(1, "MatrizOp(3)");
  EXPECT_EQ(std::ssize(desk.Boxes), boxes + 1);
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::SingularMatrix));
  EXPECT_EQ(Window().Text("Label7"), "Error");
  // The inverse of A was in C until now. The failure replaces it with blank cells in the size of
  // B, so that no old result stands beside the error.
  EXPECT_THAT(Cells(2), ElementsAre("", "", "", ""));
  // The operation is logged even though it fails.
  EXPECT_THAT(desk.History(), Contains("B : Matriz Inversa (por Adjuntos)"));
}

TEST_F(MatrixPanelTest, RefusesANonSquareMatrixForAnInverseOrADeterminant) {
  Fill(0, 2, 3, {"1", "2", "3", "4", "5", "6"});
  Choose(0, "MatrizOp(4)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::InverseNeedsSquareMatrix));
  Choose(0, "MatrizOp(5)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::DeterminantNeedsSquareMatrix));
  // Transposing needs no square matrix: the 2 by 3 matrix becomes 3 by 2, and its first column 1,
  // 4 becomes the first row.
  Choose(0, "MatrizOp(2)");
  EXPECT_EQ(Window().Text("Text6(2)"), "3");
  EXPECT_EQ(ColumnTitle(2, 1), "C i2");
  EXPECT_THAT(Cells(2), ElementsAre("1", "4", "2", "5", "3", "6"));
  Choose(0, "MatrizCcopia");
  // A has taken the size of C along with its values, so its column box goes from 3 to 2. Copying
  // also clears the caption of the result.
  EXPECT_EQ(Window().Text("Text7(0)"), "2");
  EXPECT_EQ(Window().Text("Label7"), "");
}

TEST_F(MatrixPanelTest, MultipliesByAScalarAsTyped) {
  Fill(0, 1, 2, {"2", "-4"});
  // The answer is queued first, because the box opens and is answered while the menu entry is
  // being carried out.
  desk.AnswerBoxWith("2.5");
  Choose(0, "MatrizOp(0)");
  EXPECT_THAT(Cells(2), ElementsAre("5", "-10"));
  EXPECT_EQ(Window().Text("Label7"), "2.5 * A");

  desk.AnswerBoxWith("");
  Choose(0, "MatrizOp(0)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::InvalidEntry));

  // 1E308 can be entered, but 1E308 * 2 is beyond the largest double, about 1.8E308. The products
  // shown before are blanked.
  desk.AnswerBoxWith("1E308");
  Choose(0, "MatrizOp(0)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::OutOfRange));
  EXPECT_THAT(Cells(2), ElementsAre("", ""));
}

TEST_F(MatrixPanelTest, StudiesTheRankAndTheDependenceOfTheRows) {
  Fill(0, 3, 3, {"1", "2", "3", "4", "5", "6", "5", "7", "9"});
  Choose(0, "MatrizOp(7)");
  EXPECT_THAT(desk.LastBoxText().toStdString(), HasSubstr("La Fila 3 es L. Dependiente de Otras."));
  EXPECT_EQ(Window().Text("Label8"), "2");
  EXPECT_EQ(Window().Text("Label7"), "Rango Matriz  A");
  // The third row is the sum of the first two. C shows the reduced rows: 4 times the first row
  // taken from the second gives 0, -3, -6, and 5 times the first taken from the third gives the
  // same, so the third ends as zeros.
  EXPECT_THAT(Cells(2), ElementsAre("1", "2", "3", "0", "-3", "-6", "0", "0", "0"));
  EXPECT_EQ(desk.History().last(), "2 =  (Rango Matriz  A)");

  // A single row has no others to depend on, so there is no box and C stays blank. The rank is 1
  // although the row starts with zeros.
  Fill(1, 1, 3, {"0", "0", "2"});
  const int boxes = std::ssize(desk.Boxes);
  Choose(1, "MatrizOp(7)");
  EXPECT_EQ(std::ssize(desk.Boxes), boxes);
  EXPECT_EQ(Window().Text("Label8"), "1");
  EXPECT_THAT(Cells(2), ElementsAre("", "", ""));
}

TEST_F(MatrixPanelTest, FindsTheDependenceOfDecimalRows) {
  Fill(0, 4, 3, {"0", "-1", "5", "-6", "36.4", "52", "1", "-6", "-9", "1", "-3", "-8"});
  Choose(0, "MatrizOp(7)");
  EXPECT_THAT(desk.LastBoxText().toStdString(), HasSubstr("La Fila 3 es L. Dependiente de Otras.\n\n"));
  EXPECT_EQ(Window().Text("Label8"), "3");
  // The second row is -0.4 times the first minus 6 times the third, which doubles would miss by a
  // rounding error. The row with -6 moves to the top because the first starts with 0. The 96 comes
  // from the fourth row: 6 times it plus the second gives 0, 18.4, 4, and adding 18.4 times (0,
  // -1, 5) gives 0, 0, 96.
  EXPECT_THAT(Cells(2), ElementsAre("-6", "36.4", "52", "0", "-1", "5", "0", "0", "96", "0", "0", "0"));
}

TEST_F(MatrixPanelTest, CombinesAAndBByTheirGridsSizes) {
  Fill(0, 2, 3, {"1", "2", "3", "4", "5", "6"});
  Fill(1, 3, 2, {"1", "0", "0", "1", "1", "1"});
  // An edited box does not change the matrix that the grid holds.
  Window().Fill("Text6(0)", "9");
  Window().Click("Command75(2)");
  // The first entry is 1 * 1 + 2 * 0 + 3 * 1 = 4. Had the 9 typed into the row box counted, A
  // would not have two rows.
  EXPECT_THAT(Cells(2), ElementsAre("4", "5", "10", "11"));
  EXPECT_EQ(Window().Text("Text6(2)"), "2");
  EXPECT_EQ(Window().Text("Label7"), "A x B");
  Window().Click("Command75(0)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::MatrixSizesDiffer));
  // With both at 2 by 3 the difference works, while the product is refused because the 3 columns
  // of A do not match the 2 rows of B.
  Fill(1, 2, 3, {"1", "1", "1", "1", "1", "1"});
  Window().Click("Command75(1)");
  EXPECT_THAT(Cells(2), ElementsAre("0", "1", "2", "3", "4", "5"));
  Window().Click("Command75(2)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::MatrixSizesIncompatible));
  Window().Click("Command75(3)");
  EXPECT_THAT(desk.LastBoxText().toStdString(), HasSubstr("ambas sean Cuadradas"));
}

TEST_F(MatrixPanelTest, MultipliesAByTheInverseOfBAndKeepsTheInverseInB) {
  Fill(0, 2, 2, {"1", "2", "3", "4"});
  Fill(1, 2, 2, {"1", "2", "3", "4"});
  Window().Click("Command75(3)");
  EXPECT_THAT(Cells(2), ElementsAre("1", "0", "0", "1"));
  // B is overwritten with its inverse, which a later operation on B will use.
  EXPECT_THAT(Cells(1), ElementsAre("-2", "1", "1.5", "-0.5"));
  EXPECT_EQ(Window().Text("Label7"), "A x B");
  const QStringList history = desk.History();
  // The operation is made of three others that log themselves: the inverse goes to C, C is copied
  // to B, and A is multiplied by B. This is also why the caption reads A x B.
  EXPECT_THAT(history.mid(history.size() - 4),
              ElementsAre("Multiplica A por la Inversa de B", "B : Matriz Inversa (por Adjuntos)", "B : Copia Matriz C",
                          "Multiplica A por B"));
}

TEST_F(MatrixPanelTest, SwapsAAndBThroughC) {
  Fill(0, 2, 2, {"1", "2", "3", "4"});
  Choose(0, "ChangeMatriz");
  // B was not defined, so A comes back as a single blank cell. C was the go-between and keeps the
  // old values of A.
  EXPECT_EQ(Window().Text("Text6(0)"), "1");
  EXPECT_THAT(Cells(0), ElementsAre(""));
  EXPECT_THAT(Cells(1), ElementsAre("1", "2", "3", "4"));
  EXPECT_THAT(Cells(2), ElementsAre("1", "2", "3", "4"));
  EXPECT_EQ(desk.Function(), "Intercambia Matrices");
}

TEST_F(MatrixPanelTest, FillsAMatrixAtRandomOnePressOfTheKeyForEachCell) {
  draws = {10, 20, 30, 40, 50, 60};
  // Defining the matrix first is not needed: the key reads the size boxes itself.
  Window().Fill("Text6(0)", "2");
  Window().Fill("Text7(0)", "3");
  const int before = std::ssize(desk.History());
  Window().Click("Command77(0)");
  EXPECT_THAT(Cells(0), ElementsAre("10", "20", "30", "40", "50", "60"));
  EXPECT_EQ(desk.Display(), "60");
  const QStringList history = desk.History().mid(before);
  EXPECT_EQ(history.first(), "A:  Matriz Aleatoria");
  // Each cell logs the key and then its number, after one heading for the matrix. The display is
  // left with the last number drawn.
  EXPECT_EQ(history.count("Aleatorio"), 6);
  EXPECT_THAT(history.mid(history.size() - 2), ElementsAre("Aleatorio", "60"));

  // The letter is not a digit, so the column box stays empty and the size is refused.
  Window().Fill("Text7(1)", "x");
  Window().Click("Command77(1)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::InvalidMatrixSize));
}

TEST_F(MatrixPanelTest, PrintsTheSheetAndReportsAFailedPrinter) {
  Fill(0, 2, 2, {"1", "2", "3", "-12.5"});
  Choose(0, "MatrizOp(5)");
  Window().Click("Image4");
  ASSERT_EQ(desk.Printer.Printed.size(), 1u);
  const QStringList words = PlainLines(desk.Printer.Printed[0]);
  EXPECT_THAT(words, Contains("3 -12.5"));
  // 1 * -12.5 - 2 * 3 = -18.5. The sheet ends with the caption and the value from the panel.
  EXPECT_EQ(words.last(), "| A | = -18.5");

  desk.Printer.Outcome = PrintOutcome::Failed;
  Choose(0, "MatrizPrinter");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::PrintFailed));
  // Cancelling is the user's own choice, so it opens no box, unlike the failure above.
  desk.Printer.Outcome = PrintOutcome::Cancelled;
  const int boxes = std::ssize(desk.Boxes);
  Window().Click("Image4");
  EXPECT_EQ(std::ssize(desk.Boxes), boxes);
}

TEST_F(MatrixPanelTest, InHelpModeEveryControlOpensTheTopicOfTheMatrices) {
  Fill(0, 1, 1, {"5"});
  desk.Enter("8");
  for (const char* control : {"Command54(0)", "Command77(1)", "Command75(2)", "MSFlexGrid2(0)"}) {
    // Started again for each control, so that each click is made in help mode.
    desk.Shell.Help.BeginWhatsThisMode();
    Window().Click(control);
    EXPECT_TRUE(desk.ManualHasTopic(desk.Shell.Help.LastTopic())) << control;
  }
  desk.Shell.Help.BeginWhatsThisMode();
  Window().ClickCell(Grid(0), 0, 0, Qt::RightButton);
  EXPECT_FALSE(QApplication::activePopupWidget());
  // The 8 on the display was not taken in by the clicks on the grid, so they asked for help and
  // did nothing else.
  EXPECT_THAT(Cells(0), ElementsAre("5"));
  EXPECT_EQ(std::ssize(desk.Boxes), 0);
}

// In French, with the decimal comma: the thirds as the display shows them allow a singular matrix, and say so in a
// line of its own, which the printed sheet carries and every other operation takes away.
TEST(MatrixPanelDigits, SaysWhatTheRoundedDigitsAllow) {
  RandomKey random{.Draw = [] { return 0.0; }};
  // Built here because the fixture's desk is given neither a language nor a decimal sign.
  CalculatorDesk desk({calculator::FactoryOf<MatricesPlugIn>(random)}, Language::French, ',');
  desk.Keys({Key::Matrices});
  WindowDriver window = desk.Window();
  window.Fill("Text6(0)", "2");
  window.Fill("Text7(0)", "2");
  window.Click("Command54(0)");
  const char* values[] = {"1", "2", "0,333333333333333", "0,666666666666667"};
  for (int cell = 0; cell < 4; ++cell) {
    desk.Enter(values[cell]);
    window.ClickCell("MSFlexGrid2(0)", cell / 2, cell % 2);
  }
  const auto choose = [&](const char* entry) {
    window.ClickCell("MSFlexGrid2(0)", 0, 0, Qt::RightButton);
    window.Choose(entry);
  };
  choose("MatrizOp(5)");
  // 1 * 0.666666666666667 - 2 * 0.333333333333333 = 1E-15. Each third may be off by half a unit in
  // its last place, which can move the determinant by up to 1.5E-15, so zero is within reach.
  EXPECT_EQ(window.Text("Label8"), "1E-15");
  EXPECT_TRUE(window.IsVisible("Label9"));
  EXPECT_EQ(window.Text("Label9"), "À l'arrondi de ses chiffres près, cette matrice peut aussi être singulière.");
  EXPECT_FALSE(window.Find<Label>("Label9").IsClipped());
  // The printed sheet carries the line under the value.
  window.Click("Image4");
  ASSERT_EQ(desk.Printer.Printed.size(), 1u);
  const QStringList words = PlainLines(desk.Printer.Printed[0]);
  EXPECT_THAT(words.mid(words.size() - 2), ElementsAre("| A | = 1E-15", window.Text("Label9")));
  choose("MatrizOp(6)");
  EXPECT_EQ(window.Text("Label8"), "2");
  EXPECT_EQ(window.Text("Label9"), "À l'arrondi de ses chiffres près, son rang peut aussi être\u00A01.");
  choose("MatrizOp(7)");
  EXPECT_THAT(desk.LastBoxText().toStdString(), testing::EndsWith("\n\nÀ l'arrondi de ses chiffres près, son rang peut "
                                                                  "aussi être\u00A01."));
  choose("MatrizOp(1)");
  // This operation succeeds, so the line goes because it belonged to the previous result.
  EXPECT_FALSE(window.IsVisible("Label9"));
  // A new matrix takes the lines of the former one with it; a refused size leaves both.
  choose("MatrizOp(6)");
  window.Fill("Text6(0)", "0");
  window.Click("Command54(0)");
  EXPECT_TRUE(window.IsVisible("Label9"));
  window.Fill("Text6(0)", "2");
  window.Click("Command54(0)");
  EXPECT_FALSE(window.IsVisible("Label9"));
  for (int cell = 0; cell < 4; ++cell) {
    desk.Enter(values[cell]);
    window.ClickCell("MSFlexGrid2(0)", cell / 2, cell % 2);
  }

  // A cell keeps no more digits than the operations read.
  desk.Enter("10000000000000001");
  window.ClickCell("MSFlexGrid2(0)", 0, 0);
  EXPECT_EQ(window.Cell("MSFlexGrid2(0)", 0, 0), "1E+16");
}

// A large matrix with two blocks of two rows and columns on its diagonal, each of determinant -1E-28 beside entries
// of 10, above zeros, so that its digits allow a singular matrix, and whose inverse, worked in floating point, is so
// ill-conditioned that no correction settles it: the panel and the sheet say both in a line each.
TEST(MatrixPanelDigits, SaysAlsoThatTheLastDigitsAreNotCertain) {
  constexpr int kOrder = 52;
  const NumberFormat numbers(',');
  // The fixed seed gives the same matrix at each run.
  std::mt19937 engine(60);
  std::uniform_real_distribution<double> uniform(0.1, 1);
  // Rounds a number to the 15 decimals that the panel will show, so that the draws are exactly the
  // values in the cells.
  const auto shown = [&](double value) { return numbers.Read(numbers.Text(value, "0.000000000000000")); };
  // With m = 9.99999999999998 and d = 1E-14, the determinant is (m + d)(m - d) - m * m = -d * d =
  // -1E-28.
  const double block[2][2] = {{9.99999999999999, 9.99999999999998}, {9.99999999999998, 9.99999999999997}};
  std::vector<double> draws;
  for (int row = 0; row < kOrder; ++row) {
    for (int column = 0; column < kOrder; ++column) {
      // Columns are taken in pairs. Pairs 0 and 1 hold a block on the diagonal, random numbers
      // above it and zeros below: row 2, column 3 is block[0][1], row 0, column 3 is random, and
      // row 5, column 0 is 0. From column 4 on the entries are random, and testing this first
      // keeps further blocks out.
      const int band = column / 2;
      draws.push_back(band >= 2 || row / 2 < band ? shown(uniform(engine))
                      : row / 2 == band           ? block[row % 2][column % 2]
                                                  : 0);
    }
  }
  size_t next = 0;
  // The 15 decimals match the rounding in shown. The index has no bound of its own; the assertion
  // after the fill checks that the 52 * 52 = 2704 draws were used exactly once.
  RandomKey random{.Draw = [&] { return draws[next++]; }, .Decimals = [] { return 15; }};
  CalculatorDesk desk({calculator::FactoryOf<MatricesPlugIn>(random)}, Language::French, ',');
  desk.Keys({Key::Matrices});
  WindowDriver window = desk.Window();
  window.Fill("Text6(0)", QString::number(kOrder));
  window.Fill("Text7(0)", QString::number(kOrder));
  window.Click("Command77(0)");
  ASSERT_EQ(next, draws.size());
  window.ClickCell("MSFlexGrid2(0)", 0, 0, Qt::RightButton);
  window.Choose("MatrizOp(4)");
  const QStringList lines = {"À l'arrondi de ses chiffres près, cette matrice peut aussi être singulière.",
                             "Les derniers chiffres de ce résultat ne sont pas sûrs."};
  EXPECT_EQ(window.Text("Label9"), lines.join('\n'));
  EXPECT_FALSE(window.Find<Label>("Label9").IsClipped());
  window.Click("Image4");
  ASSERT_EQ(desk.Printer.Printed.size(), 1u);
  const QStringList words = PlainLines(desk.Printer.Printed[0]);
  EXPECT_EQ(words.mid(words.size() - 2), lines);
}

// Not a check: with VELQUO_SCREENSHOTS set to a folder, takes pictures of the panel with the line of the digits, in
// Spanish and in French, for a person to look at, and prints each sheet (to PDF files where VELQUO_PRINTOUTS names a
// folder).
TEST(MatrixPanelPictures, TheLineOfTheDigits) {
  const QString folder = qEnvironmentVariable("VELQUO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "VELQUO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  for (const auto& [language, name] : {std::pair{Language::Spanish, "es"}, std::pair{Language::French, "fr"}}) {
    RandomKey random{.Draw = [] { return 0.0; }};
    CalculatorDesk desk({calculator::FactoryOf<MatricesPlugIn>(random)}, language, ',');
    desk.Keys({Key::Matrices});
    WindowDriver window = desk.Window();
    window.Fill("Text6(0)", "3");
    window.Fill("Text7(0)", "3");
    window.Click("Command54(0)");
    // The rows are 0.7, 1.1, 2.3 times 1/3, 1/7 and the square root of 2, to 15 digits. Only the
    // rounding keeps them from being multiples of each other, which brings up the line.
    const char* values[] = {"0,233333333333333", "0,366666666666667", "0,766666666666667", "0,1",
                            "0,157142857142857", "0,328571428571429", "0,98994949366117",  "1,55563491861041",
                            "3,25269119345812"};
    for (int cell = 0; cell < 9; ++cell) {
      desk.Enter(values[cell]);
      window.ClickCell("MSFlexGrid2(0)", cell / 3, cell % 3);
    }
    for (const char* entry : {"MatrizOp(5)", "MatrizOp(6)", "MatrizOp(3)"}) {
      window.ClickCell("MSFlexGrid2(0)", 0, 0, Qt::RightButton);
      window.Choose(entry);
      // The panel has to settle before the picture is taken, so that it shows the new result.
      desk.Settle();
      window.Window().grab().save(QString("%1/%2-matrices-%3.png").arg(folder, name, entry));
      window.Click("Image4");
      for (const QString& clipped : window.ClippedTexts()) std::cout << name << ": " << clipped.toStdString() << "\n";
    }
    // A new matrix takes the line with it; its inverse is rounded once from the exact one.
    window.Fill("Text6(0)", "2");
    window.Fill("Text7(0)", "2");
    window.Click("Command54(0)");
    const char* integers[] = {"70", "96", "42", "67"};
    for (int cell = 0; cell < 4; ++cell) {
      desk.Enter(integers[cell]);
      window.ClickCell("MSFlexGrid2(0)", cell / 2, cell % 2);
    }
    desk.Settle();
    window.Window().grab().save(QString("%1/%2-matrices-defined.png").arg(folder, name));
    window.ClickCell("MSFlexGrid2(0)", 0, 0, Qt::RightButton);
    window.Choose("MatrizOp(3)");
    desk.Settle();
    window.Window().grab().save(QString("%1/%2-matrices-inverse.png").arg(folder, name));
    for (const QString& clipped : window.ClippedTexts()) std::cout << name << ": " << clipped.toStdString() << "\n";
  }
  // The inverse of a diagonally dominant matrix of order 64 whose far entries are some 1E-40 of the largest of their
  // rows: every digit settled, with no line.
  for (const auto& [language, name] : {std::pair{Language::Spanish, "es"}, std::pair{Language::French, "fr"}}) {
    constexpr int kOrder = 64;
    std::mt19937_64 generator(4699);
    std::uniform_int_distribution<long long> digits(100000000000000LL, 999999999999999LL);
    std::vector<double> draws;
    for (int row = 0; row < kOrder; ++row) {
      for (int column = 0; column < kOrder; ++column) {
        // Diagonal entries are at least 10^(row + 2). The others stay below 10^row, so the 63 of
        // them in a row add up to less than 63 * 10^row, and the diagonal outweighs them.
        const int exponent = row == column ? row + 2 : row - 1 - (row * 7 + column * 13) % 40;
        // The number has 15 digits, so taking 14 from the exponent puts the point after the first:
        // 123456789012345 with exponent 2 becomes 123.456789012345. Reading it from text rounds
        // once and, having no decimal sign, does not depend on the locale.
        draws.push_back(
            std::strtod((std::to_string(digits(generator)) + "E" + std::to_string(exponent - 14)).c_str(), nullptr));
      }
    }
    size_t next = 0;
    RandomKey random{.Draw = [&] { return draws[next++]; }, .Decimals = [] { return 15; }};
    CalculatorDesk desk({calculator::FactoryOf<MatricesPlugIn>(random)}, language, ',');
    desk.Keys({Key::Matrices});
    WindowDriver window = desk.Window();
    window.Fill("Text6(0)", QString::number(kOrder));
    window.Fill("Text7(0)", QString::number(kOrder));
    window.Click("Command77(0)");
    window.ClickCell("MSFlexGrid2(0)", 0, 0, Qt::RightButton);
    window.Choose("MatrizOp(4)");
    desk.Settle();
    window.Window().grab().save(QString("%1/%2-matrices-dominant-inverse.png").arg(folder, name));
    // The quotes make an empty line visible in the output.
    std::cout << name << ": line \"" << window.Text("Label9").toStdString() << "\"\n";
  }
}

}  // namespace
}  // namespace velquo::matrices
