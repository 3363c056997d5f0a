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
  // A coefficient whose value lies beyond the range of a double, as e^-1000 does, holds 0 in its place.
  bool IsABeyondRange = false;
  bool IsBBeyondRange = false;

  // The coefficients; they throw MathWarning (the number is out of range) where they lie beyond the range.
  double A() const;
  double B() const;
  bool IsBeyondRange() const { return IsABeyondRange || IsBBeyondRange; }

  // These throw MathError where the curve has no value, and MathWarning where a coefficient lies beyond the range.
  double EstimateY(double x) const;
  double EstimateX(double y) const;
};

inline constexpr int kFewestPairsToFit = 2;

// The pairs that the model can use: a logarithm needs a positive value. The lists are of one length.
int CountUsablePairs(std::span<const double> x, std::span<const double> y, RegressionModel model);

// Fits the usable pairs. Nothing when they are too few or when their x are all equal.
std::optional<Regression> ComputeRegression(std::span<const double> x, std::span<const double> y,
                                            RegressionModel model);

}  // namespace velquo::statistics
