#pragma once

#include <optional>
#include <span>

namespace velquo::scientific {

struct Point {
  double X = 0;
  double Y = 0;
};

// The line y = a x + b through two different points; a vertical one has no slope.
struct TwoPointLine {
  double Distance = 0;
  std::optional<double> Slope;
  double Intercept = 0;
};
// Throws MathError when a result is not finite.
TwoPointLine LineThrough(Point first, Point second);

// The area of the polygon with these vertices, in their order and closed from the last back to the first. A polygon
// that crosses itself gives the magnitude of its signed area.
double PolygonArea(std::span<const double> x, std::span<const double> y);

// In Bohr magnetons, for a number of unpaired electrons.
double EffectiveMagneticMoment(double unpairedElectrons);

}  // namespace velquo::scientific
