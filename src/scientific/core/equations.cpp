// The quadratic works on the coefficients' mantissas and powers of two, and the cubic on a copy scaled by powers of
// two, which change no digit, so that every intermediate stays far inside the range of a double whatever the size of
// the coefficients; a cubic whose roots lie too far apart for one scale is solved by groups of roots of one size. The
// cubic's discriminant and its roots are worked out with sums and products carried to twice the precision of a double:
// the coefficients are exact, and the figures that decide the kind of roots (or sit in a cluster of roots) come from
// the cancellation of numbers far larger than themselves.

#include "scientific/core/equations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "platform/core/checked_math.h"
#include "platform/core/double_double.h"

namespace velquo::scientific {
namespace {

using double_double::Abs;
using double_double::Product;
using double_double::ScaledByPowerOfTwo;
using double_double::SquareRoot;

// The unit roundoff: a typed coefficient is its double within this share of its magnitude.
constexpr double kRoundoff = 0x1p-53;
// Newton's steps stop once a step no longer changes the root at this share.
constexpr double kDoubleDoubleRoundoff = 0x1p-104;
constexpr int kMostNewtonSteps = 60;
// A bound on the relative rounding of a few operations on two-double numbers.
constexpr double kDoubleDoubleError = 0x1p-100;

// The coefficients multiplied by 2^Level and the unknown divided by 2^Shift: the leading coefficient lies in [1, 2)
// and no coefficient is above 2, so the largest roots are of the order of 1.
struct Scaling {
  int Shift = 0;
  int Level = 0;
};

// `coefficients` from the highest power down.
template <std::size_t N>
Scaling ScalingOf(const std::array<double, N>& coefficients) {
  constexpr int kDegree = static_cast<int>(N) - 1;
  const int leading = std::ilogb(coefficients[0]);
  int shift = std::numeric_limits<int>::min();
  for (int power = 0; power < kDegree; ++power) {
    const double coefficient = coefficients[kDegree - power];
    if (coefficient == 0) continue;
    const int gap = std::ilogb(coefficient) - leading;
    const int order = kDegree - power;
    // The smallest shift that brings |c| / |a| below 2^(order · shift) within a factor of 2.
    shift = std::max(shift, gap >= 0 ? (gap + order - 1) / order : -((-gap) / order));
  }
  if (shift == std::numeric_limits<int>::min()) shift = 0;
  return {shift, -(leading + kDegree * shift)};
}

// A coefficient that falls below the normal range is taken as 0: it is too small beside the others to move a root
// of the order of 1 by a digit. Where that is the constant term, the roots that it stands for are found by
// themselves (SolveOnTwoScales).
template <std::size_t N>
std::array<double, N> Scaled(const std::array<double, N>& coefficients, const Scaling& scaling) {
  constexpr int kDegree = static_cast<int>(N) - 1;
  std::array<double, N> scaled{};
  for (int index = 0; index <= kDegree; ++index) {
    const double value = std::ldexp(coefficients[index], scaling.Level + (kDegree - index) * scaling.Shift);
    scaled[index] = std::abs(value) >= std::numeric_limits<double>::min() ? value : 0;
  }
  return scaled;
}

// A root of the scaled equation as a root of the typed one. `mayBeZero` when the constant term is 0; otherwise a root
// that comes out as 0 or below the normal range has left the range of a double.
double Unscaled(double root, int exponent, bool mayBeZero) {
  const double value = Checked(std::ldexp(root, exponent));
  if (!mayBeZero && std::abs(value) < std::numeric_limits<double>::min()) throw MathError(MathFault::Overflow);
  return value + 0.0;
}

double Unscaled(double root, const Scaling& scaling, bool mayBeZero) {
  return Unscaled(root, scaling.Shift, mayBeZero);
}

// The scaled cubic A x³ + B x² + C x + D.
struct Cubic {
  double A = 0;
  double B = 0;
  double C = 0;
  double D = 0;

  DoubleDouble Value(DoubleDouble x) const { return ((A * x + B) * x + C) * x + D; }
  DoubleDouble Slope(DoubleDouble x) const { return (3 * A * x + 2 * B) * x + C; }
  DoubleDouble Curvature(DoubleDouble x) const { return 6 * A * x + 2 * B; }
};

// Newton's method from `x` on f with derivative f′, for as long as each step brings f closer to 0.
template <typename Function, typename Derivative>
DoubleDouble Polished(DoubleDouble x, Function f, Derivative derivative) {
  DoubleDouble value = f(x);
  for (int step = 0; step < kMostNewtonSteps && value.High != 0; ++step) {
    const double slope = derivative(x).High;
    if (slope == 0) break;
    const double change = value.High / slope;
    if (!std::isfinite(change)) break;
    const DoubleDouble next = x - change;
    const DoubleDouble nextValue = f(next);
    if (!(Abs(nextValue) < Abs(value))) break;
    x = next;
    value = nextValue;
    if (std::abs(change) <= kDoubleDoubleRoundoff * Abs(x)) break;
  }
  return x;
}

DoubleDouble PolishedRoot(const Cubic& cubic, DoubleDouble x) {
  return Polished(
      x, [&](DoubleDouble at) { return cubic.Value(at); }, [&](DoubleDouble at) { return cubic.Slope(at); });
}

// A double root is a simple root of the derivative.
DoubleDouble PolishedDoubleRoot(const Cubic& cubic, DoubleDouble x) {
  return Polished(
      x, [&](DoubleDouble at) { return cubic.Slope(at); }, [&](DoubleDouble at) { return cubic.Curvature(at); });
}

// A complex number whose parts are DoubleDoubles.
struct ComplexDoubleDouble {
  DoubleDouble Re;
  DoubleDouble Im;
};

ComplexDoubleDouble operator*(const ComplexDoubleDouble& x, const ComplexDoubleDouble& y) {
  return {x.Re * y.Re - x.Im * y.Im, x.Re * y.Im + x.Im * y.Re};
}

ComplexDoubleDouble operator+(const ComplexDoubleDouble& x, double y) { return {x.Re + y, x.Im}; }

std::complex<double> Near(const ComplexDoubleDouble& z) { return {z.Re.High, z.Im.High}; }

// Newton's method on a complex root, for as long as each step brings the cubic's value closer to 0.
ComplexDoubleDouble PolishedComplexRoot(const Cubic& cubic, ComplexDoubleDouble z) {
  const auto value = [&](const ComplexDoubleDouble& at) {
    return ((ComplexDoubleDouble{cubic.A, 0} * at + cubic.B) * at + cubic.C) * at + cubic.D;
  };
  const auto slope = [&](const ComplexDoubleDouble& at) {
    return (ComplexDoubleDouble{3 * cubic.A, 0} * at + 2 * cubic.B) * at + cubic.C;
  };
  std::complex<double> current = Near(value(z));
  for (int step = 0; step < kMostNewtonSteps && current != 0.0; ++step) {
    const std::complex<double> change = current / Near(slope(z));
    if (!std::isfinite(change.real()) || !std::isfinite(change.imag())) break;
    const ComplexDoubleDouble next{z.Re - change.real(), z.Im - change.imag()};
    const std::complex<double> nextValue = Near(value(next));
    if (!(std::abs(nextValue) < std::abs(current))) break;
    z = next;
    current = nextValue;
    if (std::abs(change) <= kDoubleDoubleRoundoff * std::abs(Near(z))) break;
  }
  return z;
}

// A x² + Linear x + Constant, what is left of the cubic once (x − root) is divided out.
struct Quadratic {
  DoubleDouble Linear;
  DoubleDouble Constant;
};

Quadratic Deflated(const Cubic& cubic, DoubleDouble root) {
  // The linear coefficient is B + A·root, which cancels when the two roots left lie far below `root`, or
  // −(C + D / root) / root, which cancels when they lie far above it. Each is as exact as its terms are small.
  DoubleDouble linear = cubic.B + cubic.A * root;
  if (root.High != 0) {
    const DoubleDouble quotient = DoubleDouble(cubic.D) / root;
    const double fromAbove = std::max(std::abs(cubic.B), Abs(cubic.A * root));
    const double fromBelow = std::max(std::abs(cubic.C), Abs(quotient)) / Abs(root);
    if (fromBelow < fromAbove) linear = -(cubic.C + quotient) / root;
  }
  // The product of the roots gives the constant without cancellation when `root` is the largest; the sum of the
  // products of pairs does when it is the smallest.
  const bool isLargest = Abs(root) * Abs(root) * Abs(root) >= std::abs(cubic.D / cubic.A);
  const DoubleDouble constant = isLargest && root.High != 0 ? -DoubleDouble(cubic.D) / root : cubic.C + root * linear;
  return {linear, constant};
}

enum class Kind { Triple, Double, ComplexPair, ThreeReal, Undecided };

struct Classification {
  DoubleDouble P;  // 3AC − B²: 9A² times the depressed cubic's P
  DoubleDouble Q;  // 2B³ − 9ABC + 27A²D: 27A³ times its Q
  Kind Roots = Kind::Undecided;
};

// The kind of roots follows the sign of Q² + 4P³. Where the rounding of the typed coefficients, each within
// kRoundoff of its magnitude, could account for P and Q (or for that sign) to the first order, they count as 0.
// Undecided where the two-double arithmetic cannot tell which side of that bound the discriminant lies.
Classification Classify(const Cubic& cubic) {
  const auto [a, b, c, d] = cubic;
  const DoubleDouble ac = Product(a, c);
  const DoubleDouble bb = Product(b, b);
  const DoubleDouble abc = ac * b;
  const DoubleDouble bbb = bb * b;
  const DoubleDouble aad = Product(a, a) * d;
  Classification kind;
  kind.P = 3 * ac - bb;
  kind.Q = 2 * bbb - 9 * abc + 27 * aad;
  const DoubleDouble discriminant = kind.Q * kind.Q + 4 * kind.P * kind.P * kind.P;

  // Each coefficient's share in P and in Q: c · ∂P/∂c and c · ∂Q/∂c, for c = A, B, C, D.
  const double ac3 = 3 * ac.High;
  const double abc9 = 9 * abc.High;
  const double aad27 = 27 * aad.High;
  const std::array<double, 4> inP = {ac3, -2 * bb.High, ac3, 0};
  const std::array<double, 4> inQ = {aad27 * 2 - abc9, 6 * bbb.High - abc9, -abc9, aad27};
  double pBound = 0;
  double qBound = 0;
  double discriminantBound = 0;
  const double p = kind.P.High;
  const double q = kind.Q.High;
  for (std::size_t i = 0; i < inP.size(); ++i) {
    pBound += std::abs(inP[i]);
    qBound += std::abs(inQ[i]);
    discriminantBound += std::abs(2 * q * inQ[i] + 12 * p * p * inP[i]);
  }
  if (std::abs(p) <= kRoundoff * pBound && std::abs(q) <= kRoundoff * qBound) {
    kind.Roots = Kind::Triple;
    return kind;
  }
  const double rounding = kRoundoff * discriminantBound;
  const double pTerms = std::abs(ac3) + bb.High;
  const double qTerms = 2 * std::abs(bbb.High) + std::abs(abc9) + std::abs(aad27);
  const double doubleDoubleError =
      kDoubleDoubleError * (2 * std::abs(q) * qTerms + 12 * p * p * pTerms + q * q + 4 * std::abs(p * p * p));
  if (Abs(discriminant) + doubleDoubleError <= rounding) {
    kind.Roots = Kind::Double;
  } else if (Abs(discriminant) > rounding + doubleDoubleError) {
    kind.Roots = discriminant.High > 0 ? Kind::ComplexPair : Kind::ThreeReal;
  }
  return kind;
}

// The roots of the scaled cubic by their kind, as the solver lists them.
class Roots {
 public:
  Roots(const Cubic& cubic, const Scaling& scaling, bool mayBeZero)
      : cubic_(cubic), scaling_(scaling), mayBeZero_(mayBeZero) {}

  CubicRoots Triple(double root) const { return {CubicRootKind::Triple, {Shown(root)}}; }

  CubicRoots SimpleAndDouble(DoubleDouble simple, double nearDouble) const {
    return {CubicRootKind::SimpleAndDouble, {Shown(simple.High), Shown(PolishedDoubleRoot(cubic_, nearDouble).High)}};
  }

  // `real` and the pair of what is left once it is divided out, polished on the whole cubic.
  CubicRoots ComplexPair(DoubleDouble real, const Quadratic& rest) const {
    const DoubleDouble twiceA = 2 * cubic_.A;
    const DoubleDouble imaginary = SquareRoot(-Discriminant(rest)) / DoubleDouble(std::abs(twiceA.High));
    const ComplexDoubleDouble root = PolishedComplexRoot(cubic_, {-rest.Linear / twiceA, imaginary});
    const double imaginaryPart = std::abs(root.Im.High);
    return {CubicRootKind::OneRealTwoComplex,
            {Shown(real.High), Unscaled(root.Re.High, scaling_, true),
             Unscaled(imaginaryPart, scaling_, imaginaryPart == 0)}};
  }

  // The largest root and the two of what is left, each polished in turn on the whole cubic. Two that went to the
  // same root start again from `guesses`.
  CubicRoots ThreeReal(DoubleDouble largest, const Quadratic& rest, std::array<double, 2> guesses) const {
    const DoubleDouble discriminant = Discriminant(rest);
    std::array<DoubleDouble, 2> others = {guesses[0], guesses[1]};
    if (discriminant.High >= 0) {
      const DoubleDouble root = SquareRoot(discriminant);
      const DoubleDouble half = -(rest.Linear + (rest.Linear.High < 0 ? -root : root)) / DoubleDouble(2);
      if (half.High != 0) others = {half / DoubleDouble(cubic_.A), rest.Constant / half};
    }
    std::array<double, 3> roots = {largest.High, PolishedRoot(cubic_, others[0]).High,
                                   PolishedRoot(cubic_, others[1]).High};
    if (roots[1] == roots[2] && guesses[0] != guesses[1]) {
      roots[1] = PolishedRoot(cubic_, guesses[0]).High;
      roots[2] = PolishedRoot(cubic_, guesses[1]).High;
    }
    std::sort(roots.begin(), roots.end());
    // The order of the angle's formula: the smallest, the largest, the one between.
    return {CubicRootKind::ThreeReal, {Shown(roots[0]), Shown(roots[2]), Shown(roots[1])}};
  }

  DoubleDouble Discriminant(const Quadratic& rest) const {
    return rest.Linear * rest.Linear - 4 * cubic_.A * rest.Constant;
  }

 private:
  double Shown(double root) const { return Unscaled(root, scaling_, mayBeZero_); }

  const Cubic& cubic_;
  Scaling scaling_;
  bool mayBeZero_;
};

// x (a x² + b x + c): the root 0 is exact, and the quadratic's roots have the quadratic's kind.
CubicRoots WithZeroRoot(double a, double b, double c) {
  if (c == 0) {
    if (b == 0) return {CubicRootKind::Triple, {0}};
    const double simple = Checked(-b / a);
    if (std::abs(simple) < std::numeric_limits<double>::min()) throw MathError(MathFault::Overflow);
    return {CubicRootKind::SimpleAndDouble, {simple, 0}};
  }
  const QuadraticRoots rest = SolveQuadratic(a, b, c);
  if (rest.IsComplex) return {CubicRootKind::OneRealTwoComplex, {0, rest.X0, std::abs(rest.X1)}};
  if (rest.X0 == rest.X1) return {CubicRootKind::SimpleAndDouble, {0, rest.X0}};
  std::array<double, 3> roots = {0, rest.X0, rest.X1};
  std::sort(roots.begin(), roots.end());
  return {CubicRootKind::ThreeReal, {roots[0], roots[2], roots[1]}};
}

}  // namespace

QuadraticRoots SolveQuadratic(double a, double b, double c) {
  if (a == 0) throw MathError(MathFault::InvalidArgument);
  if (b == 0 && c == 0) return {};
  // Each coefficient as a mantissa in [0.5, 1) times a power of two, so that b² − 4ac never leaves the range of a
  // double, however far apart the coefficients lie: it is 2^twice times square − product.
  int aExponent = 0;
  int bExponent = 0;
  int cExponent = 0;
  const double ma = std::frexp(a, &aExponent);
  const double mb = std::frexp(b, &bExponent);
  const double mc = std::frexp(c, &cExponent);
  int twice = std::max(b == 0 ? std::numeric_limits<int>::min() : 2 * bExponent,
                       c == 0 ? std::numeric_limits<int>::min() : aExponent + cExponent);
  twice += twice & 1;
  const int half = twice / 2;
  const DoubleDouble square = ScaledByPowerOfTwo(Product(mb, mb), 2 * bExponent - twice);
  const DoubleDouble product = ScaledByPowerOfTwo(Product(4 * ma, mc), aExponent + cExponent - twice);
  // The difference of two exact products to about 106 bits, and 0 where the rounding of the typed coefficients can
  // explain it. The roots are worked out from it in two-double arithmetic and rounded once, each to its nearest
  // double: in doubles they could end a unit of rounding off, and show a last digit that is not the root's.
  DoubleDouble discriminant = square - product;
  if (Abs(discriminant) <= 2 * kRoundoff * (square.High + std::abs(product.High))) discriminant = 0;
  const bool mayBeZero = c == 0;

  // −b / 2a, and √|Δ| / 2a.
  const auto mean = [&](bool zeroAllowed) { return Unscaled(-mb / (2 * ma), bExponent - aExponent, zeroAllowed); };
  if (discriminant.High < 0) {
    return {.IsComplex = true,
            .X0 = mean(true),
            .X1 = Unscaled((SquareRoot(-discriminant) / (2 * ma)).High, half - aExponent, false)};
  }
  if (discriminant.High == 0) {
    const double root = mean(mayBeZero);
    return {.X0 = root, .X1 = root};
  }
  // Adding terms of the same sign loses nothing; the other root comes from the product of the roots, c / a.
  // q = −(b + sign(b) √Δ) / 2 = qm · 2^top.
  const int top = b == 0 ? half : std::max(bExponent, half);
  const DoubleDouble root = ScaledByPowerOfTwo(SquareRoot(discriminant), half - top);
  const DoubleDouble qm = -(DoubleDouble(std::ldexp(mb, bExponent - top)) + (std::signbit(b) ? -root : root)) / 2;
  const double larger = Unscaled((qm / ma).High, top - aExponent, false);
  const double smaller = Unscaled((DoubleDouble(mc) / qm).High, cExponent - top, mayBeZero);
  // x0 takes +√Δ: that is q / a for a negative b and c / q otherwise.
  return std::signbit(b) ? QuadraticRoots{.X0 = larger, .X1 = smaller} : QuadraticRoots{.X0 = smaller, .X1 = larger};
}

namespace {

// The roots of the scaled cubic, none of whose coefficients fell out of the normal range but for the middle ones.
CubicRoots SolveScaled(const Cubic& cubic, const Scaling& scaling) {
  const auto [sa, sb, sc, sd] = cubic;
  const Roots roots(cubic, scaling, false);

  const Classification kind = Classify(cubic);
  // The sum of the roots is −B / A: a triple root is a third of it.
  const double shift = sb / (3 * sa);
  if (kind.Roots == Kind::Triple) return roots.Triple(-shift);

  // With x = t − shift the equation is t³ + 3P t + Q = 0. These are first guesses for Newton's method.
  const double p = kind.P.High / (9 * sa * sa);
  const double q = kind.Q.High / (27 * sa * sa * sa);

  if (kind.Roots == Kind::Double || kind.Roots == Kind::Undecided) {
    // The simple root is −2∛(Q/2) and the double one ∛(Q/2); the double one follows from the sum of the roots.
    const DoubleDouble simple = PolishedRoot(cubic, -2 * std::cbrt(q / 2) - shift);
    const Quadratic rest = Deflated(cubic, simple);
    const double middle = (-rest.Linear / DoubleDouble(2 * sa)).High;
    if (kind.Roots == Kind::Double) return roots.SimpleAndDouble(simple, middle);

    // The discriminant is too small for its sign: the two roots left lie far below the simple one, or all three are
    // nearly one. They are judged by themselves on the same rule: two roots m ± δ count as one where the rounding
    // of the coefficients, which moves the cubic's value at m by up to kRoundoff times its terms there, can close
    // the gap δ² times the cubic's curvature there.
    const double halfGapSquared = Abs(roots.Discriminant(rest)) / (4 * sa * sa);
    const double curvature = std::abs(3 * sa * middle + sb);
    const double m = std::abs(middle);
    const double terms = ((std::abs(sa) * m + std::abs(sb)) * m + std::abs(sc)) * m + std::abs(sd);
    if (halfGapSquared * curvature <= kRoundoff * terms) return roots.SimpleAndDouble(simple, middle);
    if (roots.Discriminant(rest).High < 0) return roots.ComplexPair(simple, rest);
    return roots.ThreeReal(simple, rest, {middle, middle});
  }

  if (kind.Roots == Kind::ComplexPair) {
    // U³ and V³ are the roots of z² − Q z − P³ and U V = −P; the cube root of the larger one loses nothing.
    const double rootOfDiscriminant = std::sqrt(std::max(0.0, q * q + 4 * p * p * p));
    const double u = std::cbrt((q + std::copysign(rootOfDiscriminant, q)) / 2);
    const double v = u == 0 ? 0 : -p / u;
    const DoubleDouble real = PolishedRoot(cubic, -(u + v) - shift);
    return roots.ComplexPair(real, Deflated(cubic, real));
  }

  // Three real roots, by the angle of the trigonometric form. The largest one is polished and divided out.
  const double radius = std::sqrt(-p);
  const double third = std::acos(std::clamp(q / (2 * -p * radius), -1.0, 1.0)) / 3;
  std::array<double, 3> guesses{};
  for (int m = 0; m < 3; ++m) guesses[m] = -2 * radius * std::cos(third + 2 * std::numbers::pi * m / 3) - shift;
  std::sort(guesses.begin(), guesses.end(), [](double x, double y) { return std::abs(x) > std::abs(y); });
  const DoubleDouble largest = PolishedRoot(cubic, guesses[0]);
  return roots.ThreeReal(largest, Deflated(cubic, largest), {guesses[1], guesses[2]});
}

// Whether each of b and c stands between two groups of roots of different sizes: the points (k, log |coefficient of
// x^k|) that lie above the line through their neighbours on the upper hull.
std::array<bool, 2> MiddleVertices(const std::array<double, 4>& typed) {
  using Extended = long double;
  std::array<int, 4> hull{};
  int count = 0;
  const auto height = [&](int power) { return std::log2(Extended(std::abs(typed[3 - power]))); };
  for (int power = 0; power <= 3; ++power) {
    if (typed[3 - power] == 0) continue;
    // The last point stays only while it lies above the line from the one before to this one.
    while (count >= 2) {
      const int first = hull[count - 2];
      const int middle = hull[count - 1];
      const Extended line =
          height(first) + (height(power) - height(first)) * Extended(middle - first) / Extended(power - first);
      if (height(middle) > line) break;
      --count;
    }
    hull[count++] = power;
  }
  // Only a corner where the sizes of the roots change by far more than the precision of a double parts them: the
  // terms left out of each group then move its roots by nothing a double holds.
  constexpr Extended kApart = 120;
  // The binary order of the roots that the upper terms from x^from to x^to give.
  const auto slope = [&](int from, int to) { return (height(from) - height(to)) / Extended(to - from); };
  std::array<bool, 2> vertices = {false, false};
  for (int i = 1; i + 1 < count; ++i) {
    if (slope(hull[i], hull[i + 1]) - slope(hull[i - 1], hull[i]) > kApart) vertices[hull[i] == 2 ? 0 : 1] = true;
  }
  return vertices;
}

// Where roots lie so far apart that the constant term falls below the normal range on the scale of the largest, each
// group of roots of one size is found from the terms that weigh at its size: the large roots from the upper terms,
// the small ones from the lower terms, and a root of the middle order from the middle ones.
CubicRoots SolveOnTwoScales(const std::array<double, 4>& typed) {
  using Extended = long double;
  const auto [a, b, c, d] = typed;
  const auto [afterB, afterC] = MiddleVertices(typed);
  const auto ordinary = [](Extended x) { return Unscaled(static_cast<double>(x), 0, false); };
  const auto byMagnitude = [](double x, double y) { return std::abs(x) > std::abs(y); };
  const auto threeReal = [](std::array<double, 3> roots) {
    std::sort(roots.begin(), roots.end());
    return CubicRoots{CubicRootKind::ThreeReal, {roots[0], roots[2], roots[1]}};
  };
  if (afterB && afterC) {
    // Three sizes. The middle root m is on both quadratics: the upper one leaves out d, the lower one a. It is taken
    // from the one whose term left out weighs less beside the others there: |d| / |c m| above, |a m| / |b| below.
    const QuadraticRoots upper = SolveQuadratic(a, b, c);
    const QuadraticRoots lower = SolveQuadratic(b, c, d);
    const auto [large, middleAbove] = std::minmax(upper.X0, upper.X1, byMagnitude);
    const auto [middleBelow, small] = std::minmax(lower.X0, lower.X1, byMagnitude);
    const Extended m = middleAbove;
    const bool isBelowBetter = std::abs(a * m) * std::abs(Extended(c) * m) < std::abs(Extended(d) * b);
    return threeReal({large, isBelowBetter ? middleBelow : middleAbove, small});
  }
  if (afterB) {
    // One large root, and two small ones from b x² + c x + d.
    const double large = ordinary(-Extended(b) / a);
    const QuadraticRoots rest = SolveQuadratic(b, c, d);
    if (rest.IsComplex) {
      // The pair's real part from the sum of the products of the roots, which takes the large one into account.
      const Extended exactLarge = -Extended(b) / a;
      const Extended real = (c + d / exactLarge) / (2 * a * exactLarge);
      return {CubicRootKind::OneRealTwoComplex,
              {large, Unscaled(static_cast<double>(real), 0, true), std::abs(rest.X1)}};
    }
    if (rest.X0 == rest.X1) return {CubicRootKind::SimpleAndDouble, {large, rest.X0}};
    return threeReal({large, rest.X0, rest.X1});
  }
  if (afterC) {
    // Two large roots from a x² + b x + c, and one small one.
    const double small = ordinary(-Extended(d) / c);
    const QuadraticRoots rest = SolveQuadratic(a, b, c);
    if (rest.IsComplex) {
      // The pair's real part from the sum of the roots.
      const Extended real = -(Extended(b) / a + small) / 2;
      return {CubicRootKind::OneRealTwoComplex,
              {small, Unscaled(static_cast<double>(real), 0, true), std::abs(rest.X1)}};
    }
    if (rest.X0 == rest.X1) return {CubicRootKind::SimpleAndDouble, {small, rest.X0}};
    return threeReal({small, rest.X0, rest.X1});
  }
  // All of one size, which one scale holds.
  throw MathError(MathFault::Overflow);
}

}  // namespace

CubicRoots SolveCubic(double a, double b, double c, double d) {
  if (a == 0) throw MathError(MathFault::InvalidArgument);
  if (d == 0) return WithZeroRoot(a, b, c);
  const std::array<double, 4> typed = {a, b, c, d};
  const Scaling scaling = ScalingOf<4>(typed);
  const std::array<double, 4> scaled = Scaled<4>(typed, scaling);
  if (scaled[3] == 0) return SolveOnTwoScales(typed);
  return SolveScaled({scaled[0], scaled[1], scaled[2], scaled[3]}, scaling);
}

}  // namespace velquo::scientific
