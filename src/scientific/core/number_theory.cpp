/*
 * Answers whole-number questions about values that mostly arrive as doubles: digits behind the
 * point, common divisors, floored division, check letters and prime factors. PrimeFactors strips
 * the small divisors itself and hands the rest to CollectFactors, which splits it recursively with
 * IsPrime and FindFactor. DivideWhole works in 64-bit integers while both operands are exact there
 * and falls back to doubles otherwise. Arguments without an answer end in a MathError or an empty
 * optional.
 */
#include "scientific/core/number_theory.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/checked_math.h"
#include "platform/core/number_format.h"
#include "scientific/core/primes.h"

namespace velquo::scientific {
namespace {

// The remainder by 23 is the index into this string, so the order of the letters matters and their
// count has to equal kNifModulus.
constexpr char kNifLetters[] = "TRWAGMYFPDXBNJZSQVHLCKE";
constexpr std::int32_t kNifModulus = 23;

// Below this the factors are found by trial division; above it by Pollard's method.
constexpr std::uint64_t kTrialLimit = 1000;

// Brent's variant of Pollard's rho: a factor of a composite odd `number`, not always a prime one.
std::uint64_t FindFactor(std::uint64_t number) {
  // A sequence that yields nothing but `number` itself is replaced by one with the next increment.
  // For a prime this would go on forever, so CollectFactors tests IsPrime first.
  for (std::uint64_t increment = 1;; ++increment) {
    const auto step = [&](std::uint64_t x) { return (MultiplyModulo(x, x, number) + increment) % number; };
    std::uint64_t x = 2;
    std::uint64_t y = 2;
    std::uint64_t divisor = 1;
    std::uint64_t saved = 2;
    for (std::uint64_t length = 1; divisor == 1; length *= 2) {
      // x rests at the start of a stretch while y runs ahead; the stretches double in length until
      // y meets x modulo some factor.
      x = y;
      for (std::uint64_t i = 0; i < length; ++i) y = step(y);
      // Products of 128 differences save most of the gcds.
      for (std::uint64_t done = 0; done < length && divisor == 1; done += 128) {
        // The start of the batch, kept so that it can be walked again if its gcd comes out as
        // `number`.
        saved = y;
        std::uint64_t product = 1;
        for (std::uint64_t i = 0; i < std::min<std::uint64_t>(128, length - done); ++i) {
          y = step(y);
          product = MultiplyModulo(product, x > y ? x - y : y - x, number);
        }
        // A factor shared with one difference is still shared with the product. A product of 0
        // gives `number`.
        divisor = std::gcd(product, number);
      }
    }
    if (divisor == number) {
      // The batch overshot: walk it again one difference at a time.
      do {
        saved = step(saved);
        divisor = std::gcd(x > saved ? x - saved : saved - x, number);
      } while (divisor == 1);
    }
    if (divisor != number) return divisor;
  }
}

// Appends the factors in the order in which the splits find them; PrimeFactors sorts them
// afterwards.
void CollectFactors(std::uint64_t number, std::vector<std::uint64_t>& factors) {
  if (number == 1) return;
  if (IsPrime(number)) return factors.push_back(number);
  const std::uint64_t factor = FindFactor(number);
  CollectFactors(factor, factors);
  CollectFactors(number / factor, factors);
}

}  // namespace

bool HasFraction(double value) { return value != std::trunc(value); }

// The remainder takes the sign of `number`: 100 leaves 8 and gets P, -24 leaves -1 and gets
// nothing, -23 leaves 0 and gets T.
std::optional<QChar> NifLetter(std::int32_t number) {
  const std::int32_t remainder = number % kNifModulus;
  if (remainder < 0) return std::nullopt;
  return QLatin1Char(kNifLetters[remainder]);
}

double GetDigitsAfterPoint(const QString& text, double value) {
  const double whole = std::trunc(value);
  // The integer part as it would be printed: a blank in the place of the sign of a number that is not negative.
  const QString integerPart = (whole < 0 ? QString() : QStringLiteral(" ")) + NumberFormat().Text(whole);
  // The blank makes up for the point: "12.36" has 5 characters and " 12" has 3, so the last 2,
  // "36", are read. A bare "12" gives -1.
  const qsizetype count = text.size() - integerPart.size();
  if (count < 0) throw MathError(MathFault::InvalidArgument);
  return LeadingNumber(text.right(count));
}

double GetFractionalPart(double value) { return std::abs(value - std::trunc(value)); }

std::int32_t GreatestCommonDivisor(double first, double second) {
  std::int32_t a = ToInt32(first);
  std::int32_t b = ToInt32(second);
  if (a == 0 || b == 0) throw MathError(MathFault::DivisionByZero);
  std::int32_t remainder = 0;
  do {
    if (a > b) {
      remainder = a % b;
      a = b;
    } else {
      remainder = b % a;
    }
    // The smaller number stays in a and the remainder goes to b: 12 and 18 become 12 and 6, then 6
    // and 0, and the answer is 6.
    b = remainder;
  } while (remainder != 0);
  return a;
}

WholeDivision DivideWhole(double dividend, double divisor) {
  if (divisor == 0) throw MathError(MathFault::DivisionByZero);
  if (!HasFraction(dividend) && !HasFraction(divisor) && std::abs(dividend) < kLargestExactWhole &&
      std::abs(divisor) < kLargestExactWhole) {
    const auto a = static_cast<std::int64_t>(dividend);
    const auto b = static_cast<std::int64_t>(divisor);
    std::int64_t quotient = a / b;
    // Integer division cuts towards 0, so a negative inexact quotient goes one down: -7 / 2 gives
    // -3, then -4, and leaves 1.
    if (a % b != 0 && (a < 0) != (b < 0)) --quotient;
    return {static_cast<double>(quotient), static_cast<double>(a - quotient * b)};
  }
  const double quotient = Checked(dividend / divisor);
  // 0.3 / 0.1 is 2.9999999999999996 in binary, and 3 to the user.
  const double shown = NumberFormat().Read(NumberFormat().Text(quotient));
  if (!HasFraction(shown)) return {shown, 0};
  const double whole = std::floor(quotient);
  return {whole, Checked(dividend - whole * divisor)};
}

std::vector<std::uint64_t> PrimeFactors(std::uint64_t number) {
  std::vector<std::uint64_t> factors;
  // Composite divisors find nothing, because their primes are divided out before them. If the loop
  // ends on the square, what is left is 1 or a prime.
  for (std::uint64_t divisor = 2; divisor < kTrialLimit && divisor * divisor <= number;
       divisor += divisor == 2 ? 1 : 2) {
    for (; number % divisor == 0; number /= divisor) factors.push_back(divisor);
  }
  const std::size_t small = factors.size();
  CollectFactors(number, factors);
  // The factors from trial division are already ascending and smaller than the rest, so the sort
  // starts behind them.
  std::sort(factors.begin() + static_cast<std::ptrdiff_t>(small), factors.end());
  return factors;
}

}  // namespace velquo::scientific
