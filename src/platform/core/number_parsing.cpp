// The reading half of NumberFormat.

#include <charconv>
#include <cmath>

#include <QVarLengthArray>

#include "platform/core/checked_math.h"
#include "platform/core/number_format.h"

namespace velquo {
namespace {

constexpr qsizetype kGroupSize = 3;

// Walks over a text and copies the number in it into the form that std::from_chars reads.
class NumberScanner {
 public:
  // Only views the text, which must outlive the scanner.
  explicit NumberScanner(QStringView text) : rest_(text) {}

  bool AtEnd() const { return rest_.isEmpty(); }

  bool Skip(QChar character) {
    if (AtEnd() || rest_.front() != character) return false;
    rest_ = rest_.sliced(1);
    return true;
  }

  // True for a minus sign.
  bool SkipSign() { return !Skip(u'+') && Skip(u'-'); }

  // Copies the digits without group separators and with "." as the point, whatever the format:
  // "1.250,5" in a comma format becomes "1250.5". The caller must still check what is left, since
  // "1234,567" in a point format stops at the comma and returns true.
  bool TakeMantissa(const NumberFormat& format, bool takesGroups) {
    // Counts the leading digits and the decimals together, so ".5" and "5." pass while a lone
    // separator fails.
    qsizetype digits = TakeDigits();
    // "0.125" with the wrong separator is a slip, not 125.
    const bool mayBeGrouped = takesGroups && digits > 0 && digits <= kGroupSize && copy_.front() != '0';
    while (mayBeGrouped && Skip(format.GroupSeparator())) {
      // Each separator needs exactly three digits behind it: "1,25" and "1,2345" both fail.
      if (TakeDigits() != kGroupSize) return false;
    }
    if (Skip(format.DecimalSeparator())) {
      copy_.append('.');
      digits += TakeDigits();
    }
    return digits > 0;
  }

  // False for an exponent without digits.
  bool TakeExponent() {
    if (!Skip(u'E') && !Skip(u'e')) return true;
    copy_.append('e');
    // Kept for Magnitude, which needs the sign when the conversion fails.
    negativeExponent_ = SkipSign();
    if (negativeExponent_) copy_.append('-');
    return TakeDigits() > 0;
  }

  // What is too small for a double is 0; what is too large is beyond the range.
  std::optional<double> Magnitude() {
    double magnitude = 0;
    // std::from_chars reports too large and too small with the same error, so the sign of the
    // exponent decides: "1E-400" gives 0, "1E400" is beyond the range.
    if (std::from_chars(copy_.begin(), copy_.end(), magnitude).ec == std::errc()) return magnitude;
    if (negativeExponent_) return 0.0;
    isBeyondRange_ = true;
    return std::nullopt;
  }

  bool IsBeyondRange() const { return isBeyondRange_; }

  // The rest of the text as "h" or "o" and the digits of a 32-bit integer.
  std::optional<double> TakeBasedInteger() {
    const int base = Skip(u'h') || Skip(u'H') ? 16 : Skip(u'o') || Skip(u'O') ? 8 : 0;
    if (base == 0) return std::nullopt;
    const QByteArray digits = rest_.toLatin1();
    std::uint32_t bits = 0;
    // Read as unsigned, so that all 32 bits may be used and a minus is refused; a value with more
    // bits is an error.
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), bits, base);
    if (error != std::errc() || end != digits.end()) return std::nullopt;
    // "&hFFFFFFFF" is -1.
    return static_cast<std::int32_t>(bits);
  }

 private:
  qsizetype TakeDigits() {
    qsizetype count = 0;
    for (const QChar character : rest_) {
      // Compared by code, because QChar::isDigit would also take the digits of other scripts.
      if (character.unicode() < u'0' || character.unicode() > u'9') break;
      copy_.append(character.toLatin1());
      ++count;
    }
    rest_ = rest_.sliced(count);
    return count;
  }

  QStringView rest_;
  QVarLengthArray<char, 32> copy_;
  bool negativeExponent_ = false;
  bool isBeyondRange_ = false;
};

struct Reading {
  std::optional<double> Value;
  bool IsBeyondRange = false;
};

// The sign is taken before the kind of number is known, so "-&h10" is -16. The steps stop at the
// first failure, and Magnitude runs only once the whole text is used up: "1E400 m" is not a number
// rather than beyond the range.
Reading ReadNumber(QStringView text, const NumberFormat& format, bool isPlain) {
  NumberScanner scanner(text.trimmed());
  const bool negative = scanner.SkipSign();
  std::optional<double> value;
  if (!isPlain && scanner.Skip(u'&')) {
    value = scanner.TakeBasedInteger();
  } else if (scanner.TakeMantissa(format, !isPlain) && scanner.TakeExponent() && scanner.AtEnd()) {
    value = scanner.Magnitude();
  }
  // Leaves zero without a sign, so "-0" reads as plain 0.
  if (value && negative && *value != 0) value = -*value;
  return {value, scanner.IsBeyondRange()};
}

}  // namespace

std::optional<double> NumberFormat::Parse(QStringView text) const { return ReadNumber(text, *this, false).Value; }

std::optional<double> NumberFormat::ParsePlain(QStringView text) const { return ReadNumber(text, *this, true).Value; }

double NumberFormat::Read(QStringView text) const {
  const Reading reading = ReadNumber(text, *this, false);
  if (reading.Value) return *reading.Value;
  throw MathError(reading.IsBeyondRange ? MathFault::OutOfRange : MathFault::NotANumber);
}

bool NumberFormat::IsBeyondRange(QStringView text) const { return ReadNumber(text, *this, false).IsBeyondRange; }

double LeadingNumber(QStringView text) {
  const QByteArray latin = text.trimmed().toLatin1();
  double value = 0;
  // std::from_chars takes no leading plus, hence the step over it. On failure it leaves `value` at
  // 0.
  std::from_chars(latin.begin() + (latin.startsWith('+') ? 1 : 0), latin.end(), value);
  // "inf" and "nan" are numbers to std::from_chars, but count as none here.
  return std::isfinite(value) ? value : 0;
}

}  // namespace velquo
