#include "scientific/core/combinatorics.h"

#include <algorithm>
#include <limits>

#include "platform/core/checked_math.h"
#include "shell/core/error_catalogue.h"

namespace velquo::scientific {
namespace {

__extension__ using Wide = unsigned __int128;

constexpr Wide kLargestWide = ~Wide{0};

}  // namespace

double ComputeCombinations(std::int64_t m, std::int64_t n) {
  if (n < 0 || n > m) throw MathWarning{ErrorCode::NegativeNumber};
  const std::int64_t k = std::min(n, m - n);

  // After step j the result is C(m - k + j, j), so no division leaves a remainder.
  std::int64_t j = 1;
  Wide exact = 1;
  for (; j <= k && exact <= kLargestWide / (m - k + j); ++j) exact = exact * (m - k + j) / j;

  // Each step at least doubles the result, so an overflow ends this loop soon, however large k is.
  auto rounded = static_cast<long double>(exact);
  for (; j <= k; ++j) {
    rounded *= static_cast<long double>(m - k + j) / j;
    if (rounded > std::numeric_limits<double>::max()) throw MathError(MathFault::Overflow);
  }
  return static_cast<double>(rounded);
}

}  // namespace velquo::scientific
