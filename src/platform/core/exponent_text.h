#pragma once

#include "platform/core/number_format.h"

namespace velquo {

// `value` as in "1.234e+03", with about as many digits as its general form has: from 3 to 9, or else 11.
// A value that is not finite throws MathError.
QString ExponentText(double value, NumberFormat format);

}  // namespace velquo
