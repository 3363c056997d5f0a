/*
 * Tests primality against a sieve and against known hard numbers, then the range the display
 * accepts and the text layout of a prime list.
 */
#include "scientific/core/primes.h"

#include <vector>

#include <gtest/gtest.h>

#include "shell/core/error_catalogue.h"

namespace velquo::scientific {
namespace {

TEST(Primes, AgreeWithASieve) {
  constexpr int kEnd = 200000;
  std::vector<bool> composite(kEnd + 1);
  // Crossing out may start at n * n, because smaller multiples of n have a smaller prime factor
  // and are already marked.
  for (int n = 2; n * n <= kEnd; ++n) {
    for (int multiple = n * n; multiple <= kEnd; multiple += n) composite[multiple] = true;
  }
  for (int n = 0; n <= kEnd; ++n) ASSERT_EQ(IsPrime(n), n >= 2 && !composite[n]) << n;
}

TEST(Primes, DecideLargeNumbersAndTheirPseudoprimes) {
  const std::pair<std::uint64_t, bool> kCases[] = {
      {2147483647, true},
      {2147483659, true},
      {999999999999989, true},
      {999999999999999, false},
      {18446744073709551557ULL, true},
      // Pass the Fermat or strong test to small bases.
      {561, false},
      {2047, false},
      {3215031751, false},
      {4759123141, false},
      {3825123056546413051ULL, false},
      {3 * 107 * 28059810762433ULL, false},
  };
  for (const auto& [n, isPrime] : kCases) EXPECT_EQ(IsPrime(n), isPrime) << n;
}

TEST(Primes, TheDisplayCountsUpToTheLastExactWhole) {
  EXPECT_TRUE(CountsAsPrime(97));
  EXPECT_FALSE(CountsAsPrime(1));
  EXPECT_FALSE(CountsAsPrime(9007199254740991));
  // 9007199254740992 is 2 to the 53rd, from where doubles can no longer tell neighbouring whole
  // numbers apart. One less is still answered, above it a warning is thrown.
  EXPECT_THROW(CountsAsPrime(9007199254740992), MathWarning);
  EXPECT_THROW(CountsAsPrime(1E300), MathWarning);
}

TEST(Primes, ListInColumnsOfEqualWidth) {
  // The 10 selects the layout and does not bound the entries, as 11 is accepted below. Four
  // columns make a row here, three in the list for 999999999.
  PrimeList small(10);
  for (const int prime : {2, 3, 5, 7, 11}) small.Add(prime);
  // Eleven characters each.
  EXPECT_EQ(small.Text(), "   2          3          5          7       \n   11      ");
  EXPECT_EQ(small.Count(), 5);

  PrimeList middle(99999999);
  middle.Add(99999989);
  EXPECT_EQ(middle.Text(), "  99999989");

  PrimeList large(999999999);
  for (const int prime : {999999937, 999999929, 999999893}) large.Add(prime);
  EXPECT_EQ(large.Text(), "  999999937    999999929    999999893  \n");
}

TEST(Primes, AListStopsPastItsLimit) {
  PrimeList list(1000);
  int added = 0;
  while (list.Add(2)) ++added;
  // Add returns false on the call that fills the list, but that entry is kept, so Count is one
  // more than the successful calls.
  EXPECT_EQ(added, 4947);
  EXPECT_EQ(list.Count(), 4948);
  EXPECT_TRUE(list.IsFull());
  EXPECT_EQ(LayoutUpTo(999999999).Limit, 3700);
}

}  // namespace
}  // namespace velquo::scientific
