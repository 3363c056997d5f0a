#pragma once

// The decimal a double stands for, in exact rationals, for tests to round as a user would. Targets that include this
// link test_oracle.

#include <boost/multiprecision/gmp.hpp>
#include <cmath>
#include <cstdlib>
#include <string>

namespace velquo::oracle {

using Rational = boost::multiprecision::number<boost::multiprecision::gmp_rational, boost::multiprecision::et_off>;
using Integer = boost::multiprecision::number<boost::multiprecision::gmp_int, boost::multiprecision::et_off>;

inline Rational PowerOfTen(int exponent) {
  const Integer power = boost::multiprecision::pow(Integer(10), static_cast<unsigned>(std::abs(exponent)));
  return exponent < 0 ? Rational(Integer(1), power) : Rational(power);
}

// The nearest whole number to a magnitude, a half going away from zero.
inline Integer RoundedHalfAway(const Rational& magnitude) {
  const Rational scaled = magnitude + Rational(1, 2);
  return numerator(scaled) / denominator(scaled);
}

// The same, a half going to the even neighbour.
inline Integer RoundedHalfEven(const Rational& magnitude) {
  Integer whole = numerator(magnitude) / denominator(magnitude);
  const Rational rest = magnitude - Rational(whole);
  if (rest > Rational(1, 2) || (rest == Rational(1, 2) && whole % 2 != 0)) ++whole;
  return whole;
}

// |value| = Digits · 10^Exponent, Digits without trailing zeros; 0 is 0 · 10^0.
struct Decimal {
  Integer Digits;
  int Exponent = 0;

  Rational Value() const { return Rational(Digits) * PowerOfTen(Exponent); }
  int Count() const { return Digits == 0 ? 0 : static_cast<int>(Digits.str().size()); }
  // The power of ten of the first digit.
  int HighestPlace() const { return Exponent + Count() - 1; }
};

// The decimal of fewest digits that reads back as `value`: of those, the nearest, a tie going to the even one. It is
// found by rounding the exact binary value to ever more digits until strtod reads the digits back as `value`.
inline Decimal ShortestDecimal(double value) {
  const Rational exact = abs(Rational(value));
  if (exact == 0) return {};
  int highest = static_cast<int>(std::floor(std::log10(std::abs(value))));
  while (PowerOfTen(highest) > exact) --highest;
  while (PowerOfTen(highest + 1) <= exact) ++highest;
  for (int count = 1;; ++count) {
    Decimal decimal{RoundedHalfEven(exact / PowerOfTen(highest - count + 1)), highest - count + 1};
    const std::string text = decimal.Digits.str() + 'e' + std::to_string(decimal.Exponent);
    if (std::strtod(text.c_str(), nullptr) != std::abs(value)) continue;
    while (decimal.Digits % 10 == 0) {
      decimal.Digits /= 10;
      ++decimal.Exponent;
    }
    return decimal;
  }
}

}  // namespace velquo::oracle
