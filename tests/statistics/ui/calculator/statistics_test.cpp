/*
 * Drives the calculator's window over a statistics store. A test fills the lists by keys, or
 * directly with Assign when entry is not its subject, then presses a key or chooses a menu entry
 * and reads the store, the display, the result and the boxes. Answers to boxes, file names for
 * dialogs and the printer's outcome are set on the desk before the step that asks for them. Grid
 * rows count from 0, while the names shown to the user, such as X1, count from 1. The two looks
 * tests build a desk of their own for each language.
 */
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <gmock/gmock.h>

#include "platform/core/files.h"
#include "statistics/ui/register_statistics.h"
#include "support/calculator/calculator_desk.h"
#include "support/sheets/plain_text.h"
#include "texts/errors.h"

namespace velquo::statistics {
namespace {

using calculator::Key;

class CalculatorStatistics : public testing::Test {
 protected:
  // Enters each value of the list with the key of its side.
  void EnterAll(Side side, const std::vector<const char*>& values) {
    // Each value takes two inputs, its text and then the key that moves it from the display into
    // the list of that side.
    for (const char* value : values) desk.Keys({value, side == Side::X ? Key::EnterX : Key::EnterY});
  }
  // Copies the list into a vector, so that a check can compare it with a literal and print both
  // when they differ.
  std::vector<double> Values(Side side) const {
    const auto values = store.Values(side);
    return {values.begin(), values.end()};
  }
  // Index 0 is the grid of X and index 1 the grid of Y, the same order as in the literal names
  // used below.
  QString GridName(Side side) const { return side == Side::X ? "MSFlexGrid1(0)" : "MSFlexGrid1(1)"; }

  // Declared before the desk, which is built around this very object: members are destroyed in
  // reverse order, so the store outlives the plug-in that works on it.
  StatisticsStore store;
  CalculatorDesk desk{{StatisticsPlugInFactory(store)}};
};

TEST_F(CalculatorStatistics, EntersTheDisplayValueAsADatum) {
  desk.Keys({"3.50", Key::EnterX});
  // The result keeps the text as typed, "3.50", while the grid shows the number, "3.5". The
  // display returns to 0, ready for the next datum.
  EXPECT_EQ(desk.Result(), "3.50");
  EXPECT_EQ(desk.Display(), "0");
  EXPECT_EQ(desk.Function(), "Estad.  X1   (^)");
  EXPECT_EQ(desk.Window().Cell("MSFlexGrid1(0)", 0), "3.5");
  EXPECT_EQ(desk.Window().Text("numnx"), "1");
  // The count box of an empty list is blank, not "0".
  EXPECT_EQ(desk.Window().Text("numny"), "");
  desk.Keys({"7", Key::EnterY});
  EXPECT_EQ(Values(Side::Y), std::vector<double>{7});
}

// Once the values overflow a grid, it scrolls by whole rows: the top row shows whole, and so does the newest one under
// it. The values' column and its header reach the right edge, or the scroll bar.
TEST_F(CalculatorStatistics, TheGridsScrollByWholeRows) {
  const auto& grid = desk.Window().Find<QTableView>(GridName(Side::X));
  const QHeaderView& header = *grid.horizontalHeader();
  // Four values are the most that show without a scroll bar; the fifth, entered in the loop below,
  // must bring it.
  EnterAll(Side::X, {"1", "2", "3", "4"});
  desk.Settle();
  EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
  // The left edge of the column plus its width equals the viewport's width: no gap at the right
  // and nothing cut off.
  EXPECT_EQ(header.sectionViewportPosition(0) + header.sectionSize(0), grid.viewport()->width());
  for (const char* value : {"5", "6", "7", "8"}) {
    SCOPED_TRACE(value);
    EnterAll(Side::X, {value});
    desk.Settle();
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    // rowAt(0) is the row under the topmost pixel. Its position is 0 when it shows whole and
    // negative when its upper part is scrolled away.
    EXPECT_EQ(grid.rowViewportPosition(grid.rowAt(0)), 0);
    // Rows count from 0, so after the fifth entry the newest value stands in row 4.
    const int newest = store.Count(Side::X) - 1;
    EXPECT_GE(grid.rowViewportPosition(newest), 0);
    // The bottom edge of the newest row must lie within the viewport too, or the row would show
    // cut.
    EXPECT_LE(grid.rowViewportPosition(newest) + grid.rowHeight(newest), grid.viewport()->height());
    EXPECT_EQ(header.sectionViewportPosition(0) + header.sectionSize(0), grid.viewport()->width());
  }
}

TEST_F(CalculatorStatistics, DeletesTheNewestDatumRightAfterItsEntry) {
  // No cell is pressed after these entries, so the key takes the last one, and the function line
  // names it by its place, X5.
  EnterAll(Side::X, {"1", "2", "3", "4", "5"});
  desk.Keys({Key::DeleteX});
  EXPECT_EQ(Values(Side::X), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(desk.Function(), "ESTAD.: Borrar X5");

  // A pressed cell becomes the target instead of the newest value. Row 1 holds the 2, so 1, 3 and
  // 4 remain.
  desk.Window().ClickCell("MSFlexGrid1(0)", 1);
  desk.Keys({Key::DeleteX});
  EXPECT_EQ(Values(Side::X), (std::vector<double>{1, 3, 4}));
  EXPECT_EQ(desk.Window().Rows("MSFlexGrid1(0)"), (QStringList{"1", "3", "4"}));
  EXPECT_EQ(desk.Window().Text("numnx"), "3");

  // With another panel in front the key does nothing.
  desk.Window().Click("Text3(0)");
  desk.Keys({Key::DeleteX});
  EXPECT_EQ(store.StatCountX(), 3);
}

TEST_F(CalculatorStatistics, AcceptsTheLastValueThatFitsAndRefusesTheNext) {
  // Starts one value short of the limit, so that the first key press fills the last place and the
  // second is refused. Entering thousands of values by key would add nothing to the check.
  store.Assign(Side::X, std::vector<double>(StatisticsStore::kCapacity - 1, 1.0));
  desk.Keys({"2", Key::EnterX});
  EXPECT_EQ(store.StatCountX(), StatisticsStore::kCapacity);
  desk.Keys({"3", Key::EnterX});
  EXPECT_EQ(store.StatCountX(), StatisticsStore::kCapacity);
  // A refusal is told in a box and leaves the count at the limit.
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::StatisticsStoreFull));
  EXPECT_EQ(desk.Function(), "Estad.  X6002   (^)");
}

TEST_F(CalculatorStatistics, ClearsSwapsAndRecalls) {
  EnterAll(Side::X, {"1", "2", "3"});
  EnterAll(Side::Y, {"9"});
  // A double click recalls the value of the cell to the display; row 1 of 1, 2, 3 gives 2.
  desk.Window().DoubleClickCell("MSFlexGrid1(0)", 1);
  EXPECT_EQ(desk.Display(), "2");

  // The lists have different lengths on purpose: the swap must carry the counts along with the
  // values, so that X goes from three values to one and Y from one to three.
  desk.Keys({Key::SwapLists});
  EXPECT_EQ(Values(Side::X), std::vector<double>{9});
  EXPECT_EQ(Values(Side::Y), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(desk.Window().Text("numny"), "3");

  // Entry 0 empties X and leaves Y its three values; entry 2, chosen next, empties what is left.
  desk.Window().Choose("MnuClrSTD(0)");
  EXPECT_EQ(store.StatCountX(), 0);
  EXPECT_EQ(store.StatCountY(), 3);
  EXPECT_EQ(desk.Window().Text("numnx"), "");
  desk.Window().Choose("MnuClrSTD(2)");
  EXPECT_TRUE(store.IsEmpty());
}

TEST_F(CalculatorStatistics, SortsOneListOrKeepsThePairs) {
  // The answer decides what happens to Y when X is sorted. The pairs are (3, 30), (1, 10) and (2,
  // 20). Answer 0 moves each Y with its X and gives 10, 20, 30; answer 1 sorts X alone and leaves
  // Y at 30, 10, 20.
  struct {
    int Answer;
    std::vector<double> Y;
  } cases[] = {{0, {10, 20, 30}}, {1, {30, 10, 20}}};
  for (const auto& example : cases) {
    // Both lists are set anew in each round, since the round before left them sorted.
    store.Assign(Side::X, {3, 1, 2});
    store.Assign(Side::Y, {30, 10, 20});
    // The menu entry states the direction of the order, not the list. The grid under the right
    // click tells which list is meant.
    desk.Window().ClickCell("MSFlexGrid1(0)", 0, 0, Qt::RightButton);
    desk.AnswerBox(example.Answer);
    desk.Window().Choose("ordenaEstad(0)");
    EXPECT_EQ(Values(Side::X), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Values(Side::Y), example.Y);
  }
  EXPECT_EQ(desk.Function(), "ESTAD. X:  Orden Creciente");

  // Cancel leaves the lists alone; descending puts 10 before 9.
  store.Assign(Side::Y, {9, 10, 1});
  // The answer is queued before the entry that asks. It serves one box, so the second sort below
  // is no longer cancelled.
  desk.AnswerBox(2);
  desk.Window().ClickCell("MSFlexGrid1(1)", 0, 0, Qt::RightButton);
  desk.Window().Choose("ordenaEstad(1)");
  EXPECT_EQ(Values(Side::Y), (std::vector<double>{9, 10, 1}));
  desk.Window().ClickCell("MSFlexGrid1(1)", 0, 0, Qt::RightButton);
  desk.Window().Choose("ordenaEstad(1)");
  // A comparison as text would put "9" before "10"; the values are compared as numbers.
  EXPECT_EQ(Values(Side::Y), (std::vector<double>{10, 9, 1}));
  // X was 1, 2, 3 beside Y 9, 10, 1. Ordered by falling Y the pairs are (2, 10), (1, 9), (3, 1),
  // so X becomes 2, 1, 3.
  EXPECT_EQ(Values(Side::X), (std::vector<double>{2, 1, 3}));
}

TEST_F(CalculatorStatistics, ReplacesTheValueOfThePressedCell) {
  EnterAll(Side::X, {"5", "7"});
  // Leaves 7 on the display without entering it in a list; the replacement takes its value from
  // there.
  desk.Enter("7");
  desk.Window().ClickCell("MSFlexGrid1(0)", 0);
  desk.Window().Choose("changecell");
  EXPECT_EQ(Values(Side::X), (std::vector<double>{7, 7}));
  EXPECT_EQ(desk.Function(), "ESTAD.: Reemplazar X1");
  // Both values are 7 by now, so the count is what shows that one cell was deleted.
  desk.Window().ClickCell("MSFlexGrid1(0)", 1);
  desk.Window().Choose("borracell");
  EXPECT_EQ(Values(Side::X), std::vector<double>{7});
}

// One row of the table below: the two lists to load, the key to press and the whole text the
// result must show.
struct KeyCase {
  // Printed when the check fails, to tell which row it was.
  const char* Name;
  std::vector<double> X;
  std::vector<double> Y;
  Key Pressed;
  // Compared as text, so the digits shown count as well as the value. For a refused figure it
  // holds the error message.
  QString Result;
};

TEST_F(CalculatorStatistics, KeysShowTheirFigures) {
  // A refused figure shows its message in place of the result, so the refusals can stand in the
  // same table as the figures.
  const QString mismatch = ErrorMessageText(ErrorCode::DataMismatch, Language::Spanish);
  const QString incompatible = ErrorMessageText(ErrorCode::RegressionIncompatible, Language::Spanish);
  // Some figures by hand. The weighted mean is (1·1 + 2·1 + 3·2) / 4 = 2.25. The weighted
  // deviation has mean 0.1 and variance 100/100 - 0.01 = 0.99, whose root is 0.99498…. The
  // geometric mean of -2 and 8 is the root of 16, the sign dropped. The slope is 92.6 / 45.2.
  // Values such as 1.3 and 0.7 have no exact binary form, so equal ones must still count as no
  // spread at all, not as a tiny rounding rest.
  const KeyCase cases[] = {
      {"sum of squares", {1, 2, 3}, {}, Key::SumX2, "14"},
      {"mean", {1, 2, 3, 6}, {}, Key::MeanX, "3"},
      {"population deviation of one value", {5}, {}, Key::PopulationDeviationX, "0"},
      {"sample deviation of equal values", {1.3, 1.3, 1.3}, {}, Key::SampleDeviationX, "0"},
      {"geometric mean of Y", {}, {-2, 8}, Key::GeometricMeanY, "4"},
      {"maximum and minimum", {3, -1, 7}, {}, Key::MaxMinX, "7 (Max)\n-1 (Min)"},
      {"population", {1, 2}, {3, 4}, Key::Population, "7"},
      {"sum of products", {1, 2}, {3, 4}, Key::SumXY, "11"},
      {"weighted mean", {1, 2, 3}, {1, 1, 2}, Key::WeightedMean, "2.25"},
      {"weighted deviation", {0, 10}, {99, 1}, Key::WeightedDeviation, "0.99498743710662"},
      {"slope", {1, 2, 4, 7, 9}, {3, 4, 9, 13, 20}, Key::RegressionA, "2.04867256637168"},
      {"flat line", {1, 2, 3}, {4, 4, 4}, Key::RegressionB, "4"},
      {"r² of a flat line", {1, 2, 3}, {4, 4, 4}, Key::RegressionR2, incompatible},
      {"equal x", {0.7, 0.7, 0.7}, {1, 2, 4}, Key::RegressionA, incompatible},
      {"one pair", {1}, {2}, Key::RegressionA, incompatible},
      {"counts differ", {1, 2}, {3}, Key::Population, mismatch},
  };
  for (const KeyCase& example : cases) {
    store.Assign(Side::X, example.X);
    store.Assign(Side::Y, example.Y);
    // ClearAll removes what the case before left on the calculator. It must spare the lists, which
    // were loaded just above and are needed by the key that follows.
    desk.Keys({Key::ClearAll, example.Pressed});
    EXPECT_EQ(desk.Result(), example.Result) << example.Name;
  }
}

TEST_F(CalculatorStatistics, AFigureThatCannotBeComputedFails) {
  // The sample deviation divides by n - 1, which is 0 for a single value.
  store.Assign(Side::X, {5});
  desk.Keys({Key::SampleDeviationX});
  EXPECT_TRUE(desk.Result().startsWith("Error")) << desk.Result().toStdString();
  EXPECT_EQ(desk.Display(), "0");
  // The square of 1E200 is 1E400, beyond the largest double of about 1.8E308, so the sum cannot be
  // shown as a figure.
  store.Assign(Side::X, {1E200, 1});
  desk.Keys({Key::SumX2});
  EXPECT_TRUE(desk.Result().startsWith("Error")) << desk.Result().toStdString();
}

TEST_F(CalculatorStatistics, AnEmptyListIsToldInABox) {
  // An empty list is told before anything is computed, so the 12 stays on the display. A figure
  // that fails on its way, as in the test above, leaves 0 there instead.
  desk.Enter("12");
  desk.Keys({Key::MeanY});
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::NoStatisticsEntered));
  EXPECT_EQ(desk.Display(), "12");
}

TEST_F(CalculatorStatistics, EstimatesWithTheChosenModel) {
  // The last four pairs lie exactly on y = 3·x², so the power curve has a = 2 and b = 3. The first
  // pair, (0, -5), has no logarithms and must be left out.
  store.Assign(Side::X, {0, 1, 2, 3, 4});
  store.Assign(Side::Y, {-5, 3, 12, 27, 48});
  desk.Keys({Key::RegressionModel});
  desk.Window().Choose("Regresion(1)");
  // Accepts the warning about the discarded pair, which comes with the first figure that needs the
  // model.
  desk.AnswerBox(0);
  desk.Keys({Key::RegressionA});
  EXPECT_EQ(desk.Boxes.size(), 1U);
  EXPECT_EQ(desk.Result(), "2\n1 pares (x,y) descartados");
  EXPECT_EQ(desk.Display(), "2");
  desk.Keys({"5", Key::EstimateY});
  // The count of boxes has not grown: a warning once accepted is not repeated for the next key.
  // The estimate is 3·5² = 75.
  EXPECT_EQ(desk.Boxes.size(), 1U);
  EXPECT_EQ(desk.Display(), "75");

  // Cancelling at the warning refuses the figure.
  desk.Window().Choose("Regresion(1)");
  desk.AnswerBox(1);
  desk.Keys({Key::RegressionB});
  EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::RegressionIncompatible));
}

TEST_F(CalculatorStatistics, ACoefficientBeyondTheRangeIsToldOnEveryKeyThatUsesIt) {
  // The power curve through these years has b = e^-957.6.
  store.Assign(Side::X, {2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024});
  // The smallest positive double is near e^-744, so b itself cannot be held, although the curve
  // gives ordinary figures for these years.
  store.Assign(Side::Y, {120, 131, 139, 150, 158, 167, 178, 190, 201, 214});
  desk.Keys({Key::RegressionModel});
  desk.Window().Choose("Regresion(1)");
  // The exponent does not depend on b and is still shown.
  desk.Keys({Key::RegressionA});
  EXPECT_EQ(desk.Result(), "126.492800199909");
  // The coefficient and both estimates need b, so each must report the range instead of working on
  // with a b of 0. Input takes text and keys alike, which lets one list hold a number and its key.
  for (const auto& keys : {std::vector<CalculatorDesk::Input>{Key::RegressionB},
                           std::vector<CalculatorDesk::Input>{"2025", Key::EstimateY},
                           std::vector<CalculatorDesk::Input>{"220", Key::EstimateX}}) {
    desk.Keys(keys);
    EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::OutOfRange));
    EXPECT_EQ(desk.Display(), "0");
  }
}

TEST_F(CalculatorStatistics, InterpolatesThroughThePairs) {
  // The three pairs lie on y = x², so the value at 1.5 is 2.25.
  store.Assign(Side::X, {0, 1, 2});
  store.Assign(Side::Y, {0, 1, 4});
  desk.Keys({"1.5", Key::Lagrange});
  EXPECT_EQ(desk.Display(), "2.25");
  EXPECT_EQ(desk.Result(), "Valor interpolado de Y");
  // Three X values against two Y values leave one point without its partner, and the key refuses.
  store.Assign(Side::Y, {0, 1});
  desk.Keys({"1", Key::Lagrange});
  EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::StatisticsMissing));
  EXPECT_EQ(desk.History().filter("Interpolación").size(), 2);
}

TEST_F(CalculatorStatistics, SavesAndOpensDataFiles) {
  store.Assign(Side::X, {1.5, 2, -3});
  // Names the file that the next dialog returns. It is set again before the file is opened below.
  desk.Dialogs.NextFile = desk.DataFile("DATOS.DAT");
  desk.Window().Choose("guardarest");
  // The first line starts with the count of X, then comes one value per line. Every line, the last
  // one included, ends in CR LF. The second argument bounds how much is read.
  EXPECT_EQ(ReadWholeFile(desk.DataFile("DATOS.DAT"), 1000), "3,0\r\n1.5\r\n2\r\n-3\r\n");

  store.Clear(Side::X);
  // Gives Y a value that the file does not hold, to show that opening replaces both lists and does
  // not merge into them.
  store.Assign(Side::Y, {8});
  desk.Dialogs.NextFile = desk.DataFile("DATOS.DAT");
  desk.Window().Choose("abrirest");
  EXPECT_EQ(Values(Side::X), (std::vector<double>{1.5, 2, -3}));
  EXPECT_TRUE(store.Values(Side::Y).empty());
  EXPECT_EQ(desk.Window().Text("numnx"), "3");
  EXPECT_THAT(desk.History(), testing::Contains("Estad.  X3"));
}

TEST_F(CalculatorStatistics, ABadFileChangesNothing) {
  store.Assign(Side::X, {4, 5});
  // The header's first number is checked on its own, too large or negative, and then against the
  // lines that follow: one too few and one too many.
  const std::pair<const char*, ErrorCode> kBad[] = {
      {"6002,0\r\n", ErrorCode::FileExceedsStore},
      {"-1,0\r\n", ErrorCode::FileExceedsStore},
      {"2,0\r\n1\r\n", ErrorCode::CountDisagrees},
      {"1,0\r\n1\r\n2\r\n", ErrorCode::CountDisagrees},
  };
  for (const auto& [contents, fault] : kBad) {
    WriteFileAtomically(desk.DataFile("bad.dat"), contents);
    desk.Dialogs.NextFile = desk.DataFile("bad.dat");
    desk.Window().Choose("abrirest");
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(fault)) << contents;
    // The values from before must survive each refusal, so a file has to be checked in full before
    // the store is touched.
    EXPECT_EQ(Values(Side::X), (std::vector<double>{4, 5}));
  }
  // No file of this name is written here. The refusal speaks of the type, so the extension is
  // judged before the file is opened.
  desk.Dialogs.NextFile = desk.DataFile("datos.txt");
  desk.Window().Choose("abrirest");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::WrongTypeToOpen));
}

TEST_F(CalculatorStatistics, ReportsAFileThatCannotBeWritten) {
  desk.Window().Choose("exporcsv");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::NoStatisticsEntered));
  // With nothing to export, the refusal comes before the user is asked for a file name.
  EXPECT_TRUE(desk.Dialogs.FileQuestions.empty());

  store.Assign(Side::X, {1.5, 2});
  store.Assign(Side::Y, {3});
  desk.Dialogs.NextFile = desk.DataFile("salida.csv");
  desk.Window().Choose("exporcsv");
  // Each line holds one pair. The shorter list leaves its cell empty but keeps the comma, so the 2
  // stays in the X column.
  EXPECT_EQ(ReadWholeFile(desk.DataFile("salida.csv"), 1000), "1.5,3\r\n2,\r\n");
  for (const char* entry : {"exporcsv", "guardarest"}) {
    // The folder "missing" does not exist, so the write fails. The comparison goes through QString
    // because two plain character pointers would be compared by address.
    desk.Dialogs.NextFile = desk.DataFile(entry == QString("exporcsv") ? "missing/x.csv" : "missing/x.dat");
    desk.Window().Choose(entry);
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::SaveFailed)) << entry;
  }
}

TEST_F(CalculatorStatistics, PrintsTheDataAndWhatTheKeysShow) {
  store.Assign(Side::X, {5, 1, 3, 7});
  store.Assign(Side::Y, {2});
  desk.Window().Choose("estadística");
  ASSERT_EQ(desk.Printer.Printed.size(), 1U);
  const QStringList lines = PlainLines(desk.Printer.Printed.back());
  // Pairs share a line as far as both lists reach; X4 has no partner and stands alone. The mean is
  // (5 + 1 + 3 + 7) / 4 = 4.
  EXPECT_THAT(lines, testing::Contains("X1 = 5 Y1 = 2"));
  EXPECT_THAT(lines, testing::Contains("X4 = 7"));
  EXPECT_THAT(lines, testing::Contains("Media Aritmética de X = 4"));
  // The sample deviation of one value is no figure.
  EXPECT_THAT(lines, testing::Contains("Desviación estándard de la muestra Y = Error"));
  EXPECT_EQ(lines.filter("Análisis de Regresión").size(), 0);

  // Equal counts make regression possible, and its section appears; with four X values and one Y
  // value above it was left out.
  store.Assign(Side::Y, {2, 4, 6, 8});
  desk.Window().Choose("estadística");
  EXPECT_THAT(PlainLines(desk.Printer.Printed.back()),
              testing::Contains("Análisis de Regresión: Lineal y = (a x) + b"));

  desk.Printer.Outcome = PrintOutcome::Failed;
  desk.Window().Choose("estadística");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::PrintFailed));

  store.Clear(Side::X);
  store.Clear(Side::Y);
  desk.Window().Choose("estadística");
  // Two of the four requests were recorded: neither the failed job nor the one for an empty store
  // adds to the list.
  EXPECT_EQ(desk.Printer.Printed.size(), 2U);
  EXPECT_EQ(desk.LastBoxText(), desk.Shell.Text(Txt::ErrNoStatisticsEntered));
}

TEST_F(CalculatorStatistics, HandsThePairsToThePlotter) {
  std::optional<PlotSeries> plotted;
  // Takes the plotter's place and keeps the series it is handed, so no plotter window is needed.
  desk.Shell.Links.ShowSeriesInPlotter = [&](const PlotSeries& series) { plotted = series; };
  store.Assign(Side::X, {1, 2});
  desk.Keys({Key::PlotStatistics});
  // Two X values and no Y value cannot form pairs, and the user is told so.
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::StatisticsCountsDiffer));
  store.Assign(Side::Y, {5, 7});
  desk.Keys({Key::PlotStatistics});
  // Ends the test here if no series came, since the checks below read through the optional.
  ASSERT_TRUE(plotted);
  EXPECT_EQ(plotted->Points, (std::vector<QPointF>{{1, 5}, {2, 7}}));
  EXPECT_EQ(plotted->GraphTitle, "Datos Estadísticos");
  EXPECT_EQ(plotted->Decimals, 4);
  EXPECT_FALSE(plotted->AsBars);
}

TEST_F(CalculatorStatistics, OpensAFreshChartOnTheLinearModel) {
  int chartsMade = 0;
  // Registers a bare window as the chart tool and counts how often one is made.
  desk.Shell.Tools.Register(Tool::Chart, [&] {
    ++chartsMade;
    return std::make_unique<Window>(desk.Shell.Windows, WindowDesign{.Name = "Form15", .Size = {1000, 1000}});
  });
  desk.Window().Choose("graficoest");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::NoStatisticsToPlot));
  EXPECT_EQ(chartsMade, 0);

  store.Assign(Side::X, {1, 2, 3});
  store.Assign(Side::Y, {2, 4, 7});
  desk.Keys({Key::RegressionModel});
  // Leaves the linear model on purpose, so that the check on Regresion(0) shows that opening the
  // chart sets it back.
  desk.Window().Choose("Regresion(2)");
  desk.Window().Choose("graficoest");
  desk.Window().Choose("graficoest");
  // The second request makes a new chart although the first is still there.
  EXPECT_EQ(chartsMade, 2);
  EXPECT_TRUE(desk.Shell.Tools.IsShown(Tool::Chart));
  EXPECT_TRUE(desk.Window().IsChecked("Regresion(0)"));

  // Emptying the lists takes the data from under the chart, which must then close.
  desk.Window().Choose("MnuClrSTD(2)");
  desk.Settle();
  EXPECT_FALSE(desk.Shell.Tools.IsShown(Tool::Chart));
}

TEST_F(CalculatorStatistics, EveryStatisticsTopicHasItsPage) {
  for (const int topic : {9201, 9202, 9203, 9204, 1026, 1047, 1048, 1049, 1083, 1084, 1085, 1086, 1117, 1118}) {
    EXPECT_TRUE(desk.ManualHasTopic(topic)) << topic;
  }
}

TEST(CalculatorStatisticsLooks, ClipsNoTextInAnyLanguage) {
  for (const Language language : kLanguages) {
    StatisticsStore store;
    CalculatorDesk desk({StatisticsPlugInFactory(store)}, language, ',');
    // A full store of long negative figures with three-digit exponents makes the grids and count
    // boxes show about their widest texts.
    store.Assign(Side::X, std::vector<double>(StatisticsStore::kCapacity, -1.23456789012345E-200));
    EXPECT_THAT(desk.Window().ClippedTexts(), testing::IsEmpty());
  }
}

// A label longer than its column would push its figure onto a line of its own.
TEST(CalculatorStatisticsLooks, PrintsEachResultBesideItsLabelInAnyLanguage) {
  for (const Language language : kLanguages) {
    StatisticsStore store;
    CalculatorDesk desk({StatisticsPlugInFactory(store)}, language, ',');
    // Equal counts, so that the regression section is printed and its labels are checked as well.
    store.Assign(Side::X, {1, 2, 4});
    store.Assign(Side::Y, {2, 5, 7});
    desk.Window().Choose("estadística");
    ASSERT_EQ(desk.Printer.Printed.size(), 1U);
    for (const QString& line : PlainLines(desk.Printer.Printed.back())) {
      // A figure pushed off its label's line starts the next one with the equals sign, which is
      // what this looks for.
      EXPECT_FALSE(line.startsWith('=')) << static_cast<int>(language) << ": " << line.toStdString();
    }
  }
}

// Like the history, the data go with the window, also when the other layout makes it anew; the new window's grids
// then follow the store.
TEST_F(CalculatorStatistics, ClosingTheCalculatorOrSwitchingItsLayoutEmptiesTheStore) {
  store.Assign(Side::X, {1});
  // Goes to the other layout and back, so the window used below is not the one the test began
  // with.
  desk.Window().Choose("Calcmode(0)");
  desk.Window().Choose("Calcmode(1)");
  desk.Settle();
  EXPECT_TRUE(store.IsEmpty());
  // An entry by key shows that the new window still works on the same store: the value arrives
  // there and the count box follows.
  desk.Keys({"2", Key::EnterX});
  EXPECT_EQ(Values(Side::X), std::vector<double>{2});
  EXPECT_EQ(desk.Window().Text("numnx"), "1");
  desk.Window().Close();
  desk.Settle();
  EXPECT_TRUE(store.IsEmpty());
}

}  // namespace
}  // namespace velquo::statistics
