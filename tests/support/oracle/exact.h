#pragma once

// High-precision numbers for tests to take as their oracle. Targets that include this link test_oracle.

#include <boost/multiprecision/mpfr.hpp>
#include <cmath>
#include <limits>

namespace velquo::oracle {

// About 1300 bits: every double, and the exact sums and products of a few of them, fit without rounding.
using Exact =
    boost::multiprecision::number<boost::multiprecision::mpfr_float_backend<400>, boost::multiprecision::et_off>;

inline constexpr double kRoundoff = 0x1p-53;

inline Exact Pi() {
  Exact pi;
  mpfr_const_pi(pi.backend().data(), MPFR_RNDN);
  return pi;
}

// |computed − exact| ≤ units · 2⁻⁵³ · |exact|, for the given number of units of rounding.
inline bool WithinRoundings(double computed, const Exact& exact, double units) {
  return static_cast<double>(abs(Exact(computed) - exact)) <= units * kRoundoff * static_cast<double>(abs(exact));
}

// Whether a double cannot hold the value: beyond the largest, or below the normal range but for 0.
template <typename Number>
bool IsBeyondRange(const Number& value) {
  const Number magnitude = abs(value);
  return magnitude > std::numeric_limits<double>::max() ||
         (magnitude != 0 && magnitude < std::numeric_limits<double>::min());
}

}  // namespace velquo::oracle
