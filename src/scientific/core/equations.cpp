#include "scientific/core/equations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/checked_math.h"

namespace velquo::scientific {
namespace {

// A sum of terms of these magnitudes is 0 within its rounding when it lies within this bound.
constexpr double kRounding = 4 * std::numeric_limits<double>::epsilon();

std::vector<double> AllChecked(std::vector<double> values) {
  for (double value : values) Checked(value);
  return values;
}

}  // namespace

QuadraticRoots SolveQuadratic(double a, double b, double c) {
  const double square = Checked(b * b);
  const double product = Checked(4 * a * c);
  double discriminant = square - product;
  if (std::abs(discriminant) <= kRounding * (square + std::abs(product))) discriminant = 0;
  if (discriminant < 0) {
    return {.IsComplex = true, .X0 = Checked(-b / (2 * a)), .X1 = Checked(std::sqrt(-discriminant) / (2 * a))};
  }

  // Adding terms of the same sign loses nothing; the other root comes from the product of the roots, c / a.
  const double root = std::sqrt(discriminant);
  const double q = -(b + std::copysign(root, b)) / 2;
  if (q == 0) return {};
  const double larger = Checked(q / a);
  const double smaller = Checked(c / q);
  // x0 takes +√Δ: that is q / a for a negative b and c / q otherwise.
  return std::signbit(b) ? QuadraticRoots{.X0 = larger, .X1 = smaller} : QuadraticRoots{.X0 = smaller, .X1 = larger};
}

CubicRoots SolveCubic(double a, double b, double c, double d) {
  // With x = t - s the equation becomes t³ + 3 P t + Q = 0.
  const double s = Checked(b / (3 * a));
  const double pTerms[] = {c / (3 * a), b * b / (9 * a * a)};
  const double qTerms[] = {2 * b * b * b / (27 * a * a * a), b * c / (3 * a * a), d / a};
  const double p = Checked(pTerms[0] - pTerms[1]);
  const double q = Checked(qTerms[0] - qTerms[1] + qTerms[2]);
  const double pError = kRounding * (std::abs(pTerms[0]) + std::abs(pTerms[1]));
  const double qError = kRounding * (std::abs(qTerms[0]) + std::abs(qTerms[1]) + std::abs(qTerms[2]));

  if (std::abs(p) <= pError && std::abs(q) <= qError) return {CubicRootKind::Triple, AllChecked({-s})};

  double discriminant = Checked(q * q + 4 * p * p * p);
  if (std::abs(discriminant) <= 2 * std::abs(q) * qError + 12 * p * p * pError) discriminant = 0;

  if (discriminant > 0) {
    // U³ and V³ are the roots of z² - Q z - P³; U V = -P. The cube root of the larger one loses nothing.
    const double root = std::sqrt(discriminant);
    const double u3 = (q + root) / 2;
    const double v3 = (q - root) / 2;
    double u = 0;
    double v = 0;
    if (std::abs(u3) >= std::abs(v3)) {
      u = std::cbrt(u3);
      v = u == 0 ? 0 : -p / u;
    } else {
      v = std::cbrt(v3);
      u = -p / v;
    }
    return {CubicRootKind::OneRealTwoComplex,
            AllChecked({-(u + v) - s, (u + v) / 2 - s, (u - v) * std::numbers::sqrt3 / 2})};
  }
  if (discriminant == 0) {
    // The double root t solves 3 t² = -3 P and 2 t³ = Q, so t = -Q / (2 P); the simple one is -2 t.
    if (p == 0) return {CubicRootKind::Triple, AllChecked({-s})};
    const double doubled = -q / (2 * p);
    return {CubicRootKind::SimpleAndDouble, AllChecked({-2 * doubled - s, doubled - s})};
  }

  const double k = std::clamp(q / (2 * std::sqrt(-p * p * p)), -1.0, 1.0);
  const double third = std::acos(k) / 3;
  const double radius = -2 * std::sqrt(-p);
  std::vector<double> roots;
  for (int m = 0; m < 3; ++m) roots.push_back(radius * std::cos(third + 2 * std::numbers::pi * m / 3) - s);
  return {CubicRootKind::ThreeReal, AllChecked(std::move(roots))};
}

}  // namespace velquo::scientific
