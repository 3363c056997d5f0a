#include "platform/core/double_double.h"

#include <array>
#include <numbers>

namespace velquo::double_double {
namespace {

// ln 2 to 106 bits.
constexpr DoubleDouble kLogOfTwo(0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56);
// For |s| ≤ 3 − 2√2, the terms of the series of atanh past this many fall below 2^-110 of the first.
constexpr int kSeriesTerms = 23;

// 1 / (2k + 1) for the series.
const std::array<DoubleDouble, kSeriesTerms>& OddReciprocals() {
  static const std::array<DoubleDouble, kSeriesTerms> reciprocals = [] {
    std::array<DoubleDouble, kSeriesTerms> table{};
    for (int k = 0; k < kSeriesTerms; ++k) table[k] = DoubleDouble(1) / DoubleDouble(2 * k + 1);
    return table;
  }();
  return reciprocals;
}

}  // namespace

DoubleDouble Logarithm(double value) {
  // value = m · 2^e with m in [1/√2, √2), and ln m = 2 atanh((m − 1) / (m + 1)).
  int exponent = 0;
  double mantissa = std::frexp(value, &exponent);
  if (mantissa < std::numbers::sqrt2 / 2) {
    mantissa *= 2;
    --exponent;
  }
  const DoubleDouble s = DoubleDouble(mantissa - 1) / Sum(mantissa, 1);
  const DoubleDouble square = s * s;
  const auto& reciprocals = OddReciprocals();
  DoubleDouble series = reciprocals[kSeriesTerms - 1];
  for (int k = kSeriesTerms - 2; k >= 0; --k) series = series * square + reciprocals[k];
  return DoubleDouble(2) * s * series + DoubleDouble(static_cast<double>(exponent)) * kLogOfTwo;
}

}  // namespace velquo::double_double
