#pragma once

#include <optional>
#include <span>
#include <vector>

#include "evaluator/core/plot_scale.h"

namespace velquo::plot_analysis {

// Which of the points lie within an interval, both ends included.
struct PointsInside {
  int Count = 0;
  // Positions of the first and of the last point inside, in table order.
  int First = 0;
  int Last = 0;
};

PointsInside FindPointsInside(std::span<const double> x, evaluator::Range interval);

inline constexpr int kFewestPointsToIntegrate = 2;

// One bar of the graphic integral: as wide as its gap, from `Base` to `Top`.
struct IntegralBar {
  double Left = 0;
  double Right = 0;
  double Base = 0;
  double Top = 0;
  bool IsPositive = false;
};

struct GraphicIntegral {
  PointsInside Inside;
  // The X of the first and of the last point inside.
  double FirstX = 0;
  double LastX = 0;
  std::vector<IntegralBar> Bars;
  // Beyond the range of a double a figure is infinite; none of them overflows on the way.
  double PositiveArea = 0;
  double NegativeArea = 0;
  double Integral = 0;
};

// The trapezoids of every gap between points inside the interval, measured from the X axis or, when `corrected`,
// from the chord through the first and the last point inside. Nothing with fewer than two points inside.
std::optional<GraphicIntegral> ComputeGraphicIntegral(std::span<const double> x, std::span<const double> y,
                                                      evaluator::Range interval, bool corrected);

// Beyond the range of a double a figure is infinite; none of them overflows on the way.
struct TheoreticalIntegral {
  PointsInside Inside;
  double Midpoint = 0;
  double Trapezoids = 0;
  double Simpson = 0;
};

// The three rules over the points from the first to the last inside, each gap weighed by its own width. Simpson's rule
// runs over each stretch of evenly spaced points, ending with the 3/8 rule when a stretch has an odd number of gaps;
// a stretch of a single gap is a trapezoid. Nothing with fewer than two points inside.
std::optional<TheoreticalIntegral> ComputeTheoreticalIntegral(std::span<const double> x, std::span<const double> y,
                                                              evaluator::Range interval);

}  // namespace velquo::plot_analysis
