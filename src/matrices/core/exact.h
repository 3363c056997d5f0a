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

// An exact rational whose denominator holds no factors but 2 and 5, as its residues modulo three primes near 2^31.
// Sums, differences and products are exact. A non-zero value has all three residues 0 only by an accident of odds
// below 2^-90, so a value whose residues are all 0 is taken for 0.
class Residues {
 public:
  static constexpr int kCount = 3;
  static constexpr std::array<std::uint32_t, kCount> kPrimes = {2147483647U, 2147483629U, 2147483587U};

  Residues() = default;
  // The exact value of ShownDecimalOf(value).
  explicit Residues(double value);

  std::uint32_t operator[](int prime) const { return values_[prime]; }
  bool IsZero() const { return values_ == std::array<std::uint32_t, kCount>{}; }
  Residues operator*(const Residues& other) const;
  // a x b - c x d, with one reduction for each prime.
  static Residues ProductDifference(const Residues& a, const Residues& b, const Residues& c, const Residues& d);
  // Times 10^exponent, for any sign of the exponent.
  Residues TimesPowerOfTen(int exponent) const;

 private:
  std::array<std::uint32_t, kCount> values_{};
};
static_assert(Residues::kCount == 3);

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

// The exact values of a matrix modulo one prime, row by row.
class ModularMatrix {
 public:
  ModularMatrix(const std::vector<Residues>& values, int rows, int columns, int prime);
  ModularMatrix(const ModularMatrix&) = delete;

  // Elimination over the first `pivotColumns` columns; returns their rank. `andAbove` clears the pivot columns above
  // each pivot too: when the rank equals the pivot columns and the rows, the later columns then hold the solutions
  // of the systems that they formed.
  int Eliminate(int pivotColumns, bool andAbove);
  std::uint32_t operator()(int row, int column) const { return values_[Index(row, column)]; }

 private:
  size_t Index(int row, int column) const { return static_cast<size_t>(row) * columns_ + column; }
  // With the prime known to the compiler, which then reduces without dividing.
  template <int Prime>
  int EliminateModulo(int pivotColumns, bool andAbove);

  int rows_;
  int columns_;
  int prime_;
  std::vector<std::uint32_t> values_;
};

// The residues of the first `columns` columns of `matrix`, row by row.
std::vector<Residues> ResiduesOf(const Matrix& matrix, int columns);

// The exact rank of a matrix, from the residues of its entries, row by row.
int ExactRank(const std::vector<Residues>& values, int rows, int columns);

}  // namespace velquo::matrices
