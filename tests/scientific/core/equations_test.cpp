/*
 * Checks the quadratic and cubic solvers on short equations whose roots can be worked out by hand,
 * each row giving the coefficients, the expected kind and the expected roots. ExpectRoots compares
 * by position, so the tables fix the order of the roots as well as their values. Further tests
 * take equations where cancellation would cost digits, and ones that must throw.
 */
#include "scientific/core/equations.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/checked_math.h"

namespace velquo::scientific {
namespace {

// The size assertion ends only this helper, before the loop could read past the shorter list. The
// tolerance is 1e-12 up to magnitude 1 and relative above: a root of 19 may be off by 1.9e-11.
void ExpectRoots(const std::vector<double>& roots, const std::vector<double>& expected) {
  ASSERT_EQ(roots.size(), expected.size());
  for (std::size_t i = 0; i < roots.size(); ++i) {
    EXPECT_NEAR(roots[i], expected[i], 1e-12 * std::max(1.0, std::abs(expected[i]))) << "root " << i;
  }
}

TEST(Quadratic, FindsRealAndComplexRoots) {
  const struct {
    double A, B, C;
    bool IsComplex;
    // For a complex pair X0 is the real part and X1 is √|discriminant| / 2a with its sign: -x² +
    // 2x - 5 gives 4 / -2 = -2.
    double X0, X1;
  } kCases[] = {
      {1, -3, 2, false, 2, 1},
      {1, 2, 1, false, -1, -1},
      {1, 2, 5, true, -1, 2},
      {-1, 2, -5, true, 1, -2},
      // A discriminant that is 0 but for rounding is 0.
      {1, -1.4, 0.49, false, 0.7, 0.7},
      {2, 0, -8, false, 2, -2},
      {1, 0, 0, false, 0, 0},
  };
  for (const auto& row : kCases) {
    const QuadraticRoots roots = SolveQuadratic(row.A, row.B, row.C);
    EXPECT_EQ(roots.IsComplex, row.IsComplex) << row.A << ", " << row.B << ", " << row.C;
    ExpectRoots({roots.X0, roots.X1}, {row.X0, row.X1});
  }
}

TEST(Quadratic, KeepsTheSmallRootOfNearlyLinearEquations) {
  // x0 = (-1 + √(1 + 12·10⁻¹²)) / (2·10⁻¹²) = 3 - 9·10⁻¹² + ...
  const QuadraticRoots roots = SolveQuadratic(1e-12, 1, -3);
  EXPECT_NEAR(roots.X0, 2.999999999991, 1e-12);
  // Near 10¹² neighbouring doubles lie about 0.00012 apart, so 1e-3 allows some eight of them.
  EXPECT_NEAR(roots.X1, -1000000000003, 1e-3);
  // The large root would be about -10⁶⁰⁰, which no double holds.
  EXPECT_THROW(SolveQuadratic(1e-300, 1e300, 1), MathError);
}

TEST(Cubic, FindsEveryKindOfRoots) {
  const struct {
    double A, B, C, D;
    CubicRootKind Kind;
    // A double root is listed once, after the simple one: (x - 3)(x - 19)² gives {3, 19}.
    std::vector<double> Roots;
  } kCases[] = {
      {1, -6, 11, -6, CubicRootKind::ThreeReal, {1, 3, 2}},
      {1, 0, -1, 0, CubicRootKind::ThreeReal, {-1, 1, 0}},
      {1, 0, -0.0001, 0, CubicRootKind::ThreeReal, {-0.01, 0.01, 0}},
      {1, 0, -3, 2, CubicRootKind::SimpleAndDouble, {-2, 1}},
      {1, -41, 475, -1083, CubicRootKind::SimpleAndDouble, {3, 19}},
      {1, -3, 3, -1, CubicRootKind::Triple, {1}},
      {1, 0, 0, 0, CubicRootKind::Triple, {0}},
      {2, -12, 24, -16, CubicRootKind::Triple, {2}},
      {1, 0, 1, 0, CubicRootKind::OneRealTwoComplex, {0, 0, 1}},
      {1, 0, 0, -0.000001, CubicRootKind::OneRealTwoComplex, {0.01, -0.005, 0.005 * std::sqrt(3.0)}},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(testing::Message() << row.A << ", " << row.B << ", " << row.C << ", " << row.D);
    const CubicRoots roots = SolveCubic(row.A, row.B, row.C, row.D);
    EXPECT_EQ(roots.Kind, row.Kind);
    ExpectRoots(roots.Roots, row.Roots);
  }
}

TEST(Cubic, LosesNothingToCancellation) {
  // The real root of x³ + 0.001 x - 1000 is 9.9999666667...
  const CubicRoots roots = SolveCubic(1, 0, 0.001, -1000);
  EXPECT_NEAR(roots.Roots[0], 9.9999666666667, 1e-12);
  // The slope here is about 300, so an error of 1e-12 in the root moves this sum by 3e-10, inside
  // the tolerance.
  EXPECT_NEAR(roots.Roots[0] * roots.Roots[0] * roots.Roots[0] + 0.001 * roots.Roots[0], 1000, 1e-9);
  EXPECT_THROW(SolveCubic(1e-300, 1e300, 1, 1), MathError);
}

}  // namespace
}  // namespace velquo::scientific
