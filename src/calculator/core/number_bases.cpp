/*
 * Converts the whole part of a displayed number to or from a base of 2 to 9, and builds the table
 * of character codes. The `DigitsTo...` functions first turn the display into a string of digits,
 * which the matching `Convert...` function then takes with a base from `ReadBase`. Working on
 * digits avoids rounding wherever the display is written plainly. Input that cannot be used is
 * refused by an exception, except for a digit foreign to the base, which gives an empty result.
 */
#include "calculator/core/number_bases.h"

#include <algorithm>
#include <cmath>

#include "platform/core/text_encoding.h"
#include "shell/core/error_catalogue.h"
#include "texts/calculator.h"

namespace velquo::calculator {
namespace {

// A double holds every whole number up to 2^53, 9007199254740992, but not the next one.
constexpr quint64 kLargestExactInteger = quint64{1} << 53;
// From here on a number's text has an exponent in the place of its last digits.
constexpr double kFirstWithExponent = 1e15;

// In the order of their codes.
constexpr Phrase kControlCodeNames[] = {
    Txt::CalcAsciiNul, Txt::CalcAsciiSoh, Txt::CalcAsciiStx,   Txt::CalcAsciiEtx, Txt::CalcAsciiEot, Txt::CalcAsciiEnq,
    Txt::CalcAsciiAck, Txt::CalcAsciiBel, Txt::CalcAsciiBs,    Txt::CalcAsciiHt,  Txt::CalcAsciiLf,  Txt::CalcAsciiVt,
    Txt::CalcAsciiFf,  Txt::CalcAsciiCr,  Txt::CalcAsciiSo,    Txt::CalcAsciiSi,  Txt::CalcAsciiDle, Txt::CalcAsciiDc1,
    Txt::CalcAsciiDc2, Txt::CalcAsciiDc3, Txt::CalcAsciiDc4,   Txt::CalcAsciiNak, Txt::CalcAsciiSyn, Txt::CalcAsciiEtb,
    Txt::CalcAsciiCan, Txt::CalcAsciiEm,  Txt::CalcAsciiSub,   Txt::CalcAsciiEsc, Txt::CalcAsciiFs,  Txt::CalcAsciiGs,
    Txt::CalcAsciiRs,  Txt::CalcAsciiUs,  Txt::CalcAsciiSpace,
};

// The digits before the separator of a display written without exponent or prefix; none of them has been rounded away.
std::optional<QString> PlainWholeDigits(QString display, const NumberFormat& numbers) {
  if (display.startsWith(u'-')) display.remove(0, 1);
  const QChar separator = numbers.DecimalSeparator();
  // An exponent or a prefix fails this test, and the callers then go by the value instead. "12.75"
  // with a point as separator gives "12".
  const bool isPlain = std::ranges::all_of(display, [&](QChar c) { return c.isDigit() || c == separator; });
  const QString digits = display.section(separator, 0, 0);
  return isPlain && !digits.isEmpty() ? std::optional(digits) : std::nullopt;
}

double WholeMagnitude(const QString& display, const NumberFormat& numbers) {
  return std::trunc(std::abs(numbers.Read(display)));
}

}  // namespace

QString DigitsToConvertToBase(const QString& display, const NumberFormat& numbers) {
  const double magnitude = WholeMagnitude(display, numbers);
  const QString digits = PlainWholeDigits(display, numbers).value_or(QString::number(magnitude, 'f', 0));
  // Both tests are needed. The text 9007199254740993 rounds to 2^53 as a double and is caught only
  // by its digits; a text too long for `toULongLong` gives 0 there and is caught only by its
  // magnitude.
  if (magnitude > kLargestExactInteger || digits.toULongLong() > kLargestExactInteger) {
    throw MathWarning{ErrorCode::NumberTooLarge};
  }
  return digits;
}

QString DigitsToReadInBase(const QString& display, const NumberFormat& numbers) {
  // Computed even when the plain digits are returned, because `Read` is what refuses a display
  // that is no number.
  const double magnitude = WholeMagnitude(display, numbers);
  if (const auto digits = PlainWholeDigits(display, numbers)) return *digits;
  if (magnitude >= kFirstWithExponent) throw MathWarning{ErrorCode::ExponentNotAllowed};
  return numbers.Text(magnitude);
}

int ReadBase(const QString& answer, const NumberFormat& numbers) {
  // Separators are refused before reading, so "2.0" is no base although its value is whole.
  if (answer.contains(u',') || answer.contains(u'.')) throw MathWarning{ErrorCode::InvalidBase};
  const double base = numbers.Read(answer);
  if (base < 2 || base > 9 || base != std::trunc(base)) throw MathWarning{ErrorCode::InvalidBase};
  return static_cast<int>(base);
}

QString ConvertToBase(const QString& decimalDigits, int base) {
  return QString::number(decimalDigits.toULongLong(), base).rightJustified(2, u'0');
}

// Each step multiplies the sum by the base and adds the digit: "101" in base 2 runs through 1, 2
// and 5. `digits` must hold digits only, since `digitValue` gives -1 for other characters. An
// empty text gives 0.
std::optional<double> ConvertFromBase(const QString& digits, int base) {
  long double sum = 0;
  for (const QChar digit : digits) {
    if (digit.digitValue() >= base) return std::nullopt;
    sum = sum * base + digit.digitValue();
  }
  return static_cast<double>(sum);
}

QString AsciiTable(const Locale& locale) {
  constexpr int kCodes = 256;
  const auto blanks = [](int count) { return QString(count, u' '); };
  QString table = blanks(8) + locale.Text(Txt::CalcAsciiTable) + "\n\n";
  table += blanks(2) + locale.Text(Txt::CalcAsciiHeading1) + '\n';
  table += blanks(1) + locale.Text(Txt::CalcAsciiHeading2) + "\n\n";
  for (int code = 0; code < kCodes; ++code) {
    table += QString::number(code).rightJustified(5);
    // Codes 0 to 32 have names, the space included; from 33 on the character itself is shown.
    if (code < std::ssize(kControlCodeNames)) {
      table += blanks(9) + locale.Text(kControlCodeNames[code]);
    } else {
      const QChar character = DecodeWindows1252(QByteArray(1, static_cast<char>(code))).at(0);
      // A control character such as 127 could disturb the layout of the table, so a blank stands
      // in for it.
      table += blanks(15) + (character.category() == QChar::Other_Control ? u' ' : character);
    }
    table += '\n';
  }
  return table;
}

}  // namespace velquo::calculator
