/*
 * Converts complex numbers between rectangular and polar form, with angles in degrees.
 */
#include "scientific/core/complex_numbers.h"

#include <cmath>
#include <numbers>

#include "platform/core/checked_math.h"
#include "platform/core/circular.h"

namespace velquo::scientific {

Rectangular FromPolar(double modulus, double degrees) {
  constexpr double kDegree = std::numbers::pi / 180;
  return {Checked(CircularOf(CircularFunction::Cosine, degrees, kDegree) * modulus),
          Checked(CircularOf(CircularFunction::Sine, degrees, kDegree) * modulus)};
}

Polar FromRectangular(double x, double y) {
  const double modulus = Checked(std::hypot(x, y));
  // Handled apart because y / x would divide by zero.
  if (x == 0) return {modulus, y > 0 ? 90.0 : y < 0 ? 270.0 : 0.0};
  const double degrees = std::atan(y / x) * 180 / std::numbers::pi;
  // The arctangent covers only the right half-plane: (-1, 1) gives -45, and 180 more makes 135.
  return {modulus, x < 0 ? degrees + 180 : degrees};
}

}  // namespace velquo::scientific
