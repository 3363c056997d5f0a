#pragma once

namespace velquo {

inline constexpr int kLargestFactorial = 170;

// n!, the double nearest to it, for n from 0 to kLargestFactorial; the callers refuse other n in their own words.
double FactorialOf(int n);

}  // namespace velquo
