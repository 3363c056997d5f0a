#pragma once

#include <cstdint>

namespace velquo::scientific {

// The number of ways to choose `n` out of `m`: exact while it fits a double's digits, and rounded beyond. A negative
// argument, or `n` above `m`, throws MathWarning; a result too large for a double throws MathError.
double ComputeCombinations(std::int64_t m, std::int64_t n);

}  // namespace velquo::scientific
