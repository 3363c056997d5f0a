/*
 * Compares WideLogarithm, which gives its result as two doubles, with the logarithm of the Exact
 * type over 20000 values from a fixed seed.
 */
#include "platform/core/wide_number.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "support/oracle/exact.h"

namespace velquo {
namespace {

using oracle::Exact;

TEST(WideNumbers, TakeTheLogarithmOfEveryDoubleTo104Bits) {
  std::mt19937_64 engine(104);
  std::uniform_real_distribution<double> uniform(0, 1);
  for (int i = 0; i < 20000; ++i) {
    // Every scale, and values next to 1, where the logarithm is smallest.
    const double value = i % 2 == 0
                             ? std::ldexp(0.5 + uniform(engine), static_cast<int>(-1021 + 2044 * uniform(engine)))
                             : 1 + std::ldexp(uniform(engine) - 0.5, -static_cast<int>(52 * uniform(engine)));
    const Wide logarithm = WideLogarithm(value);
    const Exact exact = log(Exact(value));
    // The two halves are added as Exact, since a sum of doubles would round Lo away.
    const Exact error = abs(Exact(logarithm.Hi) + Exact(logarithm.Lo) - exact);
    ASSERT_LE(error, ldexp(abs(exact), -104)) << std::hexfloat << value;
  }
  // The bound above is relative and shrinks with the logarithm, so at 1 the high half must be
  // exactly 0.
  EXPECT_EQ(WideLogarithm(1).Hi, 0);
}

}  // namespace
}  // namespace velquo
