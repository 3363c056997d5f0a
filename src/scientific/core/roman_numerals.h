#pragma once

#include <QString>

namespace velquo::scientific {

// The largest number that the Roman-numeral key writes.
inline constexpr double kLargestRomanNumeral = 39999;

// The numeral of `n`, rounded to a whole number; empty for n ≤ 0. Besides I V X L C D M, Q stands for 5000 and H for
// 10000, so that 39999 is HHHMHCMXCIX. A value that is not finite throws MathError.
QString ConvertToRomanNumeral(double n);

}  // namespace velquo::scientific
