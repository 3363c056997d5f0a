#include "platform/core/exponent_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velquo {
namespace {

constexpr int kFewestDecimals = 2;
constexpr int kMostCountedDigits = 9;
constexpr int kMostDecimals = 10;

// The characters before the exponent, the point among them, less the zeros that only give the number its size.
int CountDigits(double magnitude) {
  const QString text = NumberFormat().Text(magnitude);
  int count = static_cast<int>(text.section('E', 0, 0).size());
  if (text.startsWith("0.")) {
    const int fractionLength = count -= 2;
    for (int at = 2; at < fractionLength && text[at] == '0'; ++at) --count;
  }
  for (int power = 1; power <= text.size(); ++power) {
    const double quotient = magnitude / std::pow(10.0, power);
    if (quotient == std::floor(quotient)) --count;
  }
  return count;
}

}  // namespace

QString ExponentText(double value, NumberFormat format) {
  const int digits = CountDigits(std::abs(value));
  const int decimals = digits > kMostCountedDigits ? kMostDecimals : std::max(kFewestDecimals, digits - 1);
  return format.Text(value, "0." + std::string(decimals, '0') + "e+00");
}

}  // namespace velquo
