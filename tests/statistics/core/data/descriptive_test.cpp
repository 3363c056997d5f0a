/*
 * Holds the descriptive statistics functions to certified figures, to values worked out by hand
 * and to inputs where a plain sum or product would lose digits or leave the range of a double.
 * Each test builds its own vectors and shares no state, so their order is free. Exact equality is
 * asked for where rounding must not show, a tolerance elsewhere, and input without a result must
 * throw MathError.
 */
#include "statistics/core/data/descriptive.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/core/checked_math.h"

namespace velquo::statistics {
namespace {

// A first value, then `pairs` times the two values around it: the shape of NIST's NumAcc sets.
std::vector<double> AroundCentre(double centre, double low, double high, int pairs) {
  // 500 pairs give 1001 values. With low and high 0.1 away from the centre, the squared deviations
  // add up to 1000 * 0.01 = 10, and the root of 10 / (1001 - 1) is 0.1, the deviation expected of
  // NumAcc2 to NumAcc4.
  std::vector<double> values = {centre};
  for (int i = 0; i < pairs; ++i) values.insert(values.end(), {low, high});
  return values;
}

struct DeviationCase {
  const char* Name;
  std::vector<double> Values;
  double Mean;
  double SampleDeviation;
  // An absolute bound for the deviation only; the mean has a relative bound of its own in the
  // loop.
  double Tolerance;
};

// Certified values of NIST's univariate summary statistics sets NumAcc1 to NumAcc4.
TEST(Descriptive, MatchesTheNistReferenceSets) {
  const DeviationCase cases[] = {
      {"NumAcc1", {10000001, 10000003, 10000002}, 10000002, 1, 1E-12},
      {"NumAcc2", AroundCentre(1.2, 1.1, 1.3, 500), 1.2, 0.1, 1E-12},
      {"NumAcc3", AroundCentre(1000000.2, 1000000.1, 1000000.3, 500), 1000000.2, 0.1, 1E-8},
      {"NumAcc4", AroundCentre(10000000.2, 10000000.1, 10000000.3, 500), 10000000.2, 0.1, 1E-8},
  };
  for (const DeviationCase& example : cases) {
    // Scaled by the mean, the bound stays at about five units in the last place: 1.2E-15 for 1.2,
    // 1E-8 for 10000000.2.
    EXPECT_NEAR(Mean(example.Values), example.Mean, example.Mean * 1E-15) << example.Name;
    EXPECT_NEAR(SampleDeviation(example.Values), example.SampleDeviation, example.Tolerance) << example.Name;
  }
}

TEST(Descriptive, DeviationsOfNearlyEqualValuesDoNotCancel) {
  const std::vector<double> equal = {1.3, 1.3, 1.3};
  EXPECT_EQ(PopulationDeviation(equal), 0);
  EXPECT_EQ(SampleDeviation(equal), 0);
  // The squares are near 1E16, where doubles no longer hold every whole number, so subtracting a
  // squared mean from a mean of squares would lose the 1.
  EXPECT_DOUBLE_EQ(SampleDeviation(std::vector<double>{100000001, 100000002, 100000003}), 1);
  EXPECT_EQ(PopulationDeviation(std::vector<double>{5}), 0);
  // One value leaves n - 1 = 0 as the divisor, whereas the population form divides by 1 and gives
  // 0.
  EXPECT_THROW(SampleDeviation(std::vector<double>{5}), MathError);
}

TEST(Descriptive, SumsComeFromTheValuesThatAreLeft) {
  // What remains once 1E9 has been entered and deleted again.
  EXPECT_EQ(SumOfSquares(std::vector<double>{1, 2, 3}), 14);
  // Added from left to right in plain doubles, the 1 would vanish into 1E300 and the sum would be
  // 0.
  EXPECT_EQ(Sum(std::vector<double>{1E300, 1, -1E300}), 1);
  EXPECT_THROW(SumOfSquares(std::vector<double>{1E200, 1}), MathError);
}

TEST(Descriptive, GeometricMeanNeitherOverflowsNorVanishes) {
  // The plain products would be 1E309, above the largest double, and 1E-330, below the smallest
  // one.
  EXPECT_DOUBLE_EQ(GeometricMean(std::vector<double>(103, 1000)), 1000);
  EXPECT_DOUBLE_EQ(GeometricMean(std::vector<double>(110, 0.001)), 0.001);
  // The product is -16 and the expected 4 is the root of its magnitude, so signs do not count.
  EXPECT_DOUBLE_EQ(GeometricMean(std::vector<double>{-2, 8}), 4);
  EXPECT_EQ(GeometricMean(std::vector<double>{3, 0, 5}), 0);
}

TEST(Descriptive, WeightedDeviationIsCentredOnTheWeightedMean) {
  // The weighted mean is 10 / 100 = 0.1 and the variance (99 * 0.01 + 9.9 * 9.9) / 100 = 0.99,
  // whose root is expected.
  EXPECT_NEAR(WeightedDeviation(std::vector<double>{0, 10}, std::vector<double>{99, 1}), 0.99498743710662, 1E-13);
  EXPECT_NEAR(WeightedDeviation(std::vector<double>{1, 2, 3}, std::vector<double>{2, 4, 6}), 0.745356, 1E-6);
  EXPECT_NEAR(WeightedDeviation(std::vector<double>{1, 2, 3}, std::vector<double>{1, 1, 2}), 0.829156, 1E-6);
  EXPECT_DOUBLE_EQ(WeightedMean(std::vector<double>{1, 2, 3}, std::vector<double>{1, 1, 2}), 2.25);
  // Weights that add up to 0 leave nothing to divide by.
  EXPECT_THROW(WeightedMean(std::vector<double>{1, 2}, std::vector<double>{1, -1}), MathError);
  EXPECT_THROW(WeightedDeviation(std::vector<double>{1, 2}, std::vector<double>{1, -1}), MathError);
  // Here the weights add up to -98, not 0, but the variance comes out at about -1.03 and has no
  // root.
  EXPECT_THROW(WeightedDeviation(std::vector<double>{0, 10}, std::vector<double>{-99, 1}), MathError);
}

TEST(Descriptive, FindsTheExtremes) {
  const std::vector<double> values = {3, -1, 7};
  EXPECT_EQ(FindArrayExtreme(values, Extreme::Minimum), -1);
  EXPECT_EQ(FindArrayExtreme(values, Extreme::Maximum), 7);
}

TEST(Descriptive, InterpolatesThroughEveryPair) {
  EXPECT_DOUBLE_EQ(LagrangeValue(std::vector<double>{1, 3}, std::vector<double>{2, 6}, 2), 4);
  // Three points of x² fix the parabola, so 1.5 gives 2.25; the next case asks at a given X and
  // must return its Y.
  EXPECT_DOUBLE_EQ(LagrangeValue(std::vector<double>{0, 1, 2}, std::vector<double>{0, 1, 4}, 1.5), 2.25);
  EXPECT_DOUBLE_EQ(LagrangeValue(std::vector<double>{0, 1, 2}, std::vector<double>{7, 8, 5}, 2), 5);
  // Two equal X make a factor of the Lagrange denominator 0.
  EXPECT_THROW(LagrangeValue(std::vector<double>{1, 1}, std::vector<double>{2, 3}, 0), MathError);
}

}  // namespace
}  // namespace velquo::statistics
