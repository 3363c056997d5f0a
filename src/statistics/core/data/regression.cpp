#include "statistics/core/data/regression.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/checked_math.h"
#include "platform/core/double_double.h"
#include "shell/core/error_catalogue.h"

namespace velquo::statistics {
namespace {

using double_double::Abs;
using double_double::ScaledByPowerOfTwo;

using Column = std::vector<DoubleDouble>;

bool FitsLogOfX(RegressionModel model) { return model == RegressionModel::Power; }
bool FitsLogOfY(RegressionModel model) { return model != RegressionModel::Linear; }

bool IsUsable(double x, double y, RegressionModel model) {
  return (x > 0 || !FitsLogOfX(model)) && (y > 0 || !FitsLogOfY(model));
}

// A fitted column divided by a power of two that brings its largest value near 1, so that no sum of its products
// leaves the range of a double.
struct ScaledColumn {
  Column Values;
  int Exponent = 0;
};

ScaledColumn Fitted(const std::vector<double>& values, bool logarithm) {
  ScaledColumn column;
  double largest = 0;
  for (const double value : values) {
    column.Values.push_back(logarithm ? double_double::Logarithm(value) : DoubleDouble(value));
    largest = std::max(largest, std::abs(column.Values.back().High));
  }
  column.Exponent = largest == 0 ? 0 : std::ilogb(largest);
  for (DoubleDouble& value : column.Values) value = ScaledByPowerOfTwo(value, -column.Exponent);
  return column;
}

DoubleDouble Sum(const Column& values) {
  DoubleDouble sum;
  for (const DoubleDouble& value : values) sum = sum + value;
  return sum;
}

// Subtracts the mean, and returns it. Sums about the mean do not cancel as raw sums do, and equal values become 0.
DoubleDouble Centre(Column& values) {
  const DoubleDouble mean = Sum(values) / DoubleDouble(static_cast<double>(values.size()));
  for (DoubleDouble& value : values) value = value - mean;
  return mean;
}

DoubleDouble Dot(const Column& first, const Column& second) {
  DoubleDouble sum;
  for (std::size_t i = 0; i < first.size(); ++i) sum = sum + first[i] * second[i];
  return sum;
}

// The figure as a double, or nothing where it lies beyond the range of one.
std::optional<double> InRange(long double value) {
  const long double magnitude = std::abs(value);
  if (!(magnitude <= std::numeric_limits<double>::max())) return std::nullopt;
  if (magnitude != 0 && magnitude < std::numeric_limits<double>::min()) return std::nullopt;
  return static_cast<double>(value);
}

// x · 2^exponent. The high part of a two-double number is its value rounded to a double.
std::optional<double> Unscaled(DoubleDouble x, int exponent) {
  return InRange(std::ldexp(static_cast<long double>(x.High), exponent));
}

// e^(x · 2^exponent).
std::optional<double> UnscaledExponential(DoubleDouble x, int exponent) {
  // Far beyond the range of a double whichever way: e^±1000 is.
  constexpr long double kFarBeyondRange = 1000;
  const long double power = std::ldexp(static_cast<long double>(x.High), exponent);
  if (!(std::abs(power) <= kFarBeyondRange)) return std::nullopt;
  // e^(hi + lo) = e^hi · (1 + lo) to far below the rounding of the result.
  return InRange(std::exp(power) * (1 + std::ldexp(static_cast<long double>(x.Low), exponent)));
}

double Logarithm(double value) {
  if (value <= 0) throw MathError(MathFault::InvalidArgument);
  return std::log(value);
}

}  // namespace

double Regression::A() const {
  if (IsABeyondRange) throw MathWarning{ErrorCode::OutOfRange};
  return RegressionA;
}

double Regression::B() const {
  if (IsBBeyondRange) throw MathWarning{ErrorCode::OutOfRange};
  return RegressionB;
}

double Regression::EstimateY(double x) const {
  if (Model == RegressionModel::Linear) return Checked(A() * x + B());
  return Checked(B() * (Model == RegressionModel::Power ? Power(x, A()) : Power(A(), x)));
}

double Regression::EstimateX(double y) const {
  if (Model == RegressionModel::Linear) return Divide(y - B(), A());
  const double ratio = Divide(y, B());
  if (Model == RegressionModel::Power) return Power(ratio, Divide(1, A()));
  return Divide(Logarithm(ratio), Logarithm(A()));
}

int CountUsablePairs(std::span<const double> x, std::span<const double> y, RegressionModel model) {
  int count = 0;
  for (std::size_t i = 0; i < x.size(); ++i) count += IsUsable(x[i], y[i], model) ? 1 : 0;
  return count;
}

std::optional<Regression> ComputeRegression(std::span<const double> x, std::span<const double> y,
                                            RegressionModel model) {
  std::vector<double> usableX;
  std::vector<double> usableY;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (!IsUsable(x[i], y[i], model)) continue;
    usableX.push_back(x[i]);
    usableY.push_back(y[i]);
  }
  const int pairCount = static_cast<int>(usableX.size());
  if (pairCount < kFewestPairsToFit || std::ranges::min(usableX) == std::ranges::max(usableX)) return std::nullopt;

  // The logarithms and the sums are carried to twice the precision of a double: the intercept of x clustered far
  // from 0 is the mean of y less the slope times the mean of x, so it takes the rounding of each logarithm of y
  // multiplied by that mean over the spread of x.
  ScaledColumn fittedX = Fitted(usableX, FitsLogOfX(model));
  ScaledColumn fittedY = Fitted(usableY, FitsLogOfY(model));
  const DoubleDouble meanX = Centre(fittedX.Values);
  const DoubleDouble meanY = Centre(fittedY.Values);
  const DoubleDouble sumXY = Dot(fittedX.Values, fittedY.Values);
  const DoubleDouble sumYY = Dot(fittedY.Values, fittedY.Values);
  // Slope and intercept of the scaled columns.
  const DoubleDouble slope = sumXY / Dot(fittedX.Values, fittedX.Values);
  const DoubleDouble product = slope * meanX;
  DoubleDouble intercept = meanY - product;
  // What is left of exactly equal terms is their rounding.
  constexpr double kNoise = 0x1p-100;
  if (Abs(intercept) <= kNoise * std::max(Abs(meanY), Abs(product))) intercept = {};

  const int slopeExponent = fittedY.Exponent - fittedX.Exponent;
  const std::optional<double> a = model == RegressionModel::Exponential ? UnscaledExponential(slope, slopeExponent)
                                                                        : Unscaled(slope, slopeExponent);
  const std::optional<double> b =
      FitsLogOfY(model) ? UnscaledExponential(intercept, fittedY.Exponent) : Unscaled(intercept, fittedY.Exponent);
  Regression fit{.Model = model,
                 .RegressionA = a.value_or(0),
                 .RegressionB = b.value_or(0),
                 .RegressionPairCount = pairCount,
                 .IsABeyondRange = !a,
                 .IsBBeyondRange = !b};
  if (sumYY.High > 0) fit.RegressionR2 = std::min(1.0, (slope * sumXY / sumYY).High);
  return fit;
}

}  // namespace velquo::statistics
