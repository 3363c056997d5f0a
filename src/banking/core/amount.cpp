#include "banking/core/amount.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "banking/core/operation.h"
#include "platform/core/checked_math.h"
#include "shell/core/error_catalogue.h"

namespace velquo::banking {
namespace {

__extension__ using Wide = unsigned __int128;
__extension__ using SignedWide = __int128;

// 10^36 stays below 2^127, so this many digits add up without overflow.
constexpr int kMostMantissaDigits = 36;
// Powers of ten up to this one are exact doubles.
constexpr int kLargestExactPower = 22;

DoubleDouble FromWide(Wide value) {
  const double high = static_cast<double>(value);
  const Wide highPart = static_cast<Wide>(high);
  const double low = value >= highPart ? static_cast<double>(value - highPart) : -static_cast<double>(highPart - value);
  return double_double::Normalised(high, low);
}

DoubleDouble TimesPowerOfTen(DoubleDouble value, int exponent) {
  while (exponent != 0) {
    const int step = std::clamp(exponent, -kLargestExactPower, kLargestExactPower);
    const double power = std::pow(10.0, std::abs(step));
    value = step > 0 ? value * power : value / power;
    exponent -= step;
  }
  return value;
}

struct DecimalText {
  bool Negative = false;
  Wide Mantissa = 0;
  int Exponent = 0;
};

// Blanks, a sign, digits with one decimal separator, and an exponent: the forms that the window's fields and cells
// take. Group separators and "&h" integers are left to the double.
std::optional<DecimalText> ReadDecimalText(QStringView text, QChar separator) {
  text = text.trimmed();
  DecimalText decimal;
  qsizetype at = 0;
  if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) decimal.Negative = text[at++] == u'-';
  int digits = 0;
  bool hasSeparator = false;
  bool hasDigit = false;
  for (; at < text.size(); ++at) {
    const QChar character = text[at];
    if (character == separator && !hasSeparator) {
      hasSeparator = true;
    } else if (character.isDigit()) {
      hasDigit = true;
      if (decimal.Mantissa == 0 && character == u'0') {
        if (hasSeparator) --decimal.Exponent;
      } else if (digits < kMostMantissaDigits) {
        decimal.Mantissa = decimal.Mantissa * 10 + static_cast<unsigned>(character.digitValue());
        ++digits;
        if (hasSeparator) --decimal.Exponent;
      } else if (!hasSeparator) {
        ++decimal.Exponent;
      }
    } else {
      break;
    }
  }
  if (!hasDigit) return std::nullopt;
  if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
    bool ok = false;
    const int exponent = text.mid(at + 1).toInt(&ok);
    if (!ok) return std::nullopt;
    decimal.Exponent += exponent;
    at = text.size();
  }
  if (at != text.size()) return std::nullopt;
  return decimal;
}

std::string WideDigits(Wide value) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return digits;
}

}  // namespace

// The value of `text` times 10^places.
DoubleDouble ReadShifted(QStringView text, NumberFormat numbers, int places) {
  const double value = numbers.Read(text);
  const std::optional<DecimalText> decimal = ReadDecimalText(text, numbers.DecimalSeparator());
  // Far from 1 the low part would lose its digits below the range of a double; such an amount has no cents to keep.
  constexpr double kFarReach = 0x1p900;
  if (!decimal || value == 0 || std::abs(value) < 1 / kFarReach || std::abs(value) > kFarReach) {
    return TimesPowerOfTen(value, places);
  }
  const DoubleDouble magnitude = TimesPowerOfTen(FromWide(decimal->Mantissa), decimal->Exponent + places);
  return decimal->Negative ? -magnitude : magnitude;
}

DoubleDouble ReadAmount(QStringView text, NumberFormat numbers) { return ReadShifted(text, numbers, 0); }

DoubleDouble ReadCents(QStringView text, NumberFormat numbers) { return ReadShifted(text, numbers, kCentDecimals); }

DoubleDouble Floor(DoubleDouble x) {
  const double high = std::floor(x.High);
  if (high != x.High) return high;
  return double_double::Normalised(high, std::floor(x.Low));
}

DoubleDouble HeldAmount(DoubleDouble amount) {
  if (std::abs(Checked(amount.High)) >= kLargestHeldAmount) throw MathWarning{ErrorCode::AmountBeyondCents};
  return amount;
}

QString AmountText(DoubleDouble amount, int decimals, NumberFormat numbers) {
  HeldAmount(amount);
  const bool isNegative = amount.High < 0;
  const DoubleDouble scaled = TimesPowerOfTen(isNegative ? -amount : amount, decimals);
  DoubleDouble whole = Floor(scaled);
  // A value within the roundings of two-double arithmetic of a half is one: the half that an exact debt of a capital
  // with three decimals ends in.
  constexpr double kTwoDoubleRoundings = 0x1p-100;
  if ((scaled - whole).High >= 0.5 - scaled.High * kTwoDoubleRoundings) whole = whole + 1;
  const Wide units = static_cast<Wide>(whole.High) + static_cast<Wide>(static_cast<SignedWide>(whole.Low));
  std::string digits = WideDigits(units);
  if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  QString text = QString::fromStdString(digits);
  if (decimals > 0) text.insert(text.size() - decimals, numbers.DecimalSeparator());
  return isNegative && units != 0 ? '-' + text : text;
}

}  // namespace velquo::banking
