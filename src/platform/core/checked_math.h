#pragma once

#include <cstdint>
#include <exception>

namespace velquo {

// OutOfRange is a number text beyond the range of a double, such as "1E400".
enum class MathFault { InvalidArgument, Overflow, DivisionByZero, NotANumber, OutOfRange };

// A calculation that has no finite result, or a text that is no number. Everything in this header throws it.
struct MathError : std::exception {
  explicit MathError(MathFault fault) : Fault(fault) {}
  const char* what() const noexcept override { return "math error"; }

  MathFault Fault;
};

// `value` itself when it is finite. Infinity is an overflow and NaN an invalid argument.
double Checked(double value);

// n / 0 is a division by zero, and 0 / 0 an overflow.
double Divide(double dividend, double divisor);

// 0^0 is 1. A negative base with a fractional exponent, and 0 to a negative power, are invalid arguments.
double Power(double base, double exponent);

// Rounds to `decimals` decimals once, halves to the even digit: the decimal that the user typed or was shown where the
// shortest that reads back as the value has up to 15 digits, so that a typed 2.675 is a half, and the value itself
// otherwise. Places beyond the 15 digits that a text shows leave the value as it is.
double RoundHalfEven(double value, int decimals = 0);

// These round half to even; a value outside the type's range is an overflow.
std::int16_t ToInt16(double value);
std::int32_t ToInt32(double value);

// A value outside the range of single precision is an overflow.
float ToSingle(double value);

}  // namespace velquo
