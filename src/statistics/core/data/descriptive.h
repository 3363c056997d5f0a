#pragma once

#include <span>

namespace velquo::statistics {

using Sample = std::span<const double>;

// The figures of a sample that is not empty. One that has no finite value throws MathError.
double Sum(Sample values);
double SumOfSquares(Sample values);
double Mean(Sample values);
// Of the magnitudes.
double GeometricMean(Sample values);
double PopulationDeviation(Sample values);
double SampleDeviation(Sample values);

enum class Extreme { Minimum, Maximum };
double FindArrayExtreme(Sample values, Extreme extreme);

// The figures of two samples of one length.
double SumOfProducts(Sample x, Sample y);
double WeightedMean(Sample x, Sample frequencies);
double WeightedDeviation(Sample x, Sample frequencies);

// The value at `at` of the polynomial that passes through every pair.
double LagrangeValue(Sample x, Sample y, double at);

}  // namespace velquo::statistics
