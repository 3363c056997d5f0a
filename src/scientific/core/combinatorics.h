#pragma once

#include <cstdint>
#include <vector>

namespace velquo::scientific {

// n! for n from 0 to 170; a negative n throws MathWarning NegativeNumber, and a larger one OutOfRange.
double ComputeFactorial(int n);

// The number of ways to choose `n` out of `m`: exact while it fits a double's digits, and rounded beyond. A negative
// argument, or `n` above `m`, throws MathWarning; a result too large for a double throws MathError.
double ComputeCombinations(std::int64_t m, std::int64_t n);

// The ordered choices of `n` out of `m`, m (m - 1) ... (m - n + 1), with the same precision and the same refusals.
double ComputeVariations(std::int64_t m, std::int64_t n);

// The coefficients of (a + b)^n, for n from 0 to 50, where they all fit 64 bits.
std::vector<std::uint64_t> TartagliaLine(int n);
inline constexpr int kLargestTartagliaLine = 50;

}  // namespace velquo::scientific
