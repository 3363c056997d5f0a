/*
 * Checks the calculations behind plot analysis on small tables whose results can be worked out by
 * hand: Lagrange polynomials, two smoothing methods, the search for a point by its X, and the
 * places at which a curve is drawn. Results that may be absent are optional. Fit and SmoothByA can
 * also be given a function that they ask whether to go on, and an answer of false leaves them
 * without a result.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "plot_analysis/core/lagrange.h"
#include "plot_analysis/core/ordinate_differences.h"
#include "plot_analysis/core/samples.h"
#include "plot_analysis/core/smoothing.h"

namespace velquo::plot_analysis {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Optional;
using testing::Pointwise;

// Between 0 and 1 this stays between 2.7 and 4, so one absolute tolerance suits the whole range.
double Cubic(double x) { return 2 * x * x * x - x + 3; }

TEST(Lagrange, PassesThroughItsPointsAndIsTheLowestPolynomial) {
  const std::vector<double> x = {0, 1, 2};
  const std::vector<double> y = {0, 1, 4};
  const std::optional<LagrangePolynomial> square = LagrangePolynomial::Fit(x, y);
  // -3 and 2.7 lie outside the points, where the polynomial must still follow the square.
  for (const double at : {-3.0, 0.5, 1.0, 2.7}) EXPECT_THAT(square->ValueAt(at), Optional(DoubleNear(at * at, 1e-12)));

  // Two points give a straight line, here y = 2x.
  const std::optional<LagrangePolynomial> line = LagrangePolynomial::Fit(std::vector{1.0, 3.0}, std::vector{2.0, 6.0});
  EXPECT_THAT(line->ValueAt(10), Optional(DoubleNear(20, 1e-12)));
}

TEST(Lagrange, KeepsItsValueWhereTheProductsOfManyTermsOverflow) {
  // x^2 through X = 1..360, and a cubic through 60 points on 0..1E6.
  std::vector<double> x;
  std::vector<double> y;
  for (int i = 1; i <= 360; ++i) x.push_back(i), y.push_back(double(i) * i);
  EXPECT_THAT(LagrangePolynomial::Fit(x, y)->ValueAt(180.5), Optional(DoubleNear(32580.25, 1e-6)));

  // Far more points than the degree, over ranges whose products pass the largest double. What is left is rounding,
  // which grows towards the ends as it does for any polynomial of so high a degree, so 60 points are checked away
  // from them.
  for (const auto& [points, end, margin] : {std::tuple{30, 1e12, 0.0}, {60, 1e6, 0.1}}) {
    x.clear(), y.clear();
    // X runs evenly from 0 to end, but the cubic is taken of X / end, so Y stays small however
    // large X is.
    for (int i = 0; i < points; ++i) x.push_back(end * i / (points - 1)), y.push_back(Cubic(x.back() / end));
    const std::optional<LagrangePolynomial> cubic = LagrangePolynomial::Fit(x, y);
    int wrong = 0;
    for (const double at : CurvePlaces({margin * end, (1 - margin) * end})) {
      const std::optional<double> value = cubic->ValueAt(at);
      // Adds 1 for a place with no value or a wrong one. The check for a value comes first, as the
      // second part reads it.
      wrong += !value || std::abs(*value - Cubic(at / end)) > 1e-6;
    }
    EXPECT_EQ(wrong, 0) << points;
  }
}

TEST(Lagrange, LeavesOutTwoPointsThatShareAnXAndCanStop) {
  // The terms of the two points at 1 would divide by 1 - 1, so they are dropped, while their X
  // still counts as a factor in the other terms.
  const std::optional<LagrangePolynomial> polynomial =
      LagrangePolynomial::Fit(std::vector{0.0, 1.0, 1.0, 2.0}, std::vector{1.0, 5.0, 7.0, 3.0});
  // The terms of 0 and 2, each carrying both factors (x - 1): at 1 the value is 0, not 5 or 7.
  EXPECT_THAT(polynomial->ValueAt(1), Optional(0.0));
  EXPECT_THAT(polynomial->ValueAt(0), Optional(1.0));
  // The function agrees once and then refuses, so the fit must give up part way.
  int asked = 0;
  EXPECT_FALSE(
      LagrangePolynomial::Fit(std::vector{0.0, 1.0, 2.0}, std::vector{0.0, 1.0, 4.0}, [&] { return ++asked < 2; }));
}

TEST(Smoothing, MethodAUpdatesInPlaceFromItsSecondPass) {
  const std::vector<double> values = {0, 3, 6, 3, 0};
  // Each value becomes the mean of itself and its neighbours, two values at the ends: (0 + 3) / 2
  // = 1.5 and (3 + 6 + 3) / 3 = 4. This pass reads just the original values.
  EXPECT_THAT(*SmoothByA(values, 1), Pointwise(DoubleNear(1e-12), {1.5, 3.0, 4.0, 3.0, 1.5}));
  // The second pass uses values it has already replaced: 2.25 comes first, then (2.25 + 3 + 4) / 3
  // = 3.0833.
  EXPECT_THAT(*SmoothByA(values, 2), Pointwise(DoubleNear(1e-4), {2.25, 3.0833, 3.3611, 2.6204, 2.0602}));
  EXPECT_FALSE(SmoothByA(values, 3, [] { return false; }));
}

TEST(Smoothing, MethodBRepeatsTheEndsBeyondTheTable) {
  std::vector<double> values;
  for (int i = 1; i <= 10; ++i) values.push_back(i);
  // One neighbour on each side, with the end value repeated outside the table: (1 + 1 + 2) / 3 =
  // 4/3.
  EXPECT_THAT(SmoothByB(values, 2),
              Pointwise(DoubleNear(1e-12), {4.0 / 3, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 29.0 / 3}));
  // An odd count of 3 is widened to two on each side, so the first value is (1 + 1 + 1 + 2 + 3) /
  // 5 = 1.6.
  EXPECT_THAT(SmoothByB(values, 3), Pointwise(DoubleNear(1e-12), {1.6, 2.2, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 8.8, 9.4}));
  EXPECT_EQ(HalfWindowOfB(3) * 2, 4);
  EXPECT_EQ(MostNeighboursOfB(10), 5);
  EXPECT_EQ(ProposedNeighboursOfB(10), 2);
  EXPECT_EQ(ProposedNeighboursOfB(6001), 120);
}

TEST(OrdinateDifference, TakesThePointWithTheGreatestXAtOrBelow) {
  const std::vector<double> ascending = {0, 0.5, 1};
  // The result is an index, not an X.
  EXPECT_THAT(PointAtOrBelow(ascending, 0.4), Optional(0));
  EXPECT_THAT(PointAtOrBelow(ascending, 0.7), Optional(1));
  EXPECT_THAT(PointAtOrBelow(ascending, 5), Optional(2));
  EXPECT_EQ(PointAtOrBelow(ascending, -0.1), std::nullopt);
  // The table may also descend: for 4.5 the greatest X not above it is 4, at index 2.
  const std::vector<double> descending = {6, 5, 4, 3, 2, 1, 0};
  EXPECT_THAT(PointAtOrBelow(descending, 1), Optional(5));
  EXPECT_THAT(PointAtOrBelow(descending, 4.5), Optional(2));
}

TEST(CurvePlaces, CountsTheirPlacesWhateverTheRange) {
  // Near 1e15 doubles are 0.125 apart, so adding up steps of 1/300 would get nowhere. An empty
  // range and a reversed one must also give 301 places with exact ends.
  for (const evaluator::Range range : {evaluator::Range{0, 3}, {1e15, 1e15 + 1}, {5, 5}, {2, -2}}) {
    const std::vector<double> places = CurvePlaces(range);
    EXPECT_EQ(places.size(), 301U);
    EXPECT_EQ(places.front(), range.Min);
    EXPECT_EQ(places.back(), range.Max);
  }
}

}  // namespace
}  // namespace velquo::plot_analysis
