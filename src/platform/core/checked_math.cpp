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
  DecimalDigits digits(value);
  if (digits.IsZero()) return 0;
  // The text does not reach that place, so going through it would only lose digits.
  if (digits.HighestPlace() - place >= DecimalDigits::kDoublePrecision) {
    return decimals == 0 ? std::nearbyint(value) : value;
  }
  digits.RoundAt(place, DecimalDigits::Halves::ToEven);
  return digits.IsZero() ? 0 : std::copysign(digits.Magnitude(), value);
}

std::int16_t ToInt16(double value) { return ToInteger<std::int16_t>(value); }

std::int32_t ToInt32(double value) { return ToInteger<std::int32_t>(value); }

float ToSingle(double value) {
  if (std::abs(Checked(value)) > std::numeric_limits<float>::max()) throw MathError(MathFault::Overflow);
  return static_cast<float>(value);
}

}  // namespace velquo
