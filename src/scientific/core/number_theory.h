#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

namespace velquo::scientific {

// Doubles hold every whole number below this one, and no number theory is done from it up.
inline constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53

bool HasFraction(double value);

// The check letter of a Spanish identity number. Negative numbers have one only when they are multiples of 23.
std::optional<QChar> NifLetter(std::int32_t number);

// Two whole numbers typed as one, "12.36" for 12 and 36. The second is the group of digits behind the integer part
// of the text: "12.5" is 5 and "12.50" is 50. A text with nothing behind its integer part throws MathError.
double GetDigitsAfterPoint(const QString& text, double value);
// The distance from `value` to 0 of its part behind the point, never negative.
double GetFractionalPart(double value);

// Euclid's greatest common divisor, in 32 bits. A number beyond them throws MathError, and so does a 0.
std::int32_t GreatestCommonDivisor(double first, double second);

// The whole quotient that does not exceed the real one, and what is left, which has the sign of the divisor. When an
// operand has a fraction, a quotient that is whole to 15 digits counts as whole.
struct WholeDivision {
  double Quotient = 0;
  double Remainder = 0;
};
WholeDivision DivideWhole(double dividend, double divisor);

// The prime factors in ascending order, each as often as it divides. 1 has none.
std::vector<std::uint64_t> PrimeFactors(std::uint64_t number);

}  // namespace velquo::scientific
