/*
 * Computes figures of one sample or of two paired ones. Sums are taken in extended precision
 * through CompensatedSum, and their results become doubles only in Narrowed. A zero divisor ends
 * in a MathError from Quotient.
 */
#include "statistics/core/data/descriptive.h"

#include <algorithm>
#include <cmath>

#include "platform/core/checked_math.h"
#include "statistics/core/data/compensated_sum.h"

namespace velquo::statistics {
namespace {

double Narrowed(long double value) { return Checked(static_cast<double>(value)); }

long double Quotient(long double dividend, long double divisor) {
  if (divisor == 0) throw MathError(MathFault::DivisionByZero);
  return dividend / divisor;
}

long double PreciseSum(Sample values) {
  return CompensatedSum(values.size(), [&](std::size_t i) { return values[i]; });
}

// Widening x[i] before the multiplication keeps the product itself from overflowing a double.
long double PreciseSumOfProducts(Sample x, Sample y) {
  return CompensatedSum(x.size(), [&](std::size_t i) { return static_cast<long double>(x[i]) * y[i]; });
}

// For 2, 4, 6 the mean is 4 and the squares add up to 8: dividing by 3 gives about 1.633, by 2
// exactly 2.
double Deviation(Sample values, std::size_t degreesOfFreedom) {
  const long double mean = PreciseMean(values);
  const long double squares =
      CompensatedSum(values.size(), [&](std::size_t i) { return (values[i] - mean) * (values[i] - mean); });
  return Narrowed(std::sqrt(Quotient(squares, static_cast<long double>(degreesOfFreedom))));
}

// Measured from the first value, so that equal values give exactly that value.
long double PreciseWeightedMean(Sample x, Sample frequencies) {
  const long double first = x.front();
  // For x 10, 12 with frequencies 1, 3 the moment is 0 + 6, and 10 + 6 / 4 gives 11.5.
  const long double moment = CompensatedSum(x.size(), [&](std::size_t i) { return (x[i] - first) * frequencies[i]; });
  return first + Quotient(moment, PreciseSum(frequencies));
}

}  // namespace

double Sum(Sample values) { return Narrowed(PreciseSum(values)); }

double SumOfSquares(Sample values) { return SumOfProducts(values, values); }

double Mean(Sample values) { return Narrowed(PreciseMean(values)); }

double GeometricMean(Sample values) {
  // A single zero makes the product zero, and its logarithm would be minus infinity.
  if (std::ranges::find(values, 0.0) != values.end()) return 0;
  const long double logarithms = CompensatedSum(
      values.size(), [&](std::size_t i) { return std::log(static_cast<long double>(std::abs(values[i]))); });
  return Narrowed(std::exp(logarithms / static_cast<long double>(values.size())));
}

double PopulationDeviation(Sample values) { return Deviation(values, values.size()); }

// A single value leaves a divisor of 0, which Quotient turns into DivisionByZero.
double SampleDeviation(Sample values) { return Deviation(values, values.size() - 1); }

double FindArrayExtreme(Sample values, Extreme extreme) {
  return extreme == Extreme::Minimum ? std::ranges::min(values) : std::ranges::max(values);
}

double SumOfProducts(Sample x, Sample y) { return Narrowed(PreciseSumOfProducts(x, y)); }

double WeightedMean(Sample x, Sample frequencies) {
  return Narrowed(Quotient(PreciseSumOfProducts(x, frequencies), PreciseSum(frequencies)));
}

double WeightedDeviation(Sample x, Sample frequencies) {
  const long double mean = PreciseWeightedMean(x, frequencies);
  const long double squares =
      CompensatedSum(x.size(), [&](std::size_t i) { return (x[i] - mean) * (x[i] - mean) * frequencies[i]; });
  // The plain division is enough, since PreciseWeightedMean has already thrown if the frequencies
  // add up to 0.
  return Narrowed(std::sqrt(squares / PreciseSum(frequencies)));
}

// For the pairs (1, 2) and (3, 6) at 2 the terms are 2 · 0.5 and 6 · 0.5, together 4. A repeated x
// makes a denominator 0, so Quotient throws.
double LagrangeValue(Sample x, Sample y, double at) {
  return Narrowed(CompensatedSum(x.size(), [&](std::size_t i) {
    double numerator = 1;
    double denominator = 1;
    for (std::size_t j = 0; j < x.size(); ++j) {
      if (j == i) continue;
      numerator *= at - x[j];
      denominator *= x[i] - x[j];
    }
    // The products run in double, and two infinite ones would divide to NaN.
    if (!std::isfinite(numerator) || !std::isfinite(denominator)) throw MathError(MathFault::Overflow);
    return y[i] * Quotient(numerator, denominator);
  }));
}

}  // namespace velquo::statistics
