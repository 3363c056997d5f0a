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
ExactCubic SolveByFormulas(double a, double b, double c, double d) {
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
    // The pair from the polished real root r, with the precision of the exact type: its sum is −b/a − r and its
    // product −d/(a r), or c/a where r is 0, which Cardano's formulas would take from the cancellation of terms far
    // larger than the pair.
    const Exact real = d == 0 ? Exact(0) : Exact(simple(-(u + v)));
    const Exact mean = -(eb / ea + real) / 2;
    const Exact product = d == 0 ? ec / ea : -ed / (ea * real);
    const Exact imaginary = sqrt(abs(product - mean * mean));
    return {CubicRootKind::OneRealTwoComplex, {{Precise(real)}, {Precise(mean)}, {Precise(imaginary)}}};
  }
  const Precise radius = sqrt(-pp);
  const Precise angle = acos(qq / (2 * -pp * radius));
  std::vector<Precise> roots;
  for (int m = 0; m < 3; ++m) roots.push_back(simple(-2 * radius * cos((angle + 2 * m * Precise(oracle::Pi())) / 3)));
  std::sort(roots.begin(), roots.end());
  return {CubicRootKind::ThreeReal, {{roots[0]}, {roots[2]}, {roots[1]}}};
}

// Whether the roots give back the cubic's coefficients: their sum −b/a, the sum of their products in pairs c/a and
// their product −d/a, each to far more digits than a double has beside the size of its terms. The formulas lose the
// small roots of a cubic whose roots lie many orders apart.
bool GivesBack(const ExactCubic& roots, double a, double b, double c, double d) {
  std::vector<Exact> re, im;
  for (const ExactRoot& root : roots.Roots) re.emplace_back(root.Real);
  if (roots.Kind == CubicRootKind::Triple) re = {re[0], re[0], re[0]};
  if (roots.Kind == CubicRootKind::SimpleAndDouble) re = {re[0], re[1], re[1]};
  im = {0, 0, 0};
  if (roots.Kind == CubicRootKind::OneRealTwoComplex) {
    im = {0, re[2], -re[2]};
    re[2] = re[1];
  }
  const auto close = [](const Exact& x, const Exact& y, const Exact& size) { return abs(x - y) <= 1E-40 * size; };
  const Exact ea(a);
  // With complex roots the sums of products are worked out on real and imaginary parts.
  Exact pairs = 0, pairsSize = 0;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    pairs += re[i] * re[j] - im[i] * im[j];
    pairsSize += abs(re[i] * re[j]) + abs(im[i] * im[j]);
  }
  const Exact productRe = (re[0] * re[1] - im[0] * im[1]) * re[2] - (re[0] * im[1] + im[0] * re[1]) * im[2];
  const Exact productSize = (abs(re[0]) + abs(im[0])) * (abs(re[1]) + abs(im[1])) * (abs(re[2]) + abs(im[2]));
  return close(re[0] + re[1] + re[2], -Exact(b) / ea, abs(re[0]) + abs(re[1]) + abs(re[2])) &&
         close(pairs, Exact(c) / ea, pairsSize) && close(productRe, -Exact(d) / ea, productSize);
}

// The same roots from the formulas on the reversed cubic d y³ + c y² + b y + a, whose roots are 1/x: they find the
// small roots where they lose them on the cubic itself.
ExactCubic SolveReversed(double a, double b, double c, double d) {
  ExactCubic roots = SolveByFormulas(d, c, b, a);
  if (roots.Kind == CubicRootKind::OneRealTwoComplex) {
    const Precise m = roots.Roots[1].Real;
    const Precise n = roots.Roots[2].Real;
    const Precise square = m * m + n * n;
    roots.Roots = {{1 / roots.Roots[0].Real}, {m / square}, {n / square}};
    return roots;
  }
  for (ExactRoot& root : roots.Roots) root.Real = 1 / root.Real;
  if (roots.Kind == CubicRootKind::ThreeReal) {
    std::vector<Precise> sorted = {roots.Roots[0].Real, roots.Roots[1].Real, roots.Roots[2].Real};
    std::sort(sorted.begin(), sorted.end());
    roots.Roots = {{sorted[0]}, {sorted[2]}, {sorted[1]}};
  }
  return roots;
}

ExactCubic SolveExactly(double a, double b, double c, double d) {
  const ExactCubic direct = SolveByFormulas(a, b, c, d);
  if (d == 0 || GivesBack(direct, a, b, c, d)) return direct;
  const ExactCubic reversed = SolveReversed(a, b, c, d);
  if (GivesBack(reversed, a, b, c, d)) return reversed;
  // Three sizes: the largest from the cubic, the smallest from the reversed one, and the middle one from their product.
  const std::array<Exact, 4> k = {Exact(a), Exact(b), Exact(c), Exact(d)};
  const auto byMagnitude = [](const ExactRoot& x, const ExactRoot& y) { return abs(x.Real) < abs(y.Real); };
  const Precise largest = std::max_element(direct.Roots.begin(), direct.Roots.end(), byMagnitude)->Real;
  const Precise smallest = std::min_element(reversed.Roots.begin(), reversed.Roots.end(), byMagnitude)->Real;
  const Precise middle = Polished(k, Precise(-Exact(d) / (k[0] * Exact(largest) * Exact(smallest))));
  std::vector<Precise> sorted = {largest, smallest, middle};
  std::sort(sorted.begin(), sorted.end());
  ExactCubic combined{CubicRootKind::ThreeReal, {{sorted[0]}, {sorted[2]}, {sorted[1]}}};
  EXPECT_TRUE(GivesBack(combined, a, b, c, d)) << "the oracle's roots";
  return combined;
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

// The texts that the window shows for a root: the display's fifteen digits and the list's eight decimals.
std::string ShownTexts(double root) { return (kPoint.Text(root) + " | " + Listed(root)).toStdString(); }

// A root as the window shows it, which is the text of the double nearest the exact root wherever the root's
// conditioning lets two-double arithmetic find that double. Where the exact root lies nearer to the midpoint of two
// doubles than the arithmetic can tell, either one's text will do. Elsewhere the root is as near as that allows, and
// the list's eight decimals hold where a double has them.
// Returns whether the texts were compared.
bool ExpectShown(double computed, const Precise& exact, double magnitude, double conditioning, const char* what) {
  const double error = static_cast<double>(abs(Precise(computed) - exact));
  // Below the range of a double nothing can be shown.
  constexpr double kNothingShown = 1E-300;
  const double reach = conditioning + 0x1p-100 * magnitude;
  EXPECT_LE(error, 4 * kRoundoff * magnitude + conditioning + kNothingShown)
      << what << ": " << computed << " for " << exact;
  if (magnitude < 1E5) {
    EXPECT_LE(error, 1E-10) << what << ": " << Listed(computed).toStdString();
  }
  const double nearest = static_cast<double>(exact);
  if (reach > 0x1p-56 * std::abs(nearest) || std::abs(nearest) < 1E-300 || std::abs(nearest) > 1E300) return false;
  const double other = std::nextafter(nearest, Precise(nearest) < exact ? 1E308 : -1E308);
  const bool isNearMidpoint = abs(exact - (Precise(nearest) + Precise(other)) / 2) <= reach;
  const std::string shown = ShownTexts(computed);
  if (shown != ShownTexts(nearest) && !(isNearMidpoint && shown == ShownTexts(other))) {
    ADD_FAILURE() << what << " shows " << shown << " for " << ShownTexts(nearest) << " (" << std::setprecision(20)
                  << exact << ")";
  }
  return true;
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
    case 8: {  // three real roots up to 80 orders apart
      const double low = rng.Uniform(-100, 20);
      const auto spread = [&] { return Precise(rng.Sign() * rng.PowerOfTen(low, low + 80)); };
      return FromRoots(a, spread(), spread(), spread());
    }
    case 9: {  // a real root and a complex pair, up to 80 orders apart
      const double low = rng.Uniform(-100, 20);
      const Precise modulus = rng.PowerOfTen(low, low + 80);
      const Precise angle = rng.Uniform(0.001, 3.14);
      return FromRootAndPair(a, Precise(rng.Sign() * rng.PowerOfTen(low, low + 80)), modulus * cos(angle),
                             modulus * sin(angle));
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

// Adds to `compared` the roots whose texts it compared.
void CheckCubic(const std::array<double, 4>& k, int* compared = nullptr) {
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
      const bool isCompared = ExpectShown(roots.Roots[i], exact.Roots[i].Real, at.Magnitude(), conditioning, "root");
      if (compared) *compared += isCompared;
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
  // The roots of the double next to the root, and not a unit of rounding beside it.
  const QuadraticRoots far = SolveQuadratic(6.2976E+271, 9.263246301826E+184, -5.8479E+201);
  EXPECT_EQ(kPoint.Text(far.X0), "9.63634704912705E-36");
  EXPECT_EQ(kPoint.Text(far.X1), "-9.63634704912705E-36");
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
  int compared = 0;
  constexpr int kFamilies = 10;
  for (int i = 0; i < 12000; ++i) {
    const std::array<double, 4> k = RandomCubic(rng, i % kFamilies);
    if (!Typeable(k)) continue;
    ASSERT_NO_THROW(CheckCubic(k, &compared));
    ++solved;
  }
  EXPECT_GT(solved, 8000);
  EXPECT_GT(compared, 20000);
}

// A decimal of 1 to 15 digits, as typed, at a scale of 10^-300 to 10^300.
double TypedAnywhere(Rng& rng) {
  const QString mantissa = QString::number(rng.Sign() * rng.Uniform(1, 10), 'f', static_cast<int>(rng.Uniform(0, 15)));
  return (mantissa + 'E' + QString::number(static_cast<int>(rng.Uniform(-300, 300)))).toDouble();
}

bool InRange(const Precise& magnitude) { return magnitude >= 1E-300 && magnitude <= 1E300; }

TEST(QuadraticOracle, AgreesWithTheExactRootsAtEveryScale) {
  Rng rng;
  int solved = 0;
  int compared = 0;
  for (int i = 0; i < 8000; ++i) {
    const double scale = rng.Uniform(-280, 280);
    double a = rng.Sign() * rng.PowerOfTen(-10, 10);
    double b = 0;
    double c = 0;
    if (i % 4 == 0) {  // two real roots, up to 16 orders apart
      const Precise r1 = rng.Sign() * rng.PowerOfTen(scale, scale + 16);
      const Precise r2 = rng.Sign() * rng.PowerOfTen(scale, scale + 16);
      b = static_cast<double>(-a * (r1 + r2));
      c = static_cast<double>(a * r1 * r2);
    } else if (i % 4 == 1) {  // close roots or a narrow complex pair
      const Precise centre = rng.Sign() * rng.PowerOfTen(scale, scale + 1);
      const Precise gap = centre * rng.PowerOfTen(-10, -3);
      b = static_cast<double>(-2 * a * centre);
      c = static_cast<double>(a * (centre * centre + rng.Sign() * gap * gap));
    } else if (i % 4 == 2) {  // any coefficients
      b = rng.Sign() * rng.PowerOfTen(scale - 8, scale + 8);
      c = rng.Sign() * rng.PowerOfTen(scale - 8, scale + 8) * std::abs(b);
    } else {  // decimals as typed, each at its own scale
      a = TypedAnywhere(rng);
      b = TypedAnywhere(rng);
      c = TypedAnywhere(rng);
    }
    if (!Typeable({a, b, c, 1})) continue;
    SCOPED_TRACE(testing::Message() << std::setprecision(17) << a << ", " << b << ", " << c);

    const Exact discriminant = Exact(b) * b - 4 * Exact(a) * c;
    const Precise root = sqrt(abs(Precise(discriminant)));
    const Precise twiceA = 2 * Precise(a);
    const Precise mean = -Precise(b) / twiceA;
    // Each real root without cancellation: q = −(b + sign(b) √Δ) / 2 gives q / a and c / q.
    const Precise q = -(Precise(b) + (b < 0 ? -root : root)) / 2;
    const Precise x0 = b < 0 ? q / Precise(a) : Precise(c) / q;
    const Precise x1 = b < 0 ? Precise(c) / q : q / Precise(a);
    const bool isComplex = discriminant < 0;
    const Precise modulus = isComplex ? sqrt(Precise(c) / Precise(a)) : std::max(abs(x0), abs(x1));
    if (!InRange(modulus) || (!isComplex && (!InRange(abs(x0)) || !InRange(abs(x1))))) continue;
    const QuadraticRoots roots = SolveQuadratic(a, b, c);
    ++solved;
    if (roots.IsComplex) {
      ASSERT_TRUE(isComplex);
      compared += ExpectShown(roots.X0, mean, static_cast<double>(modulus), 0, "real part");
      compared += ExpectShown(roots.X1, root / twiceA, static_cast<double>(modulus), 0, "imaginary part");
    } else if (!isComplex && roots.X0 != roots.X1) {
      compared += ExpectShown(roots.X0, x0, std::abs(static_cast<double>(x0)), 0, "x0");
      compared += ExpectShown(roots.X1, x1, std::abs(static_cast<double>(x1)), 0, "x1");
    } else {
      // Taken as a double root: only where the roots are closer than the coefficients' rounding tells apart.
      ASSERT_EQ(roots.X0, roots.X1);
      const double spread = static_cast<double>(root / abs(twiceA));
      EXPECT_LE(spread, 2E-7 * std::abs(static_cast<double>(mean)));
      EXPECT_LE(static_cast<double>(abs(Precise(roots.X0) - mean)), 4 * kRoundoff * std::abs(roots.X0));
    }
  }
  EXPECT_GT(solved, 4500);
  EXPECT_GT(compared, 8000);
}

}  // namespace
}  // namespace velquo::scientific
