/*
 * Decides whether numbers are prime and lays out lists of primes as text. IsPrime tries twelve
 * small primes first and then runs Miller-Rabin rounds, whose powers are built on MultiplyModulo.
 * PrimeList takes its column widths and its limit from LayoutUpTo and reports through Add when to
 * stop.
 */
#include "scientific/core/primes.h"

#include <array>
#include <cmath>

#include "scientific/core/number_theory.h"
#include "shell/core/error_catalogue.h"

namespace velquo::scientific {
namespace {

constexpr std::uint64_t kFewWitnessesSufficeBelow = 4759123141;

// Squares the base once per bit of the exponent and multiplies in those whose bit is set: exponent
// 5 takes base¹ and base⁴.
std::uint64_t PowerModulo(std::uint64_t base, std::uint64_t exponent, std::uint64_t modulus) {
  std::uint64_t result = 1;
  base %= modulus;
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) result = MultiplyModulo(result, base, modulus);
    base = MultiplyModulo(base, base, modulus);
  }
  return result;
}

// One round of the Miller-Rabin test; `n` is odd and above the witness.
bool PassesRound(std::uint64_t n, std::uint64_t witness, std::uint64_t oddPart, int twos) {
  std::uint64_t x = PowerModulo(witness, oddPart, n);
  if (x == 1 || x == n - 1) return true;
  for (int square = 1; square < twos; ++square) {
    x = MultiplyModulo(x, x, n);
    if (x == n - 1) return true;
  }
  return false;
}

}  // namespace

std::uint64_t MultiplyModulo(std::uint64_t a, std::uint64_t b, std::uint64_t modulus) {
  // The product of two 64-bit numbers fits in 128 bits, so it is reduced without loss.
  __extension__ using Wide = unsigned __int128;
  return static_cast<std::uint64_t>(static_cast<Wide>(a) * b % modulus);
}

bool IsPrime(std::uint64_t n) {
  constexpr std::array<std::uint64_t, 12> kSmallPrimes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  if (n < 2) return false;
  for (const std::uint64_t prime : kSmallPrimes) {
    if (n % prime == 0) return n == prime;
  }
  // With no prime factor up to 37, a composite number is at least 41 · 41 = 1681.
  if (n < 41 * 41) return true;

  // Writes n - 1 as oddPart · 2^twos: for 1681 that is 105 · 2^4.
  std::uint64_t oddPart = n - 1;
  int twos = 0;
  for (; oddPart % 2 == 0; oddPart /= 2) ++twos;
  // These witnesses decide every number below 4759123141, and the twelve smallest primes every 64-bit one.
  constexpr std::array<std::uint64_t, 3> kFewWitnesses = {2, 7, 61};
  if (n < kFewWitnessesSufficeBelow) {
    for (const std::uint64_t witness : kFewWitnesses) {
      if (!PassesRound(n, witness, oddPart, twos)) return false;
    }
    return true;
  }
  for (const std::uint64_t witness : kSmallPrimes) {
    if (!PassesRound(n, witness, oddPart, twos)) return false;
  }
  return true;
}

bool CountsAsPrime(double x) {
  // Checked first, so the cast below gets only values that fit.
  if (std::abs(x) >= kLargestExactWhole) throw MathWarning{ErrorCode::OutOfRange};
  return x > 0 && std::floor(x) == x && IsPrime(static_cast<std::uint64_t>(x));
}

PrimeListLayout LayoutUpTo(std::uint64_t end) {
  const QString separator = end <= 9999999 ? "   " : "  ";
  if (end <= 99999999) return {9, 4947, 4, separator};
  return {12, 3700, 3, separator};
}

bool PrimeList::Add(std::uint64_t prime) {
  const QString digits = QString::number(prime);
  // 97 in a list up to 1000 takes 3 blanks, its 2 digits and 6 blanks of padding, 11 characters in
  // all.
  text_ += layout_.Separator + digits + QString(std::max<qsizetype>(0, layout_.EntryWidth - 1 - digits.size()), u' ');
  if (++onLine_ == layout_.EntriesPerLine) {
    onLine_ = 0;
    text_ += '\n';
  }
  ++count_;
  return !IsFull();
}

}  // namespace velquo::scientific
