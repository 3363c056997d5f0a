#include "platform/core/exponent_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/core/checked_math.h"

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

// The value rounded to `significant` digits, halves away from zero, from the shortest text that reads back as it: a
// typed 1.005 is a half, but rounding the value's 15-digit text first would make halves of values that are none.
// Nothing is rounded where that would pass the largest double.
double RoundedOnce(double value, int significant) {
  char text[32];
  const char* const end = std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific).ptr;
  std::string digits;
  const char* next = text;
  for (; *next != 'e'; ++next) {
    if (*next != '.') digits += *next;
  }
  int exponent = 0;
  std::from_chars(next + (next[1] == '+' ? 2 : 1), end, exponent);
  if (std::ssize(digits) <= significant) return value;

  const bool roundsUp = digits[significant] >= '5';
  digits.resize(significant);
  for (int at = significant - 1; roundsUp && at >= 0; --at) {
    if (digits[at] != '9') {
      ++digits[at];
      break;
    }
    digits[at] = '0';
    if (at == 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  }
  const std::string rounded = digits + 'e' + std::to_string(exponent - significant + 1);
  double magnitude = 0;
  const std::from_chars_result read = std::from_chars(rounded.data(), rounded.data() + rounded.size(), magnitude);
  if (read.ec != std::errc() || !std::isfinite(magnitude)) return value;
  return std::copysign(magnitude, value);
}

}  // namespace

QString ExponentText(double value, NumberFormat format) {
  const int digits = CountDigits(std::abs(value));
  const int decimals = digits > kMostCountedDigits ? kMostDecimals : std::max(kFewestDecimals, digits - 1);
  return format.Text(RoundedOnce(Checked(value), decimals + 1), "0." + std::string(decimals, '0') + "e+00");
}

}  // namespace velquo
