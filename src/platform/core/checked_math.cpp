#include "platform/core/checked_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/decimal_digits.h"

namespace velquo {
namespace {

// No double has a digit this far from the decimal point.
constexpr int kFarthestPlace = 400;

template <typename Integer>
Integer ToInteger(double value) {
  const double whole = std::nearbyint(Checked(value));
  if (whole < std::numeric_limits<Integer>::min() || whole > std::numeric_limits<Integer>::max()) {
    throw MathError(MathFault::Overflow);
  }
  return static_cast<Integer>(whole);
}

}  // namespace

double Checked(double value) {
  if (std::isfinite(value)) return value;
  throw MathError(std::isnan(value) ? MathFault::InvalidArgument : MathFault::Overflow);
}

double Divide(double dividend, double divisor) {
  if (divisor == 0) throw MathError(dividend == 0 ? MathFault::Overflow : MathFault::DivisionByZero);
  return Checked(dividend / divisor);
}

double Power(double base, double exponent) {
  if (base == 0 && exponent < 0) throw MathError(MathFault::InvalidArgument);
  return Checked(std::pow(base, exponent));
}

double RoundHalfEven(double value, int decimals) {
  const int place = -std::clamp(decimals, -kFarthestPlace, kFarthestPlace);
  // Rounded once: cutting the value to its 15-digit text first would make halves of ...1302500 that the value,
  // ...130250029, does not have.
  DecimalDigits digits = DecimalDigits::Shortest(value);
  if (digits.IsZero()) return 0;
  // No text shows a digit at that place, so the value itself is the nearest.
  const int digitsKept = digits.HighestPlace() - place;
  if (digitsKept >= DecimalDigits::kDoublePrecision) return decimals == 0 ? std::nearbyint(value) : value;
  if (digitsKept < 0 || digits.HighestPlace() - digits.LowestPlace() < DecimalDigits::kDoublePrecision) {
    // A decimal of up to 15 digits is what the user typed or was shown, so that a typed 2.675 is a half.
    digits.RoundAt(place, DecimalDigits::Halves::ToEven);
  } else {
    // A longer one is only the shortest that reads back as a computed value, and may end in a 5 that the value does
    // not have (...2630945 for ...26309451460): its binary value is rounded, which holds no half at such a place.
    digits = DecimalDigits(value, digitsKept + 1);
  }
  return digits.IsZero() ? 0 : std::copysign(digits.Magnitude(), value);
}

std::int16_t ToInt16(double value) { return ToInteger<std::int16_t>(value); }

std::int32_t ToInt32(double value) { return ToInteger<std::int32_t>(value); }

float ToSingle(double value) {
  if (std::abs(Checked(value)) > std::numeric_limits<float>::max()) throw MathError(MathFault::Overflow);
  return static_cast<float>(value);
}

}  // namespace velquo
