/*
 * Follows an interval from its typed texts to the finished table. Sampling turns the texts into X
 * values, the engine evaluates the formula at each one, and the table then derives its difference
 * columns from the filled cells. Most tests compare cells as text, since rounding for display is
 * part of what is promised. Two randomised tests check the points and the higher differences
 * against exact rational arithmetic, and the last two cover how a point count and an increment are
 * mended and derived from each other.
 */
#include <boost/multiprecision/gmp.hpp>
#include <boost/multiprecision/mpfr.hpp>
#include <random>

#include <gmock/gmock.h>

#include "evaluator/core/formula_engine.h"
#include "support/oracle/shown_text.h"

namespace velquo::evaluator {
namespace {

constexpr NumberFormat kPoint;

struct Tabulation : testing::Test {
  // Clears the table first, so that no rows of an earlier pass remain, and fills the derivative
  // columns last, because they are worked out from the cells of the pass. They are filled even
  // when the pass has failed.
  PassOutcome Tabulate(const QString& f, IntervalTexts texts, const QString& constants = {}) {
    Table.Clear();
    const PassOutcome outcome = Engine.TabulateF({constants, f}, Sampling(texts, kPoint), Table);
    Table.FillDerivativeColumns();
    return outcome;
  }
  // Joins a column from top to bottom. A blank cell leaves nothing between its bars, so 1|3|5| has
  // four rows.
  QString Cells(Column column) const {
    QStringList cells;
    for (int row = 0; row < Table.RowCount(); ++row) cells << Table.Text(row, column, kPoint);
    return cells.join('|');
  }

  ValuesTable Table;
  FormulaEngine Engine{{.Numbers = kPoint}, [](ErrorCode) { return true; }};
};

TEST_F(Tabulation, EndsAtTheEndAsItWasTyped) {
  // The last row keeps the end as typed, 1.0 and not 1. A count of 3.5 gives the step 5 / 2.5 = 2
  // and a short last step to 5. A count of 1 is treated as 3. The direction comes from the ends,
  // so an increment of 0.3 also walks down from 1 to 0, and one larger than the interval leaves
  // just the two ends.
  const std::pair<IntervalTexts, const char*> kCases[] = {
      {{"0", "1.0", "5"}, "0|0.25|0.5|0.75|1.0"},
      {{"0", "5", "3.5"}, "0|2|4|5"},
      {{"0", "1", "2"}, "0|1"},
      {{"0", "1", "1"}, "0|0.5|1"},
      {{"0", "1", "", "0.3", false}, "0|0.3|0.6|0.9|1"},
      {{"0", "0.3", "", "0.1", false}, "0|0.1|0.2|0.3"},
      {{"1", "0", "", "0.3", false}, "1|0.7|0.4|0.1|0"},
      {{"0", "1", "", "1e9", false}, "0|1"},
  };
  for (const auto& [texts, x] : kCases) {
    Tabulate("x", texts);
    EXPECT_EQ(Cells(Column::X), x);
  }
}

TEST_F(Tabulation, ReachesAcrossTheWholeRangeOfDoubles) {
  // The widths here can pass the largest double although each step fits: from -1.7e308 to 1.7e308
  // in five points the step is 8.5e307. Points that should be zero must read exactly 0, also among
  // subnormal numbers.
  const std::pair<IntervalTexts, const char*> kCases[] = {
      {{"1e308", "1.7e308", "8"}, "1E+308|1.1E+308|1.2E+308|1.3E+308|1.4E+308|1.5E+308|1.6E+308|1.7e308"},
      {{"-1.7e308", "1.7e308", "5"}, "-1.7E+308|-8.5E+307|0|8.5E+307|1.7e308"},
      {{"-1.7e308", "1.7e308", "", "1.7e308", false}, "-1.7E+308|0|1.7e308"},
      {{"1.7976931348623157e308", "-1.7976931348623157e308", "3"}, "1.79769313486231E+308|0|-1.7976931348623157e308"},
      {{"-0.1", "0.2", "4"}, "-0.1|0|0.1|0.2"},
      {{"-3e-320", "6e-320", "4"}, "-3E-320|0|3E-320|6e-320"},
  };
  for (const auto& [texts, x] : kCases) {
    EXPECT_FALSE(Tabulate("x", texts).Failure);
    EXPECT_EQ(Cells(Column::X), x);
  }
  // The step of two points passes the largest double.
  IntervalTexts twoPoints = {"-1.7e308", "1.7e308", "2"};
  EXPECT_THROW(Sampling(twoPoints, kPoint), MathError);
}

// Every X of a table is the exact point of the typed ends, to the 15 digits that its cell shows.
TEST(Sampling, PlacesEveryPointToTheDigitsShown) {
  using Exact = boost::multiprecision::mpq_rational;
  using Wide = boost::multiprecision::mpfr_float_100;
  std::mt19937_64 random(1903);
  const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
  const auto integer = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  // From 1E-300 to 1.7E308, of either sign.
  const auto anyScale = [&] { return (integer(0, 1) ? -1 : 1) * std::pow(10.0, uniform(-300, 308.23)); };
  // Seventeen significant digits bring back the same double when read, so the sampling starts from
  // exactly the ends used in the exact formula.
  const auto text = [](double value) { return QString::number(value, 'g', 17); };
  const auto quoted = [&](double value) { return text(value).toStdString(); };
  // Within half a unit of the fifteenth digit, and four units of the double's last place more where it lies so near
  // half a unit that the double's own rounding may tip it.
  const auto showsAs = [](double x, const Exact& exact) {
    if (exact == 0) return x == 0;
    // The place of the fifteenth digit: for 250 the logarithm gives 2, so the exponent is -12 and
    // half a unit is 5e-13.
    const int exponent = static_cast<int>(floor(log10(abs(Wide(exact))))) - 14;
    const Exact power = boost::multiprecision::pow(boost::multiprecision::mpz_int(10), std::abs(exponent));
    const Exact digit = exponent >= 0 ? power : 1 / power;
    const double near = static_cast<double>(Wide(exact));
    // The exponent of the double's last place, -52 for 1, held at -1074, the smallest step that a
    // double has.
    const int lastPlace = near == 0 ? -1074 : std::max(std::ilogb(near) - 52, -1074);
    return abs(Exact(x) - exact) <= digit / 2 + 4 * Exact(std::ldexp(1.0, lastPlace));
  };

  int checked = 0;
  for (int trial = 0; trial < 5000; ++trial) {
    double start = anyScale();
    double end = anyScale();
    const int points = integer(3, 1000);
    switch (trial % 4) {
      case 1:  // A point of the table is exactly 0.
        // A small integer times a power of two keeps the ends exact, and the largest possible end,
        // 4 * 2^20 * 2^990 = 2^1012, stays finite.
        start = -std::ldexp(integer(1, 1 << 20), integer(-1000, 990));
        end = start * -integer(1, 4);
        break;
      case 2:  // A narrow interval.
        end = start * (1 + std::pow(10.0, uniform(-13, -1)));
        break;
      case 3:
        end = -start;
        break;
    }
    // Widening a start near the largest double can overflow, and such a trial has no interval to
    // test.
    if (!std::isfinite(end)) continue;
    const bool byPoints = trial % 3 != 0;
    // Each end is divided before subtracting, because the plain difference of two ends of opposite
    // sign may overflow.
    const double increment = (end / points - start / points) * uniform(0.5, 2);
    IntervalTexts texts{text(start), text(end), QString::number(points), text(increment), byPoints};
    const Sampling sampling(texts, NumberFormat());
    // Random strides sample long tables cheaply. The last row is left out, as it holds the end
    // itself and not a step.
    for (int index = 0; index < points * 2 && !sampling.IsLast(index); index += integer(1, 50)) {
      const Exact exact = byPoints ? Exact(start) + (Exact(end) - Exact(start)) * index / (points - 1)
                                   : Exact(start) + Exact(std::copysign(increment, end - start)) * index;
      // An increment is applied with the sign of the interval. The difference in doubles may
      // overflow to infinity, but only its sign is used.
      ASSERT_TRUE(showsAs(sampling.X(index), exact))
          << quoted(start) << ".." << quoted(end) << " by " << (byPoints ? texts.Points : texts.Increment).toStdString()
          << ", point " << index << ": " << quoted(sampling.X(index));
      ++checked;
    }
  }
  // Guards against a loop that skips so many trials that it proves little.
  EXPECT_GT(checked, 40000) << checked;
}

TEST_F(Tabulation, GivesExactlyThePointsAskedForAndTheSameAgainByTheirIncrement) {
  for (int points = 3; points <= 1000; points += 7) {
    IntervalTexts texts = {"0", "5"};
    // Also writes the matching increment into the texts, which the second round below uses instead
    // of the count.
    SetPointCount(texts, points, kPoint);
    for (const bool byPoints : {true, false}) {
      texts.ByPoints = byPoints;
      // The root fails for a negative argument, so a last point even slightly beyond 5 would show
      // up as a failure.
      ASSERT_FALSE(Tabulate("sqr(5-x)", texts).Failure) << points;
      ASSERT_EQ(Table.RowCount(), points);
    }
  }
  // A count that cannot be read falls back to 200 points.
  Tabulate("x", {"0", "5", "many"});
  EXPECT_EQ(Table.RowCount(), 200);
}

TEST_F(Tabulation, OverflowsAfterTheLargestTable) {
  // Both the huge count and the tiny increment would need far more rows than a table holds. The
  // rows made before the overflow are kept.
  for (const IntervalTexts& texts : {IntervalTexts{"0", "1", "1e9"}, {"1", "2", "", "1e-300", false}}) {
    EXPECT_EQ(Tabulate("x", texts).Failure.value().Fault, ScriptFault::Overflow);
    EXPECT_EQ(Table.RowCount(), 32767);
  }
}

TEST_F(Tabulation, RunsTheConstantsBeforeItSetsX) {
  // The constant x=9 has no effect because the sampling sets x afterwards, and the trailing remark
  // must not swallow the formula.
  Tabulate("A*x", {"1", "3", "3"}, "x=9: A=2 'nota");
  EXPECT_EQ(Cells(Column::F), "2|4|6");
  // A loop among the constants is refused as a syntax fault; if it ran, it would never end.
  EXPECT_EQ(Tabulate("x", {"1", "3", "3"}, "Do: Loop").Failure.value().Fault, ScriptFault::Syntax);
}

TEST_F(Tabulation, KeepsTheFormOfValuesThatAreNoDoubles) {
  // Division returns a single, shown with seven digits, and a comparison returns a truth value,
  // whose cell has text but no number.
  Tabulate("Division(x,3)", {"1", "2", "2"});
  EXPECT_EQ(Cells(Column::F), "0.3333333|0.6666667");
  Tabulate("x>1", {"1", "2", "2"});
  EXPECT_EQ(Cells(Column::F), "Falso|Verdadero");
  EXPECT_FALSE(Table.Number(1, Column::F));
}

TEST_F(Tabulation, DerivativesAreForwardDifferences) {
  Tabulate("x^2", {"0", "3", "4"});
  // With X from 0 to 3 the values are 0, 1, 4, 9, so the quotients are 1, 3, 5. Each order needs
  // one more row below it and leaves one more blank at the end.
  EXPECT_EQ(Cells(Column::FirstDerivative), "1|3|5|");
  EXPECT_EQ(Cells(Column::SecondDerivative), "2|2||");
  EXPECT_EQ(Cells(Column::ThirdDerivative), "0|||");

  // Row 1 now has no X and rows 2 and 3 share the X of 2. A quotient with a missing number or a
  // zero divisor is shown as 0, not left blank.
  Table.SetNumber(1, Column::X, std::nullopt);
  Table.SetNumber(3, Column::X, 2);
  Table.FillDerivativeColumns();
  EXPECT_EQ(Cells(Column::FirstDerivative), "0|0|0|");
}

TEST_F(Tabulation, HigherDifferencesAreFormedFromTheCellsAsTheyRead) {
  // Taken from the raw doubles, the quotients of 3*x-0.3 would differ in their last bits and give
  // a tiny second difference; as they read they are equal, so it is 0. In the row with 1.7e308
  // neighbouring values differ by 3.4e308, more than a double holds, yet the quotient 3.4e307 fits
  // and must be found.
  const std::tuple<const char*, IntervalTexts, Column, const char*> kCases[] = {
      {"3*x-0.3", {"0", "1", "11"}, Column::SecondDerivative, "0|0|0|0|0|0|0|0|0||"},
      {"3*x-0.3", {"0", "1", "11"}, Column::ThirdDerivative, "0|0|0|0|0|0|0|0|||"},
      {"x^2", {"0", "1", "11"}, Column::SecondDerivative, "2|2|2|2|2|2|2|2|2||"},
      {"x^2", {"0", "1", "11"}, Column::ThirdDerivative, "0|0|0|0|0|0|0|0|||"},
      {"x^2", {"-3e100", "3e100", "4"}, Column::ThirdDerivative, "0|||"},
      {"x^2/1e300", {"-5e-160", "5e-160", "5"}, Column::ThirdDerivative, "0|0|||"},
      {"1000000+x", {"0", "5", "6"}, Column::SecondDerivative, "0|0|0|0||"},
      {"1e50*x", {"0", "1", "3"}, Column::SecondDerivative, "0||"},
      {"1.7e308*(-1)^(x/10)", {"0", "30", "4"}, Column::SecondDerivative, "6.8E+306|-6.8E+306||"},
      {"x^3", {"0", "3", "4"}, Column::ThirdDerivative, "6|||"},
  };
  for (const auto& [f, texts, column, cells] : kCases) {
    Tabulate(f, texts);
    EXPECT_EQ(Cells(column), QString(cells)) << f;
  }
}

// Every difference against the exact quotient of the cells before it as they read, at every scale: F″ to the 7 digits
// that it shows, F‴ to 15 within a few roundings.
TEST_F(Tabulation, HigherDifferencesAgreeWithTheExactQuotientsOfTheShownCells) {
  using oracle::Exact;
  std::mt19937_64 random(20261229);
  const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
  const QString kFunctions[] = {"Sin(x)", "x^3", "Exp(x/8)", "1/(1+x*x)", "x^2"};
  int compared = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const double scale = std::pow(10.0, uniform(-100, 100));
    const QString constants = "k=" + kPoint.Text(scale);
    const QString f = "k*" + kFunctions[trial % std::size(kFunctions)];
    const double start = uniform(-5, 5);
    Tabulate(f, {kPoint.Text(start), kPoint.Text(start + uniform(0.5, 10)), QString::number(trial % 40 + 5)},
             constants);
    // Reads a cell back from its shown text, not from its stored number, and makes it exact.
    const auto read = [&](int row, Column column) { return Exact(*kPoint.Parse(Table.Text(row, column, kPoint))); };
    for (int order = 2; order <= kHighestDerivative; ++order) {
      for (int row = 0; row + order < Table.RowCount(); ++row) {
        const Column before = DerivativeColumn(order - 1);
        // Only the numerator uses shown values; the X values enter at full precision.
        const Exact exact = (read(row + 1, before) - read(row, before)) /
                            (Exact(*Table.Number(row + 1, Column::X)) - Exact(*Table.Number(row, Column::X)));
        const QString shown = Table.Text(row, DerivativeColumn(order), kPoint);
        SCOPED_TRACE(testing::Message() << f.toStdString() << " k=" << scale << " row " << row << " order " << order);
        if (exact == 0) {
          ASSERT_EQ(shown, "0");
        } else if (order == 2) {
          const double near = static_cast<double>(exact);
          // Allows a few roundings on either side of the exact quotient before it is cut to seven
          // digits, so a value next to a rounding boundary may fall either way.
          const double least = *kPoint.Parse(kPoint.SingleText(std::nextafter(near, 0) * (1 - 4 * oracle::kRoundoff)));
          const double most = *kPoint.Parse(kPoint.SingleText(near * (1 + 4 * oracle::kRoundoff)));
          const double value = *kPoint.Parse(shown);
          // For a negative quotient the two bounds change places, hence min and max.
          ASSERT_TRUE(std::min(least, most) <= value && value <= std::max(least, most)) << shown.toStdString();
        } else {
          ASSERT_TRUE(oracle::ShownWithin(shown, exact, 4, kPoint));
        }
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 10000);
}

TEST(IntervalBoxes, APointCountIsMendedAndGivesTheIncrement) {
  using enum ErrorCode;
  const struct {
    IntervalTexts Typed;
    IntervalTexts Left;
    std::vector<ErrorCode> Faults;
  } kCases[] = {
      {{"0", "999", "1000"}, {"0", "999", "1000", "1"}},
      {{"0", "199", "1001"}, {"0", "199", "200", "1"}, {TooManyPoints}},
      {{"0", "199", "abc"}, {"0", "199", "200", "1"}},
      {{"5", "0", "2"}, {"5", "0", "3", "-2.5"}},
      {{"Error", "5", "9", "7"}, {"Error", "5", "9", "7"}, {IntervalEndMissing}},
      {{"-1e308", "1e308", "9", "7"}, {"-1e308", "1e308", "9", "2.5E+307"}},
  };
  // The case is copied, because the call rewrites the texts in place.
  for (auto [texts, left, faults] : kCases) {
    EXPECT_EQ(AcceptPointCount(texts, Locale()), faults);
    EXPECT_EQ(texts, left) << left.End.toStdString();
  }
}

TEST(IntervalBoxes, AnIncrementIsCheckedAndGivesThePointCount) {
  using enum ErrorCode;
  const struct {
    IntervalTexts Typed;
    const char* PointsAndIncrement;
    std::optional<ErrorCode> Fault;
  } kCases[] = {
      {{"0", "5", "9", "-1"}, "6 1"},
      {{"0", "5", "9", "2"}, "3.5 2"},
      {{"0.1", "0.3", "9", "0.2"}, "2 0.2"},
      {{"0", "5", "9", "6"}, "9 0", IncrementTooLarge},
      {{"0", "5", "9", "e"}, "9 0", InvalidEntry},
      {{"0", "5", "9", "0"}, "9 0", ZeroIncrement},
      {{"2", "2.0", "9", "1"}, "9 1", IntervalEndsEqual},
      {{"", "5", "9", "1"}, "9 1", IntervalEndMissing},
      {{"-1.7e308", "1.7e308", "9", "-1e307"}, "35 1E+307"},
      {{"-1.7e308", "1.7e308", "9", "1.7e308"}, "3 1.7e308"},
  };
  for (auto [texts, left, fault] : kCases) {
    EXPECT_EQ(AcceptIncrement(texts, kPoint), fault) << left;
    EXPECT_EQ(texts.Points + ' ' + texts.Increment, left);
  }
}

}  // namespace
}  // namespace velquo::evaluator
