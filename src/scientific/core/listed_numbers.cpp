#include "scientific/core/listed_numbers.h"

#include <cmath>

#include "platform/core/checked_math.h"

namespace velquo::scientific {
namespace {

constexpr int kListedDecimals = 8;
// From here on the listed form is the general one.
constexpr double kLargestFixedListing = 1e15;

}  // namespace

QString ListedNumber(double value, const NumberFormat& numbers) {
  const double rounded = RoundHalfEven(value, kListedDecimals);
  if (rounded == 0 || std::abs(rounded) >= kLargestFixedListing) return numbers.Text(rounded);
  QString text = numbers.Text(rounded, "0.########");
  if (text.endsWith(numbers.DecimalSeparator())) text.chop(1);
  return text;
}

}  // namespace velquo::scientific
