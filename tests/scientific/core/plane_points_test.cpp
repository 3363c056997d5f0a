/*
 * Checks plane geometry on shapes whose results can be worked out by hand, then the spin-only
 * magnetic moment. Results that are not exact in binary are compared with EXPECT_DOUBLE_EQ, the
 * others exactly.
 */
#include "scientific/core/plane_points.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace velquo::scientific {
namespace {

TEST(TwoPoints, GiveTheDistanceAndTheLine) {
  const TwoPointLine line = LineThrough({0, 0}, {3, 4});
  EXPECT_EQ(line.Distance, 5);
  EXPECT_DOUBLE_EQ(*line.Slope, 4.0 / 3);
  EXPECT_EQ(line.Intercept, 0);

  const TwoPointLine falling = LineThrough({-1, 5}, {2, -1});
  EXPECT_EQ(*falling.Slope, -2);
  EXPECT_EQ(falling.Intercept, 3);

  // Both points share x = 2, so there is a distance but no slope; callers must test Slope before
  // reading it.
  const TwoPointLine vertical = LineThrough({2, 1}, {2, 5});
  EXPECT_EQ(vertical.Distance, 4);
  EXPECT_FALSE(vertical.Slope);
}

TEST(PolygonArea, IsTheSameInEitherOrientation) {
  const std::vector<double> x = {0, 1, 1, 0};
  const std::vector<double> y = {0, 0, 1, 1};
  EXPECT_EQ(PolygonArea(x, y), 1);
  // Reversing both lists walks the same corners the other way round, which must not turn the area
  // negative.
  EXPECT_EQ(PolygonArea(std::vector<double>(x.rbegin(), x.rend()), std::vector<double>(y.rbegin(), y.rend())), 1);
  EXPECT_EQ(PolygonArea(std::vector<double>{0, 4, 0}, std::vector<double>{0, 0, 3}), 6);
  // An L of three unit squares.
  EXPECT_EQ(PolygonArea(std::vector<double>{0, 2, 2, 1, 1, 0}, std::vector<double>{0, 0, 1, 1, 2, 2}), 3);
}

TEST(MagneticMoment, IsTheSpinOnlyFormula) {
  EXPECT_EQ(EffectiveMagneticMoment(0), 0);
  // The formula is sqrt(n(n + 2)): 1 * 3 = 3 here and 5 * 7 = 35 below.
  EXPECT_DOUBLE_EQ(EffectiveMagneticMoment(1), std::sqrt(3.0));
  EXPECT_DOUBLE_EQ(EffectiveMagneticMoment(5), std::sqrt(35.0));
}

}  // namespace
}  // namespace velquo::scientific
