/*
 * Exercises two keys: one tells whether the displayed number is prime, the other lists the primes
 * of an interval. The first is checked by tables of typed input and expected lines, run once with
 * a decimal point and once with a comma. The second asks for its bounds in boxes and writes to the
 * report viewer, so its tests queue the answers first, press the key, and then read the viewer or
 * the error line. Warnings, the storage limit, and keys pressed before or during a listing are
 * covered as well.
 */
#include "scientific_desk.h"

namespace velquo::scientific {
namespace {

using calculator::Key;

// 2147483659 lies just above 2147483647, the largest signed 32-bit integer. 9007199254740993 is
// 2^53 + 1, which a double cannot hold exactly, so it is refused rather than tested as its
// neighbour.
const KeyCase kPrimeTestCases[] = {
    {"a prime", "97", {Key::PrimeTest}, "97", "Número Primo: Si"},
    {"1 is not prime", "1", {Key::PrimeTest}, "1", "Número Primo: No"},
    {"a prime beyond 32 bits", "2147483659", {Key::PrimeTest}, "2147483659", "Número Primo: Si"},
    {"a large prime", "999999999999989", {Key::PrimeTest}, "999999999999989", "Número Primo: Si"},
    {"beyond the exact whole numbers", "9007199254740993", {Key::PrimeTest}, "0", "Error:  Número Fuera de Rango."},
    {"a negative number", "-7", {Key::PrimeTest}, "0", "Error:  Número Negativo o Nulo."},
    {"a fraction", "7.5", {Key::PrimeTest}, "0", "Error:  Número Decimal."},
    {"an exponent", "1E3", {Key::PrimeTest}, "0", "Error:  Núm. Exponencial No admitido."},
    {"a number too large for a double", "1E400", {Key::PrimeTest}, "0", "Error:  Número Fuera de Rango."},
};

TEST(PrimeTest, TellsWhetherTheDisplayIsPrime) { RunCases(kPrimeTestCases); }
TEST(PrimeTest, HoldWithADecimalComma) { RunCases(kPrimeTestCases, ','); }

class PrimeList : public testing::Test {
 protected:
  // The report's lines, or nothing when none was shown.
  QStringList List(const char* start, const char* end, bool isLong = false) {
    // Answers are used in the order queued: start, end, then the confirmation that a long listing
    // asks for. They must all be waiting before the key is pressed.
    calculator.AnswerBoxWith(start);
    calculator.AnswerBoxWith(end);
    if (isLong) calculator.AnswerBox(0);
    calculator.Keys({Key::PrimeList});
    if (!calculator.Shell.Tools.IsShown(Tool::ReportViewer)) return {};
    QStringList lines = calculator.Drive(Tool::ReportViewer).Text("Text3").split('\n');
    // Closing the viewer lets the next call tell a new report from this one.
    calculator.Drive(Tool::ReportViewer).Close();
    calculator.Settle();
    return lines;
  }

  ScientificDesk desk;
  CalculatorDesk& calculator = desk.Calculator;
};

TEST_F(PrimeList, ShowsThePrimesOfAnInterval) {
  EXPECT_THAT(List("1", "10"),
              testing::ElementsAre("         Listado de Números Primos", "", "               Inicio: 1",
                                   "               Fin: 10", "", "     Números Primos encontrados: 4", "",
                                   "   2          3          5          7       ", ""));
  EXPECT_EQ(calculator.Display(), "10");
  EXPECT_EQ(calculator.Result(), "0");
  // The second box repeats the accepted start in its question and offers 1000 as the end.
  EXPECT_EQ(calculator.Boxes[1].Text, "Desea buscar todos los Números Primos desde el  1  Hasta el:");
  EXPECT_EQ(calculator.Boxes[1].InputPreset, "1000");
  EXPECT_FALSE(calculator.Window().IsVisible("Picture2"));

  // No prime lies from 24 to 28, so the report has one line fewer than the nine above, and its
  // count is left blank instead of showing 0.
  const QStringList empty = List("24", "28");
  ASSERT_EQ(empty.size(), 8);
  EXPECT_EQ(empty[5], "     Números Primos encontrados: ");
}

TEST_F(PrimeList, RefusesAWrongInterval) {
  const struct {
    const char* Start;
    const char* End;
    ErrorCode Code;
  } kCases[] = {
      {"10", "10", ErrorCode::InvalidInterval},   {"20", "10", ErrorCode::InvalidInterval},
      {"1", "1000000000", ErrorCode::OutOfRange}, {"0", "", ErrorCode::NegativeOrZero},
      {"1", "2.5", ErrorCode::DecimalNumber},     {"x", "", ErrorCode::InvalidNumberFormat},
  };
  for (const auto& row : kCases) {
    calculator.AnswerBoxWith(row.Start);
    // An empty end marks a start that is refused at once. The second box never opens then, and an
    // answer queued for it would be left over for the next case.
    if (*row.End) calculator.AnswerBoxWith(row.End);
    calculator.Keys({Key::PrimeList});
    EXPECT_EQ(calculator.Result(), calculator.ErrorText(row.Code)) << row.Start << " to " << row.End;
    EXPECT_FALSE(calculator.Shell.Tools.IsShown(Tool::ReportViewer));
  }
}

TEST_F(PrimeList, WarnsBeforeALongListing) {
  // Eight lines mean a report without primes, and it took just the two boxes for the bounds. From
  // 1 to 30001 a third box asks first, and declining it leaves no report.
  EXPECT_EQ(List("29990", "30000").size(), 8);
  EXPECT_EQ(calculator.Boxes.size(), 2U);
  calculator.AnswerBoxWith("1");
  calculator.AnswerBoxWith("30001");
  calculator.AnswerBox(1);
  calculator.Keys({Key::PrimeList});
  EXPECT_EQ(calculator.LastBoxText(), "Esta operación puede prolongarse bastante tiempo.\n\n¿ Desea Continuar ?");
  EXPECT_FALSE(calculator.Shell.Tools.IsShown(Tool::ReportViewer));

  // With this setting an end of 3751 is enough to bring the question. The boxes add up to 2 + 3 +
  // 3 = 8.
  calculator.Shell.Settings.OldCpuClass = true;
  calculator.AnswerBoxWith("1");
  calculator.AnswerBoxWith("3751");
  calculator.AnswerBox(1);
  calculator.Keys({Key::PrimeList});
  EXPECT_EQ(calculator.Boxes.size(), 8U);
}

TEST_F(PrimeList, StopsPastItsLimit) {
  // 999999999 is accepted as an end, whereas 1000000000 is refused as out of range. The report
  // keeps the primes found up to the limit and closes with a notice.
  const QStringList lines = List("999900000", "999999999", true);
  ASSERT_GT(lines.size(), 10);
  EXPECT_EQ(lines[5], "     Números Primos encontrados: 3701");
  EXPECT_EQ(lines[7], "  999900017    999900047    999900059  ");
  // The 3701st prime of the interval crosses the limit.
  EXPECT_THAT(lines[lines.size() - 2].toStdString(), testing::EndsWith("  999976177  "));
  EXPECT_EQ(lines.last(), "Se ha superado el Límite de Almacenamiento.");
}

TEST_F(PrimeList, ItsKeyWaitsForTheListingThatRuns) {
  // The key is pressed again while the first box is open. Had that started a second listing, more
  // than two boxes would have been counted.
  calculator.HandleBox([this](WindowDriver& box) {
    calculator.Parts().Keys.Press(Key::PrimeList);
    box.Fill("inputtxt", "1");
    box.Click("But1(0)");
  });
  calculator.AnswerBoxWith("10");
  calculator.Keys({Key::PrimeList});
  EXPECT_EQ(calculator.Boxes.size(), 2U);
  EXPECT_TRUE(calculator.Shell.Tools.IsShown(Tool::ReportViewer));
}

// An Escape pressed while nothing is being listed must not linger and cut the next listing short.
// It is tried on a fresh desk and again after a cancelled start; nine lines are the full report
// from 1 to 10.
TEST_F(PrimeList, AnEscapeBeforehandDoesNotStopIt) {
  calculator.Window().Press(Qt::Key_Escape);
  EXPECT_EQ(List("1", "10").size(), 9);
  calculator.AnswerBox(1);
  calculator.Keys({Key::PrimeList});
  calculator.Window().Press(Qt::Key_Escape);
  EXPECT_EQ(List("1", "10").size(), 9);
}

}  // namespace
}  // namespace velquo::scientific
