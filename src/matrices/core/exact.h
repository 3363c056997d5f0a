#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "matrices/core/matrix.h"

namespace velquo::matrices {

// A double as the grids show it: ±Digits x 10^Exponent, its 15 significant digits, which are the number typed
// whenever that had no more digits.
struct ShownDecimal {
  bool Negative = false;
  std::uint64_t Digits = 0;
  int Exponent = 0;

  // Whether the 15th digit is not 0: the number stands for any within half a unit of it. A shorter one is exact.
  bool IsRounded() const { return Digits % 10 != 0; }
};
ShownDecimal ShownDecimalOf(double value);

// 113 bits of mantissa and the exponent range of a long double: the elimination works in it, so that the 15 digits
// shown hold also where entries cancel.
__extension__ typedef __float128 Quad;

// The primes of Residues: a few near 2^25, drawn at random when the object is made, so that no matrix can be made to
// fool them, from a generator whose seed a test can give and a failure report can name, to replay the draw.
class ResiduePrimes {
 public:
  static constexpr int kCount = 6;

  // Seeded from the system's source of randomness.
  ResiduePrimes();
  explicit ResiduePrimes(std::uint64_t seed);

  // The primes that the program's work uses, seeded once per run.
  static ResiduePrimes& OfTheProgram();

  std::uint64_t Seed() const { return seed_; }
  const std::array<std::uint32_t, kCount>& Primes() const { return primes_; }
  // Draws other primes from the same generator, for the rare matrix whose decisions the check refused.
  void Redraw();

  // value modulo prime `index`, without dividing.
  std::uint32_t Reduce(std::uint64_t value, int index) const {
    __extension__ typedef unsigned __int128 Wide;
    const std::uint64_t prime = primes_[index];
    const auto quotient = static_cast<std::uint64_t>((static_cast<Wide>(value) * reciprocals_[index]) >> 64);
    std::uint64_t rest = value - quotient * prime;
    while (rest >= prime) rest -= prime;
    return static_cast<std::uint32_t>(rest);
  }
  // 10^exponent modulo prime `index`, for any sign of the exponent.
  std::uint32_t PowerOfTen(int exponent, int index) const;

 private:
  std::uint64_t seed_;
  std::mt19937_64 generator_;
  std::array<std::uint32_t, kCount> primes_{};
  std::array<std::uint64_t, kCount> reciprocals_{};
  // 10^exponent for the exponents that the digits of doubles and their products need, exponent by exponent.
  std::vector<std::array<std::uint32_t, kCount>> powersOfTen_;
};

// An exact rational whose denominator holds no factors but 2 and 5, as its residues modulo the primes of a
// ResiduePrimes. Sums, differences and products are exact. A non-zero value below 2^6000 has all its residues 0 only
// by an accident of odds below 1E-23, and the rank that decisions so taken give is checked against the exact one
// (ExactRank).
class Residues {
 public:
  static constexpr int kCount = ResiduePrimes::kCount;

  // 0.
  Residues() = default;
  // The exact value of ShownDecimalOf(value).
  Residues(double value, const ResiduePrimes& primes);

  std::uint32_t operator[](int prime) const { return values_[prime]; }
  bool IsZero() const { return values_ == std::array<std::uint32_t, kCount>{}; }
  // Operands of the same primes.
  Residues operator*(const Residues& other) const;
  // a x b - c x d.
  static Residues ProductDifference(const Residues& a, const Residues& b, const Residues& c, const Residues& d);
  // Times 10^exponent, for any sign of the exponent.
  Residues TimesPowerOfTen(int exponent) const;

 private:
  // Which primes the operation takes, from an operand that is not the 0 made without any.
  static const ResiduePrimes& PrimesOf(const Residues& x, const Residues& y);

  const ResiduePrimes* primes_ = nullptr;
  std::array<std::uint32_t, kCount> values_{};
};

// ShownDecimalOf(value), as near as a Quad holds it.
Quad QuadOf(double value);
Quad Abs(Quad value);
// 10^exponent to within the rounding of a Quad.
Quad PowerOfTen(int exponent);

// A Quad taken apart: Mantissa in [1, 2) (or 0) times 2^Exponent. Products of many factors keep to it, so that they
// neither overflow nor underflow.
struct ScaledQuad {
  Quad Mantissa = 1;
  long Exponent = 0;

  void MultiplyBy(Quad factor);
};

// Arithmetic modulo one of the primes.
std::uint32_t MultiplyModulo(std::uint32_t a, std::uint32_t b, std::uint32_t prime);
std::uint32_t InverseModulo(std::uint32_t value, std::uint32_t prime);

}  // namespace velquo::matrices
