// The solvers against the exact roots of the typed doubles, worked out in high precision, at every scale.

#include <algorithm>
#include <cmath>
#include <complex>
#include <iomanip>
#include <limits>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/checked_math.h"
#include "platform/core/number_format.h"
#include "scientific/core/equations.h"
#include "scientific/core/listed_numbers.h"
#include "support/oracle/exact.h"

namespace velquo::scientific {
namespace {

using oracle::Exact;
using oracle::kRoundoff;
// Enough for the roots: the cancellation in a cluster or between roots 16 orders apart costs less than half of it.
using Precise =
    boost::multiprecision::number<boost::multiprecision::mpfr_float_backend<100>, boost::multiprecision::et_off>;

const NumberFormat kPoint('.');

QString Listed(double value) { return ListedNumber(value, kPoint); }

// An exact root, real or complex.
struct ExactRoot {
  Precise Real = 0;
  Precise Imaginary = 0;
  double Magnitude() const { return static_cast<double>(sqrt(Real * Real + Imaginary * Imaginary)); }
};

struct ExactCubic {
  CubicRootKind Kind = CubicRootKind::ThreeReal;
  // In the solver's order: three real as the smallest, the largest and the one between; a pair as x1 ± x2 i.
  std::vector<ExactRoot> Roots;
};

// A simple real root taken to the full precision by Newton's method, since the formulas lose digits to cancellation.
Precise Polished(const std::array<Exact, 4>& k, const Precise& guess) {
  Exact x(guess);
  for (int step = 0; step < 8; ++step) {
    const Exact slope = (3 * k[0] * x + 2 * k[1]) * x + k[2];
    if (slope == 0) break;
    x -= (((k[0] * x + k[1]) * x + k[2]) * x + k[3]) / slope;
  }
  return Precise(x);
}

// The roots of the cubic with these exact coefficients. y = 3a x + b turns it into y³ + 3p y + q = 0, whose
// discriminant q² + 4p³ is worked out without rounding.
ExactCubic SolveExactly(double a, double b, double c, double d) {
  const Exact ea(a), eb(b), ec(c), ed(d);
  const Exact p = 3 * ea * ec - eb * eb;
  const Exact q = 2 * eb * eb * eb - 9 * ea * eb * ec + 27 * ea * ea * ed;
  const Exact discriminant = q * q + 4 * p * p * p;
  const Precise pp(p), qq(q), aa(a), bb(b);
  const auto x = [&](const Precise& y) { return (y - bb) / (3 * aa); };
  const std::array<Exact, 4> k = {ea, eb, ec, ed};
  const auto simple = [&](const Precise& y) { return Polished(k, x(y)); };
  if (p == 0 && q == 0) return {CubicRootKind::Triple, {{x(0)}}};
  if (discriminant == 0) {
    const Precise u = cbrt(qq / 2);
    return {CubicRootKind::SimpleAndDouble, {{simple(-2 * u)}, {x(u)}}};
  }
  if (discriminant > 0) {
    const Precise root = sqrt(Precise(discriminant));
    const Precise u = cbrt((qq + (qq < 0 ? -root : root)) / 2);
    const Precise v = -pp / u;
    const Precise imaginary = abs((u - v) * sqrt(Precise(3)) / 2 / (3 * aa));
    return {CubicRootKind::OneRealTwoComplex, {{simple(-(u + v))}, {x((u + v) / 2)}, {imaginary}}};
  }
  const Precise radius = sqrt(-pp);
  const Precise angle = acos(qq / (2 * -pp * radius));
  std::vector<Precise> roots;
  for (int m = 0; m < 3; ++m) roots.push_back(simple(-2 * radius * cos((angle + 2 * m * Precise(oracle::Pi())) / 3)));
  std::sort(roots.begin(), roots.end());
  return {CubicRootKind::ThreeReal, {{roots[0]}, {roots[2]}, {roots[1]}}};
}

// How far a root found from the cubic's value to about 100 bits may lie from the exact one: the size of the terms
// over the slope there.
double Conditioning(const std::array<double, 4>& coefficients, const ExactRoot& root) {
  const Precise magnitude = sqrt(root.Real * root.Real + root.Imaginary * root.Imaginary);
  Precise terms = 0;
  // The slope by Horner's rule in complex arithmetic.
  Precise slopeRe = 0;
  Precise slopeIm = 0;
  for (int power = 3; power >= 0; --power) {
    const Precise coefficient(coefficients[3 - power]);
    terms += abs(coefficient) * pow(magnitude, power);
    if (power == 0) break;
    const Precise re = slopeRe * root.Real - slopeIm * root.Imaginary + power * coefficient;
    slopeIm = slopeRe * root.Imaginary + slopeIm * root.Real;
    slopeRe = re;
  }
  return static_cast<double>(0x1p-100 * terms / sqrt(slopeRe * slopeRe + slopeIm * slopeIm));
}

// A root as the window shows it: the display's fifteen digits, and the list's eight decimals where a double has them.
void ExpectShown(double computed, const Precise& exact, double magnitude, double conditioning, const char* what) {
  const double error = static_cast<double>(abs(Precise(computed) - exact));
  // Below the range of a double nothing can be shown.
  constexpr double kNothingShown = 1E-300;
  EXPECT_LE(error, 4 * kRoundoff * magnitude + conditioning + kNothingShown)
      << what << ": " << computed << " for " << exact;
  if (magnitude < 1E5) {
    EXPECT_LE(error, 1E-10) << what << ": " << Listed(computed).toStdString();
  }
}

struct Rng {
  std::mt19937_64 Engine{19};
  double Uniform(double from = 0, double to = 1) { return std::uniform_real_distribution<double>(from, to)(Engine); }
  double Sign() { return Uniform() < 0.5 ? -1 : 1; }
  double PowerOfTen(double from, double to) { return std::pow(10.0, Uniform(from, to)); }
  // An odd integer below 2^10 times a power of two near 10^exponent: its products stay exact.
  double Dyadic(double exponent) {
    const double odd = 2 * std::floor(Uniform(0, 512)) + 1;
    return Sign() * std::ldexp(odd, static_cast<int>(std::round(exponent * std::log2(10.0))) - 9);
  }
};

// The coefficients of a·(x − r1)(x − r2)(x − r3), rounded to doubles as typing them would.
std::array<double, 4> FromRoots(double a, const Precise& r1, const Precise& r2, const Precise& r3) {
  const Precise pa(a);
  return {a, static_cast<double>(-pa * (r1 + r2 + r3)), static_cast<double>(pa * (r1 * r2 + r1 * r3 + r2 * r3)),
          static_cast<double>(-pa * r1 * r2 * r3)};
}

// The same for a·(x − r)(x − (re + im i))(x − (re − im i)).
std::array<double, 4> FromRootAndPair(double a, const Precise& r, const Precise& re, const Precise& im) {
  const Precise pa(a);
  const Precise square = re * re + im * im;
  return {a, static_cast<double>(-pa * (r + 2 * re)), static_cast<double>(pa * (2 * r * re + square)),
          static_cast<double>(-pa * r * square)};
}

bool Typeable(const std::array<double, 4>& k) {
  return k[0] != 0 && std::all_of(k.begin(), k.end(), [](double value) {
           return value == 0 || (std::abs(value) >= 1E-300 && std::abs(value) <= 1E300);
         });
}

// One cubic of the given family.
std::array<double, 4> RandomCubic(Rng& rng, int family) {
  const double scale = rng.Uniform(-250, 250);
  const auto real = [&](double spread) { return Precise(rng.Sign() * rng.PowerOfTen(scale, scale + spread)); };
  const double a = rng.Sign() * rng.PowerOfTen(-10, 10);
  switch (family) {
    case 0:  // three real roots, up to 16 orders apart
      return FromRoots(a, real(16), real(16), real(16));
    case 1: {  // a real root and a complex pair, up to 16 orders apart
      const Precise modulus = rng.PowerOfTen(scale, scale + 16);
      const Precise angle = rng.Uniform(0.001, 3.14);
      return FromRootAndPair(a, real(16), modulus * cos(angle), modulus * sin(angle));
    }
    case 2: {  // a double root, with exact coefficients
      const double twice = rng.Dyadic(scale);
      const double simple = rng.Dyadic(scale + rng.Uniform(-9, 9));
      return FromRoots(rng.Sign() * std::exp2(std::round(rng.Uniform(-33, 33))), twice, twice, simple);
    }
    case 3: {  // a triple root, with exact coefficients
      const double triple = rng.Dyadic(scale);
      return FromRoots(rng.Dyadic(rng.Uniform(-10, 10)), triple, triple, triple);
    }
    case 4: {  // a cluster of two or three roots, 10^-7 to 10^-3 apart
      const Precise centre = rng.Sign() * rng.PowerOfTen(scale, scale + 1);
      const auto near = [&] { return Precise(centre * (1 + rng.Sign() * rng.PowerOfTen(-7, -3))); };
      return FromRoots(a, near(), near(), rng.Uniform() < 0.5 ? near() : real(8));
    }
    case 7: {  // two roots near each other, and a third up to 16 orders larger
      const Precise small = rng.Sign() * rng.PowerOfTen(scale, scale + 1);
      return FromRoots(a, small, small * (1 + rng.Sign() * rng.PowerOfTen(-9, 0)),
                       rng.Sign() * small * rng.PowerOfTen(6, 16));
    }
    case 5: {  // an extreme leading coefficient, 10^-10 to 10^10 times the others
      const double level = rng.PowerOfTen(-290, 290);
      return {rng.Sign() * rng.PowerOfTen(-10, 10) * level, rng.Sign() * rng.PowerOfTen(-1, 1) * level,
              rng.Sign() * rng.PowerOfTen(-1, 1) * level, rng.Sign() * rng.PowerOfTen(-1, 1) * level};
    }
    default: {  // decimals as typed, with up to 15 digits
      std::array<double, 4> k{};
      const double level = rng.Uniform(-100, 100);
      for (double& value : k) {
        const QString text = QString::number(rng.Sign() * rng.PowerOfTen(level - 3, level + 3), 'g',
                                             static_cast<int>(rng.Uniform(1, 16)));
        value = text.toDouble();
      }
      return k;
    }
  }
}

// The smallest distance between two of the exact roots, with the pair's mean and the root left over.
struct Closest {
  double Distance = 0;
  std::complex<double> Mean;
  std::complex<double> Other;
  // The largest distance between two of them.
  double Diameter = 0;
};

Closest ClosestPair(const ExactCubic& exact) {
  std::vector<std::complex<double>> roots;
  for (const ExactRoot& root : exact.Roots) roots.emplace_back(static_cast<double>(root.Real), 0);
  if (exact.Kind == CubicRootKind::OneRealTwoComplex) {
    const double imaginary = static_cast<double>(exact.Roots[2].Real);
    roots = {roots[0], {roots[1].real(), imaginary}, {roots[1].real(), -imaginary}};
  }
  Closest closest{std::numeric_limits<double>::infinity()};
  for (int i = 0; i < 3; ++i) {
    const std::complex<double> x = roots[i], y = roots[(i + 1) % 3];
    if (std::abs(x - y) < closest.Distance) closest = {std::abs(x - y), (x + y) / 2.0, roots[(i + 2) % 3]};
  }
  for (int i = 0; i < 3; ++i) closest.Diameter = std::max(closest.Diameter, std::abs(roots[i] - roots[(i + 1) % 3]));
  return closest;
}

void CheckCubic(const std::array<double, 4>& k) {
  SCOPED_TRACE(testing::Message() << std::setprecision(17) << k[0] << ", " << k[1] << ", " << k[2] << ", " << k[3]);
  const ExactCubic exact = SolveExactly(k[0], k[1], k[2], k[3]);
  const CubicRoots roots = SolveCubic(k[0], k[1], k[2], k[3]);
  if (roots.Kind == exact.Kind) {
    ASSERT_EQ(roots.Roots.size(), exact.Roots.size());
    const bool isPair = exact.Kind == CubicRootKind::OneRealTwoComplex;
    for (std::size_t i = 0; i < roots.Roots.size(); ++i) {
      // The parts of a complex root are as exact as its modulus allows. A double root is as exact as the rounding.
      const ExactRoot at = isPair && i > 0 ? ExactRoot{exact.Roots[1].Real, exact.Roots[2].Real} : exact.Roots[i];
      const bool isDouble = exact.Kind == CubicRootKind::SimpleAndDouble && i == 1;
      const double conditioning = exact.Kind == CubicRootKind::Triple || isDouble ? 0 : Conditioning(k, at);
      ExpectShown(roots.Roots[i], exact.Roots[i].Real, at.Magnitude(), conditioning, "root");
    }
    return;
  }
  // Roots closer than the rounding of the typed coefficients can tell apart may be given as one double or triple
  // root, at their mean: never roots farther apart than that. Rounding each coefficient moves the cubic's value near
  // the cluster by about 2⁻⁵³ times the size of its terms there; that parts two roots by the square root of it over
  // the slope of the third factor, and three by its cube root.
  ASSERT_NE(exact.Kind, CubicRootKind::SimpleAndDouble) << "an exact double root";
  ASSERT_NE(exact.Kind, CubicRootKind::Triple) << "an exact triple root";
  const Closest pair = ClosestPair(exact);
  const double at = std::abs(pair.Mean);
  const double terms = std::abs(k[0]) * at * at * at + std::abs(k[1]) * at * at + std::abs(k[2]) * at + std::abs(k[3]);
  const double moved = 16 * kRoundoff * terms / std::abs(k[0]);
  const double half = pair.Distance / 2;
  const bool isNearlyTriple = std::pow(pair.Diameter / 2, 3) <= 4 * moved;
  if (roots.Kind == CubicRootKind::Triple) {
    const double mean = static_cast<double>(-Precise(k[1]) / (3 * Precise(k[0])));
    EXPECT_TRUE(isNearlyTriple) << "roots " << pair.Diameter << " apart taken for a triple one";
    EXPECT_LE(std::abs(roots.Roots[0] - mean), 4 * kRoundoff * std::abs(mean));
    return;
  }
  ASSERT_EQ(roots.Kind, CubicRootKind::SimpleAndDouble) << "the kind of roots";
  const bool isNearlyDouble = half * half * std::abs(pair.Other - pair.Mean) <= moved;
  EXPECT_TRUE(isNearlyDouble || isNearlyTriple) << "roots " << pair.Distance << " apart taken for a double one";
  // In a cluster of three, either root given may lie anywhere in it.
  const double apart = isNearlyTriple ? 2 * pair.Diameter : pair.Distance;
  EXPECT_LE(std::abs(roots.Roots[1] - pair.Mean), apart + 4 * kRoundoff * at);
  EXPECT_LE(std::abs(roots.Roots[0] - pair.Other), apart + 8 * kRoundoff * std::abs(pair.Other));
}

TEST(CubicOracle, ShowsFiguresThatWentWrongRight) {
  const struct {
    double A, B, C, D;
    CubicRootKind Kind;
    std::vector<const char*> Listed;
  } kCases[] = {
      // (x − 1)(x² − 1000000 x + 1): the small roots no longer come out of cancellation.
      {1, -1000001, 1000001, -1, CubicRootKind::ThreeReal, {"0.000001", "999999.999999", "1"}},
      // (x − 0.5)³ − 1E-14 (x − 0.5): a cluster of three real roots.
      {1, -1.5, 0.74999999999999, -0.124999999999995, CubicRootKind::ThreeReal, {"0.4999999", "0.5000001", "0.5"}},
      {1E-8, 1, 1, 1, CubicRootKind::OneRealTwoComplex, {"-99999999", "-0.5", "0.86602541"}},
      // Roots of the order of 10^-67, listed as 0: the display has their digits.
      {1E200, 1, 1, 1, CubicRootKind::OneRealTwoComplex, {"0", "0", "0"}},
      {1, -1000000, 1, -1000000, CubicRootKind::OneRealTwoComplex, {"1000000", "0", "1"}},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(testing::Message() << row.A << ", " << row.B << ", " << row.C << ", " << row.D);
    const CubicRoots roots = SolveCubic(row.A, row.B, row.C, row.D);
    EXPECT_EQ(roots.Kind, row.Kind);
    ASSERT_EQ(roots.Roots.size(), row.Listed.size());
    for (std::size_t i = 0; i < roots.Roots.size(); ++i) EXPECT_EQ(Listed(roots.Roots[i]), row.Listed[i]) << i;
    CheckCubic({row.A, row.B, row.C, row.D});
  }
  EXPECT_EQ(kPoint.Text(SolveCubic(1E200, 1, 1, 1).Roots[0]), "-2.15443469003188E-67");

  const QuadraticRoots apart = SolveQuadratic(1, -2, 0.999999999999999);
  EXPECT_EQ(Listed(apart.X0), "1.00000003");
  EXPECT_EQ(Listed(apart.X1), "0.99999997");
  const QuadraticRoots twice = SolveQuadratic(1, -0.2, 0.01);
  EXPECT_FALSE(twice.IsComplex);
  EXPECT_EQ(twice.X0, twice.X1);
  EXPECT_EQ(Listed(twice.X0), "0.1");
}

TEST(CubicOracle, RefusesOnlyRootsBeyondTheRangeOfADouble) {
  const struct {
    std::array<double, 4> K;
    // The first root's text, or nothing where the solver refuses the equation as an overflow.
    const char* First;
  } kCases[] = {
      {{1E-300, 1E300, 1, 1}, nullptr},  // a root near −10^600
      {{1, 0, 0, -1E300}, "1E+100"},     // every intermediate scaled far inside the range
      {{1E-300, 0, 0, 1E300}, "-1E+200"},
      {{1E300, 0, 0, 1E-300}, "-1E-200"},
      {{1E-200, 0, 0, -1E200}, "2.15443469003188E+133"},
      {{1E-300, 1, 0, 0}, "-1E+300"},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(testing::Message() << row.K[0] << ", " << row.K[1] << ", " << row.K[2] << ", " << row.K[3]);
    if (!row.First) {
      EXPECT_THAT([&] { SolveCubic(row.K[0], row.K[1], row.K[2], row.K[3]); },
                  testing::Throws<MathError>(testing::Field(&MathError::Fault, MathFault::Overflow)));
      continue;
    }
    EXPECT_EQ(kPoint.Text(SolveCubic(row.K[0], row.K[1], row.K[2], row.K[3]).Roots[0]), row.First);
    CheckCubic(row.K);
  }
  EXPECT_THAT([] { SolveQuadratic(1E-300, 1E300, 1); },
              testing::Throws<MathError>(testing::Field(&MathError::Fault, MathFault::Overflow)));
}

TEST(CubicOracle, AgreesWithTheExactRootsAtEveryScale) {
  Rng rng;
  int solved = 0;
  constexpr int kFamilies = 8;
  for (int i = 0; i < 9000; ++i) {
    const std::array<double, 4> k = RandomCubic(rng, i % kFamilies);
    if (!Typeable(k)) continue;
    ASSERT_NO_THROW(CheckCubic(k));
    ++solved;
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_GT(solved, 6000);
}

TEST(QuadraticOracle, AgreesWithTheExactRootsAtEveryScale) {
  Rng rng;
  int solved = 0;
  for (int i = 0; i < 6000; ++i) {
    const double scale = rng.Uniform(-280, 280);
    const double a = rng.Sign() * rng.PowerOfTen(-10, 10);
    double b = 0;
    double c = 0;
    if (i % 3 == 0) {  // two real roots, up to 16 orders apart
      const Precise r1 = rng.Sign() * rng.PowerOfTen(scale, scale + 16);
      const Precise r2 = rng.Sign() * rng.PowerOfTen(scale, scale + 16);
      b = static_cast<double>(-a * (r1 + r2));
      c = static_cast<double>(a * r1 * r2);
    } else if (i % 3 == 1) {  // close roots or a narrow complex pair
      const Precise centre = rng.Sign() * rng.PowerOfTen(scale, scale + 1);
      const Precise gap = centre * rng.PowerOfTen(-10, -3);
      b = static_cast<double>(-2 * a * centre);
      c = static_cast<double>(a * (centre * centre + rng.Sign() * gap * gap));
    } else {  // any coefficients
      b = rng.Sign() * rng.PowerOfTen(scale - 8, scale + 8);
      c = rng.Sign() * rng.PowerOfTen(scale - 8, scale + 8) * std::abs(b);
    }
    if (!Typeable({a, b, c, 1})) continue;
    SCOPED_TRACE(testing::Message() << std::setprecision(17) << a << ", " << b << ", " << c);

    const Exact discriminant = Exact(b) * b - 4 * Exact(a) * c;
    const Precise root = sqrt(abs(Precise(discriminant)));
    const Precise twiceA = 2 * Precise(a);
    const QuadraticRoots roots = SolveQuadratic(a, b, c);
    ++solved;
    const Precise mean = -Precise(b) / twiceA;
    if (roots.IsComplex) {
      ASSERT_LT(discriminant, 0);
      const double modulus = static_cast<double>(sqrt(mean * mean + root * root / (twiceA * twiceA)));
      ExpectShown(roots.X0, mean, modulus, 0, "real part");
      ExpectShown(roots.X1, root / twiceA, modulus, 0, "imaginary part");
    } else if (discriminant >= 0 && roots.X0 != roots.X1) {
      const Precise x0 = (-Precise(b) + root) / twiceA;
      const Precise x1 = (-Precise(b) - root) / twiceA;
      ExpectShown(roots.X0, x0, std::abs(static_cast<double>(x0)), 0, "x0");
      ExpectShown(roots.X1, x1, std::abs(static_cast<double>(x1)), 0, "x1");
    } else {
      // Taken as a double root: only where the roots are closer than the coefficients' rounding tells apart.
      ASSERT_EQ(roots.X0, roots.X1);
      const double spread = static_cast<double>(root / abs(twiceA));
      EXPECT_LE(spread, 2E-7 * std::abs(static_cast<double>(mean)));
      EXPECT_LE(static_cast<double>(abs(Precise(roots.X0) - mean)), 4 * kRoundoff * std::abs(roots.X0));
    }
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_GT(solved, 4000);
}

}  // namespace
}  // namespace velquo::scientific
