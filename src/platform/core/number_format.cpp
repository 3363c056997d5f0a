/*
 * Turns doubles into text in two steps: the value becomes a DecimalDigits that is rounded in
 * decimal, and PlainText then lays the digits out with the separators of the NumberFormat. The
 * general form picks its own layout by the size of the rounded number, while a written pattern is
 * first read into a Pattern. For the exponent form the digits are rounded and shifted before the
 * layout, and the exponent is added behind. Whole 32-bit values in base 2, 8 and 16 take a
 * separate, shorter path.
 */
#include "platform/core/number_format.h"

#include <algorithm>
#include <cstdlib>

#include <QLocale>
#include <QVarLengthArray>

#include "platform/core/checked_math.h"
#include "platform/core/decimal_digits.h"

namespace velquo {
namespace {

// 0.00001 has its highest digit at place -5 and stays plain; 0.000001 becomes "1E-06".
constexpr int kLowestPlainPlace = -5;
constexpr int kGroupSize = 3;

// How a number is laid out.
struct Pattern {
  int IntegerDigits = 1;  // Always written.
  bool Grouped = false;
  bool AlwaysSeparator = false;
  int FewestDecimals = 0;
  int MostDecimals = 0;
  char ExponentLetter = 0;  // 0 for the plain form.
  bool ExponentPlus = true;
  int ExponentDigits = 2;
};

int Count(std::string_view text, char character) { return static_cast<int>(std::ranges::count(text, character)); }

// "0.###E+###" splits into the integer "0", the fraction ".###" and the exponent "E+###": one
// integer digit, up to three decimals, and an exponent with a plus and no padding.
Pattern ReadPattern(std::string_view text) {
  const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
  const std::string_view exponent = text.substr(mantissa.size());
  const std::string_view integer = mantissa.substr(0, mantissa.find('.'));
  // Keeps its point, so a pattern such as "0." still asks for the separator.
  const std::string_view fraction = mantissa.substr(integer.size());
  return {.IntegerDigits = Count(integer, '0'),
          .Grouped = Count(integer, ',') > 0,
          .AlwaysSeparator = !fraction.empty(),
          .FewestDecimals = Count(fraction, '0'),
          .MostDecimals = Count(fraction, '0') + Count(fraction, '#'),
          .ExponentLetter = exponent.empty() ? '\0' : exponent.front(),
          .ExponentPlus = Count(exponent, '+') > 0,
          .ExponentDigits = Count(exponent, '0')};
}

// Rounds half away from zero, but cuts where rounding up would pass the largest double: every text reads back.
void RoundForText(DecimalDigits& digits, int place) {
  const DecimalDigits whole = digits;
  digits.RoundAt(place, DecimalDigits::Halves::AwayFromZero);
  if (!digits.PassesLargestDouble()) return;
  digits = whole;
  digits.RoundAt(place, DecimalDigits::Halves::Cut);
}

// A pattern shows at most the 15 significant digits that every text of a double holds; the places past them read 0,
// and the one rounding is made at whichever is coarser, that digit or the pattern's last place.
int LowestHeldPlace(const DecimalDigits& digits) { return digits.HighestPlace() - DecimalDigits::kDoublePrecision + 1; }

// Rounds the digits to the mantissa of the exponent form and returns the exponent.
int SplitOffExponent(DecimalDigits& digits, const Pattern& pattern) {
  // Zero has no leading digit to scale by.
  if (digits.IsZero()) return 0;
  const int highestPlace = std::max(pattern.IntegerDigits, 1) - 1;
  // Rounding comes before the exponent is taken, as a carry can add a digit: 9.996 in "0.00E+00"
  // rounds to 10.00, so the exponent is 1 and the text "1.00E+01".
  RoundForText(digits, std::max(digits.HighestPlace() - highestPlace - pattern.MostDecimals, LowestHeldPlace(digits)));
  const int exponent = digits.HighestPlace() - highestPlace;
  digits.Shift(-exponent);
  return exponent;
}

QString ExponentText(int exponent, const Pattern& pattern) {
  QString text(QLatin1Char(pattern.ExponentLetter));
  if (exponent < 0 || pattern.ExponentPlus) text += exponent < 0 ? u'-' : u'+';
  // Pads but never cuts: an exponent of 100 keeps its three digits where the pattern asks for two.
  return text + QString::number(std::abs(exponent)).rightJustified(pattern.ExponentDigits, u'0');
}

QString PlainText(bool negative, const DecimalDigits& digits, const Pattern& pattern, const NumberFormat& format) {
  QVarLengthArray<QChar, 32> text;
  // Tested on the rounded digits, so -0.001 in "0.00" gets no minus.
  if (negative && !digits.IsZero()) text.append(u'-');
  for (int place = std::max(digits.HighestPlace(), pattern.IntegerDigits - 1); place >= 0; --place) {
    text.append(QLatin1Char(digits.At(place)));
    if (pattern.Grouped && place > 0 && place % kGroupSize == 0) text.append(format.GroupSeparator());
  }
  // The digits come here already rounded, so MostDecimals plays no part; FewestDecimals only adds
  // zeros, as in "1.50" for 1.5 in "0.00".
  const int decimals = std::max(-digits.LowestPlace(), pattern.FewestDecimals);
  if (decimals > 0 || pattern.AlwaysSeparator) text.append(format.DecimalSeparator());
  for (int place = -1; place >= -decimals; --place) text.append(QLatin1Char(digits.At(place)));
  return QString(text.data(), text.size());
}

QString PatternText(bool negative, DecimalDigits digits, const Pattern& pattern, const NumberFormat& format) {
  if (pattern.ExponentLetter != 0) {
    const int exponent = SplitOffExponent(digits, pattern);
    return PlainText(negative, digits, pattern, format) + ExponentText(exponent, pattern);
  }
  // In "0", 1234567890123456 is rounded at the tens, its 15th digit, and reads "1234567890123460".
  RoundForText(digits, std::max(-pattern.MostDecimals, LowestHeldPlace(digits)));
  return PlainText(negative, digits, pattern, format);
}

QString GeneralText(double value, int precision, const NumberFormat& format) {
  DecimalDigits digits(value, precision);
  // The largest double, 1.7976931348623157E+308, would round up to ...232E+308, which no double
  // holds; cut from its full digits it gives ...231E+308.
  if (digits.PassesLargestDouble()) {
    digits = DecimalDigits(value, DecimalDigits::kMostDigits);
    digits.RoundAt(digits.HighestPlace() - precision + 1, DecimalDigits::Halves::Cut);
  }
  // Judged after rounding: 999999999999999.9 has become 10^15 by now and takes the exponent form.
  if (digits.HighestPlace() >= kLowestPlainPlace && digits.HighestPlace() < precision) {
    return PlainText(value < 0, digits, {}, format);
  }
  return PatternText(value < 0, digits, {.MostDecimals = precision - 1, .ExponentLetter = 'E'}, format);
}

QString TwosComplementText(std::int32_t value, int base) {
  return QString::number(static_cast<std::uint32_t>(value), base).toUpper();
}

}  // namespace

NumberFormat NumberFormat::DetectDecimalSeparator() {
  return NumberFormat(QLocale::system().decimalPoint() == u',' ? ',' : '.');
}

QString NumberFormat::Text(double value) const { return GeneralText(value, DecimalDigits::kDoublePrecision, *this); }

QString NumberFormat::SingleText(double value) const {
  return GeneralText(value, DecimalDigits::kSinglePrecision, *this);
}

QString NumberFormat::Text(double value, std::string_view pattern) const {
  return PatternText(value < 0, DecimalDigits::Shortest(value), ReadPattern(pattern), *this);
}

QString HexText(std::int32_t value) { return TwosComplementText(value, 16); }

QString OctalText(std::int32_t value) { return TwosComplementText(value, 8); }

// Only an exact 0 is "0000"; 0.4 rounds to 0 and gives "0".
QString ConvertDecimalToBinary(double value) { return value == 0 ? "0000" : TwosComplementText(ToInt32(value), 2); }

}  // namespace velquo
