#include "platform/core/factorial.h"

#include <gtest/gtest.h>

#include "platform/core/number_format.h"
#include "support/oracle/exact.h"

namespace velquo {
namespace {

// Every factorial that a double holds is the nearest double to the exact integer, and shows its digits.
TEST(Factorial, IsTheNearestDoubleToTheExactInteger) {
  oracle::Exact exact = 1;
  for (int n = 0; n <= kLargestFactorial; ++n) {
    if (n > 1) exact *= n;
    const auto nearest = static_cast<double>(exact);
    EXPECT_EQ(FactorialOf(n), nearest) << n;
    EXPECT_EQ(NumberFormat().Text(FactorialOf(n)), NumberFormat().Text(nearest)) << n;
  }
  EXPECT_EQ(NumberFormat().Text(FactorialOf(100)), "9.33262154439442E+157");
  EXPECT_EQ(NumberFormat().Text(FactorialOf(170)), "7.257415615308E+306");
  EXPECT_EQ(FactorialOf(20), 2'432'902'008'176'640'000.0);
}

}  // namespace
}  // namespace velquo
