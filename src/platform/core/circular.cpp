#include "platform/core/circular.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "platform/core/double_double.h"

namespace velquo {
namespace {

__extension__ using Integer = __int128;

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kGrad = std::numbers::pi / 200;

using double_double::Normalised;
using double_double::Product;

// The units in radians, to twice the digits of a double.
constexpr DoubleDouble kDegreeInRadians = {0x1.1df46a2529d39p-6, 0x1.5c1d8becdd291p-62};
constexpr DoubleDouble kGradInRadians = {0x1.015bf9217271ap-6, -0x1.c9bf81089c7a5p-61};
// A right angle in radians, in three parts.
constexpr double kRightAngle[] = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54, -0x1.f1976b7ed8fbcp-110};

// Beyond these the double itself is taken: its decimal has no more digits than its binary value, or the reduction by
// a right angle of three parts would lose them.
constexpr int kMostDecimalPlaces = 35;
constexpr double kLargestRadiansReduced = 1e5;

// The shortest decimal that reads back to a positive finite double: Digits · 10^Exponent.
struct Decimal {
  std::uint64_t Digits = 0;
  int Exponent = 0;
};

Decimal ShortestDecimal(double magnitude) {
  char text[40];
  const char* const end = std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific).ptr;
  Decimal decimal;
  int fractionDigits = 0;
  bool inFraction = false;
  const char* next = text;
  for (; *next != 'e'; ++next) {
    if (*next == '.') {
      inFraction = true;
      continue;
    }
    decimal.Digits = decimal.Digits * 10 + static_cast<std::uint64_t>(*next - '0');
    if (inFraction) ++fractionDigits;
  }
  std::from_chars(next + (next[1] == '+' ? 2 : 1), end, decimal.Exponent);
  decimal.Exponent -= fractionDigits;
  return decimal;
}

Integer PowerOfTen(int exponent) {
  Integer power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// An integer of up to 127 bits, to twice the digits of a double.
DoubleDouble DoubleDoubleOf(Integer value) {
  const double high = static_cast<double>(value);
  return Normalised(high, static_cast<double>(value - static_cast<Integer>(high)));
}

// 10^exponent, exactly, for exponents up to 44.
DoubleDouble ExactPowerOfTen(int exponent) {
  constexpr int kExactInDouble = 22;
  if (exponent <= kExactInDouble) return {std::pow(10.0, exponent), 0};
  return DoubleDouble{1e22} * DoubleDouble{std::pow(10.0, exponent - kExactInDouble)};
}

DoubleDouble DoubleDoubleOf(const Decimal& decimal) {
  if (decimal.Exponent >= 0)
    return DoubleDoubleOf(static_cast<Integer>(decimal.Digits)) * ExactPowerOfTen(decimal.Exponent);
  return DoubleDoubleOf(static_cast<Integer>(decimal.Digits)) / ExactPowerOfTen(-decimal.Exponent);
}

// What is left of an angle after the nearest whole number of right angles, and that number modulo 4.
struct Reduced {
  DoubleDouble Radians;
  int Quadrant = 0;
};

// The angle, positive, in a unit of which a turn holds `fullTurn`: the shortest decimal of the double is reduced
// modulo the turn exactly, in integers, and what is left is at most half a right angle.
Reduced ReduceInUnits(double magnitude, int fullTurn, DoubleDouble radiansPerUnit) {
  const Decimal decimal = ShortestDecimal(magnitude);
  if (decimal.Exponent < -kMostDecimalPlaces) return {DoubleDouble{magnitude} * radiansPerUnit, 0};
  const int places = std::max(0, -decimal.Exponent);
  const Integer scale = PowerOfTen(places);
  Integer remainder = 0;
  if (decimal.Exponent >= 0) {
    // Digits · 10^Exponent modulo the turn, by powers of ten modulo the turn.
    Integer power = 1;
    for (int i = 0; i < decimal.Exponent; ++i) power = power * 10 % fullTurn;
    remainder = static_cast<Integer>(decimal.Digits % static_cast<std::uint64_t>(fullTurn)) * power % fullTurn;
  } else {
    remainder = static_cast<Integer>(decimal.Digits) % (fullTurn * scale);
  }
  const Integer quarter = fullTurn / 4 * scale;
  const Integer quadrants = (2 * remainder + quarter) / (2 * quarter);
  const Integer left = remainder - quadrants * quarter;
  return {DoubleDoubleOf(left) / ExactPowerOfTen(places) * radiansPerUnit, static_cast<int>(quadrants % 4)};
}

Reduced ReduceRadians(double magnitude) {
  const Decimal decimal = ShortestDecimal(magnitude);
  const double quadrants = std::nearbyint(magnitude / kRightAngle[0]);
  if (quadrants == 0)
    return {decimal.Exponent < -kMostDecimalPlaces ? DoubleDouble{magnitude} : DoubleDoubleOf(decimal), 0};
  // Digits − quadrants · 10^places · π/2, every product exact, so that what cancels leaves no error behind.
  const int places = std::max(0, -decimal.Exponent);
  const Integer digits = static_cast<Integer>(decimal.Digits) * PowerOfTen(std::max(0, decimal.Exponent));
  const Integer multiple = static_cast<Integer>(quadrants) * PowerOfTen(places);
  const double multipleHigh = static_cast<double>(multiple);
  const double multipleLow = static_cast<double>(multiple - static_cast<Integer>(multipleHigh));
  DoubleDouble left = DoubleDoubleOf(digits);
  for (const double part : kRightAngle) {
    left = left + -Product(multipleHigh, part);
    left = left + -Product(multipleLow, part);
  }
  return {left / ExactPowerOfTen(places), static_cast<int>(std::fmod(quadrants, 4))};
}

// Taylor series from the term `term` of power `power` on, at most a quarter of π from 0.
DoubleDouble Series(DoubleDouble term, DoubleDouble square, int power) {
  constexpr double kNegligible = 0x1p-110;
  DoubleDouble sum = term;
  for (int n = power; std::abs(term.High) > kNegligible * std::abs(sum.High) && n < 60; n += 2) {
    term = -(term * square / static_cast<double>((n + 1) * (n + 2)));
    sum = sum + term;
  }
  return sum;
}

struct SineAndCosine {
  DoubleDouble Sine;
  DoubleDouble Cosine;
};

SineAndCosine Near(DoubleDouble radians) {
  const DoubleDouble square = radians * radians;
  return {Series(radians, square, 1), Series(DoubleDouble{1}, square, 0)};
}

double Direct(CircularFunction function, double radians) {
  switch (function) {
    case CircularFunction::Sine:
      return std::sin(radians);
    case CircularFunction::Cosine:
      return std::cos(radians);
    case CircularFunction::Tangent:
      break;
  }
  return std::tan(radians);
}

}  // namespace

double CircularOf(CircularFunction function, double angle, double radiansPerUnit) {
  const int fullTurn = radiansPerUnit == kDegree ? 360 : radiansPerUnit == kGrad ? 400 : 0;
  const double magnitude = std::abs(angle);
  const bool reducible = fullTurn != 0 || (radiansPerUnit == 1 && magnitude <= kLargestRadiansReduced);
  if (!reducible || !std::isfinite(angle)) return Direct(function, angle * radiansPerUnit);
  if (angle == 0) return function == CircularFunction::Cosine ? 1 : 0;

  const Reduced reduced = fullTurn == 0
                              ? ReduceRadians(magnitude)
                              : ReduceInUnits(magnitude, fullTurn, fullTurn == 360 ? kDegreeInRadians : kGradInRadians);
  const auto [sine, cosine] = Near(reduced.Radians);
  // sin(θ + k·90°) and cos(θ + k·90°) go round sin θ, cos θ, −sin θ, −cos θ; tan(θ + 90°) is −1 / tan θ.
  const int quadrant = reduced.Quadrant;
  const double sign = angle < 0 ? -1 : 1;
  switch (function) {
    case CircularFunction::Sine:
      return sign * (quadrant == 0   ? sine.High
                     : quadrant == 1 ? cosine.High
                     : quadrant == 2 ? -sine.High
                                     : -cosine.High);
    case CircularFunction::Cosine:
      return quadrant == 0 ? cosine.High : quadrant == 1 ? -sine.High : quadrant == 2 ? -cosine.High : sine.High;
    case CircularFunction::Tangent:
      break;
  }
  if (quadrant % 2 == 0) return sign * (sine / cosine).High;
  if (sine.High == 0) return sign * -std::numeric_limits<double>::infinity();
  return sign * -(cosine / sine).High;
}

}  // namespace velquo
