#include "statistics/core/data/regression.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/checked_math.h"
#include "statistics/core/data/compensated_sum.h"

namespace velquo::statistics {
namespace {

using Column = std::vector<long double>;

bool FitsLogOfX(RegressionModel model) { return model == RegressionModel::Power; }
bool FitsLogOfY(RegressionModel model) { return model != RegressionModel::Linear; }

bool IsUsable(double x, double y, RegressionModel model) {
  return (x > 0 || !FitsLogOfX(model)) && (y > 0 || !FitsLogOfY(model));
}

long double Fitted(long double value, bool logarithm) { return logarithm ? std::log(value) : value; }

// Subtracts the mean, and returns it. Sums about the mean do not cancel as raw sums do, and equal values become 0.
long double Centre(Column& values) {
  const long double mean = PreciseMean(values);
  for (long double& value : values) value -= mean;
  return mean;
}

long double Dot(const Column& first, const Column& second) {
  return CompensatedSum(first.size(), [&](std::size_t i) { return first[i] * second[i]; });
}

// The difference, or 0 when all that is left of it is the rounding of its terms.
long double DifferenceWithoutNoise(long double first, long double second) {
  constexpr long double kNoise = 4 * std::numeric_limits<long double>::epsilon();
  return std::abs(first - second) <= kNoise * std::abs(first) ? 0 : first - second;
}

double Logarithm(double value) {
  if (value <= 0) throw MathError(MathFault::InvalidArgument);
  return std::log(value);
}

}  // namespace

double Regression::EstimateY(double x) const {
  if (Model == RegressionModel::Linear) return Checked(RegressionA * x + RegressionB);
  return Checked(RegressionB * (Model == RegressionModel::Power ? Power(x, RegressionA) : Power(RegressionA, x)));
}

double Regression::EstimateX(double y) const {
  if (Model == RegressionModel::Linear) return Divide(y - RegressionB, RegressionA);
  const double ratio = Divide(y, RegressionB);
  if (Model == RegressionModel::Power) return Power(ratio, Divide(1, RegressionA));
  return Divide(Logarithm(ratio), Logarithm(RegressionA));
}

int CountUsablePairs(std::span<const double> x, std::span<const double> y, RegressionModel model) {
  int count = 0;
  for (std::size_t i = 0; i < x.size(); ++i) count += IsUsable(x[i], y[i], model) ? 1 : 0;
  return count;
}

std::optional<Regression> ComputeRegression(std::span<const double> x, std::span<const double> y,
                                            RegressionModel model) {
  Column fittedX;
  Column fittedY;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (!IsUsable(x[i], y[i], model)) continue;
    fittedX.push_back(Fitted(x[i], FitsLogOfX(model)));
    fittedY.push_back(Fitted(y[i], FitsLogOfY(model)));
  }
  const int pairCount = static_cast<int>(fittedX.size());
  if (pairCount < kFewestPairsToFit || std::ranges::min(fittedX) == std::ranges::max(fittedX)) return std::nullopt;

  const long double meanX = Centre(fittedX);
  const long double meanY = Centre(fittedY);
  const long double sumXY = Dot(fittedX, fittedY);
  const long double sumYY = Dot(fittedY, fittedY);
  const long double slope = sumXY / Dot(fittedX, fittedX);
  const long double intercept = DifferenceWithoutNoise(meanY, slope * meanX);

  Regression fit{.Model = model, .RegressionPairCount = pairCount};
  fit.RegressionA = static_cast<double>(model == RegressionModel::Exponential ? std::exp(slope) : slope);
  fit.RegressionB = static_cast<double>(FitsLogOfY(model) ? std::exp(intercept) : intercept);
  if (!std::isfinite(fit.RegressionA) || !std::isfinite(fit.RegressionB)) return std::nullopt;
  if (sumYY > 0) fit.RegressionR2 = std::min(1.0, static_cast<double>(slope * sumXY / sumYY));
  return fit;
}

}  // namespace velquo::statistics
