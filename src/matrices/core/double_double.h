#pragma once

#include "matrices/core/exact.h"

namespace velquo::matrices {

// An unevaluated sum of two doubles, High + Low with |Low| at most half a unit of High's last place: about 106 bits
// of mantissa, in the exponent range of a double, at a small part of the cost of a Quad. Products are split in
// halves of 26 bits, which is exact for magnitudes below 1E300.
struct DoubleDouble {
  double High = 0;
  double Low = 0;

  DoubleDouble() = default;
  // A double is a DoubleDouble.
  DoubleDouble(double value) : High(value) {}
  DoubleDouble(double high, double low) : High(high), Low(low) {}
};

namespace double_double {

// a + b exactly, given |a| >= |b|.
inline DoubleDouble QuickSum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

inline DoubleDouble Sum(double a, double b) {
  const double sum = a + b;
  const double taken = sum - a;
  return {sum, (a - (sum - taken)) + (b - taken)};
}

inline DoubleDouble Product(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double product = a * b;
  const double scaledA = kSplitter * a;
  const double highA = scaledA - (scaledA - a);
  const double lowA = a - highA;
  const double scaledB = kSplitter * b;
  const double highB = scaledB - (scaledB - b);
  const double lowB = b - highB;
  return {product, ((highA * highB - product) + highA * lowB + lowA * highB) + lowA * lowB};
}

}  // namespace double_double

inline DoubleDouble operator-(const DoubleDouble& x) { return {-x.High, -x.Low}; }

inline DoubleDouble operator+(const DoubleDouble& x, const DoubleDouble& y) {
  DoubleDouble high = double_double::Sum(x.High, y.High);
  const DoubleDouble low = double_double::Sum(x.Low, y.Low);
  high.Low += low.High;
  high = double_double::QuickSum(high.High, high.Low);
  high.Low += low.Low;
  return double_double::QuickSum(high.High, high.Low);
}

inline DoubleDouble operator-(const DoubleDouble& x, const DoubleDouble& y) { return x + -y; }

inline DoubleDouble operator*(const DoubleDouble& x, const DoubleDouble& y) {
  DoubleDouble product = double_double::Product(x.High, y.High);
  product.Low += x.High * y.Low + x.Low * y.High;
  return double_double::QuickSum(product.High, product.Low);
}

inline DoubleDouble operator/(const DoubleDouble& x, const DoubleDouble& y) {
  const double first = x.High / y.High;
  DoubleDouble rest = x - y * first;
  const double second = rest.High / y.High;
  rest = rest - y * second;
  const double third = rest.High / y.High;
  return double_double::QuickSum(first, second) + third;
}

inline DoubleDouble& operator-=(DoubleDouble& x, const DoubleDouble& y) { return x = x - y; }
inline DoubleDouble& operator*=(DoubleDouble& x, const DoubleDouble& y) { return x = x * y; }

inline bool operator==(const DoubleDouble& x, const DoubleDouble& y) { return x.High == y.High && x.Low == y.Low; }
inline bool operator<(const DoubleDouble& x, const DoubleDouble& y) {
  return x.High < y.High || (x.High == y.High && x.Low < y.Low);
}
inline bool operator>(const DoubleDouble& x, const DoubleDouble& y) { return y < x; }

inline DoubleDouble Abs(const DoubleDouble& x) { return x.High < 0 ? -x : x; }

// Conversions, for work that runs in either type.
template <typename Number>
Number FromQuad(Quad value);
template <>
inline Quad FromQuad(Quad value) {
  return value;
}
template <>
inline DoubleDouble FromQuad(Quad value) {
  const double high = static_cast<double>(value);
  return {high, static_cast<double>(value - high)};
}

inline double Approximately(Quad value) { return static_cast<double>(value); }
inline double Approximately(const DoubleDouble& value) { return value.High; }

inline Quad ToQuad(Quad value) { return value; }
inline Quad ToQuad(const DoubleDouble& value) { return static_cast<Quad>(value.High) + value.Low; }

}  // namespace velquo::matrices
