#pragma once

#include <cmath>

namespace velquo {

// High + Low, with Low below half a unit of High's last place: about 106 bits, twice the digits of a double, for the
// few steps that must not round. High alone is the sum rounded to the nearest double.
struct DoubleDouble {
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

// a · b exactly.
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

inline DoubleDouble operator+(DoubleDouble x, DoubleDouble y) {
  const DoubleDouble high = double_double::Sum(x.High, y.High);
  return double_double::Normalised(high.High, high.Low + x.Low + y.Low);
}

inline DoubleDouble operator*(DoubleDouble x, DoubleDouble y) {
  const DoubleDouble product = double_double::Product(x.High, y.High);
  return double_double::Normalised(product.High, product.Low + x.High * y.Low + x.Low * y.High);
}

inline DoubleDouble operator/(DoubleDouble x, double divisor) {
  const double high = x.High / divisor;
  const double rest = std::fma(-high, divisor, x.High) + x.Low;
  return double_double::Normalised(high, rest / divisor);
}

inline DoubleDouble operator/(DoubleDouble x, DoubleDouble y) {
  const double first = x.High / y.High;
  const DoubleDouble rest = x + -(y * DoubleDouble{first});
  const double second = rest.High / y.High;
  const DoubleDouble last = rest + -(y * DoubleDouble{second});
  return double_double::Normalised(first, second) + DoubleDouble{last.High / y.High};
}

}  // namespace velquo
