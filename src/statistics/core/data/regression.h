#pragma once

#include <optional>
#include <span>

namespace velquo::statistics {

enum class RegressionModel { Linear, Power, Exponential };

// The formula of each model, in the order above.
inline constexpr const char* RegressionModelNames[] = {"y = ax + b", "y = b (x^a)", "y = b (a^x)"};

// A least-squares curve. Its figures are finite.
struct Regression {
  RegressionModel Model = RegressionModel::Linear;
  double RegressionA = 0;
  double RegressionB = 0;
  // There is none when every fitted y is the same.
  std::optional<double> RegressionR2;
  int RegressionPairCount = 0;

  // These throw MathError where the curve has no value.
  double EstimateY(double x) const;
  double EstimateX(double y) const;
};

inline constexpr int kFewestPairsToFit = 2;

// The pairs that the model can use: a logarithm needs a positive value. The lists are of one length.
int CountUsablePairs(std::span<const double> x, std::span<const double> y, RegressionModel model);

// Fits the usable pairs. Nothing when they are too few, when their x are all equal, or when a coefficient overflows.
std::optional<Regression> ComputeRegression(std::span<const double> x, std::span<const double> y,
                                            RegressionModel model);

}  // namespace velquo::statistics
