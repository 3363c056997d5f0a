/*
 * Checks whole-number arithmetic against fixed, exact results: the NIF letter, two numbers typed
 * as one decimal, common divisors, floored division and prime factors. Failure messages in the
 * table-driven tests name the input, so one bad row can be told from the rest. The factor test
 * also calls IsPrime, so a fault in the primality test can show up there as well.
 */
#include "scientific/core/number_theory.h"

#include <numeric>

#include <gtest/gtest.h>

#include "platform/core/checked_math.h"
#include "scientific/core/primes.h"
#include "support/printers.h"

namespace velquo::scientific {
namespace {

TEST(NifLetter, FollowsTheRemainderBy23) {
  // 12345678 = 23 * 536768 + 14, and remainder 14 gives Z. A negative number counts through its
  // remainder: -23 leaves 0 and gets T, while -5 leaves no letter at all.
  const std::pair<std::int32_t, char> kCases[] = {{12345678, 'Z'}, {0, 'T'},   {22, 'E'},
                                                  {23, 'T'},       {-23, 'T'}, {2147483647, 'M'}};
  for (const auto& [number, letter] : kCases) EXPECT_EQ(NifLetter(number), QChar(letter)) << number;
  EXPECT_EQ(NifLetter(-5), std::nullopt);
}

TEST(PairOfNumbers, TheSecondIsTheDigitGroupBehindTheIntegerPart) {
  // The text decides, not the value: 12.5 and 12.50 are the same double but give 5 and 50. The
  // group 03 is read as the number 3, and behind a minus sign the result is the fraction itself,
  // 0.36.
  const struct {
    const char* Text;
    double Value;
    double Second;
  } kCases[] = {
      {"12.36", 12.36, 36}, {"12.5", 12.5, 5}, {"12.50", 12.5, 50},      {"12.", 12, 0},
      {"10.03", 10.03, 3},  {"0.5", 0.5, 5},   {"-12.36", -12.36, 0.36},
  };
  for (const auto& row : kCases) EXPECT_EQ(GetDigitsAfterPoint(row.Text, row.Value), row.Second) << row.Text;
  // With a comma the separator of a negative pair stops the reading.
  EXPECT_EQ(GetDigitsAfterPoint("-12,36", -12.36), 0);
  EXPECT_THROW(GetDigitsAfterPoint("12", 12), MathError);
  EXPECT_EQ(GetFractionalPart(-2.75), 0.75);
}

TEST(GreatestCommonDivisor, WorksIn32Bits) {
  EXPECT_EQ(GreatestCommonDivisor(12, 36), 12);
  EXPECT_EQ(GreatestCommonDivisor(36, 12), 12);
  EXPECT_EQ(GreatestCommonDivisor(12, 5), 1);
  EXPECT_EQ(GreatestCommonDivisor(12, 50), 2);
  // 2147483646 is twice 1073741823 and still fits a signed 32-bit integer; 3e9 does not, hence the
  // throw.
  EXPECT_EQ(GreatestCommonDivisor(2147483646, 1073741823), 1073741823);
  EXPECT_THROW(GreatestCommonDivisor(3e9, 6), MathError);
}

TEST(WholeDivision, RoundsTheQuotientDownAndKeepsTheFraction) {
  // Flooring gives the remainder the sign of the divisor: -7 = 2 * -4 + 1 and 7 = -2 * -4 - 1. In
  // binary 0.3 / 0.1 falls just short of 3, yet it has to count as 3 with nothing left over.
  const struct {
    double Dividend;
    double Divisor;
    double Quotient;
    double Remainder;
  } kCases[] = {
      {17, 5, 3, 2},    {-7, 2, -4, 1},   {7, -2, -4, -1},
      {7.5, 2, 3, 1.5}, {0.3, 0.1, 3, 0}, {9007199254740991, 2, 4503599627370495, 1},
  };
  for (const auto& row : kCases) {
    const WholeDivision division = DivideWhole(row.Dividend, row.Divisor);
    EXPECT_EQ(division.Quotient, row.Quotient) << row.Dividend << " / " << row.Divisor;
    EXPECT_EQ(division.Remainder, row.Remainder) << row.Dividend << " / " << row.Divisor;
  }
}

TEST(Primes, AreToldApartFromPseudoprimes) {
  for (std::uint64_t prime : {2ULL, 3ULL, 97ULL, 2147483647ULL, 2147483659ULL, 1000000007ULL, 999999999999989ULL}) {
    EXPECT_TRUE(IsPrime(prime)) << prime;
  }
  // 561 fools Fermat's test, 3215031751 the strong test to the bases 2, 3, 5 and 7.
  for (std::uint64_t composite : {0ULL, 1ULL, 4ULL, 561ULL, 3215031751ULL, 999985999949ULL}) {
    EXPECT_FALSE(IsPrime(composite)) << composite;
  }
}

TEST(PrimeFactors, MultiplyBackToTheNumber) {
  using Factors = std::vector<std::uint64_t>;
  EXPECT_EQ(PrimeFactors(12), (Factors{2, 2, 3}));
  EXPECT_EQ(PrimeFactors(45), (Factors{3, 3, 5}));
  EXPECT_EQ(PrimeFactors(1), Factors{});
  EXPECT_EQ(PrimeFactors(999999999999989), Factors{999999999999989});
  EXPECT_EQ(PrimeFactors(999985999949), (Factors{999983, 1000003}));
  EXPECT_EQ(PrimeFactors(9007199254740991), (Factors{6361, 69431, 20394401}));
  // 2 to the 52nd. The parentheses build 52 copies of 2; braces would build the two elements 52
  // and 2.
  EXPECT_EQ(PrimeFactors(4503599627370496), Factors(52, 2));

  for (std::uint64_t number : {600851475143ULL, 8999999999999999ULL, 1234567890123456ULL, 999962000357ULL}) {
    const Factors factors = PrimeFactors(number);
    EXPECT_TRUE(std::ranges::is_sorted(factors));
    EXPECT_TRUE(std::ranges::all_of(factors, IsPrime)) << number;
    // The seed is 64 bits wide because accumulate computes in the type of its seed; a plain 1
    // would cut the product to int.
    EXPECT_EQ(std::accumulate(factors.begin(), factors.end(), std::uint64_t{1}, std::multiplies{}), number);
  }
}

}  // namespace
}  // namespace velquo::scientific
