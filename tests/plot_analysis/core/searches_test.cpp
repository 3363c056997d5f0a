/*
 * Checks FindZeros and FindExtrema, which take a bare list of values and answer with row numbers
 * counted from 0. No X is passed, so the tests choose tables whose rows are easy to turn back into
 * X. Short lists settle the rules for ties, ends and plateaus, and tabulated functions then show
 * those rules at work on rounded values.
 */
#include "plot_analysis/core/searches.h"

#include <cmath>

#include <gmock/gmock.h>

namespace velquo::plot_analysis {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

std::vector<double> Tabulate(double (*f)(double), double start, double end, int points) {
  std::vector<double> values;
  for (int i = 0; i < points; ++i) values.push_back(f(start + (end - start) * i / (points - 1)));
  return values;
}

TEST(ZeroSearch, ListsZerosAndTheNearerRowOfEachChangeOfSign) {
  const struct {
    const char* Case;
    std::vector<double> Values;
    // A row is listed once for each change of sign it is nearest to, so duplicates stay: in {3,
    // -1, 2} row 1 is the nearer one both times.
    std::vector<int> Zeros;
  } kCases[] = {
      {"x^2 - 4 at the integers -5 to 5", {21, 12, 5, 0, -3, -4, -3, 0, 5, 12, 21}, {3, 7}},
      {"two changes nearer to the same row", {3, -1, 2}, {1, 1}},
      {"no zero", {1, 2, 3}, {}},
      {"a zero in the last row after another", {1, 0, 0}, {1, 2}},
      {"equal sizes take the first", {1, -1}, {0}},
      {"a pair ending in 0 is no change", {-2, 0, 3}, {1}},
  };
  for (const auto& [name, values, zeros] : kCases) EXPECT_THAT(FindZeros(values), ElementsAreArray(zeros)) << name;
}

TEST(ZeroSearch, FindsTheRootsOfTheSine) {
  // The step is 14 / 140 = 0.1, so the row is (X + 7) / 0.1 rounded: π gives 101.4 and row 101, -π
  // gives 38.6 and row 39.
  const std::vector<double> values = Tabulate([](double x) { return std::sin(x); }, -7, 7, 141);
  // Rows at X = -2π, -π, 0, π, 2π, the nearest of a step of 0.1.
  EXPECT_THAT(FindZeros(values), ElementsAre(7, 39, 70, 101, 133));
}

TEST(ExtremumSearch, NeedsEveryNeighbourWithinTheDepthLowerOrHigher) {
  const struct {
    const char* Case;
    std::vector<double> Values;
    // How many rows on each side are compared. At depth 2, row 1 of {0, 1, 0, 1, 0} meets its
    // equal in row 3 and is no longer a peak.
    int Depth;
    std::vector<int> Maxima;
    // The first and last rows are not listed even where they hold the extreme value: {1, 3, 2} has
    // no minimum.
    std::vector<int> Minima;
  } kCases[] = {
      {"one peak", {1, 3, 2}, 1, {1}, {}},
      {"two peaks and a dip", {0, 1, 0, 1, 0}, 1, {1, 3}, {2}},
      {"the same deeper", {0, 1, 0, 1, 0}, 2, {}, {}},
      {"near the ends neighbours beyond count both ways", {5, 9, 1, 2, 3}, 4, {1}, {2}},
      {"a peak between two equal rows is the first", {1, 2, 2, 1}, 1, {1}, {}},
      {"a dip between two equal rows", {4, 1, 1, 3, 5}, 2, {}, {1}},
      {"a longer plateau gives nothing", {1, 2, 2, 2, 1}, 1, {}, {}},
  };
  for (const auto& [name, values, depth, maxima, minima] : kCases) {
    const Extrema found = FindExtrema(values, depth);
    EXPECT_THAT(found.Maxima, ElementsAreArray(maxima)) << name;
    EXPECT_THAT(found.Minima, ElementsAreArray(minima)) << name;
  }
}

TEST(ExtremumSearch, FindsTheMinimumThatFallsBetweenTwoRows) {
  // x^2 + 1 on -5..5 with 200 points: the two middle rows hold the same value.
  const std::vector<double> values = Tabulate([](double x) { return x * x + 1; }, -5, 5, 200);
  // The middle rows stand at X = -5/199 and 5/199, and rounding may leave their values different
  // in the last bits. Cutting to 12 decimals makes them equal, so that the rule for two equal rows
  // picks the first, 99.
  std::vector<double> shown;
  for (const double value : values) shown.push_back(std::round(value * 1e12) / 1e12);
  const Extrema found = FindExtrema(shown, 1);
  EXPECT_THAT(found.Minima, ElementsAre(99));
  EXPECT_THAT(found.Maxima, IsEmpty());
}

}  // namespace
}  // namespace velquo::plot_analysis
