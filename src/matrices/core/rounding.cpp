/*
 * Rounds a value known by an approximation and a bound on its relative error to at most 15
 * significant digits, then reads that decimal as a double. ShownValue turns away extreme exponents
 * before Rounded scales by powers of ten. Rounded settles the last digit from the approximation
 * where the error bound allows it, and asks the value's own CompareMagnitude only when too close
 * to a half.
 */
#include "matrices/core/rounding.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "matrices/core/modular.h"
#include "shell/core/error_catalogue.h"

namespace velquo::matrices {
namespace {

constexpr int kShownDigits = 15;
constexpr std::uint64_t kLeastOf15Digits = 100000000000000;
constexpr std::uint64_t kLeastOf16Digits = 1000000000000000;

// |value| / 10^place, as a Quad.
Quad Scaled(const ScaledQuad& value, long place) {
  ScaledQuad scaled = value;
  MultiplyByPowerOfTen(scaled, -place);
  if (scaled.Exponent < -200) return 0;
  return Abs(scaled.Mantissa) * static_cast<Quad>(std::ldexp(1.0L, static_cast<int>(scaled.Exponent)));
}

}  // namespace

ShownDecimal Rounded(const ExactValue& value, const ShownPlaces& places) {
  const ScaledQuad approximation = value.Approximation();
  ShownDecimal shown;
  if (approximation.Mantissa == 0) return shown;
  shown.Negative = approximation.Mantissa < 0;
  const double log2 =
      static_cast<double>(approximation.Exponent) + std::log2(std::abs(static_cast<double>(approximation.Mantissa)));
  // For 1234.5, log2 is about 10.27 and the product 3.09, so the first digit stands at 10^3 and
  // the last of 15 at 10^-11.
  long leading = static_cast<long>(std::floor(log2 * std::log10(2.0)));
  const auto placeFor = [&](long first) {
    const long place = first - (kShownDigits - 1);
    return places.Decimals ? std::max(place, static_cast<long>(-*places.Decimals)) : place;
  };
  Quad magnitude = Scaled(approximation, placeFor(leading));
  // The estimate of the first digit's place may be one off.
  if (magnitude >= static_cast<Quad>(kLeastOf16Digits)) {
    ++leading;
  } else if (magnitude < static_cast<Quad>(kLeastOf15Digits)) {
    // Also reached when Decimals sets the place and leaves fewer digits; placeFor then returns the
    // same place, so the step does no harm.
    --leading;
  }
  const long place = placeFor(leading);
  magnitude = Scaled(approximation, place);
  auto whole = static_cast<std::uint64_t>(magnitude);
  const Quad rest = magnitude - static_cast<Quad>(whole);
  const Quad error = 2 * magnitude * static_cast<Quad>(value.RelativeError()) + magnitude * 0x1p-100;
  int side = 0;
  if (rest < Quad(0.5) - error) {
    side = -1;
  } else if (rest > Quad(0.5) + error) {
    side = 1;
  } else {
    // The half itself, one place further down: 12 at place -2 is compared with 125 x 10^-3.
    side = value.CompareMagnitude(10 * whole + 5, place - 1);
  }
  // On an exact half, HalvesToEven keeps 12.5 at 12 and takes 13.5 to 14; otherwise both go away
  // from 0.
  if (side > 0 || (side == 0 && (!places.HalvesToEven || whole % 2 != 0))) ++whole;
  shown.Digits = whole;
  shown.Exponent = static_cast<int>(place);
  // Rounding up fifteen nines gives 10^15, which has 16 digits and divides by 10 exactly.
  if (shown.Digits >= kLeastOf16Digits) {
    shown.Digits /= 10;
    ++shown.Exponent;
  }
  // With 2 decimals -0.001 becomes 0, which must not keep its minus sign.
  if (shown.Digits == 0) shown.Negative = false;
  return shown;
}

int ComputedValue::CompareMagnitude(std::uint64_t digits, long exponent) const {
  // With an error the answer below is only that of the approximation, so the doubt is recorded.
  inDoubt_ = error_ != 0;
  const Quad magnitude = Scaled(value_, exponent);
  const auto half = static_cast<Quad>(digits);
  return magnitude < half ? -1 : magnitude > half ? 1 : 0;
}

double DoubleOf(const ShownDecimal& decimal) {
  if (decimal.Digits == 0) return 0;
  // Read from text, the decimal is rounded to a double just once, with no inexact power of ten in
  // between.
  const std::string text = std::to_string(decimal.Digits) + 'e' + std::to_string(decimal.Exponent);
  double magnitude = 0;
  const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (read.ec != std::errc() || !std::isfinite(magnitude) || magnitude < std::numeric_limits<double>::min()) {
    throw MathWarning{ErrorCode::OutOfRange};
  }
  return decimal.Negative ? -magnitude : magnitude;
}

double ShownValue(const ExactValue& value, const ShownPlaces& places) {
  const ScaledQuad approximation = value.Approximation();
  // Far beyond the range of doubles, so that the powers of ten stay within that of a Quad.
  if (approximation.Mantissa != 0 && std::abs(approximation.Exponent) > 1100) throw MathWarning{ErrorCode::OutOfRange};
  return DoubleOf(Rounded(value, places));
}

}  // namespace velquo::matrices
