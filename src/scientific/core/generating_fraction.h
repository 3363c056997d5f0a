#pragma once

#include <QString>

namespace velquo::scientific {

// In the order of the list that offers them.
enum class DecimalKind { Exact = 1, PureRecurring, MixedRecurring };

// The digit groups of a decimal, as typed: 13.1246464646... has the integer part 13, the digits 12 before the period
// and the period 46.
struct DigitGroups {
  QString Integer;
  // Of an exact decimal.
  QString Decimals;
  QString BeforePeriod;
  QString Period;
};

// Decimal digits only, and for the integer part an optional leading minus.
bool IsDigitGroup(const QString& text, bool mayBeNegative);

// "13,124646... =  129934 / 9900": the decimal and the fraction that generates it, not reduced. The numerator of a
// recurring decimal is exact however many digits it has, and has a blank in front when it is not negative.
QString GeneratingFractionText(DecimalKind kind, const DigitGroups& groups, QChar separator);

}  // namespace velquo::scientific
