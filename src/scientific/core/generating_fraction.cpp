/*
 * Writes an exact or recurring decimal as a fraction, working on digit strings so that no integer
 * type limits the length. For a recurring decimal, the numerator is the digits through the first
 * period minus the digits before it, both read by WholeOf and passed to Subtract. Subtract settles
 * the signs and leaves the digits to the magnitude helpers. The fraction is not reduced.
 */
#include "scientific/core/generating_fraction.h"

#include <algorithm>

namespace velquo::scientific {
namespace {

// A whole number written in decimal digits, of any length.
struct Whole {
  bool Negative = false;
  QString Digits;
};

Whole WholeOf(const QString& text) {
  Whole whole{text.startsWith(u'-'), text};
  if (whole.Negative) whole.Digits.remove(0, 1);
  while (whole.Digits.size() > 1 && whole.Digits.front() == u'0') whole.Digits.remove(0, 1);
  // Both "" and "-" end as 0, and "-0" loses its sign, so zero has one form.
  if (whole.Digits.isEmpty()) whole.Digits = "0";
  if (whole.Digits == "0") whole.Negative = false;
  return whole;
}

int CompareMagnitudes(const QString& a, const QString& b) {
  // The longer number is the larger only because WholeOf has removed leading zeros.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

QString AddMagnitudes(const QString& a, const QString& b) {
  QString sum;
  int carry = 0;
  // The carry keeps the loop going past both numbers: 95 + 7 gives 2, then 0, then the last carry
  // 1, so "102".
  for (qsizetype i = a.size() - 1, j = b.size() - 1; i >= 0 || j >= 0 || carry; --i, --j) {
    const int digit = (i >= 0 ? a[i].digitValue() : 0) + (j >= 0 ? b[j].digitValue() : 0) + carry;
    sum.prepend(QChar(u'0' + digit % 10));
    carry = digit / 10;
  }
  return sum;
}

// `a` minus `b`, where `a` is not the smaller.
QString SubtractMagnitudes(const QString& a, const QString& b) {
  QString difference;
  int borrow = 0;
  // 102 - 95 gives 7, 0 and 0 from the right, borrowing twice; WholeOf then cuts "007" to "7".
  for (qsizetype i = a.size() - 1, j = b.size() - 1; i >= 0; --i, --j) {
    int digit = a[i].digitValue() - (j >= 0 ? b[j].digitValue() : 0) - borrow;
    borrow = digit < 0;
    difference.prepend(QChar(u'0' + digit + 10 * borrow));
  }
  return WholeOf(difference).Digits;
}

Whole Subtract(const Whole& a, const Whole& b) {
  // With opposite signs the magnitudes add up and the sign of `a` stays: -3 - 5 is -8.
  if (a.Negative != b.Negative) return WholeOf((a.Negative ? "-" : "") + AddMagnitudes(a.Digits, b.Digits));
  const int order = CompareMagnitudes(a.Digits, b.Digits);
  if (order == 0) return {};
  // Two negatives turn the order round: -12 - (-1) has the larger magnitude first and gives -11.
  const bool negative = (order < 0) != a.Negative;
  const QString magnitude = order > 0 ? SubtractMagnitudes(a.Digits, b.Digits) : SubtractMagnitudes(b.Digits, a.Digits);
  return {negative, magnitude};
}

QString SignedText(const Whole& whole) { return (whole.Negative ? u'-' : u' ') + whole.Digits; }

}  // namespace

bool IsDigitGroup(const QString& text, bool mayBeNegative) {
  const QStringView digits = mayBeNegative && text.startsWith(u'-') ? QStringView(text).mid(1) : QStringView(text);
  return !digits.isEmpty() && std::ranges::all_of(digits, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString GeneratingFractionText(DecimalKind kind, const DigitGroups& groups, QChar separator) {
  const QString& integer = groups.Integer;
  const QString& period = groups.Period;
  const QString nines(period.size(), u'9');
  switch (kind) {
    case DecimalKind::Exact:
      return integer + separator + groups.Decimals + " = " + integer + groups.Decimals + " / 1" +
             QString(groups.Decimals.size(), u'0');
    case DecimalKind::PureRecurring:
      // 2,77... gives 27 - 2 = 25 over 9. An integer part of "-0" keeps its minus through the
      // joined digits: -03 - 0 is -3.
      return integer + separator + period + period +
             "... = " + SignedText(Subtract(WholeOf(integer + period), WholeOf(integer))) + " / " + nines;
    case DecimalKind::MixedRecurring: {
      // 1,23434... has "12" before the period "34": 1234 - 12 = 1222 over 990.
      const QString before = integer + groups.BeforePeriod;
      return integer + separator + groups.BeforePeriod + period + period +
             "... = " + SignedText(Subtract(WholeOf(before + period), WholeOf(before))) + " / " + nines +
             QString(groups.BeforePeriod.size(), u'0');
    }
  }
  return {};
}

}  // namespace velquo::scientific
