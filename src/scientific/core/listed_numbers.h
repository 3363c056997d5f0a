#pragma once

#include <QString>

#include "platform/core/number_format.h"

namespace velquo::scientific {

// A number as the auxiliary display lists it: rounded to 8 decimals, halves to the even digit, and in fixed form
// below 10^15, so that 0.00001 does not turn into an exponent.
QString ListedNumber(double value, const NumberFormat& numbers);

}  // namespace velquo::scientific
