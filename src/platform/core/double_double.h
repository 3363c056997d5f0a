#pragma once

// A number carried as an unevaluated sum of two doubles, for the few steps that must not round and the few figures
// that come out of the cancellation of numbers far larger than themselves.

#include <cmath>

namespace velquo {

// High + Low, with Low below half a unit of High's last place: about 106 bits, twice the digits of a double. High
// alone is the sum rounded to the nearest double.
struct DoubleDouble {
  constexpr DoubleDouble() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): a double is an exact DoubleDouble.
  constexpr DoubleDouble(double high, double low = 0) : High(high), Low(low) {}

  double High = 0;
  double Low = 0;
};

namespace double_double {

// a + b exactly.
inline DoubleDouble Sum(double a, double b) {
  const double sum = a + b;
  const double taken = sum - a;
  return {sum, (a - (sum - taken)) + (b - taken)};
}

// a · b exactly, where the product neither overflows nor underflows. The fused multiply-add leaves the rest at any
// magnitude, which splitting both factors in halves of 26 bits does only below 2^996, and its call costs less than
// the split's dozen operations in the eliminations, the series and the polished roots. A long chain of sums that
// waits on it is the exception: the call holds the chain in memory, so such sums are best run two at a time.
inline DoubleDouble Product(double a, double b) {
  const double product = a * b;
  return {product, std::fma(a, b, -product)};
}

// The same sum, with Low brought within half a unit of High's last place; `low` is the smaller.
inline DoubleDouble Normalised(double high, double low) {
  const double sum = high + low;
  return {sum, low - (sum - high)};
}

}  // namespace double_double

inline DoubleDouble operator-(DoubleDouble x) { return {-x.High, -x.Low}; }

// The low parts are summed exactly too, so that the sum stays accurate when the high parts cancel.
inline DoubleDouble operator+(DoubleDouble x, DoubleDouble y) {
  DoubleDouble high = double_double::Sum(x.High, y.High);
  const DoubleDouble low = double_double::Sum(x.Low, y.Low);
  high = double_double::Normalised(high.High, high.Low + low.High);
  return double_double::Normalised(high.High, high.Low + low.Low);
}

inline DoubleDouble operator-(DoubleDouble x, DoubleDouble y) { return x + -y; }

inline DoubleDouble operator*(DoubleDouble x, DoubleDouble y) {
  const DoubleDouble product = double_double::Product(x.High, y.High);
  return double_double::Normalised(product.High, product.Low + (x.High * y.Low + x.Low * y.High));
}

// By a double, which leaves an exact remainder of High.
inline DoubleDouble operator/(DoubleDouble x, double divisor) {
  const double high = x.High / divisor;
  const double rest = std::fma(-high, divisor, x.High) + x.Low;
  return double_double::Normalised(high, rest / divisor);
}

inline DoubleDouble operator/(DoubleDouble x, DoubleDouble y) {
  const double first = x.High / y.High;
  const DoubleDouble rest = x - y * first;
  const double second = rest.High / y.High;
  const double third = (rest - y * second).High / y.High;
  return double_double::Normalised(first, second) + third;
}

inline DoubleDouble& operator-=(DoubleDouble& x, DoubleDouble y) { return x = x - y; }
inline DoubleDouble& operator*=(DoubleDouble& x, DoubleDouble y) { return x = x * y; }

// Pair by pair, which for normalised pairs is the order of their sums.
inline bool operator==(DoubleDouble x, DoubleDouble y) { return x.High == y.High && x.Low == y.Low; }
inline bool operator<(DoubleDouble x, DoubleDouble y) { return x.High < y.High || (x.High == y.High && x.Low < y.Low); }
inline bool operator>(DoubleDouble x, DoubleDouble y) { return y < x; }

namespace double_double {

inline double Abs(DoubleDouble x) { return std::abs(x.High); }

// 0 for x ≤ 0.
inline DoubleDouble SquareRoot(DoubleDouble x) {
  if (x.High <= 0) return {};
  const double root = std::sqrt(x.High);
  return Normalised(root, (x - Product(root, root)).High / (2 * root));
}

// x · 2^exponent; the low part may lose digits that lie below the range of a double.
inline DoubleDouble ScaledByPowerOfTwo(DoubleDouble x, int exponent) {
  return {std::ldexp(x.High, exponent), std::ldexp(x.Low, exponent)};
}

// The natural logarithm of a positive finite double, to about 104 bits.
DoubleDouble Logarithm(double value);

}  // namespace double_double

}  // namespace velquo
