/*
 * Turns a matrix of decimals into whole numbers, eliminates them modulo primes just below 2^26 and
 * rebuilds values from their residues. DecimalIntegers fixes the scaling and a bound on the
 * minors, and that bound sets how many primes are taken from ModularPrime(0) downwards. Each prime
 * then gets its own residues and its own ModularElimination, as in ExactRank. ChineseRemainders
 * joins the residues of one value, given in the order of its primes, by a fixed-width binary
 * fraction or, for relatively small values, by exact mixed radix.
 */
#include "matrices/core/modular.h"

#include <algorithm>
#include <cmath>
#include <immintrin.h>
#include <limits>

namespace velquo::matrices {
namespace {

// Below 2^26, so that a product of two residues stays below 2^52, and odd, so that steps of 2 pass
// over the even numbers.
constexpr std::uint32_t kLargestCandidate = (1U << 26) - 1;
const double kLog2OfTen = std::log2(10.0);

bool IsPrime(std::uint32_t candidate) {
  if (candidate % 2 == 0) return candidate == 2;
  for (std::uint32_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
    if (candidate % divisor == 0) return false;
  }
  return true;
}

// The bits that the primes from index 0 on contribute, summed while the bound asks for more.
double Log2OfPrime(int index) { return std::log2(static_cast<double>(ModularPrime(index))); }

// changed += factor x taken, over `count` entries: the inner loop of every elimination. Four at a time where the
// processor has 256-bit vectors, whose multiply takes the low 32 bits of each lane, as the residues are.
__attribute__((target("avx2"))) void AddMultipleIn256Bits(std::uint64_t* __restrict changed,
                                                          const std::uint32_t* __restrict taken, std::uint32_t factor,
                                                          int count) {
  const __m256i factors = _mm256_set1_epi64x(factor);
  int index = 0;
  // Stops while fewer than four entries remain, so no load or store runs past count; the scalar
  // loop takes the rest. Loads are unaligned because elimination starts at whichever column holds
  // the pivot.
  for (; index + 4 <= count; index += 4) {
    const __m256i wide = _mm256_cvtepu32_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(taken + index)));
    __m256i* place = reinterpret_cast<__m256i*>(changed + index);
    _mm256_storeu_si256(place, _mm256_add_epi64(_mm256_loadu_si256(place), _mm256_mul_epu32(wide, factors)));
  }
  for (; index < count; ++index) changed[index] += static_cast<std::uint64_t>(factor) * taken[index];
}

void AddMultiple(std::uint64_t* changed, const std::uint32_t* taken, std::uint32_t factor, int count) {
  static const bool hasWideVectors = __builtin_cpu_supports("avx2");
  if (hasWideVectors) return AddMultipleIn256Bits(changed, taken, factor, count);
  for (int index = 0; index < count; ++index) changed[index] += static_cast<std::uint64_t>(factor) * taken[index];
}

// Rounded to 113 bits.
ScaledQuad ToScaledQuad(const BigInteger& integer, bool negative) {
  ScaledQuad value;
  if (integer.IsZero()) {
    value.Mantissa = 0;
    return value;
  }
  const std::vector<std::uint32_t>& limbs = integer.Limbs();
  const size_t taken = std::min<size_t>(4, limbs.size());
  Quad top = 0;
  for (size_t index = 0; index < taken; ++index) top = top * 4294967296.0 + limbs[limbs.size() - 1 - index];
  value.MultiplyBy(negative ? -top : top);
  value.Exponent += 32 * static_cast<long>(limbs.size() - taken);
  return value;
}

// The bits that a bound on the minors needs of the product of the primes: twice the bound, so that the symmetric
// value is exact, and one more for the rounding of the logarithms.
constexpr double kBitsBeyondTheBound = 2;

}  // namespace

double ModulusBitsFor(const DecimalIntegers& integers) { return integers.Log2OfMinorBound() + kBitsBeyondTheBound; }

int PrimesFor(const DecimalIntegers& integers) { return PrimesForBound(integers.Log2OfMinorBound()); }

int PrimesForBound(double log2OfBound) {
  const double bits = log2OfBound + kBitsBeyondTheBound;
  int count = 0;
  // Runs until the sum passes the bits. A bound of 2^100 asks for 102 bits: three primes give just
  // under 78 and a fourth just under 104, so the count is 4.
  for (double product = 0; product <= bits; ++count) product += Log2OfPrime(count);
  return count;
}

// Prepares for each prime what Value() needs, in time quadratic in their number. The primes must
// be distinct: a repeated one would make its cofactor 0, which has no inverse.
ChineseRemainders::ChineseRemainders(std::vector<std::uint32_t> primes) : primes_(std::move(primes)) {
  __extension__ typedef unsigned __int128 Wide;
  const size_t count = primes_.size();
  for (size_t k = 0; k < count; ++k) {
    const std::uint32_t prime = primes_[k];
    const Reducer reduce(prime);
    reciprocals_.push_back(Reducer::ReciprocalOf(prime));
    std::uint64_t cofactor = 1;
    for (size_t j = 0; j < count; ++j) {
      if (j != k) cofactor = reduce(cofactor * (primes_[j] % prime));
    }
    cofactorInverses_.push_back(InverseModulo(static_cast<std::uint32_t>(cofactor), prime));
    std::array<std::uint64_t, kLimbs> fraction{};
    // Long division of 2^640 by the prime, highest limb first. The remainder stays below 2^26, so
    // shifted by 64 bits it fits in 128, and each quotient fits in one limb.
    Wide rest = 1;
    for (int limb = kLimbs - 1; limb >= 0; --limb) {
      rest <<= 64;
      fraction[limb] = static_cast<std::uint64_t>(rest / prime);
      rest %= prime;
    }
    fractions_.push_back(fraction);
    product_.MultiplyBy(prime);
  }
}

// With primes 3 and 5, residues 2 and 3 give shares 1 and 1, and 1/3 + 1/5 = 8/15 is above one
// half, so the value is 8 - 15 = -7. Residues 1 and 2 give 2/3 + 4/5 = 22/15, whose fractional
// part 7/15 gives 7.
ScaledQuad ChineseRemainders::Value(const std::uint32_t* residues) const {
  __extension__ typedef unsigned __int128 Wide;
  const size_t count = primes_.size();
  std::array<std::uint64_t, kLimbs> sum{};
  bool allZero = true;
  for (size_t k = 0; k < count; ++k) {
    if (residues[k] == 0) continue;
    allZero = false;
    const std::uint64_t share = Reducer(primes_[k], reciprocals_[k])(std::uint64_t{residues[k]} * cofactorInverses_[k]);
    std::uint64_t carry = 0;
    for (int limb = 0; limb < kLimbs; ++limb) {
      // A limb times a share below 2^26, plus two 64-bit numbers, cannot overflow 128 bits. The
      // carry out of the top limb is dropped, which removes the whole part of the sum and leaves
      // the fraction.
      const Wide term = static_cast<Wide>(fractions_[k][limb]) * share + sum[limb] + carry;
      sum[limb] = static_cast<std::uint64_t>(term);
      carry = static_cast<std::uint64_t>(term >> 64);
    }
  }
  ScaledQuad value;
  if (allZero) {
    value.Mantissa = 0;
    return value;
  }
  // Above one half the value is negative: its magnitude is 1 - the sum.
  const bool negative = (sum[kLimbs - 1] >> 63) != 0;
  if (negative) {
    std::uint64_t borrow = 1;
    for (std::uint64_t& limb : sum) {
      limb = ~limb + borrow;
      borrow = borrow != 0 && limb == 0 ? 1 : 0;
    }
  }
  int top = kLimbs - 1;
  while (top > 0 && sum[top] == 0) --top;
  // The terms err by less than 2^-600 each: a magnitude below 2^-448 is rebuilt exactly.
  constexpr int kLowestLimb = 3;
  if (top < kLowestLimb) return ByMixedRadix(residues);
  // Here top is at least 3, so both lower limbs exist. The top limb is not 0, so three limbs carry
  // at least 129 bits, more than the 113 of a Quad.
  const Quad mantissa = static_cast<Quad>(sum[top]) * 18446744073709551616.0 + static_cast<Quad>(sum[top - 1]) +
                        static_cast<Quad>(sum[top - 2]) / 18446744073709551616.0;
  value = product_;
  value.MultiplyBy(negative ? -mantissa : mantissa);
  value.Exponent += 64L * (top - 1) - 64L * kLimbs;
  return value;
}

ScaledQuad ChineseRemainders::ByMixedRadix(const std::uint32_t* residues) const {
  const SignedInteger value = Exact(residues);
  return ToScaledQuad(value.Magnitude, value.Negative);
}

// Finds digits with value = d0 + p0 (d1 + p1 (d2 + ...)), each below its own prime, then takes the
// symmetric representative. Needs at least one prime. For primes 3 and 5 and residues 2 and 3, d0
// = 2 and d1 = (3 + 5 - 2) * 2 mod 5 = 2, so the value is 2 + 3 * 2 = 8; 15 - 8 = 7 is smaller,
// which gives -7.
SignedInteger ChineseRemainders::Exact(const std::uint32_t* residues) const {
  const size_t count = primes_.size();
  std::vector<std::uint32_t>& inverses = mixedRadixInverses_;
  if (inverses.empty()) {
    inverses.resize(count * count);
    for (size_t k = 0; k < count; ++k) {
      for (size_t j = 0; j < k; ++j) inverses[k * count + j] = InverseModulo(primes_[j] % primes_[k], primes_[k]);
    }
  }
  std::vector<std::uint32_t> digits(count);
  for (size_t k = 0; k < count; ++k) {
    const std::uint64_t prime = primes_[k];
    std::uint64_t digit = residues[k];
    for (size_t j = 0; j < k; ++j) {
      // An earlier digit belongs to another prime and may exceed this one, so it is reduced first;
      // adding prime then keeps the unsigned difference from wrapping.
      digit = (digit + prime - digits[j] % prime) * inverses[k * count + j] % prime;
    }
    digits[k] = static_cast<std::uint32_t>(digit);
  }
  BigInteger value(digits[count - 1]);
  for (size_t k = count - 1; k-- > 0;) value.MultiplyAdd(primes_[k], digits[k]);
  BigInteger product(1);
  for (const std::uint32_t prime : primes_) product.MultiplyAdd(prime, 0);
  BigInteger complement = product - value;
  if (complement < value) return {.Negative = true, .Magnitude = std::move(complement)};
  return {.Negative = false, .Magnitude = std::move(value)};
}

std::uint32_t ModularPrime(int index) {
  static std::vector<std::uint32_t> primes;
  for (std::uint32_t candidate = primes.empty() ? kLargestCandidate : primes.back() - 2;
       static_cast<int>(primes.size()) <= index; candidate -= 2) {
    if (IsPrime(candidate)) primes.push_back(candidate);
  }
  return primes[static_cast<size_t>(index)];
}

// Columns give up their common power of ten first, and rows then what is left. For rows (0.5, 300)
// and (0.25, 20) the column exponents are -2 and 1 and the row exponents 1 and 0, leaving (5, 3)
// and (25, 2): 300 = 3 x 10^(1 + 1).
DecimalIntegers::DecimalIntegers(const Matrix& matrix, int columns)
    : rows_(matrix.Rows()), columns_(columns), rowExponents_(rows_, 0), columnExponents_(columns, 0) {
  std::vector<int> exponents;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      ShownDecimal decimal = ShownDecimalOf(matrix(row, column));
      // Trailing zeros move into the exponent, so 1200 x 10^-2 becomes 12 x 10^0; a 0 is left out,
      // as it would divide for ever.
      while (decimal.Digits != 0 && decimal.Digits % 10 == 0) {
        decimal.Digits /= 10;
        ++decimal.Exponent;
      }
      entries_.push_back({.Negative = decimal.Negative, .Digits = decimal.Digits});
      exponents.push_back(decimal.Exponent);
    }
  }
  const auto at = [this](int row, int column) { return static_cast<size_t>(row) * columns_ + column; };
  constexpr int kNone = std::numeric_limits<int>::max();
  for (int column = 0; column < columns_; ++column) {
    int lowest = kNone;
    for (int row = 0; row < rows_; ++row) {
      if (entries_[at(row, column)].Digits != 0) lowest = std::min(lowest, exponents[at(row, column)]);
    }
    columnExponents_[column] = lowest == kNone ? 0 : lowest;
  }
  for (int row = 0; row < rows_; ++row) {
    int lowest = kNone;
    for (int column = 0; column < columns_; ++column) {
      if (entries_[at(row, column)].Digits != 0) {
        lowest = std::min(lowest, exponents[at(row, column)] - columnExponents_[column]);
      }
    }
    rowExponents_[row] = lowest == kNone ? 0 : lowest;
  }

  // log2 of the norm of each row and column, summed in the scale of its largest entry.
  std::vector<double> log2s(entries_.size(), -std::numeric_limits<double>::infinity());
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      Entry& entry = entries_[at(row, column)];
      if (entry.Digits == 0) continue;
      // Never negative, because the row exponent is the lowest of these differences in its row;
      // Modulo() uses it as an index.
      entry.Shift = exponents[at(row, column)] - columnExponents_[column] - rowExponents_[row];
      log2s[at(row, column)] = std::log2(static_cast<double>(entry.Digits)) + entry.Shift * kLog2OfTen;
    }
  }
  const auto log2OfNorms = [&](int lines, int length, auto index, std::vector<double>* norms) {
    double sum = 0;
    for (int line = 0; line < lines; ++line) {
      double largest = -std::numeric_limits<double>::infinity();
      for (int place = 0; place < length; ++place) largest = std::max(largest, log2s[index(line, place)]);
      if (!std::isfinite(largest)) continue;
      double squares = 0;
      for (int place = 0; place < length; ++place) squares += std::exp2(2 * (log2s[index(line, place)] - largest));
      // Entries 3 and 4 give largest = 2 and squares = 9/16 + 1, hence 2 + 0.32, the log2 of 5.
      // Holding each logarithm at 0 or above keeps the sum over all lines a bound for minors that
      // use only some of them.
      const double norm = std::max(0.0, largest + 0.5 * std::log2(squares));
      if (norms) (*norms)[line] = norm;
      sum += norm;
    }
    return sum;
  };
  log2OfRowNorms_.assign(rows_, 0);
  const double byRows = log2OfNorms(
      rows_, columns_, [&](int row, int column) { return at(row, column); }, &log2OfRowNorms_);
  const double byColumns = log2OfNorms(
      columns_, rows_, [&](int column, int row) { return at(row, column); }, nullptr);
  // Rows and columns each bound the minors, so the smaller sum serves; the factor and the 1 added
  // cover rounding in the logarithms.
  log2OfBound_ = std::min(byRows, byColumns) * (1 + 1E-12) + 1;
}

std::vector<std::uint32_t> DecimalIntegers::Modulo(std::uint32_t prime) const {
  int largestShift = 0;
  for (const Entry& entry : entries_) largestShift = std::max(largestShift, entry.Shift);
  std::vector<std::uint32_t> powers(static_cast<size_t>(largestShift) + 1, 1);
  for (size_t shift = 1; shift < powers.size(); ++shift) powers[shift] = MultiplyModulo(powers[shift - 1], 10, prime);
  std::vector<std::uint32_t> residues;
  residues.reserve(entries_.size());
  for (const Entry& entry : entries_) {
    const std::uint32_t residue = MultiplyModulo(static_cast<std::uint32_t>(entry.Digits % prime),
                                                 powers[static_cast<size_t>(entry.Shift)], prime);
    residues.push_back(entry.Negative && residue != 0 ? prime - residue : residue);
  }
  return residues;
}

ModularElimination::ModularElimination(const std::vector<std::uint32_t>& residues, int rows, int columns,
                                       std::uint32_t prime)
    : rows_(rows),
      columns_(columns),
      prime_(prime),
      reciprocal_(Reducer::ReciprocalOf(prime)),
      values_(residues.begin(), residues.end()) {}

std::uint32_t ModularElimination::Reduced(int row, int column) {
  std::uint64_t& value = values_[static_cast<size_t>(row) * columns_ + column];
  value = Reducer(prime_, reciprocal_)(value);
  return static_cast<std::uint32_t>(value);
}

// Each column seeks a pivot at or below row rank, scales that row to a pivot of 1 and cancels the
// column in the other rows. Call it once per object: values_, pivots_ and onTheDiagonal_ carry
// over.
int ModularElimination::Eliminate(int pivotColumns, bool andAbove, int steps) {
  // Each entry takes one product below 2^52 at each step, so that a sum of 4000 steps stays below 2^64.
  std::vector<std::uint32_t> pivotRow(static_cast<size_t>(columns_));
  std::uint64_t determinant = 1;
  int rank = 0;
  for (int column = 0; column < pivotColumns && rank < rows_ && rank < steps; ++column) {
    int pivot = rank;
    while (pivot < rows_ && Reduced(pivot, column) == 0) ++pivot;
    if (pivot == rows_) {
      onTheDiagonal_ = false;
      continue;
    }
    if (pivot != rank) {
      onTheDiagonal_ = false;
      std::swap_ranges(values_.begin() + static_cast<long>(rank) * columns_,
                       values_.begin() + static_cast<long>(rank + 1) * columns_,
                       values_.begin() + static_cast<long>(pivot) * columns_);
      determinant = determinant == 0 ? 0 : prime_ - determinant;
    }
    const std::uint32_t pivotValue = Reduced(rank, column);
    pivots_.push_back(pivotValue);
    determinant = determinant * pivotValue % prime_;
    const std::uint64_t inverse = InverseModulo(pivotValue, prime_);
    const Reducer reduce(prime_, reciprocal_);
    // Starts at the pivot column, since the entries before it are already 0 modulo the prime.
    // Reducing the row keeps each later product below 2^52.
    for (int other = column; other < columns_; ++other) {
      pivotRow[other] = reduce(Reduced(rank, other) * inverse);
      values_[static_cast<size_t>(rank) * columns_ + other] = pivotRow[other];
    }
    const std::uint32_t* taken = pivotRow.data();
    for (int row = andAbove ? 0 : rank + 1; row < rows_; ++row) {
      if (row == rank) continue;
      const std::uint32_t factor = Reduced(row, column);
      if (factor == 0) continue;
      // Adding prime - factor times the pivot row subtracts factor times it without going below 0:
      // modulo 7 a factor of 3 becomes 4, and 3 + 4 * 1 = 7 is 0.
      const std::uint32_t negated = prime_ - factor;
      AddMultiple(values_.data() + static_cast<size_t>(row) * columns_ + column, taken + column, negated,
                  columns_ - column);
    }
    ++rank;
  }
  // Only a regular square block has a determinant other than 0 here; stopping at steps before the
  // last row leaves 0 as well.
  determinant_ = rank == rows_ && rank == pivotColumns ? static_cast<std::uint32_t>(determinant) : 0;
  return rank;
}

int ExactRank(const DecimalIntegers& integers) {
  // A rank modulo a prime is never above the exact one. A non-zero minor of the exact rank is no multiple of all
  // the primes, whose product exceeds its bound, so the largest of the ranks is the exact one.
  const int full = std::min(integers.Rows(), integers.Columns());
  const int count = PrimesFor(integers);
  int rank = 0;
  for (int index = 0; index < count && rank < full; ++index) {
    const std::uint32_t prime = ModularPrime(index);
    rank = std::max(rank, ModularElimination(integers.Modulo(prime), integers.Rows(), integers.Columns(), prime)
                              .Eliminate(integers.Columns(), false));
  }
  return rank;
}

ScaledQuad DividedBy(const ScaledQuad& numerator, const ScaledQuad& denominator) {
  // The quotient starts as a power of two, and MultiplyBy takes in the ratio of the mantissas,
  // which for non-zero values lies between 1/2 and 2. The denominator must not be 0.
  ScaledQuad quotient{.Exponent = numerator.Exponent - denominator.Exponent};
  quotient.MultiplyBy(numerator.Mantissa / denominator.Mantissa);
  return quotient;
}

// Goes in steps because 10^exponent may pass the range of a Quad, which ends near 10^4932: 9500 is
// applied as 4000, 4000 and 1500.
void MultiplyByPowerOfTen(ScaledQuad& value, long exponent) {
  constexpr long kStep = 4000;
  for (; exponent > kStep; exponent -= kStep) value.MultiplyBy(PowerOfTen(static_cast<int>(kStep)));
  for (; exponent < -kStep; exponent += kStep) value.MultiplyBy(PowerOfTen(static_cast<int>(-kStep)));
  value.MultiplyBy(PowerOfTen(static_cast<int>(exponent)));
}

}  // namespace velquo::matrices
