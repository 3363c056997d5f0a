#include "plot_analysis/core/integrals.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// The points from the first to the last inside, X and Y each divided by a power of two that brings them within 1.
// Dividing by a power of two is exact, and so sums, means and areas of the scaled points are those of the points, but
// for an overflow, which they cannot have: a result that does pass the largest double does so only when it is scaled
// back, as infinity.
struct ScaledPoints {
  std::vector<double> X;
  std::vector<double> Y;
  int XExponent = 0;
  int YExponent = 0;

  double Y0(double scaledY) const { return std::ldexp(scaledY, YExponent); }
  double Area(double scaledArea) const { return std::ldexp(scaledArea, XExponent + YExponent); }
};

int ExponentOfLargest(std::span<const double> values) {
  double largest = 0;
  for (const double value : values) largest = std::max(largest, std::abs(value));
  int exponent = 0;
  std::frexp(largest, &exponent);
  return exponent;
}

ScaledPoints Scaled(std::span<const double> x, std::span<const double> y, const PointsInside& inside) {
  const auto count = static_cast<std::size_t>(inside.Last - inside.First + 1);
  const std::span<const double> xs = x.subspan(inside.First, count);
  const std::span<const double> ys = y.subspan(inside.First, count);
  ScaledPoints points{.XExponent = ExponentOfLargest(xs), .YExponent = ExponentOfLargest(ys)};
  for (const double value : xs) points.X.push_back(std::ldexp(value, -points.XExponent));
  for (const double value : ys) points.Y.push_back(std::ldexp(value, -points.YExponent));
  return points;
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
  if (integral.Inside.Count < kFewestPointsToIntegrate) return std::nullopt;
  integral.FirstX = x[integral.Inside.First];
  integral.LastX = x[integral.Inside.Last];
  const ScaledPoints points = Scaled(x, y, integral.Inside);
  const std::span<const double> sx = points.X;
  const std::span<const double> sy = points.Y;
  const int b = static_cast<int>(sx.size()) - 1;
  const double chordRun = sx[b] - sx[0];
  double positive = 0;
  double negative = 0;
  for (int i = 0; i < b; ++i) {
    const double mean = (sy[i] + sy[i + 1]) / 2;
    // The chord's ordinate at the middle of the gap.
    const double share = chordRun != 0 ? ((sx[i] + sx[i + 1]) / 2 - sx[0]) / chordRun : 0;
    const double base = corrected ? sy[0] + (sy[b] - sy[0]) * share : 0;
    const double height = corrected ? std::abs(mean - base) : mean;
    const double area = Width(sx, i) * height;
    (area > 0 ? positive : negative) += area;
    const int row = integral.Inside.First + i;
    integral.Bars.push_back({x[row], x[row + 1], points.Y0(base), points.Y0(mean), corrected || mean > 0});
  }
  integral.PositiveArea = points.Area(positive);
  integral.NegativeArea = points.Area(negative);
  integral.Integral = points.Area(positive + negative);
  return integral;
}

std::optional<TheoreticalIntegral> ComputeTheoreticalIntegral(std::span<const double> x, std::span<const double> y,
                                                              evaluator::Range interval) {
  TheoreticalIntegral integral{.Inside = FindPointsInside(x, interval)};
  if (integral.Inside.Count < kFewestPointsToIntegrate) return std::nullopt;
  const ScaledPoints points = Scaled(x, y, integral.Inside);
  const std::span<const double> sx = points.X;
  const std::span<const double> sy = points.Y;
  const int last = static_cast<int>(sx.size()) - 1;
  double trapezoids = 0;
  for (int i = 0; i < last; ++i) trapezoids += Width(sx, i) * (sy[i] + sy[i + 1]) / 2;
  double simpson = 0;
  for (int start = 0; start < last;) {
    int end = start + 1;
    while (end < last && AreEven(Width(sx, end), Width(sx, start))) ++end;
    simpson += SimpsonOver(sy, start, end, (std::abs(sx[end] - sx[start])) / (end - start));
    start = end;
  }
  integral.Trapezoids = points.Area(trapezoids);
  // The midpoint of each gap is taken as the mean of its ends, so this rule agrees with the trapezoids.
  integral.Midpoint = integral.Trapezoids;
  integral.Simpson = points.Area(simpson);
  return integral;
}

}  // namespace velquo::plot_analysis
