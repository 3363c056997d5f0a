/*
 * Computes distance, slope and intercept for two points, the area of a polygon and a magnetic
 * moment, passing results through Checked.
 */
#include "scientific/core/plane_points.h"

#include <cmath>
#include <cstddef>

#include "platform/core/checked_math.h"

namespace velquo::scientific {

TwoPointLine LineThrough(Point first, Point second) {
  TwoPointLine line{.Distance = Checked(std::hypot(second.X - first.X, second.Y - first.Y))};
  // Tested before the division; a vertical line returns with its distance and an empty slope.
  if (second.X == first.X) return line;
  const double slope = Checked((second.Y - first.Y) / (second.X - first.X));
  line.Slope = slope;
  line.Intercept = Checked(first.Y - first.X * slope);
  return line;
}

double PolygonArea(std::span<const double> x, std::span<const double> y) {
  const std::size_t n = x.size();
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t next = (i + 1) % n;
    // Twice the signed trapezoid under one edge. The unit square from (0, 0) by way of (1, 0) sums
    // to 2, hence area 1.
    sum += (y[next] + y[i]) * (x[i] - x[next]);
  }
  return Checked(std::abs(sum) / 2);
}

double EffectiveMagneticMoment(double unpairedElectrons) {
  return Checked(std::sqrt(Checked(unpairedElectrons * (unpairedElectrons + 2))));
}

}  // namespace velquo::scientific
