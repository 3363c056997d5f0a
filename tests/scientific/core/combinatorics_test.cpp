/*
 * Checks combinations, variations, factorials and Tartaglia's triangle, exactly where a double can
 * hold the result and within a few units of rounding for huge ones. Impossible choices must raise
 * a MathWarning, while a combination or variation too large for a double raises a MathError.
 */
#include "scientific/core/combinatorics.h"

#include <vector>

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
    // Going right to left keeps line[n - 1] from the previous line: {1, 2, 1, 0} becomes {1, 3, 3,
    // 1}.
    for (int n = m + 1; n > 0; --n) line[n] += line[n - 1];
  }
}

TEST(Combinations, OverflowOnlyWhenTheResultDoes) {
  EXPECT_EQ(ComputeCombinations(200, 199), 200);
  EXPECT_EQ(ComputeCombinations(999'999'999'999'999, 1), 999'999'999'999'999);
  EXPECT_DOUBLE_EQ(ComputeCombinations(1000, 500), 2.7028824094543656951e299);
  EXPECT_THROW(ComputeCombinations(1030, 515), MathError);
  // Multiplying out 4·10^14 factors would take far too long, so the overflow must be noticed
  // early.
  EXPECT_THROW(ComputeCombinations(999'999'999'999'999, 400'000'000'000'000), MathError);
}

TEST(Combinations, RefuseImpossibleChoices) {
  EXPECT_THROW(ComputeCombinations(5, 7), MathWarning);
  EXPECT_THROW(ComputeCombinations(5, -1), MathWarning);
}

TEST(Variations, AreExactWhileTheyFit) {
  EXPECT_EQ(ComputeVariations(10, 3), 720);
  EXPECT_EQ(ComputeVariations(5, 0), 1);
  EXPECT_EQ(ComputeVariations(26, 12), 4'626'053'752'320'000.0);
  EXPECT_DOUBLE_EQ(ComputeVariations(170, 170), ComputeFactorial(170));
  EXPECT_THROW(ComputeVariations(171, 171), MathError);
  EXPECT_THROW(ComputeVariations(3, 5), MathWarning);
}

TEST(Factorial, CoversWhatADoubleHolds) {
  EXPECT_EQ(ComputeFactorial(0), 1);
  EXPECT_EQ(ComputeFactorial(1), 1);
  // 20! is above 2^53 but divisible by 2^18, so a double still holds it exactly.
  EXPECT_EQ(ComputeFactorial(20), 2'432'902'008'176'640'000.0);
  EXPECT_DOUBLE_EQ(ComputeFactorial(170), 7.257415615307999e306);
  // The factorial refuses 171 as an input, with a warning, where the equal variation reports an
  // error.
  EXPECT_THROW(ComputeFactorial(171), MathWarning);
  EXPECT_THROW(ComputeFactorial(-1), MathWarning);
}

TEST(Tartaglia, LinesAreBinomialCoefficients) {
  EXPECT_EQ(TartagliaLine(0), std::vector<std::uint64_t>{1});
  EXPECT_EQ(TartagliaLine(4), (std::vector<std::uint64_t>{1, 4, 6, 4, 1}));
  const std::vector<std::uint64_t> last = TartagliaLine(kLargestTartagliaLine);
  // Stops the test before the indexing below if the line is too short.
  ASSERT_EQ(last.size(), 51);
  EXPECT_EQ(last[25], 126'410'606'437'752ULL);
  EXPECT_EQ(last[1], 50);
}

}  // namespace
}  // namespace velquo::scientific
