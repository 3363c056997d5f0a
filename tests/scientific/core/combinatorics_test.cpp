#include "scientific/core/combinatorics.h"

#include <gtest/gtest.h>

#include "platform/core/checked_math.h"
#include "shell/core/error_catalogue.h"

namespace velquo::scientific {
namespace {

TEST(Combinations, AgreeExactlyWithTartagliasTriangle) {
  std::vector<std::uint64_t> line = {1};
  for (int m = 0; m <= 66; ++m) {
    for (int n = 0; n <= m; ++n) ASSERT_EQ(ComputeCombinations(m, n), static_cast<double>(line[n])) << m << ", " << n;
    line.push_back(0);
    for (int n = m + 1; n > 0; --n) line[n] += line[n - 1];
  }
}

TEST(Combinations, OverflowOnlyWhenTheResultDoes) {
  EXPECT_EQ(ComputeCombinations(200, 199), 200);
  EXPECT_EQ(ComputeCombinations(999'999'999'999'999, 1), 999'999'999'999'999);
  EXPECT_DOUBLE_EQ(ComputeCombinations(1000, 500), 2.7028824094543656951e299);
  EXPECT_THROW(ComputeCombinations(1030, 515), MathError);
  EXPECT_THROW(ComputeCombinations(999'999'999'999'999, 400'000'000'000'000), MathError);
}

TEST(Combinations, RefuseImpossibleChoices) {
  EXPECT_THROW(ComputeCombinations(5, 7), MathWarning);
  EXPECT_THROW(ComputeCombinations(5, -1), MathWarning);
}

}  // namespace
}  // namespace velquo::scientific
