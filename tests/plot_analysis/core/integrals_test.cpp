#include "plot_analysis/core/integrals.h"

#include <gmock/gmock.h>

namespace velquo::plot_analysis {
namespace {

struct Table {
  std::vector<double> X;
  std::vector<double> Y;
};

// As the evaluator tabulates: `points` rows from start to end.
Table Tabulate(double (*f)(double), double start, double end, int points) {
  Table table;
  for (int i = 0; i < points; ++i) {
    table.X.push_back(start + (end - start) * i / (points - 1));
    table.Y.push_back(f(table.X.back()));
  }
  return table;
}

// As a table made by increment, whose last gap may be shorter.
Table ByIncrement(double (*f)(double), double start, double end, double step) {
  Table table;
  for (int i = 0; start + i * step < end - 1e-12; ++i) table.X.push_back(start + i * step);
  table.X.push_back(end);
  for (const double x : table.X) table.Y.push_back(f(x));
  return table;
}

double Square(double x) { return x * x; }
double Identity(double x) { return x; }

TEST(GraphicIntegral, SumsPositiveAndNegativeBars) {
  const Table rising = Tabulate(Identity, 0, 2, 5);
  const std::optional<GraphicIntegral> plain = ComputeGraphicIntegral(rising.X, rising.Y, {0, 2}, false);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->Bars.size(), 4U);
  EXPECT_DOUBLE_EQ(plain->PositiveArea, 2);
  EXPECT_DOUBLE_EQ(plain->NegativeArea, 0);
  EXPECT_EQ(plain->Inside.Count, 5);

  const Table across = Tabulate(Identity, -1, 1, 5);
  const std::optional<GraphicIntegral> both = ComputeGraphicIntegral(across.X, across.Y, {-1, 1}, false);
  EXPECT_DOUBLE_EQ(both->PositiveArea, 0.5);
  EXPECT_DOUBLE_EQ(both->NegativeArea, -0.5);
  EXPECT_FALSE(both->Bars[0].IsPositive || both->Bars[1].IsPositive);
  EXPECT_TRUE(both->Bars[2].IsPositive);

  const std::optional<GraphicIntegral> corrected = ComputeGraphicIntegral(across.X, across.Y, {-1, 1}, true);
  EXPECT_DOUBLE_EQ(corrected->Integral(), 0);
  EXPECT_TRUE(corrected->Bars[0].IsPositive);
}

TEST(GraphicIntegral, WeighsEachGapByItsWidthAndNeedsTwoPoints) {
  const Table table = ByIncrement(Identity, 0, 1, 0.3);
  EXPECT_NEAR(ComputeGraphicIntegral(table.X, table.Y, {0, 1}, false)->Integral(), 0.5, 1e-12);
  // The area between x^2 and its chord from 0 to 2 is 4/3, less the trapezoids' excess.
  const Table square = Tabulate(Square, 0, 2, 201);
  EXPECT_NEAR(ComputeGraphicIntegral(square.X, square.Y, {0, 2}, true)->Integral(), 4.0 / 3, 1e-3);
  EXPECT_FALSE(ComputeGraphicIntegral(table.X, table.Y, {0.1, 0.2}, false));
  EXPECT_FALSE(ComputeGraphicIntegral(table.X, table.Y, {0.2, 0.4}, false));
}

TEST(TheoreticalIntegral, GivesExactResultsForParabolas) {
  const struct {
    const char* Case;
    Table Data;
    evaluator::Range Interval;
    int Count;
    double Trapezoids;
    double Simpson;
  } kCases[] = {
      {"x^2 at 0..4", Tabulate(Square, 0, 4, 5), {0, 4}, 5, 22, 64.0 / 3},
      {"x^2 at 0..3, an even count", Tabulate(Square, 0, 4, 5), {0, 3}, 4, 9.5, 9},
      {"two points", Tabulate(Square, 0, 4, 5), {1, 2}, 2, 2.5, 2.5},
      {"x^2 on 0..5 with 200 points", Tabulate(Square, 0, 5, 200), {0, 5}, 200, 41.667, 125.0 / 3},
      {"x^2 on 0..5 with 750 points", Tabulate(Square, 0, 5, 750), {0, 5}, 750, 41.6667, 125.0 / 3},
      {"x by 0.3 on 0..1", ByIncrement(Identity, 0, 1, 0.3), {0, 1}, 5, 0.5, 0.5},
      {"x^2 by 0.3 on 0..1", ByIncrement(Square, 0, 1, 0.3), {0, 1}, 5, 0.347, 0.243 + 0.1 * 1.81 / 2},
      {"a descending table", Tabulate(Square, 4, 0, 5), {0, 4}, 5, 22, 64.0 / 3},
  };
  for (const auto& [name, data, interval, count, trapezoids, simpson] : kCases) {
    const std::optional<TheoreticalIntegral> integral = ComputeTheoreticalIntegral(data.X, data.Y, interval);
    ASSERT_TRUE(integral) << name;
    EXPECT_EQ(integral->Inside.Count, count) << name;
    EXPECT_NEAR(integral->Trapezoids, trapezoids, 1e-3) << name;
    EXPECT_DOUBLE_EQ(integral->Midpoint, integral->Trapezoids) << name;
    EXPECT_NEAR(integral->Simpson, simpson, 1e-9) << name;
  }
}

TEST(TheoreticalIntegral, NeedsTwoPointsInside) {
  const Table table = Tabulate(Square, 0, 4, 5);
  EXPECT_FALSE(ComputeTheoreticalIntegral(table.X, table.Y, {0.5, 1.5}));
  EXPECT_FALSE(ComputeTheoreticalIntegral({}, {}, {0, 1}));
  EXPECT_EQ(ComputeTheoreticalIntegral(table.X, table.Y, {1, 3})->Inside.First, 1);
}

}  // namespace
}  // namespace velquo::plot_analysis
