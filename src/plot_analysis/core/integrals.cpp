#include "plot_analysis/core/integrals.h"

#include <cmath>

namespace velquo::plot_analysis {
namespace {

// Gaps that differ by less than this share of their width count as equal, as the rounding of a tabulation leaves them.
constexpr double kEvenSpacing = 1e-6;

double Width(std::span<const double> x, int i) { return std::abs(x[i + 1] - x[i]); }

bool AreEven(double first, double second) { return std::abs(first - second) <= kEvenSpacing * std::max(first, second); }

// Simpson's rule over the points `first` to `last`, `last - first` gaps of width `h`.
double SimpsonOver(std::span<const double> y, int first, int last, double h) {
  const int gaps = last - first;
  if (gaps == 1) return h * (y[first] + y[last]) / 2;
  // An odd number of gaps ends with three under the 3/8 rule.
  const int simpsonEnd = gaps % 2 == 0 ? last : last - 3;
  double sum = 0;
  for (int i = first; i < simpsonEnd; i += 2) sum += h / 3 * (y[i] + 4 * y[i + 1] + y[i + 2]);
  if (simpsonEnd != last) {
    const int i = simpsonEnd;
    sum += 3 * h / 8 * (y[i] + 3 * y[i + 1] + 3 * y[i + 2] + y[i + 3]);
  }
  return sum;
}

}  // namespace

PointsInside FindPointsInside(std::span<const double> x, evaluator::Range interval) {
  PointsInside inside;
  for (int i = 0; i < std::ssize(x); ++i) {
    if (!interval.Contains(x[i])) continue;
    if (inside.Count++ == 0) inside.First = i;
    inside.Last = i;
  }
  return inside;
}

std::optional<GraphicIntegral> ComputeGraphicIntegral(std::span<const double> x, std::span<const double> y,
                                                      evaluator::Range interval, bool corrected) {
  GraphicIntegral integral{.Inside = FindPointsInside(x, interval)};
  const auto [count, a, b] = integral.Inside;
  if (count < kFewestPointsToIntegrate) return std::nullopt;
  integral.FirstX = x[a];
  integral.LastX = x[b];
  const double chordRun = x[b] - x[a];
  const double slope = chordRun != 0 ? (y[b] - y[a]) / chordRun : 0;
  for (int i = a; i < b; ++i) {
    const double mean = (y[i] + y[i + 1]) / 2;
    const double base = corrected ? y[a] + slope * ((x[i] + x[i + 1]) / 2 - x[a]) : 0;
    const double height = corrected ? std::abs(mean - base) : mean;
    const double area = Width(x, i) * height;
    (area > 0 ? integral.PositiveArea : integral.NegativeArea) += area;
    integral.Bars.push_back({x[i], x[i + 1], base, mean, corrected || mean > 0});
  }
  return integral;
}

std::optional<TheoreticalIntegral> ComputeTheoreticalIntegral(std::span<const double> x, std::span<const double> y,
                                                              evaluator::Range interval) {
  TheoreticalIntegral integral{.Inside = FindPointsInside(x, interval)};
  const auto [count, first, last] = integral.Inside;
  if (count < kFewestPointsToIntegrate) return std::nullopt;
  for (int i = first; i < last; ++i) integral.Trapezoids += Width(x, i) * (y[i] + y[i + 1]) / 2;
  // The midpoint of each gap is taken as the mean of its ends, so this rule agrees with the trapezoids.
  integral.Midpoint = integral.Trapezoids;
  for (int start = first; start < last;) {
    int end = start + 1;
    while (end < last && AreEven(Width(x, end), Width(x, start))) ++end;
    integral.Simpson += SimpsonOver(y, start, end, (std::abs(x[end] - x[start])) / (end - start));
    start = end;
  }
  return integral;
}

}  // namespace velquo::plot_analysis
