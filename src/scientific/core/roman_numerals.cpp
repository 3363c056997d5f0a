#include "scientific/core/roman_numerals.h"

#include <cmath>

#include "platform/core/checked_math.h"

namespace velquo::scientific {
namespace {

constexpr char kLetters[] = "IVXLCDMQH";
constexpr int kLetterCount = sizeof(kLetters) - 1;

// The letter at `position` from 0, or none beyond the last.
QString Letter(int position) { return position < kLetterCount ? QString(QLatin1Char(kLetters[position])) : QString(); }

// One decimal digit, written with the letters for one, five and ten of its weight.
QString DigitLetters(int digit, int onePosition) {
  const QString one = Letter(onePosition);
  const QString five = Letter(onePosition + 1);
  const QString ten = Letter(onePosition + 2);
  if (digit == 9) return one + ten;
  if (digit == 4) return one + five;
  return (digit >= 5 ? five : QString()) + one.repeated(digit % 5);
}

}  // namespace

QString ConvertToRomanNumeral(double n) {
  Checked(n);
  QString numeral;
  for (int position = 0; n > 0; position += 2) {
    const double whole = std::nearbyint(n);
    const int digit = static_cast<int>(std::fmod(whole, 10));
    n = std::floor(whole / 10);
    numeral.prepend(DigitLetters(digit, position));
  }
  return numeral;
}

}  // namespace velquo::scientific
