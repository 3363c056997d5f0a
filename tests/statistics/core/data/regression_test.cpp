/*
 * Checks ComputeRegression for its three models, the count of pairs it can use and the estimates
 * drawn from a fit. Known curves and a certified data set test the coefficients, near zero and far
 * from it; other cases give no fit, no r² or fewer pairs than were passed in. The estimates are
 * tested on Regression values filled in by hand, so they do not depend on the fitting.
 */
#include "statistics/core/data/regression.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/core/checked_math.h"

namespace velquo::statistics {
namespace {

struct FitCase {
  const char* Name;
  RegressionModel Model;
  std::vector<double> X;
  std::vector<double> Y;
  // The roles of A and B follow the model: y = A x + B for Linear, y = B x^A for Power, y = B A^x
  // for Exponential. The exponential case {5, 10, 20} at {0, 1, 2} is 5 * 2^x, so A is 2 and B is
  // 5.
  double A;
  double B;
  double R2;
};

TEST(Regression, FitsEachModel) {
  const FitCase cases[] = {
      {"linear", RegressionModel::Linear, {1, 2, 3}, {2, 4, 6}, 2, 0, 1},
      {"power", RegressionModel::Power, {1, 2, 3}, {3, 12, 27}, 2, 3, 1},
      {"exponential", RegressionModel::Exponential, {0, 1, 2}, {5, 10, 20}, 2, 5, 1},
      {"x far from 0", RegressionModel::Linear, {100000001, 100000002, 100000003}, {2, 4, 6}, 2, -200000000, 1},
      {"a scatter",
       RegressionModel::Linear,
       {1, 2, 4, 7, 9},
       {3, 4, 9, 13, 20},
       2.04867256637168,
       0.37610619469027,
       0.97385564500009},
  };
  for (const FitCase& example : cases) {
    const std::optional<Regression> fit = ComputeRegression(example.X, example.Y, example.Model);
    ASSERT_TRUE(fit) << example.Name;
    // The bound is relative above 1 and absolute below it. A B of 0 may be off by 1E-6, while one
    // of -200000000 may be off by 200.
    EXPECT_NEAR(fit->RegressionA, example.A, 1E-9 * std::max(1.0, std::abs(example.A))) << example.Name;
    EXPECT_NEAR(fit->RegressionB, example.B, 1E-6 * std::max(1.0, std::abs(example.B))) << example.Name;
    // R2 is optional and must be present before it is read.
    ASSERT_TRUE(fit->RegressionR2) << example.Name;
    EXPECT_NEAR(*fit->RegressionR2, example.R2, 1E-5) << example.Name;
    EXPECT_EQ(fit->RegressionPairCount, std::ssize(example.X)) << example.Name;
  }
}

// NIST's linear regression reference set Norris: certified slope 1.00211681802045, intercept -0.262323073774029 and
// r² 0.999993745883712.
TEST(Regression, MatchesTheNorrisReferenceSetEvenFarFromZero) {
  // Pairs go by position, so the two lists must keep their order and length; Y stands first here,
  // but X is the first argument.
  const std::vector<double> y = {0.1, 338.8, 118.1, 888.0, 9.2,   228.1, 668.5, 998.5, 449.1, 778.9, 559.2, 0.3,
                                 0.1, 778.1, 668.8, 339.3, 448.9, 10.8,  557.7, 228.3, 998.0, 888.8, 119.6, 0.3,
                                 0.6, 557.6, 339.3, 888.0, 998.5, 778.9, 10.2,  117.6, 228.9, 668.4, 449.2, 0.2};
  const std::vector<double> x = {0.2, 337.4, 118.2, 884.6, 10.1,  226.5, 666.3, 996.3, 448.6, 777.0, 558.2, 0.4,
                                 0.6, 775.5, 666.9, 338.0, 447.5, 11.6,  556.0, 228.1, 995.8, 887.6, 120.2, 0.3,
                                 0.3, 556.8, 339.1, 887.2, 999.0, 779.0, 11.1,  118.3, 229.2, 669.1, 448.9, 0.5};
  const std::optional<Regression> fit = ComputeRegression(x, y, RegressionModel::Linear);
  ASSERT_TRUE(fit);
  EXPECT_NEAR(fit->RegressionA, 1.00211681802045, 1E-13);
  EXPECT_NEAR(fit->RegressionB, -0.262323073774029, 1E-12);
  EXPECT_NEAR(*fit->RegressionR2, 0.999993745883712, 1E-13);

  std::vector<double> farX = x;
  // Moving X leaves the slope as it was and shifts the intercept by about -1E9, so only the slope
  // is compared. Near 1E9 doubles lie 1.2E-7 apart, which rounds the moved X and calls for 1E-9
  // instead of 1E-13.
  for (double& value : farX) value += 1E9;
  const std::optional<Regression> far = ComputeRegression(farX, y, RegressionModel::Linear);
  ASSERT_TRUE(far);
  EXPECT_NEAR(far->RegressionA, 1.00211681802045, 1E-9);
}

TEST(Regression, RefusesWhatHasNoLine) {
  // 0.7 has no exact binary form: a mean rounded away from it would leave a tiny spread in X, and
  // a meaningless slope in place of no fit.
  EXPECT_FALSE(
      ComputeRegression(std::vector<double>{0.7, 0.7, 0.7}, std::vector<double>{1, 2, 4}, RegressionModel::Linear));
  EXPECT_FALSE(ComputeRegression(std::vector<double>{1}, std::vector<double>{1}, RegressionModel::Linear));
  // Two pairs, but only one with a positive y.
  EXPECT_FALSE(ComputeRegression(std::vector<double>{1, 2}, std::vector<double>{-1, 3}, RegressionModel::Exponential));
}

TEST(Regression, EqualOrdinatesGiveAFlatLineWithoutR2) {
  const std::optional<Regression> fit =
      ComputeRegression(std::vector<double>{1, 2, 3}, std::vector<double>{4, 4, 4}, RegressionModel::Linear);
  ASSERT_TRUE(fit);
  EXPECT_EQ(fit->RegressionA, 0);
  EXPECT_EQ(fit->RegressionB, 4);
  // Without any spread in Y, r² would be 0 / 0, so it is left empty while the line itself is still
  // given.
  EXPECT_FALSE(fit->RegressionR2);
}

TEST(Regression, LeavesOutThePairsThatALogarithmCannotTake) {
  const std::vector<double> x = {0, 1, 2, 3, -4};
  const std::vector<double> y = {5, 3, 12, 27, 8};
  // Power needs both values positive and drops the X of 0 and -4. Exponential takes the logarithm
  // of Y only, so all five pairs stay.
  EXPECT_EQ(CountUsablePairs(x, y, RegressionModel::Power), 3);
  EXPECT_EQ(CountUsablePairs(x, y, RegressionModel::Exponential), 5);
  const std::optional<Regression> fit = ComputeRegression(x, y, RegressionModel::Power);
  ASSERT_TRUE(fit);
  EXPECT_EQ(fit->RegressionPairCount, 3);
  // The pairs left are (1, 3), (2, 12) and (3, 27), which is 3 x².
  EXPECT_NEAR(fit->RegressionA, 2, 1E-12);
}

TEST(Regression, EstimatesBothWays) {
  const Regression linear{.Model = RegressionModel::Linear, .RegressionA = 2, .RegressionB = 1};
  EXPECT_EQ(linear.EstimateY(3), 7);
  EXPECT_EQ(linear.EstimateX(7), 3);
  const Regression power{.Model = RegressionModel::Power, .RegressionA = 2, .RegressionB = 3};
  EXPECT_DOUBLE_EQ(power.EstimateY(2), 12);
  // The inverse is (27 / 3)^(1/2) = 3; for the exponential below it is log2(40 / 5) = 3.
  EXPECT_DOUBLE_EQ(power.EstimateX(27), 3);
  const Regression exponential{.Model = RegressionModel::Exponential, .RegressionA = 2, .RegressionB = 5};
  EXPECT_DOUBLE_EQ(exponential.EstimateY(3), 40);
  EXPECT_DOUBLE_EQ(exponential.EstimateX(40), 3);
  // -1 / 5 has no logarithm: a curve with positive B never reaches a negative Y.
  EXPECT_THROW(exponential.EstimateX(-1), MathError);
  // A flat line takes no single X to a given Y; solving for it would divide by A = 0.
  EXPECT_THROW((Regression{.RegressionA = 0, .RegressionB = 1}.EstimateX(2)), MathError);
}

}  // namespace
}  // namespace velquo::statistics
