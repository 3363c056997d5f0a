#pragma once

namespace velquo::scientific {

// A complex number in both forms; the angle is in degrees. Results that are not finite throw MathError.
struct Rectangular {
  double X = 0;
  double Y = 0;
};

struct Polar {
  double Modulus = 0;
  // From −90 up to 270: atan(y/x), plus 180 when x is negative. 0 for the origin.
  double Degrees = 0;
};

Rectangular FromPolar(double modulus, double degrees);
Polar FromRectangular(double x, double y);

}  // namespace velquo::scientific
