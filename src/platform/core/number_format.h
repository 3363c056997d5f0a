#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <QString>

namespace velquo {

// Numbers to text and back, with one decimal separator. No text is ever "-0", "nan" or "inf": a value that is not
// finite throws MathError.
class NumberFormat {
 public:
  // The invariant format, for files and expressions.
  constexpr NumberFormat() = default;
  constexpr explicit NumberFormat(char decimalSeparator) : decimalSeparator_(decimalSeparator) {}

  // The format of the user's locale: "," or ".".
  static NumberFormat DetectDecimalSeparator();

  QChar DecimalSeparator() const { return QLatin1Char(decimalSeparator_); }
  QChar GroupSeparator() const { return QLatin1Char(decimalSeparator_ == ',' ? '.' : ','); }

  // The general form: at most 15 significant digits, "1.5E+20" from 10^15 on and "1E-06" below 0.00001.
  QString Text(double value) const;
  // The general form with at most 7 significant digits.
  QString SingleText(double value) const;
  // By a pattern such as "0.00", "#,###,###", "0.###E+###" or "000e+00", rounded once from the shortest decimal that
  // reads back as the value, at the pattern's last place or the 15th significant digit, whichever is coarser; halves
  // round away from zero.
  QString Text(double value, std::string_view pattern) const;

  // Accepts blanks around the number, one sign, group separators between groups of three, an exponent, and "&h" or
  // "&o" integers, which are 32-bit two's complements.
  std::optional<double> Parse(QStringView text) const;
  // As a file or another program writes a number: blanks around it, one sign, the decimal separator and an exponent,
  // but no group separators, which would make "1.250" 1250 where it is meant as 1.25, and no "&h" or "&o" integers.
  std::optional<double> ParsePlain(QStringView text) const;
  // As Parse, but a text that is no number throws MathError: OutOfRange for a number beyond the range of a double,
  // NotANumber for any other.
  double Read(QStringView text) const;
  // A text that Parse would take but for its size: "1E400".
  bool IsBeyondRange(QStringView text) const;

 private:
  char decimalSeparator_ = '.';
};

// The number that `text` begins with, in the invariant form: 100 for "100,5" and for " 1e2 m". Without one it is 0.
double LeadingNumber(QStringView text);

// The digits of the 32-bit two's complement, without leading zeros; hexadecimal letters are capitals.
QString HexText(std::int32_t value);
QString OctalText(std::int32_t value);
// The same in base 2, for `value` rounded half to even; exactly 0 is "0000". Beyond 32 bits it throws MathError.
QString ConvertDecimalToBinary(double value);

}  // namespace velquo
