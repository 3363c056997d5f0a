#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "matrices/core/big_integer.h"
#include "matrices/core/exact.h"
#include "matrices/core/matrix.h"
#include "matrices/core/rounding.h"

namespace velquo::matrices {

// The primes below 2^26, from the largest down: index 0 is the largest.
std::uint32_t ModularPrime(int index);

// A matrix of shown decimals as whole numbers: entry (i, j) = Integer(i, j) x 10^(RowExponent(i) + ColumnExponent(j)),
// with the exponents of each row and column as high as they can be. Ranks, zeros and ratios of minors are those of
// the whole numbers, and no bound on their minors grows with the scale of a row or a column.
class DecimalIntegers {
 public:
  // The first `columns` columns of `matrix`.
  DecimalIntegers(const Matrix& matrix, int columns);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  int RowExponent(int row) const { return rowExponents_[row]; }
  int ColumnExponent(int column) const { return columnExponents_[column]; }
  // The whole numbers modulo `prime`, row by row.
  std::vector<std::uint32_t> Modulo(std::uint32_t prime) const;
  // log2 of a bound on the magnitude of every minor, from the norms of the rows or of the columns (Hadamard).
  double Log2OfMinorBound() const { return log2OfBound_; }
  // log2 of the norm of a row, or 0 for a row of zeros.
  double Log2OfRowNorm(int row) const { return log2OfRowNorms_[row]; }

 private:
  struct Entry {
    bool Negative = false;
    std::uint64_t Digits = 0;
    // Times 10^Shift, Shift >= 0.
    int Shift = 0;
  };

  int rows_;
  int columns_;
  std::vector<Entry> entries_;
  std::vector<int> rowExponents_;
  std::vector<int> columnExponents_;
  double log2OfBound_ = 0;
  std::vector<double> log2OfRowNorms_;
};

// Reduction modulo a prime below 2^26 without dividing (Barrett): x - floor(x m / 2^64) p, corrected once.
class Reducer {
 public:
  explicit Reducer(std::uint32_t prime) : Reducer(prime, ReciprocalOf(prime)) {}
  Reducer(std::uint32_t prime, std::uint64_t reciprocal) : prime_(prime), reciprocal_(reciprocal) {}
  static std::uint64_t ReciprocalOf(std::uint32_t prime) { return ~std::uint64_t{0} / prime; }
  std::uint32_t operator()(std::uint64_t value) const {
    __extension__ typedef unsigned __int128 Wide;
    const auto quotient = static_cast<std::uint64_t>((static_cast<Wide>(value) * reciprocal_) >> 64);
    std::uint64_t rest = value - quotient * prime_;
    while (rest >= prime_) rest -= prime_;
    return static_cast<std::uint32_t>(rest);
  }

 private:
  std::uint64_t prime_;
  std::uint64_t reciprocal_;
};

// Gaussian elimination modulo one prime. Products are added unreduced to 64-bit entries, which hold the sums of
// thousands of them, and an entry is reduced when it is read: the inner loop does nothing but multiply and add.
class ModularElimination {
 public:
  ModularElimination(const std::vector<std::uint32_t>& residues, int rows, int columns, std::uint32_t prime);

  // Elimination over the first `pivotColumns` columns; returns their rank. `andAbove` clears each pivot column above
  // its pivot too: when the rank equals the rows, the later columns then hold the solutions of the systems that they
  // form, and Determinant() the determinant of the first columns.
  // It stops after `steps` pivots, leaving the rows below as they then stand.
  int Eliminate(int pivotColumns, bool andAbove, int steps = std::numeric_limits<int>::max());
  std::uint32_t Determinant() const { return determinant_; }
  // The pivots, before each pivot row was divided by its own.
  const std::vector<std::uint32_t>& Pivots() const { return pivots_; }
  // Whether every pivot stood on the diagonal, so that no row was exchanged and no column passed over.
  bool PivotsOnTheDiagonal() const { return onTheDiagonal_; }
  std::uint32_t operator()(int row, int column) { return Reduced(row, column); }

 private:
  std::uint32_t Reduced(int row, int column);

  int rows_;
  int columns_;
  std::uint32_t prime_;
  std::uint64_t reciprocal_;
  std::vector<std::uint64_t> values_;
  std::uint32_t determinant_ = 0;
  std::vector<std::uint32_t> pivots_;
  bool onTheDiagonal_ = true;
};

// log2 of the product of primes that the minors of `integers` ask for: past twice their bound.
double ModulusBitsFor(const DecimalIntegers& integers);
// The number of primes from ModularPrime(0) whose product passes twice the bound on the minors of `integers`.
int PrimesFor(const DecimalIntegers& integers);
// The same for a bound of 2^log2OfBound.
int PrimesForBound(double log2OfBound);

// Values known by their residues modulo some primes, taken symmetric about 0: exact for every value whose magnitude
// is below half the product P of the primes, and then rounded to a Quad. The value is P times the fractional part of
// the sum of c(k) / p(k), each c(k) a residue; that sum is worked in 640 bits, enough for 113 where the value is no
// smaller than 2^-448 P, and smaller ones are rebuilt by mixed radix (Garner), digit by digit.
struct SignedInteger {
  bool Negative = false;
  BigInteger Magnitude;
};

class ChineseRemainders {
 public:
  explicit ChineseRemainders(std::vector<std::uint32_t> primes);
  // `residues` has one residue for each prime, in their order; those beyond are not read.
  ScaledQuad Value(const std::vector<std::uint32_t>& residues) const { return Value(residues.data()); }
  ScaledQuad Value(const std::uint32_t* residues) const;
  // The value itself, by mixed radix.
  SignedInteger Exact(const std::uint32_t* residues) const;

 private:
  static constexpr int kLimbs = 10;
  ScaledQuad ByMixedRadix(const std::uint32_t* residues) const;

  std::vector<std::uint32_t> primes_;
  std::vector<std::uint64_t> reciprocals_;
  // 1 / (P / p(k)) modulo p(k).
  std::vector<std::uint32_t> cofactorInverses_;
  // floor(2^640 / p(k)), limb by limb from the lowest.
  std::vector<std::array<std::uint64_t, kLimbs>> fractions_;
  ScaledQuad product_;
  // p(j)^-1 modulo p(k), made when the mixed radix is first needed.
  mutable std::vector<std::uint32_t> mixedRadixInverses_;
};

// The exact rank, from as many primes as a bound on the minors asks: a minor whose residues are all 0 is 0.
int ExactRank(const DecimalIntegers& integers);

// A value far beyond the range of a double: Mantissa x 2^Exponent, with Mantissa in [1, 2) or 0.
ScaledQuad DividedBy(const ScaledQuad& numerator, const ScaledQuad& denominator);
void MultiplyByPowerOfTen(ScaledQuad& value, long exponent);

}  // namespace velquo::matrices
