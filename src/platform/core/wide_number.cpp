#include "platform/core/wide_number.h"

#include <array>
#include <numbers>

namespace velquo {
namespace {

// ln 2 to 106 bits.
const Wide kLogOfTwo(0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56);
// For |s| ≤ 3 − 2√2, the terms of the series of atanh past this many fall below 2^-110 of the first.
constexpr int kSeriesTerms = 23;

// 1 / (2k + 1) for the series.
const std::array<Wide, kSeriesTerms>& OddReciprocals() {
  static const std::array<Wide, kSeriesTerms> reciprocals = [] {
    std::array<Wide, kSeriesTerms> table{};
    for (int k = 0; k < kSeriesTerms; ++k) table[k] = Wide(1) / Wide(2 * k + 1);
    return table;
  }();
  return reciprocals;
}

}  // namespace

Wide WideLogarithm(double value) {
  // value = m · 2^e with m in [1/√2, √2), and ln m = 2 atanh((m − 1) / (m + 1)).
  int exponent = 0;
  double mantissa = std::frexp(value, &exponent);
  if (mantissa < std::numbers::sqrt2 / 2) {
    mantissa *= 2;
    --exponent;
  }
  const Wide s = Wide(mantissa - 1) / TwoSum(mantissa, 1);
  const Wide square = s * s;
  const auto& reciprocals = OddReciprocals();
  Wide series = reciprocals[kSeriesTerms - 1];
  for (int k = kSeriesTerms - 2; k >= 0; --k) series = series * square + reciprocals[k];
  return Wide(2) * s * series + Wide(static_cast<double>(exponent)) * kLogOfTwo;
}

}  // namespace velquo
