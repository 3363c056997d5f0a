#pragma once

// A number carried as an unevaluated sum of two doubles, with about 106 bits, for the few figures that come out of
// the cancellation of numbers far larger than themselves.

#include <cmath>

namespace velquo {

struct Wide {
  Wide() = default;
  Wide(double value) : Hi(value) {}  // NOLINT(google-explicit-constructor): a double is an exact Wide.
  Wide(double hi, double lo) : Hi(hi), Lo(lo) {}

  double Hi = 0;
  double Lo = 0;
};

inline Wide TwoSum(double a, double b) {
  const double sum = a + b;
  const double part = sum - a;
  return {sum, (a - (sum - part)) + (b - part)};
}

// For |a| ≥ |b|.
inline Wide FastTwoSum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

inline Wide TwoProduct(double a, double b) {
  const double product = a * b;
  return {product, std::fma(a, b, -product)};
}

inline Wide operator-(Wide x) { return {-x.Hi, -x.Lo}; }

inline Wide operator+(Wide x, Wide y) {
  Wide high = TwoSum(x.Hi, y.Hi);
  const Wide low = TwoSum(x.Lo, y.Lo);
  high = FastTwoSum(high.Hi, high.Lo + low.Hi);
  return FastTwoSum(high.Hi, high.Lo + low.Lo);
}

inline Wide operator-(Wide x, Wide y) { return x + -y; }

inline Wide operator*(Wide x, Wide y) {
  const Wide product = TwoProduct(x.Hi, y.Hi);
  return FastTwoSum(product.Hi, product.Lo + (x.Hi * y.Lo + x.Lo * y.Hi));
}

inline Wide operator/(Wide x, Wide y) {
  const double first = x.Hi / y.Hi;
  const Wide rest = x - y * first;
  const double second = rest.Hi / y.Hi;
  const double third = (rest - y * second).Hi / y.Hi;
  return FastTwoSum(first, second) + third;
}

inline Wide SquareRoot(Wide x) {
  if (x.Hi <= 0) return {};
  const double root = std::sqrt(x.Hi);
  return FastTwoSum(root, (x - TwoProduct(root, root)).Hi / (2 * root));
}

inline double Abs(Wide x) { return std::abs(x.Hi); }

// x · 2^exponent; the low part may lose digits that lie below the range of a double.
inline Wide ScaledByPowerOfTwo(Wide x, int exponent) {
  return {std::ldexp(x.Hi, exponent), std::ldexp(x.Lo, exponent)};
}

// The natural logarithm of a positive finite double, to about 104 bits.
Wide WideLogarithm(double value);

}  // namespace velquo
