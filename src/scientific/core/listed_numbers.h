#pragma once

#include <QString>

#include "platform/core/number_format.h"

namespace velquo::scientific {

// A number as the auxiliary display lists it: its exact value rounded once to 8 decimals (to fewer where 15
// significant digits do not reach the 8th), halves to the even digit, and in fixed form below 10^15, so that 0.00001
// does not turn into an exponent.
QString ListedNumber(double value, const NumberFormat& numbers);

}  // namespace velquo::scientific
