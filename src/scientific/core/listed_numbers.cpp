#include "scientific/core/listed_numbers.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

#include "platform/core/checked_math.h"

namespace velquo::scientific {
namespace {

constexpr int kListedDecimals = 8;
constexpr int kListedDigits = 15;
// From here on the listed form is the general one.
constexpr double kLargestFixedListing = 1e15;

// The power of ten of the first of `digits` significant digits, rounded from the exact value of the double.
int LeadingPlace(double magnitude, int digits) {
  char text[32];
  const char* const end = std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific, digits - 1).ptr;
  const std::string_view written(text, end - text);
  int place = 0;
  const std::size_t exponent = written.find('e') + 1;
  std::from_chars(written.data() + exponent + (written[exponent] == '+' ? 1 : 0), end, place);
  return place;
}

}  // namespace

QString ListedNumber(double value, const NumberFormat& numbers) {
  const double magnitude = std::abs(Checked(value));
  if (magnitude == 0 || magnitude >= kLargestFixedListing) return numbers.Text(value);
  // One rounding, from the exact binary value: going through a shorter text first would take a text that ends in 5
  // for a half. Beyond 10^6 the decimals give way to the 15 significant digits that a double holds.
  const int decimals = std::min(kListedDecimals, kListedDigits - 1 - LeadingPlace(magnitude, kListedDigits));
  if (decimals < 0) return numbers.Text(value);
  char text[48];
  const char* end = std::to_chars(text, std::end(text), magnitude, std::chars_format::fixed, decimals).ptr;
  std::string_view digits(text, end - text);
  if (digits.find('.') != std::string_view::npos) {
    while (digits.back() == '0') digits.remove_suffix(1);
    if (digits.back() == '.') digits.remove_suffix(1);
  }
  if (digits == "0") return "0";
  QString listed = QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
  listed.replace(u'.', numbers.DecimalSeparator());
  return value < 0 ? "-" + listed : listed;
}

}  // namespace velquo::scientific
