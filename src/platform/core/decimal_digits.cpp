/*
 * Splits the magnitude of a finite double into decimal digit characters and the place of the
 * first, rounds or shifts them in decimal, and reads them back as a double. Both ways in print the
 * value in scientific form and pass it to ReadScientific. Rounding and reading end in
 * DropTrailingZeros, so the last digit held is never 0 and zero is an empty run.
 */
#include "platform/core/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "platform/core/checked_math.h"

namespace velquo {

DecimalDigits::DecimalDigits(double value, int precision) {
  const double magnitude = std::abs(Checked(value));
  // A subnormal holds fewer digits than a double: 1E-320 is 9.99988867182683E-321 to 15 digits, digits that only its
  // binary rounding made. The shortest decimal that reads back is what it holds, when it fits.
  if (magnitude != 0 && magnitude < std::numeric_limits<double>::min()) {
    if (const DecimalDigits shortest = Shortest(magnitude); shortest.count_ <= precision) {
      *this = shortest;
      return;
    }
  }
  char text[32];
  // to_chars counts the digits after the point, hence one less than `precision`.
  ReadScientific(
      {text, std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific, precision - 1).ptr});
}

DecimalDigits DecimalDigits::Shortest(double value) {
  // The scientific form: the plain one may write every digit of a large whole number.
  char text[32];
  DecimalDigits digits;
  digits.ReadScientific(
      {text, std::to_chars(text, std::end(text), std::abs(Checked(value)), std::chars_format::scientific).ptr});
  return digits;
}

void DecimalDigits::ReadScientific(std::string_view text) {
  const std::size_t exponentAt = text.find('e');
  // Appends from count_, so the object must still be empty here.
  for (const char character : text.substr(0, exponentAt)) {
    if (character != '.') digits_[count_++] = character;
  }
  // from_chars takes a minus sign but no plus: "1.25e+03" gives the digits 125 and the highest
  // place 3.
  const std::string_view exponent = text.substr(exponentAt + (text[exponentAt + 1] == '+' ? 2 : 1));
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), highestPlace_);
  DropTrailingZeros();
}

void DecimalDigits::RoundAt(int place, Halves halves) {
  if (IsZero() || place <= LowestPlace()) return;
  const char firstDropped = At(place - 1);
  const bool isHalf = firstDropped == '5' && LowestPlace() == place - 1;
  const bool staysEven = isHalf && halves == Halves::ToEven && (At(place) - '0') % 2 == 0;
  // 2.675 at place -2 keeps 267, and the odd 7 lets the half go up to 2.68. With 0.7 at place 0 no
  // digit is kept, and the carry alone makes 1.
  count_ = std::max(0, highestPlace_ - place + 1);
  if (halves != Halves::Cut && firstDropped >= '5' && !staysEven) AddOneToLastDigit();
  DropTrailingZeros();
}

void DecimalDigits::Shift(int places) {
  if (!IsZero()) highestPlace_ += places;
}

bool DecimalDigits::PassesLargestDouble() const {
  if (IsZero() || highestPlace_ < std::numeric_limits<double>::max_exponent10) return false;
  const std::string text = std::string(digits_.data(), count_) + 'e' + std::to_string(LowestPlace());
  double magnitude = 0;
  return std::from_chars(text.data(), text.data() + text.size(), magnitude).ec == std::errc::result_out_of_range;
}

double DecimalDigits::Magnitude() const {
  if (IsZero()) return 0;
  const std::string text = std::string(digits_.data(), count_) + 'e' + std::to_string(LowestPlace());
  double magnitude = 0;
  // Out of range also covers numbers too small for a double; those return the 0 set above.
  if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec != std::errc() && highestPlace_ > 0) {
    throw MathError(MathFault::Overflow);
  }
  return magnitude;
}

void DecimalDigits::AddOneToLastDigit() {
  while (count_ > 0 && digits_[count_ - 1] == '9') --count_;
  if (count_ > 0) {
    ++digits_[count_ - 1];
  } else {
    // Only nines were kept, or nothing: 9.96 at place -1 turns 99 into a single 1 one place
    // higher, 10.
    digits_[count_++] = '1';
    ++highestPlace_;
  }
}

void DecimalDigits::DropTrailingZeros() {
  while (count_ > 0 && digits_[count_ - 1] == '0') --count_;
  if (IsZero()) highestPlace_ = -1;
}

}  // namespace velquo
