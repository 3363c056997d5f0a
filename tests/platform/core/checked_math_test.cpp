#include "platform/core/checked_math.h"

#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <numbers>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/number_format.h"
#include "support/oracle/decimal.h"

namespace velquo {
namespace {

TEST(CheckedMath, NamesTheFault) {
  const std::pair<std::function<void()>, MathFault> kCases[] = {
      {[] { Divide(1, 0); }, MathFault::DivisionByZero},
      {[] { Divide(0, 0); }, MathFault::Overflow},
      {[] { Divide(1e300, 1e-300); }, MathFault::Overflow},
      {[] { Power(-8, 0.5); }, MathFault::InvalidArgument},
      {[] { Power(0, -1); }, MathFault::InvalidArgument},
      {[] { Power(10, 400); }, MathFault::Overflow},
      {[] { ToInt16(32767.5); }, MathFault::Overflow},
      {[] { ToInt32(-2147483649.0); }, MathFault::Overflow},
      {[] { ToInt32(std::nan("")); }, MathFault::InvalidArgument},
      {[] { ToSingle(-1e39); }, MathFault::Overflow},
  };
  for (const auto& [calculate, fault] : kCases) {
    EXPECT_THAT(calculate, testing::Throws<MathError>(testing::Field(&MathError::Fault, fault)));
  }
}

TEST(CheckedMath, RoundsHalvesToEven) {
  const std::tuple<double, int, double> kCases[] = {
      {0.5, 0, 0},
      {2.5, 0, 2},
      {-3.5, 0, -4},
      {2.51, 0, 3},
      {2.675, 2, 2.68},
      {2.665, 2, 2.66},
      {99.95, 1, 100},
      {0.1 + 0.2, 5, 0.3},
      {1250, -2, 1200},
      {0.004, 1, 0},
      {9007199254740991, 0, 9007199254740991},
      {1.5, 2000000000, 1.5},
      // 2π · 29845 · 173 and π · 37843²: their 15-digit texts end in a 5 that the values do not.
      {32441248.13025003, 4, 32441248.1303},
      {4499051745.358346, 4, 4499051745.3583},
      {0.12499999999999997, 2, 0.12},
      {1.0000000000000002, 15, 1.0000000000000002},
      {183764999.2630945146, 6, 183764999.263095},  // 2π · 72754 · 402, whose shortest decimal ends in that 5
  };
  for (const auto& [value, decimals, rounded] : kCases) EXPECT_EQ(RoundHalfEven(value, decimals), rounded) << value;
  EXPECT_FALSE(std::signbit(RoundHalfEven(-0.2)));
  EXPECT_EQ(ToInt16(-32768.5), -32768);
  EXPECT_EQ(ToInt32(3.5), 4);
}

// The shortest decimal of the value as an exact rational where it has up to 15 digits, and its binary value where it
// has more, rounded half to even once at the place, as the display then shows it: doubles of every scale, of the
// place's scale, halves there as typed and the doubles on either side, and products with ten whole digits such as a
// geometry result at four decimals.
TEST(CheckedMath, RoundsOnceAsTheDisplayShowsIt) {
  using oracle::Rational;
  constexpr NumberFormat kPoint('.');
  const auto expectedText = [&](double value, int decimals) {
    const oracle::Decimal shortest = oracle::ShortestDecimal(value);
    if (value == 0 || shortest.HighestPlace() + decimals >= 15) return kPoint.Text(value);
    // What a user typed or was shown, or else the binary value itself.
    const Rational kept = shortest.Count() <= 15 ? shortest.Value() : abs(Rational(value));
    const Rational step = oracle::PowerOfTen(-decimals);
    const Rational rounded = Rational(oracle::RoundedHalfEven(kept / step)) * step;
    // At most 15 digits, which read back from the nearest double.
    return kPoint.Text(std::copysign(static_cast<double>(rounded), value) + 0.0);
  };

  std::mt19937_64 random(20261229);
  const auto integer = [&](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  };
  const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
  int ties = 0;
  for (int trial = 0; trial < 40000; ++trial) {
    int decimals = static_cast<int>(integer(-3, 12));
    double value = 0;
    switch (trial % 4) {
      case 0:  // any double of a magnitude that the rounding can reach
        value = std::pow(10.0, uniform(-20, 300));
        decimals = static_cast<int>(integer(-300, 20));
        break;
      case 1:  // about the place of the last decimal
        value = std::pow(10.0, uniform(-decimals - 3, 17 - decimals));
        break;
      case 2: {  // a half at that place, as typed, or the double next to it
        const std::string half = std::to_string(integer(0, 99999999999999)) + "5e" + std::to_string(-decimals - 1);
        value = std::strtod(half.c_str(), nullptr);
        const std::int64_t side = integer(-1, 1);
        if (side != 0)
          value = std::nextafter(value, static_cast<double>(side) * std::numeric_limits<double>::infinity());
        ties += side == 0;
        break;
      }
      case 3:  // areas of ten whole digits
        value = std::numbers::pi * static_cast<double>(integer(10000, 99999)) * static_cast<double>(integer(1, 99999));
        decimals = 4;
        break;
    }
    if (integer(0, 1) == 1) value = -value;
    const QString expected = expectedText(value, decimals);
    ASSERT_EQ(kPoint.Text(RoundHalfEven(value, decimals)), expected)
        << std::setprecision(17) << value << " to " << decimals << " decimals";
    ASSERT_NE(expected, "-0");
  }
  EXPECT_GT(ties, 3000);
}

}  // namespace
}  // namespace velquo
