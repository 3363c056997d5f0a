#include "platform/core/checked_math.h"

#include <cmath>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
  };
  for (const auto& [value, decimals, rounded] : kCases) EXPECT_EQ(RoundHalfEven(value, decimals), rounded) << value;
  EXPECT_FALSE(std::signbit(RoundHalfEven(-0.2)));
  EXPECT_EQ(ToInt16(-32768.5), -32768);
  EXPECT_EQ(ToInt32(3.5), 4);
}

}  // namespace
}  // namespace velquo
