/*
 * Runs ComputeGraphicIntegral and ComputeTheoreticalIntegral over tables built in memory and
 * compares their sums with known answers. The early tests use straight lines and parabolas, whose
 * areas can be worked out by hand. The later ones add the same trapezoids in exact arithmetic and
 * compare the text a user would read, which keeps rounding in the last bits from mattering. Both
 * functions return an empty optional when the interval holds fewer than two rows, so a result is
 * only read where the table is known to suffice.
 */
#include "plot_analysis/core/integrals.h"

#include <cmath>
#include <numeric>
#include <random>
#include <string>

#include <gmock/gmock.h>

#include "support/oracle/exact.h"

namespace velquo::plot_analysis {
namespace {

// The two lists run in parallel: X[i] and Y[i] make up row i, so they must have the same length.
struct Table {
  std::vector<double> X;
  std::vector<double> Y;
};

// As the evaluator tabulates: `points` rows from start to end.
Table Tabulate(double (*f)(double), double start, double end, int points) {
  // Needs at least two points, because the step divides by points - 1. An end below the start is
  // fine and gives a descending table.
  Table table;
  for (int i = 0; i < points; ++i) {
    // The multiplication by i comes before the division, so the arithmetic stays in double; i /
    // (points - 1) by itself would be an integer division, 0 for all rows but the last.
    table.X.push_back(start + (end - start) * i / (points - 1));
    table.Y.push_back(f(table.X.back()));
  }
  return table;
}

// As a table made by increment, whose last gap may be shorter.
Table ByIncrement(double (*f)(double), double start, double end, double step) {
  Table table;
  // The margin of 1e-12 keeps a product that rounds to just under the end from adding a row beside
  // the end itself. From 0 to 1 by 0.3 the loop gives 0, 0.3, 0.6 and 0.9, and the end is then
  // added after a gap of 0.1.
  for (int i = 0; start + i * step < end - 1e-12; ++i) table.X.push_back(start + i * step);
  table.X.push_back(end);
  for (const double x : table.X) table.Y.push_back(f(x));
  return table;
}

double Square(double x) { return x * x; }
double Identity(double x) { return x; }

TEST(GraphicIntegral, SumsPositiveAndNegativeBars) {
  const Table rising = Tabulate(Identity, 0, 2, 5);
  // Five rows make four bars of width 0.5 with mean heights 0.25, 0.75, 1.25 and 1.75, which add
  // up to 4 * 0.5 = 2.
  const std::optional<GraphicIntegral> plain = ComputeGraphicIntegral(rising.X, rising.Y, {0, 2}, false);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->Bars.size(), 4U);
  EXPECT_DOUBLE_EQ(plain->PositiveArea, 2);
  EXPECT_DOUBLE_EQ(plain->NegativeArea, 0);
  EXPECT_EQ(plain->Inside.Count, 5);

  // The mean heights are -0.75, -0.25, 0.25 and 0.75, so each side of 0 has an area of 0.5, and
  // the negative one keeps its sign.
  const Table across = Tabulate(Identity, -1, 1, 5);
  const std::optional<GraphicIntegral> both = ComputeGraphicIntegral(across.X, across.Y, {-1, 1}, false);
  EXPECT_DOUBLE_EQ(both->PositiveArea, 0.5);
  EXPECT_DOUBLE_EQ(both->NegativeArea, -0.5);
  EXPECT_FALSE(both->Bars[0].IsPositive || both->Bars[1].IsPositive);
  EXPECT_TRUE(both->Bars[2].IsPositive);

  // With the last argument true the heights are measured from the chord between the first and last
  // points. The line is its own chord, so every bar is 0 high, and a bar of 0 counts as positive.
  const std::optional<GraphicIntegral> corrected = ComputeGraphicIntegral(across.X, across.Y, {-1, 1}, true);
  EXPECT_DOUBLE_EQ(corrected->Integral, 0);
  EXPECT_TRUE(corrected->Bars[0].IsPositive);
}

TEST(GraphicIntegral, WeighsEachGapByItsWidthAndNeedsTwoPoints) {
  const Table table = ByIncrement(Identity, 0, 1, 0.3);
  // The gaps add 0.045 + 0.135 + 0.225 + 0.095 = 0.5. The last is only 0.1 wide, so a single width
  // for all bars would miss the sum.
  EXPECT_NEAR(ComputeGraphicIntegral(table.X, table.Y, {0, 1}, false)->Integral, 0.5, 1e-12);
  // The area between x^2 and its chord from 0 to 2 is 4/3, less the trapezoids' excess.
  const Table square = Tabulate(Square, 0, 2, 201);
  // The figure is positive although the parabola lies below its chord: x^2 - 2x from 0 to 2 gives
  // 8/3 - 4 = -4/3. With steps of 0.01 the trapezoids are off by about 3.3E-5, well inside the
  // tolerance.
  EXPECT_NEAR(ComputeGraphicIntegral(square.X, square.Y, {0, 2}, true)->Integral, 4.0 / 3, 1e-3);
  // No row lies from 0.1 to 0.2, and only 0.3 lies from 0.2 to 0.4. One row encloses no gap, so
  // both calls give nothing.
  EXPECT_FALSE(ComputeGraphicIntegral(table.X, table.Y, {0.1, 0.2}, false));
  EXPECT_FALSE(ComputeGraphicIntegral(table.X, table.Y, {0.2, 0.4}, false));
}

TEST(TheoreticalIntegral, GivesExactResultsForParabolas) {
  const struct {
    const char* Case;
    Table Data;
    // Given in ascending order even for the descending table, and both ends belong to it: 0..4 at
    // the integers counts five rows.
    evaluator::Range Interval;
    int Count;
    // For 0, 1, 4, 9, 16 the trapezoids are 0.5 + 2.5 + 6.5 + 12.5 = 22, above the true 64/3
    // because the chords of a parabola lie over it.
    double Trapezoids;
    // Exact for a parabola while the gaps are equal, even when an even count of points leaves an
    // odd number of gaps. A shorter last gap is added as a trapezoid: by 0.3 the first three gaps
    // give 0.9^3 / 3 = 0.243, and the last 0.1 * (0.81 + 1) / 2.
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
    // Stops the test here, as the lines below read through the optional.
    ASSERT_TRUE(integral) << name;
    EXPECT_EQ(integral->Inside.Count, count) << name;
    EXPECT_NEAR(integral->Trapezoids, trapezoids, 1e-3) << name;
    // The height at the middle of a gap is taken as the mean of its two rows, since the table has
    // no value between them, so this rule must agree with the trapezoids.
    EXPECT_DOUBLE_EQ(integral->Midpoint, integral->Trapezoids) << name;
    EXPECT_NEAR(integral->Simpson, simpson, 1e-9) << name;
  }
}

TEST(TheoreticalIntegral, NeedsTwoPointsInside) {
  const Table table = Tabulate(Square, 0, 4, 5);
  // Only X = 1 lies inside, one row too few.
  EXPECT_FALSE(ComputeTheoreticalIntegral(table.X, table.Y, {0.5, 1.5}));
  EXPECT_FALSE(ComputeTheoreticalIntegral({}, {}, {0, 1}));
  // First is a row number counted from 0, and here X = 1 happens to stand in row 1.
  EXPECT_EQ(ComputeTheoreticalIntegral(table.X, table.Y, {1, 3})->Inside.First, 1);
}

// As the plot shows a figure, with four decimals.
std::string Shown(double value) { return evaluator::FormatPlotNumber(value, 4, {}).toStdString(); }

// The sums of the trapezoids, worked out exactly: all of them, those above 0 and those below.
struct ExactAreas {
  // Trapezoids adds to these without setting them first, so it relies on a new Exact being 0.
  oracle::Exact All, Positive, Negative;
};

ExactAreas Trapezoids(const Table& table) {
  ExactAreas areas;
  for (std::size_t i = 0; i + 1 < table.X.size(); ++i) {
    // Each factor begins with an Exact, which carries the whole expression into exact arithmetic
    // before anything can overflow. The absolute width gives a descending table the same signs as
    // an ascending one.
    const oracle::Exact area =
        abs(oracle::Exact(table.X[i + 1]) - table.X[i]) * (oracle::Exact(table.Y[i]) + table.Y[i + 1]) / 2;
    // A trapezoid that crosses 0 goes whole to the side of its net area, and is not split at the
    // crossing. One of exactly 0 goes to the negative side, where it changes nothing.
    areas.All += area;
    (area > 0 ? areas.Positive : areas.Negative) += area;
  }
  return areas;
}

// Near the largest double: no sum overflows on its way, and a figure that is truly beyond the range says so.
TEST(Integrals, ReachTheEdgesOfTheRangeWithoutOverflowing) {
  const std::string beyond = "Número Fuera de Rango.";
  // Each half of a turn of 1E308·cos(x) has an area beyond the range; together they have digits.
  const Table wave = Tabulate([](double x) { return 1E308 * std::cos(x); }, 0, 6.28, 101);
  const ExactAreas exact = Trapezoids(wave);
  const std::optional<TheoreticalIntegral> theoretical = ComputeTheoreticalIntegral(wave.X, wave.Y, {0, 6.28});
  // Without this check the comparisons below could pass merely because both sides read as out of
  // range.
  ASSERT_NE(Shown(static_cast<double>(exact.All)), beyond);
  EXPECT_EQ(Shown(theoretical->Trapezoids), Shown(static_cast<double>(exact.All)));
  EXPECT_EQ(Shown(theoretical->Midpoint), Shown(static_cast<double>(exact.All)));
  EXPECT_NE(Shown(theoretical->Simpson), beyond);
  const std::optional<GraphicIntegral> graphic = ComputeGraphicIntegral(wave.X, wave.Y, {0, 6.28}, false);
  EXPECT_EQ(Shown(graphic->Integral), Shown(static_cast<double>(exact.All)));
  EXPECT_EQ(Shown(graphic->PositiveArea), beyond);
  EXPECT_EQ(Shown(graphic->NegativeArea), beyond);
  // The two heights are about 1E308 and 0.998E308. Their plain sum passes the largest double,
  // about 1.8E308, so the mean has to be formed without it.
  EXPECT_EQ(graphic->Bars[0].Top, std::midpoint(wave.Y[0], wave.Y[1]));

  // Wide X with small Y has digits; wide X with large Y has none.
  const Table wide = {{-1.5E308, 0, 1.5E308}, {1E-300, 1E-300, 1E-300}};
  // The distance between the ends, 3E308, is itself beyond a double, so only the gaps can be used:
  // each adds 1.5E308 * 1E-300 = 1.5E8.
  EXPECT_EQ(Shown(ComputeTheoreticalIntegral(wide.X, wide.Y, {-1.5E308, 1.5E308})->Trapezoids), "3.0000e+08");
  const Table high = {{-1.5E308, 0, 1.5E308}, {1, 2, 1}};
  EXPECT_EQ(Shown(ComputeTheoreticalIntegral(high.X, high.Y, {-1.5E308, 1.5E308})->Simpson), beyond);
  EXPECT_EQ(Shown(ComputeGraphicIntegral(high.X, high.Y, {-1.5E308, 1.5E308}, false)->Integral), beyond);
}

// Tables of every scale, from the smallest numbers to the largest: the figures shown are those of the exact sums.
TEST(Integrals, AgreeWithTheExactSumsAtEveryScale) {
  // The fixed seed repeats the same tables from run to run, so a failure can be reproduced.
  std::mt19937_64 random(20261229);
  std::uniform_real_distribution<double> uniform(0, 1);
  for (int i = 0; i < 500; ++i) {
    const int points = 2 + static_cast<int>(uniform(random) * 60);
    // Both scales run from 1E-300 to 1E308, so their product can fall far below the smallest
    // double or far above the largest.
    const double xScale = std::pow(10.0, -300 + 608 * uniform(random));
    const double yScale = std::pow(10.0, -300 + 608 * uniform(random));
    Table table;
    double x = (uniform(random) - 0.5) * xScale;
    for (int point = 0; point < points; ++point) {
      table.X.push_back(x);
      // Y lies between -0.3 and 0.7 of its scale, so that both signs occur.
      table.Y.push_back((uniform(random) - 0.3) * yScale);
      // X never decreases, which lets the first and last rows serve as the interval. All steps
      // together stay within one xScale, so X remains below 1.5E308 and the table itself cannot
      // overflow.
      x += uniform(random) * xScale / points;
    }
    const evaluator::Range all = {table.X.front(), table.X.back()};
    const ExactAreas exact = Trapezoids(table);
    const std::optional<TheoreticalIntegral> theoretical = ComputeTheoreticalIntegral(table.X, table.Y, all);
    const std::optional<GraphicIntegral> graphic = ComputeGraphicIntegral(table.X, table.Y, all, false);
    ASSERT_TRUE(theoretical && graphic);
    const std::string expected = Shown(static_cast<double>(exact.All));
    EXPECT_EQ(Shown(theoretical->Trapezoids), expected) << xScale << " by " << yScale;
    EXPECT_EQ(Shown(graphic->Integral), expected) << xScale << " by " << yScale;
    EXPECT_EQ(Shown(graphic->PositiveArea), Shown(static_cast<double>(exact.Positive))) << xScale << " by " << yScale;
    EXPECT_EQ(Shown(graphic->NegativeArea), Shown(static_cast<double>(exact.Negative))) << xScale << " by " << yScale;
  }
}

}  // namespace
}  // namespace velquo::plot_analysis
