/*
 * Checks double-double arithmetic, where a value is the sum of a High and a Low double, against
 * high-precision arithmetic on random operands. Sums, products, quotients and roots may be off by
 * a few units of 2^-106 relative to the exact result, logarithms by 2^-104, while the product of
 * two plain doubles must be exact. Failures print the operands in hexadecimal, which loses no
 * bits.
 */
#include "platform/core/double_double.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "support/oracle/exact.h"

namespace velquo {
namespace {

using oracle::Exact;

// 2^-106, the square of the unit roundoff.
const Exact kSquaredRoundoff = ldexp(Exact(1), -106);

// Each part is converted before the addition; added as doubles, Low would be rounded away.
Exact ExactOf(DoubleDouble x) { return Exact(x.High) + Exact(x.Low); }

// A normalised pair of random magnitude and sign.
DoubleDouble RandomPair(std::mt19937_64& engine, int smallest, int largest) {
  std::uniform_real_distribution<double> uniform(-1, 1);
  std::uniform_int_distribution<int> exponent(smallest, largest);
  const double high = std::ldexp(uniform(engine), exponent(engine));
  // Low stays below 2^(e - 53) for a High of exponent e, half a unit in its last place: for 1.5
  // that is 2^-53.
  return double_double::Normalised(high, std::ldexp(uniform(engine), std::ilogb(high) - 53));
}

TEST(DoubleDoubles, KeepEveryOperationWithinAFewSquaredRoundoffs) {
  std::mt19937_64 engine(106);
  std::uniform_int_distribution<int> cancelled(0, 110);
  std::uniform_real_distribution<double> uniform(-1, 1);
  for (int i = 0; i < 20000; ++i) {
    const DoubleDouble x = RandomPair(engine, -40, 40);
    const DoubleDouble y = RandomPair(engine, -40, 40);
    // Near −x, down to the last bit of its low part, where the high parts of a sum cancel.
    const DoubleDouble nearlyOpposite =
        -x + DoubleDouble(std::ldexp(uniform(engine), std::ilogb(x.High) - cancelled(engine)));
    // The bound scales with the exact result, not with the operands, so a sum that cancels to a
    // tiny remainder must still be accurate in that remainder.
    const auto within = [](DoubleDouble computed, const Exact& exact, double units) {
      return abs(ExactOf(computed) - exact) <= units * kSquaredRoundoff * abs(exact);
    };
    ASSERT_TRUE(within(x + y, ExactOf(x) + ExactOf(y), 3)) << std::hexfloat << x.High << " " << y.High;
    ASSERT_TRUE(within(x + nearlyOpposite, ExactOf(x) + ExactOf(nearlyOpposite), 3))
        << std::hexfloat << x.High << " " << x.Low << " " << nearlyOpposite.High << " " << nearlyOpposite.Low;
    ASSERT_TRUE(within(x * y, ExactOf(x) * ExactOf(y), 5)) << std::hexfloat << x.High << " " << y.High;
    ASSERT_TRUE(within(x / y, ExactOf(x) / ExactOf(y), 5)) << std::hexfloat << x.High << " " << y.High;
    // The divisor here is a plain double, so the exact quotient leaves out y.Low too.
    ASSERT_TRUE(within(x / y.High, ExactOf(x) / Exact(y.High), 5)) << std::hexfloat << x.High << " " << y.High;
    // The square is itself rounded, so its root is compared with the exact root of the stored
    // square and not with x.
    const DoubleDouble square = x * x;
    ASSERT_TRUE(within(double_double::SquareRoot(square), sqrt(ExactOf(square)), 5)) << std::hexfloat << x.High;
  }
}

// Wherever the product stays a normal double: factors past 2^996 included, which the cubic's coefficients may be.
TEST(DoubleDoubles, MultiplyTwoDoublesExactlyAtEveryMagnitude) {
  std::mt19937_64 engine(53);
  std::uniform_real_distribution<double> mantissa(0.5, 1);
  std::uniform_int_distribution<int> exponent(-900, 1023);
  std::bernoulli_distribution negative;
  const auto factor = [&](int scale) {
    return std::ldexp(negative(engine) ? -mantissa(engine) : mantissa(engine), scale);
  };
  for (int i = 0; i < 20000; ++i) {
    const double a = factor(exponent(engine));
    // Keeps the product below 2^1023 and no smaller than 2^-901. Its last bit then lies at 2^-1005
    // or higher, above the smallest subnormal 2^-1074, so Low can hold the whole remainder. With a
    // near 2^1023, b stays below 1.
    const double b = factor(std::clamp(exponent(engine), -900 - std::ilogb(a), 1022 - std::ilogb(a)));
    const DoubleDouble product = double_double::Product(a, b);
    // Two 53-bit factors give at most 106 bits, which the two parts can hold, hence equality
    // without a tolerance.
    ASSERT_EQ(ExactOf(product), Exact(a) * Exact(b)) << std::hexfloat << a << " " << b;
  }
}

TEST(DoubleDoubles, TakeTheLogarithmOfEveryDoubleTo104Bits) {
  std::mt19937_64 engine(104);
  std::uniform_real_distribution<double> uniform(0, 1);
  for (int i = 0; i < 20000; ++i) {
    // Every scale, and values next to 1, where the logarithm is smallest.
    const double value = i % 2 == 0
                             ? std::ldexp(0.5 + uniform(engine), static_cast<int>(-1021 + 2044 * uniform(engine)))
                             : 1 + std::ldexp(uniform(engine) - 0.5, -static_cast<int>(52 * uniform(engine)));
    const DoubleDouble logarithm = double_double::Logarithm(value);
    const Exact exact = log(Exact(value));
    const Exact error = abs(Exact(logarithm.High) + Exact(logarithm.Low) - exact);
    // The tolerance shrinks with the logarithm: at 1 + 2^-40 it is about 2^-144. At 1 it is zero,
    // so only an exact 0 passes.
    ASSERT_LE(error, ldexp(abs(exact), -104)) << std::hexfloat << value;
  }
  EXPECT_EQ(double_double::Logarithm(1).High, 0);
}

}  // namespace
}  // namespace velquo
