#pragma once

#include <vector>

namespace velquo::scientific {

// The roots of a x² + b x + c = 0 for a ≠ 0: two real ones, equal ones too, or x0 ± x1 i.
struct QuadraticRoots {
  bool IsComplex = false;
  double X0 = 0;
  double X1 = 0;
};
QuadraticRoots SolveQuadratic(double a, double b, double c);

// The roots of a x³ + b x² + c x + d = 0 for a ≠ 0, in the order of Cardano's formulas: three real roots as the
// smallest, the largest and the one between; x1 ± x2 i with x2 > 0 for a complex pair.
enum class CubicRootKind {
  OneRealTwoComplex,  // x0, and x1 ± x2 i
  Triple,             // x0
  SimpleAndDouble,    // x0, and the double x1
  ThreeReal,          // x0, x1, x2
};
struct CubicRoots {
  CubicRootKind Kind = CubicRootKind::ThreeReal;
  std::vector<double> Roots;
};
CubicRoots SolveCubic(double a, double b, double c, double d);

// Both throw MathError (an overflow) when a root lies beyond the range of a double, above it or below its normal
// numbers, whatever the size of the coefficients. Two roots closer than the rounding of the typed coefficients can tell
// apart count as one double root.

}  // namespace velquo::scientific
