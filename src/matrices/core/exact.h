#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "matrices/core/matrix.h"

namespace velquo::matrices {

// A double as the grids show it: ±Digits x 10^Exponent, its 15 significant digits, which are the number typed
// whenever that had no more digits.
struct ShownDecimal {
  bool Negative = false;
  std::uint64_t Digits = 0;
  int Exponent = 0;
};
ShownDecimal ShownDecimalOf(double value);

// 113 bits of mantissa and the exponent range of a long double: the elimination works in it, so that the 15 digits
// shown hold also where entries cancel.
__extension__ typedef __float128 Quad;

// An exact rational whose denominator holds no factors but 2 and 5, as its residues modulo a few primes near 2^26,
// drawn at random when they are first used, so that no matrix can be made to fool them. Sums, differences and
// products are exact. A non-zero value below 2^6000 has all its residues 0 only by an accident of odds below 1E-23,
// and the rank that decisions so taken give is checked against the exact one (ExactRank).
class Residues {
 public:
  static constexpr int kCount = 6;
  static const std::array<std::uint32_t, kCount>& Primes();
  // Draws other primes, for the rare matrix whose decisions the check refused.
  static void DrawPrimes();

  Residues() = default;
  // The exact value of ShownDecimalOf(value).
  explicit Residues(double value);

  std::uint32_t operator[](int prime) const { return values_[prime]; }
  bool IsZero() const { return values_ == std::array<std::uint32_t, kCount>{}; }
  Residues operator*(const Residues& other) const;
  // a x b - c x d.
  static Residues ProductDifference(const Residues& a, const Residues& b, const Residues& c, const Residues& d);
  // Times 10^exponent, for any sign of the exponent.
  Residues TimesPowerOfTen(int exponent) const;

 private:
  std::array<std::uint32_t, kCount> values_{};
};

// The double nearest to `value`, never -0. Throws MathWarning{OutOfRange} beyond the range of normal doubles, below as
// above.
double ShownDouble(Quad value);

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
  // Throws MathWarning{OutOfRange} beyond the range of normal doubles, below as above.
  double ToDouble() const;
};

// Arithmetic modulo one of the primes.
std::uint32_t MultiplyModulo(std::uint32_t a, std::uint32_t b, std::uint32_t prime);
std::uint32_t InverseModulo(std::uint32_t value, std::uint32_t prime);

}  // namespace velquo::matrices
