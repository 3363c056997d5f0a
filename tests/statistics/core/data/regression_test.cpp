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
    EXPECT_NEAR(fit->RegressionA, example.A, 1E-9 * std::max(1.0, std::abs(example.A))) << example.Name;
    EXPECT_NEAR(fit->RegressionB, example.B, 1E-6 * std::max(1.0, std::abs(example.B))) << example.Name;
    ASSERT_TRUE(fit->RegressionR2) << example.Name;
    EXPECT_NEAR(*fit->RegressionR2, example.R2, 1E-5) << example.Name;
    EXPECT_EQ(fit->RegressionPairCount, std::ssize(example.X)) << example.Name;
  }
}

TEST(Regression, RefusesWhatHasNoLine) {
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
  EXPECT_FALSE(fit->RegressionR2);
}

TEST(Regression, LeavesOutThePairsThatALogarithmCannotTake) {
  const std::vector<double> x = {0, 1, 2, 3, -4};
  const std::vector<double> y = {5, 3, 12, 27, 8};
  EXPECT_EQ(CountUsablePairs(x, y, RegressionModel::Power), 3);
  EXPECT_EQ(CountUsablePairs(x, y, RegressionModel::Exponential), 5);
  const std::optional<Regression> fit = ComputeRegression(x, y, RegressionModel::Power);
  ASSERT_TRUE(fit);
  EXPECT_EQ(fit->RegressionPairCount, 3);
  EXPECT_NEAR(fit->RegressionA, 2, 1E-12);
}

TEST(Regression, EstimatesBothWays) {
  const Regression linear{.Model = RegressionModel::Linear, .RegressionA = 2, .RegressionB = 1};
  EXPECT_EQ(linear.EstimateY(3), 7);
  EXPECT_EQ(linear.EstimateX(7), 3);
  const Regression power{.Model = RegressionModel::Power, .RegressionA = 2, .RegressionB = 3};
  EXPECT_DOUBLE_EQ(power.EstimateY(2), 12);
  EXPECT_DOUBLE_EQ(power.EstimateX(27), 3);
  const Regression exponential{.Model = RegressionModel::Exponential, .RegressionA = 2, .RegressionB = 5};
  EXPECT_DOUBLE_EQ(exponential.EstimateY(3), 40);
  EXPECT_DOUBLE_EQ(exponential.EstimateX(40), 3);
  EXPECT_THROW(exponential.EstimateX(-1), MathError);
  EXPECT_THROW((Regression{.RegressionA = 0, .RegressionB = 1}.EstimateX(2)), MathError);
}

}  // namespace
}  // namespace velquo::statistics
