#include "scientific/core/combinatorics.h"

#include <algorithm>
#include <limits>

#include "platform/core/checked_math.h"
#include "platform/core/factorial.h"
#include "shell/core/error_catalogue.h"

namespace velquo::scientific {
namespace {

__extension__ using Wide = unsigned __int128;

constexpr Wide kLargestWide = ~Wide{0};

void CheckChoice(std::int64_t m, std::int64_t n) {
  if (n < 0 || n > m) throw MathWarning{ErrorCode::NegativeNumber};
}

double Rounded(long double value) {
  if (value > std::numeric_limits<double>::max()) throw MathError(MathFault::Overflow);
  return static_cast<double>(value);
}

}  // namespace

double ComputeFactorial(int n) {
  if (n < 0) throw MathWarning{ErrorCode::NegativeNumber};
  if (n > kLargestFactorial) throw MathWarning{ErrorCode::OutOfRange};
  return FactorialOf(n);
}

double ComputeCombinations(std::int64_t m, std::int64_t n) {
  CheckChoice(m, n);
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

double ComputeVariations(std::int64_t m, std::int64_t n) {
  CheckChoice(m, n);
  std::int64_t j = 0;
  Wide exact = 1;
  for (; j < n && exact <= kLargestWide / (m - j); ++j) exact *= m - j;

  // Every factor left is at least 1 and most are far larger, so an overflow comes soon, however large n is.
  auto rounded = static_cast<long double>(exact);
  for (; j < n; ++j) {
    rounded *= static_cast<long double>(m - j);
    Rounded(rounded);
  }
  return Rounded(rounded);
}

std::vector<std::uint64_t> TartagliaLine(int n) {
  std::vector<std::uint64_t> line = {1};
  for (int row = 1; row <= n; ++row) {
    line.push_back(1);
    for (int column = row - 1; column > 0; --column) line[column] += line[column - 1];
  }
  return line;
}

}  // namespace velquo::scientific
