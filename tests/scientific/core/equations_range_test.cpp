// The solvers over the whole range of a double: coefficients from 1E-300 to 1E300, whose roots may lie hundreds of
// orders apart, against roots worked out with enough digits to hold every product of the coefficients exactly.

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/checked_math.h"
#include "platform/core/number_format.h"
#include "scientific/core/equations.h"
#include "support/oracle/exact.h"

namespace velquo::scientific {
namespace {

// About 13300 bits: the discriminant of four such coefficients, a sum of products of six of them, is exact.
using Huge =
    boost::multiprecision::number<boost::multiprecision::mpfr_float_backend<4000>, boost::multiprecision::et_off>;

const NumberFormat kPoint('.');

struct Exact {
  CubicRootKind Kind = CubicRootKind::ThreeReal;
  // As the solver lists them: three real as the smallest, the largest and the one between; x0, then the pair's
  // real part and the size of its imaginary part.
  std::vector<Huge> Roots;
  // The modulus of each listed root, by which its parts are judged.
  std::vector<Huge> Moduli;
};

Huge Polished(const std::array<Huge, 4>& k, Huge x) {
  for (int step = 0; step < 12; ++step) {
    const Huge slope = (3 * k[0] * x + 2 * k[1]) * x + k[2];
    if (slope == 0) break;
    x -= (((k[0] * x + k[1]) * x + k[2]) * x + k[3]) / slope;
  }
  return x;
}

Exact SolveExactly(const std::array<double, 4>& coefficients) {
  const std::array<Huge, 4> k = {Huge(coefficients[0]), Huge(coefficients[1]), Huge(coefficients[2]),
                                 Huge(coefficients[3])};
  const Huge p = 3 * k[0] * k[2] - k[1] * k[1];
  const Huge q = 2 * k[1] * k[1] * k[1] - 9 * k[0] * k[1] * k[2] + 27 * k[0] * k[0] * k[3];
  const Huge discriminant = q * q + 4 * p * p * p;
  const auto x = [&](const Huge& y) { return (y - k[1]) / (3 * k[0]); };
  if (p == 0 && q == 0) return {CubicRootKind::Triple, {x(0)}, {abs(x(0))}};
  if (discriminant == 0) {
    const Huge u = cbrt(q / 2);
    const Huge simple = Polished(k, x(-2 * u));
    return {CubicRootKind::SimpleAndDouble, {simple, x(u)}, {abs(simple), abs(x(u))}};
  }
  if (discriminant > 0) {
    const Huge root = sqrt(discriminant);
    const Huge u = cbrt((q + (q < 0 ? -root : root)) / 2);
    const Huge v = -p / u;
    const Huge real = Polished(k, x(-(u + v)));
    // The pair from what is left once the real root is divided out: x² + (b/a + r) x − d/(a r).
    const Huge linear = k[1] / k[0] + real;
    const Huge constant = -k[3] / (k[0] * real);
    const Huge re = -linear / 2;
    const Huge im = sqrt(constant - re * re);
    const Huge modulus = sqrt(constant);
    return {CubicRootKind::OneRealTwoComplex, {real, re, im}, {abs(real), modulus, modulus}};
  }
  const Huge radius = sqrt(-p);
  const Huge angle = acos(q / (2 * -p * radius));
  std::vector<Huge> roots;
  for (int m = 0; m < 3; ++m) {
    roots.push_back(Polished(k, x(-2 * radius * cos((angle + 2 * m * boost::math::constants::pi<Huge>()) / 3))));
  }
  std::sort(roots.begin(), roots.end());
  return {CubicRootKind::ThreeReal, {roots[0], roots[2], roots[1]}, {abs(roots[0]), abs(roots[2]), abs(roots[1])}};
}

// The shown text is that of the exact root, or, where the exact root lies within two units of the last bit of a
// change of text, that of a double as near. A part of a complex root is judged by the root's modulus.
void ExpectShown(double shown, const Huge& exact, const Huge& modulus, int index) {
  const double nearest = static_cast<double>(exact);
  const double unit = static_cast<double>(modulus) * 0x1p-52;
  if (kPoint.Text(shown) == kPoint.Text(nearest)) return;
  // A part far smaller than its root's modulus holds no more than the modulus allows.
  if (abs(exact) * 2 < modulus && abs(Huge(shown) - exact) <= 2 * unit) return;
  for (const double near : {nearest - unit, nearest + unit, nearest - 2 * unit, nearest + 2 * unit}) {
    if (kPoint.Text(shown) == kPoint.Text(near)) return;
  }
  ADD_FAILURE() << "x" << index << " = " << kPoint.Text(shown).toStdString() << " for "
                << kPoint.Text(nearest).toStdString();
}

// Whether the solver refused the equation.
bool CheckCubic(const std::array<double, 4>& k) {
  SCOPED_TRACE(testing::Message() << std::setprecision(17) << k[0] << ", " << k[1] << ", " << k[2] << ", " << k[3]);
  const Exact exact = SolveExactly(k);
  const bool isBeyondRange =
      std::ranges::any_of(exact.Roots, [](const Huge& root) { return oracle::IsBeyondRange(root); });
  CubicRoots roots;
  try {
    roots = SolveCubic(k[0], k[1], k[2], k[3]);
  } catch (const MathError& error) {
    EXPECT_EQ(error.Fault, MathFault::Overflow);
    // The real part of a pair may be as small as it likes beside the modulus.
    EXPECT_TRUE(isBeyondRange) << "refused, though every root is a double";
    return true;
  }
  EXPECT_EQ(roots.Kind, exact.Kind);
  if (roots.Kind != exact.Kind || roots.Roots.size() != exact.Roots.size()) return false;
  for (std::size_t i = 0; i < roots.Roots.size(); ++i) ExpectShown(roots.Roots[i], exact.Roots[i], exact.Moduli[i], i);
  return false;
}

// Seeded draws, of coefficients of any sign from 1E-300 to 1E300.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : engine_(seed) {}
  double Uniform() { return uniform_(engine_); }
  double Sign() { return Uniform() < 0.5 ? -1 : 1; }
  double Coefficient() { return Sign() * std::pow(10.0, -300 + 600 * Uniform()); }

 private:
  std::mt19937_64 engine_;
  std::uniform_real_distribution<double> uniform_{0, 1};
};

TEST(CubicRange, SolvesTheCasesThatWentWrong) {
  const struct {
    std::array<double, 4> K;
    CubicRootKind Kind;
  } kCases[] = {
      // A close pair −1.07248216958536E-06 ± 3.97811795612385E-12 i beside −1.00363728455404E+16.
      {{86.6735930477519, 8.69888495689872E17, 1865879802309.64, 1000561.40929704}, CubicRootKind::OneRealTwoComplex},
      // Roots −2.46E+121, 2.33411851509834E-14 and −1.6E-43.
      {{-5.07427868840686E-78, -1.25016499784961E+44, 2.91803326840865E+30, 4.69452326739531E-13},
       CubicRootKind::ThreeReal},
      // Roots near ±10^-300 i, 600 orders below the root −10^300.
      {{1, 1E300, 0, 1E-300}, CubicRootKind::OneRealTwoComplex},
      // Roots 10^100, 1 and 10^-100 at once.
      {{1, -1E100, 1E100, -1}, CubicRootKind::ThreeReal},
      {{1E-300, 1, 1, 1E-300}, CubicRootKind::ThreeReal},
  };
  for (const auto& row : kCases) {
    EXPECT_EQ(SolveCubic(row.K[0], row.K[1], row.K[2], row.K[3]).Kind, row.Kind);
    CheckCubic(row.K);
  }
}

TEST(CubicRange, AgreesWithTheExactRootsOverTheWholeRange) {
  Draws draw(300300);
  int refused = 0;
  for (int i = 0; i < 1200; ++i) {
    refused += CheckCubic({draw.Coefficient(), draw.Coefficient(), draw.Coefficient(), draw.Coefficient()}) ? 1 : 0;
    if (testing::Test::HasFailure()) return;
  }
  // Most such equations have a root beyond the range; not all do.
  EXPECT_LT(refused, 1000);
}

TEST(CubicRange, TellsAClosePairFarBelowALargeRoot) {
  Draws draw(1660);
  for (int i = 0; i < 400; ++i) {
    // a (x − r)(x² − 2 u x + u² ± δ²), the pair 16 to 60 orders below r and δ up to 6 orders below u: far wider
    // than the rounding of the coefficients can close, which a double root would be taken for.
    const Huge a = std::pow(10.0, -20 + 40 * draw.Uniform());
    const Huge r = draw.Sign() * std::pow(10.0, -100 + 200 * draw.Uniform());
    const Huge u = r * draw.Sign() * pow(Huge(10), -16 - 44 * draw.Uniform());
    const Huge square = u * u * (1 + draw.Sign() * pow(Huge(10), -12 * draw.Uniform()));
    const std::array<double, 4> k = {static_cast<double>(a), static_cast<double>(-a * (r + 2 * u)),
                                     static_cast<double>(a * (2 * r * u + square)),
                                     static_cast<double>(-a * r * square)};
    CheckCubic(k);
    if (testing::Test::HasFailure()) return;
  }
}

TEST(QuadraticRange, AgreesWithTheExactRootsOverTheWholeRange) {
  Draws draw(200200);
  int refused = 0;
  for (int i = 0; i < 2000; ++i) {
    const double a = draw.Coefficient(), b = draw.Coefficient(), c = draw.Coefficient();
    SCOPED_TRACE(testing::Message() << std::setprecision(17) << a << ", " << b << ", " << c);
    const Huge discriminant = Huge(b) * b - 4 * Huge(a) * c;
    const Huge root = sqrt(abs(discriminant));
    // The root that adds terms of one sign, and the other from the product of the roots.
    const Huge q = -(Huge(b) + (b < 0 ? -root : root)) / 2;
    const std::array<Huge, 2> roots = discriminant < 0
                                          ? std::array<Huge, 2>{-Huge(b) / (2 * Huge(a)), root / abs(2 * Huge(a))}
                                      : b < 0 ? std::array<Huge, 2>{q / a, c / q}
                                              : std::array<Huge, 2>{c / q, q / a};
    const Huge modulus = discriminant < 0 ? sqrt(Huge(c) / a) : Huge(0);
    QuadraticRoots found;
    try {
      found = SolveQuadratic(a, b, c);
    } catch (const MathError&) {
      EXPECT_TRUE(oracle::IsBeyondRange(roots[1]) || (discriminant >= 0 && oracle::IsBeyondRange(roots[0])))
          << "refused, though every root is a double";
      ++refused;
      continue;
    }
    ASSERT_EQ(found.IsComplex, discriminant < 0);
    ExpectShown(found.X0, roots[0], discriminant < 0 ? modulus : abs(roots[0]), 0);
    ExpectShown(found.IsComplex ? std::abs(found.X1) : found.X1, roots[1], discriminant < 0 ? modulus : abs(roots[1]),
                1);
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_LT(refused, 1800);
}

TEST(QuadraticRange, SolvesTheCasesThatWentWrong) {
  const QuadraticRoots roots = SolveQuadratic(1E200, 1E-200, -1E100);
  EXPECT_EQ(kPoint.Text(roots.X0), "1E-50");
  EXPECT_EQ(kPoint.Text(roots.X1), "-1E-50");
  EXPECT_EQ(kPoint.Text(SolveQuadratic(1E-300, 1, 1E-300).X0), "-1E-300");
  EXPECT_EQ(kPoint.Text(SolveQuadratic(1E-300, 1, 1E-300).X1), "-1E+300");
  EXPECT_THAT([] { SolveQuadratic(1E-300, 1E300, 1); },
              testing::Throws<MathError>(testing::Field(&MathError::Fault, MathFault::Overflow)));
}

}  // namespace
}  // namespace velquo::scientific
