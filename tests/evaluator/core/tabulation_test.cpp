#include <gmock/gmock.h>

#include "evaluator/core/formula_engine.h"

namespace velquo::evaluator {
namespace {

constexpr NumberFormat kPoint;

struct Tabulation : testing::Test {
  PassOutcome Tabulate(const QString& f, IntervalTexts texts, const QString& constants = {}) {
    Table.Clear();
    const PassOutcome outcome = Engine.TabulateF({constants, f}, Sampling(texts, kPoint), Table);
    Table.FillDerivativeColumns();
    return outcome;
  }
  QString Cells(Column column) const {
    QStringList cells;
    for (int row = 0; row < Table.RowCount(); ++row) cells << Table.Text(row, column, kPoint);
    return cells.join('|');
  }

  ValuesTable Table;
  FormulaEngine Engine{{.Numbers = kPoint}, [](ErrorCode) { return true; }};
};

TEST_F(Tabulation, EndsAtTheEndAsItWasTyped) {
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

TEST_F(Tabulation, GivesExactlyThePointsAskedForAndTheSameAgainByTheirIncrement) {
  for (int points = 3; points <= 1000; points += 7) {
    IntervalTexts texts = {"0", "5"};
    SetPointCount(texts, points, kPoint);
    for (const bool byPoints : {true, false}) {
      texts.ByPoints = byPoints;
      ASSERT_FALSE(Tabulate("sqr(5-x)", texts).Failure) << points;
      ASSERT_EQ(Table.RowCount(), points);
    }
  }
  Tabulate("x", {"0", "5", "many"});
  EXPECT_EQ(Table.RowCount(), 200);
}

TEST_F(Tabulation, OverflowsAfterTheLargestTable) {
  for (const IntervalTexts& texts : {IntervalTexts{"0", "1", "1e9"}, {"1", "2", "", "1e-300", false}}) {
    EXPECT_EQ(Tabulate("x", texts).Failure.value().Fault, ScriptFault::Overflow);
    EXPECT_EQ(Table.RowCount(), 32767);
  }
}

TEST_F(Tabulation, RunsTheConstantsBeforeItSetsX) {
  Tabulate("A*x", {"1", "3", "3"}, "x=9: A=2 'nota");
  EXPECT_EQ(Cells(Column::F), "2|4|6");
  EXPECT_EQ(Tabulate("x", {"1", "3", "3"}, "Do: Loop").Failure.value().Fault, ScriptFault::Syntax);
}

TEST_F(Tabulation, KeepsTheFormOfValuesThatAreNoDoubles) {
  Tabulate("Division(x,3)", {"1", "2", "2"});
  EXPECT_EQ(Cells(Column::F), "0.3333333|0.6666667");
  Tabulate("x>1", {"1", "2", "2"});
  EXPECT_EQ(Cells(Column::F), "Falso|Verdadero");
  EXPECT_FALSE(Table.Number(1, Column::F));
}

TEST_F(Tabulation, DerivativesAreForwardDifferences) {
  Tabulate("x^2", {"0", "3", "4"});
  EXPECT_EQ(Cells(Column::FirstDerivative), "1|3|5|");
  EXPECT_EQ(Cells(Column::SecondDerivative), "2|2||");
  EXPECT_EQ(Cells(Column::ThirdDerivative), "0|||");

  Table.SetNumber(1, Column::X, std::nullopt);
  Table.SetNumber(3, Column::X, 2);
  Table.FillDerivativeColumns();
  EXPECT_EQ(Cells(Column::FirstDerivative), "0|0|0|");
}

TEST_F(Tabulation, DerivativesKeepTheirPrecision) {
  Tabulate("x^3", {"0", "5", "1000"});
  for (int row = 0; row < 997; ++row) ASSERT_NEAR(Table.Number(row, Column::ThirdDerivative).value(), 6, 1e-3);
  Tabulate("1000000+x", {"0", "5", "1000"});
  for (int row = 0; row < 999; ++row) ASSERT_EQ(Table.ShownNumber(row, Column::FirstDerivative), 1);
  Tabulate("x^2", {"0", "5", "750"});
  for (int row = 0; row < 748; ++row) ASSERT_NEAR(Table.Number(row, Column::SecondDerivative).value(), 2, 1e-6);
  for (int row = 0; row < 747; ++row) ASSERT_NEAR(Table.Number(row, Column::ThirdDerivative).value(), 0, 1e-3);
  Tabulate("1e50*x", {"0", "1", "2"});
  EXPECT_EQ(Cells(Column::FirstDerivative), "1E+50|");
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
      {{"-1e308", "1e308", "9", "7"}, {"-1e308", "1e308", "9", "7"}},
  };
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
  };
  for (auto [texts, left, fault] : kCases) {
    EXPECT_EQ(AcceptIncrement(texts, kPoint), fault) << left;
    EXPECT_EQ(texts.Points + ' ' + texts.Increment, left);
  }
}

}  // namespace
}  // namespace velquo::evaluator
