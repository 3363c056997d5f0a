#pragma once

#include <QString>

#include "platform/core/double_double.h"
#include "platform/core/number_format.h"

// Amounts of money are worked in two-double arithmetic: about 32 significant digits, so that the cents of every figure
// that the window shows are held beside its whole digits.

namespace velquo::banking {

// The largest amount whose cents the calculation holds: its roundings stay some ten digits below the cent. A figure
// beyond it is refused, as its pattern would show digits that it does not hold.
inline constexpr double kLargestHeldAmount = 1e20;

// The decimal that `text` stands for, to about 32 digits, which a double would cut at 15 to 17: "0.1" is 1/10 and
// not the double nearest to it. Throws MathError for a text that is no number.
DoubleDouble ReadAmount(QStringView text, NumberFormat numbers);
// The same in cents, a whole number where the text has two decimals or fewer.
DoubleDouble ReadCents(QStringView text, NumberFormat numbers);

// `amount` rounded to whole units of 10^-decimals, halves away from zero, in the locale's form: "-1234.50". Throws
// MathError for a value that is not finite, and MathWarning from kLargestHeldAmount on.
QString AmountText(DoubleDouble amount, int decimals, NumberFormat numbers);

// The largest whole number not above x, for a finite x.
DoubleDouble Floor(DoubleDouble x);

// `amount` itself. Throws MathWarning from kLargestHeldAmount on, and MathError for a value that is not finite.
DoubleDouble HeldAmount(DoubleDouble amount);

}  // namespace velquo::banking
