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

// The roots of a x³ + b x² + c x + d = 0 for a ≠ 0, by Cardano's method, in the order of its formulas.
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

// Both throw MathError when a result is not finite.

}  // namespace velquo::scientific
