#include "matrices/core/echelon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "matrices/core/elimination.h"
#include "matrices/core/exact.h"
#include "matrices/core/modular.h"
#include "matrices/core/rounding.h"
#include "matrices/core/working_number.h"

namespace velquo::matrices {
namespace {

const Quad kLargestKept = PowerOfTen(15);
const Quad kSmallestKept = PowerOfTen(-15);

// The value shown, and the exact value that decides whether it is 0.
// The value shown, the same worked in DoubleDouble, whose difference tells whether the digits shown hold where the
// exact values would take too long, and the exact value that decides whether it is 0.
struct Entry {
  Quad Value = 0;
  DoubleDouble Check;
  Residues Exact;
};

struct Reduction {
  const ResiduePrimes* Primes;
  int Rows;
  int Columns;
  bool Precise;
  std::vector<Entry> M;
  std::vector<int> Origin;
  // The column of the matrix that stands at each place of the reduced one.
  std::vector<int> ColumnOrigin;
  int Steps = 0;
  // The power of ten by which each step divided each row, and whether it changed the row at all, by row of the final
  // order, step by step.
  std::vector<std::vector<int>> Divisions;
  std::vector<std::vector<char>> Changed;

  // Without `precise`, the values are worked in DoubleDouble alone: enough to choose the divisions by powers of ten,
  // where the exact values are rebuilt afterwards.
  Reduction(const Matrix& matrix, bool precise, const ResiduePrimes& primes)
      : Primes(&primes),
        Rows(matrix.Rows()),
        Columns(matrix.Columns()),
        Precise(precise),
        Divisions(Rows, std::vector<int>(Rows, 0)),
        Changed(Rows, std::vector<char>(Rows, 0)) {
    for (int column = 0; column < Columns; ++column) ColumnOrigin.push_back(column);
    for (int row = 0; row < Rows; ++row) {
      Origin.push_back(row + 1);
      for (int column = 0; column < Columns; ++column) {
        Entry entry{.Value = QuadOf(matrix(row, column)), .Exact = Residues(matrix(row, column), primes)};
        if (entry.Exact.IsZero()) entry.Value = 0;
        entry.Check = FromQuad<DoubleDouble>(entry.Value);
        M.push_back(entry);
      }
    }
  }

  Entry& At(int row, int column) { return M[static_cast<size_t>(row) * Columns + column]; }
  const Entry& At(int row, int column) const { return M[static_cast<size_t>(row) * Columns + column]; }

  bool RowIsZero(int row) const {
    for (int column = 0; column < Columns; ++column) {
      if (!At(row, column).Exact.IsZero()) return false;
    }
    return true;
  }

  void SwapRows(int first, int second) {
    for (int column = 0; column < Columns; ++column) std::swap(At(first, column), At(second, column));
    std::swap(Origin[first], Origin[second]);
    std::swap(Divisions[first], Divisions[second]);
    std::swap(Changed[first], Changed[second]);
  }

  void SwapColumns(int first, int second) {
    for (int row = 0; row < Rows; ++row) std::swap(At(row, first), At(row, second));
    std::swap(ColumnOrigin[first], ColumnOrigin[second]);
  }

  // Brings a non-zero entry to (step, step), searching column by column from it. False when there is none.
  bool FindPivot(int step) {
    if (!At(step, step).Exact.IsZero()) return true;
    for (int column = step; column < Columns; ++column) {
      for (int row = step; row < Rows; ++row) {
        if (At(row, column).Exact.IsZero()) continue;
        SwapRows(step, row);
        SwapColumns(step, column);
        return true;
      }
    }
    return false;
  }

  // Left of the pivot both rows hold exact zeros, which the formula keeps.
  void EliminateBelow(int step) {
    const Entry pivot = At(step, step);
    for (int row = step + 1; row < Rows; ++row) {
      const Entry factor = At(row, step);
      if (factor.Exact.IsZero()) continue;
      At(row, step) = {};
      for (int column = step + 1; column < Columns; ++column) {
        Entry& entry = At(row, column);
        const Entry& taken = At(step, column);
        entry.Exact = Residues::ProductDifference(pivot.Exact, entry.Exact, factor.Exact, taken.Exact);
        if (Precise) entry.Value = entry.Exact.IsZero() ? 0 : pivot.Value * entry.Value - factor.Value * taken.Value;
        entry.Check = entry.Exact.IsZero() ? DoubleDouble() : pivot.Check * entry.Check - factor.Check * taken.Check;
      }
      Changed[row][step] = 1;
      Divisions[row][step] = KeepInRange(row);
    }
  }

  // The power of ten that the row was divided by.
  int KeepInRange(int row) {
    Quad largest = 0;
    for (int column = 0; column < Columns; ++column) {
      const Entry& entry = At(row, column);
      largest = std::max(largest, Precise ? Abs(entry.Value) : static_cast<Quad>(std::abs(entry.Check.High)));
    }
    if (largest == 0 || (largest >= kSmallestKept && largest <= kLargestKept)) return 0;
    const int exponent = static_cast<int>(std::floor(std::log10(static_cast<long double>(largest))));
    const Quad scale = PowerOfTen(-exponent);
    const Residues exactScale = Residues(1.0, *Primes).TimesPowerOfTen(-exponent);
    const DoubleDouble checkScale = FromQuad<DoubleDouble>(scale);
    for (int column = 0; column < Columns; ++column) {
      Entry& entry = At(row, column);
      if (Precise) entry.Value *= scale;
      entry.Check *= checkScale;
      entry.Exact = entry.Exact * exactScale;
    }
    return exponent;
  }

  int Rank() const {
    int rank = 0;
    for (int row = 0; row < Rows; ++row) rank += RowIsZero(row) ? 0 : 1;
    return rank;
  }

  void Reduce() {
    for (int step = 0; step + 1 < Rows && step < Columns; ++step) {
      if (!FindPivot(step)) break;
      EliminateBelow(step);
      Steps = step + 1;
    }
  }
};

constexpr double kAffordableWork = 6E7;

// The work of the eliminations modulo the primes, for `steps` steps.
double ExactWork(int rows, int columns, int steps, int primes) {
  return primes * static_cast<double>(rows) * columns * (steps / 3.0 + 8);
}

bool ExactValuesAffordable(const Matrix& matrix) {
  const int rows = matrix.Rows();
  const int columns = matrix.Columns();
  const DecimalIntegers integers(matrix, columns);
  double bound = 0;
  for (int row = 0; row < rows; ++row) bound += integers.Log2OfRowNorm(row);
  return ExactWork(rows, columns, std::min(rows, columns), PrimesForBound(bound)) <= kAffordableWork;
}

// Divides the values by the power of ten that brings the largest magnitude into [1, 10), and returns that power.
long LeadWithOneDigit(std::vector<ScaledQuad>::iterator begin, std::vector<ScaledQuad>::iterator end) {
  const auto log2Of = [](const ScaledQuad& value) {
    return static_cast<double>(value.Exponent) + std::log2(std::abs(static_cast<double>(value.Mantissa)));
  };
  const auto largest = std::max_element(begin, end, [&](const ScaledQuad& x, const ScaledQuad& y) {
    return x.Mantissa == 0 || (y.Mantissa != 0 && log2Of(x) < log2Of(y));
  });
  if (largest == end || largest->Mantissa == 0) return 0;
  long exponent = static_cast<long>(std::floor(log2Of(*largest) * std::log10(2.0)));
  ScaledQuad lead = *largest;
  MultiplyByPowerOfTen(lead, -exponent);
  const Quad magnitude = Abs(lead.Mantissa) * static_cast<Quad>(std::ldexp(1.0L, static_cast<int>(lead.Exponent)));
  if (magnitude >= 10) ++exponent;
  if (magnitude < 1) --exponent;
  for (auto value = begin; value != end; ++value) MultiplyByPowerOfTen(*value, -exponent);
  return exponent;
}

// The values of the reduction worked exactly, for the row and column order and the divisions that it took: after
// step t, row i holds g(i) times the minor of the rows 0..t, i and the columns 0..t, j (Bareiss), where
// g(i) = g(t) g(i) p(t - 1) 10^-division, p(t) being the minor of rows and columns 0..t. The minors come from their
// residues modulo primes that divide none of the pivots.
struct RebuiltValues {
  std::vector<ScaledQuad> Values;
  // A bound on the relative error of each.
  std::vector<double> Errors;
  // The sign of |value| - digits x 10^exponent for the value of an index, worked exactly; nothing where its factor
  // takes too many minors for that to be quick.
  std::function<std::optional<int>(size_t index, std::uint64_t digits, long exponent)> CompareMagnitude;
};

// The rounding of one Quad operation, and of a power of ten made by squaring.
constexpr double kQuadRounding = 0x1p-112;
constexpr double kPowerOfTenRounding = 40 * kQuadRounding;

RebuiltValues ExactValues(const Matrix& matrix, const Reduction& reduction) {
  const int rows = reduction.Rows;
  const int columns = reduction.Columns;
  const int steps = reduction.Steps;
  Matrix ordered(rows, columns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      ordered(row, column) = matrix(reduction.Origin[row] - 1, reduction.ColumnOrigin[column]);
    }
  }
  const DecimalIntegers integers(ordered, columns);
  // The minors of a row are bounded by the norms of the rows that make them: the pivot rows above and its own.
  std::vector<int> primesOfRow(rows);
  double above = 0;
  for (int row = 0; row < rows; ++row) {
    if (row > 0 && row <= steps) above += integers.Log2OfRowNorm(row - 1);
    primesOfRow[row] = PrimesForBound(above + integers.Log2OfRowNorm(row));
  }
  const int needed = *std::max_element(primesOfRow.begin(), primesOfRow.end());

  // Gaussian elimination modulo each prime that leaves every pivot non-zero: after it, row i of the pivots holds its
  // minor divided by p(i), and each row below the pivots its minor divided by the last p.
  std::vector<std::uint32_t> primes;
  // Entry by entry, the residues of each prime.
  std::vector<std::uint32_t> residues(static_cast<size_t>(rows) * columns * needed);
  for (int index = 0; static_cast<int>(primes.size()) < needed; ++index) {
    const std::uint32_t prime = ModularPrime(index);
    ModularElimination elimination(integers.Modulo(prime), rows, columns, prime);
    elimination.Eliminate(columns, false, steps);
    if (!elimination.PivotsOnTheDiagonal() || static_cast<int>(elimination.Pivots().size()) < steps) continue;
    const size_t primeIndex = primes.size();
    primes.push_back(prime);
    const Reducer reduce(prime);
    std::uint64_t leading = 1;
    for (int row = 0; row < rows; ++row) {
      if (row < steps) leading = reduce(leading * elimination.Pivots()[row]);
      for (int column = 0; column < columns; ++column) {
        residues[(static_cast<size_t>(row) * columns + column) * needed + primeIndex] =
            reduce(leading * elimination(row, column));
      }
    }
  }

  auto remaindersHeld =
      std::make_shared<std::vector<std::unique_ptr<ChineseRemainders>>>(static_cast<size_t>(needed) + 1);
  std::vector<std::unique_ptr<ChineseRemainders>>& remainders = *remaindersHeld;
  std::vector<ScaledQuad> minors;
  for (int row = 0; row < rows; ++row) {
    const int count = primesOfRow[row];
    std::unique_ptr<ChineseRemainders>& crt = remainders[static_cast<size_t>(count)];
    if (!crt)
      crt = std::make_unique<ChineseRemainders>(std::vector<std::uint32_t>(primes.begin(), primes.begin() + count));
    for (int column = 0; column < columns; ++column) {
      minors.push_back(crt->Value(residues.data() + (static_cast<size_t>(row) * columns + column) * needed));
    }
  }
  // The minors of the decimals: those of the whole numbers times 10^(exponents of their rows and columns).
  std::vector<long> leading(static_cast<size_t>(steps) + 1, 0);
  for (int step = 0; step < steps; ++step) {
    leading[step + 1] = leading[step] + integers.RowExponent(step) + integers.ColumnExponent(step);
  }
  const auto minorAt = [&](int row, int column) {
    const int level = std::min(row, steps);
    ScaledQuad value = minors[static_cast<size_t>(row) * columns + column];
    MultiplyByPowerOfTen(value, leading[level] + integers.RowExponent(row) + integers.ColumnExponent(column));
    return value;
  };
  // A minor rebuilt from `count` primes errs by the roundings of their product and of its power of ten.
  const auto minorError = [&](int row) { return (primesOfRow[row] + 4) * kQuadRounding + kPowerOfTenRounding; };
  // Each changed row takes the factor of the pivot row into its own, so that the errors of the factors double at
  // each step: from order 60 or so on, the last rows may no longer hold 15 digits.
  std::vector<ScaledQuad> factors(rows);
  std::vector<double> factorErrors(rows, 0);
  // The same factors exactly: each pivot minor of the whole numbers to a power, times a power of ten.
  // The counts double at each step as the errors do, so a factor that has grown far beyond what is ever rebuilt
  // exactly stops being counted, before its counts can overflow; its entries are then judged as before.
  struct ExactFactor {
    std::vector<int> Powers;
    long Tens = 0;
    bool IsTooLarge = false;

    void CheckSize() {
      constexpr int kLargestPower = 1 << 24;
      constexpr long kLargestTens = 1L << 40;
      IsTooLarge = IsTooLarge || std::abs(Tens) > kLargestTens ||
                   std::ranges::any_of(Powers, [](int power) { return std::abs(power) > kLargestPower; });
    }
  };
  auto exactFactors = std::make_shared<std::vector<ExactFactor>>(rows, ExactFactor{std::vector<int>(steps, 0)});
  const auto tensOf = [&](int row, int column) {
    return leading[std::min(row, steps)] + integers.RowExponent(row) + integers.ColumnExponent(column);
  };
  ScaledQuad previousPivot;
  double previousPivotError = 0;
  for (int step = 0; step < steps; ++step) {
    const ScaledQuad pivotFactor = factors[step];
    const double pivotFactorError = factorErrors[step];
    const ExactFactor pivotExactFactor = (*exactFactors)[step];
    const ScaledQuad pivot = minorAt(step, step);
    for (int row = step + 1; row < rows; ++row) {
      ScaledQuad& factor = factors[row];
      ExactFactor& exactFactor = (*exactFactors)[row];
      factor.MultiplyBy(previousPivot.Mantissa);
      factor.Exponent += previousPivot.Exponent;
      exactFactor.IsTooLarge = exactFactor.IsTooLarge || pivotExactFactor.IsTooLarge;
      if (step > 0 && !exactFactor.IsTooLarge) {
        ++exactFactor.Powers[step - 1];
        exactFactor.Tens += tensOf(step - 1, step - 1);
      }
      if (reduction.Changed[row][step]) {
        factor.MultiplyBy(pivotFactor.Mantissa);
        factor.Exponent += pivotFactor.Exponent;
        MultiplyByPowerOfTen(factor, -reduction.Divisions[row][step]);
        factorErrors[row] += previousPivotError + pivotFactorError + 2 * kQuadRounding + kPowerOfTenRounding;
        if (!exactFactor.IsTooLarge) {
          for (int other = 0; other < steps; ++other) exactFactor.Powers[other] += pivotExactFactor.Powers[other];
          exactFactor.Tens += pivotExactFactor.Tens - reduction.Divisions[row][step];
        }
      } else {
        // A row with 0 under the pivot is left as it was, which is the next minor times p(t - 1) / p(t).
        factor = DividedBy(factor, pivot);
        factorErrors[row] += previousPivotError + minorError(step) + 2 * kQuadRounding;
        if (!exactFactor.IsTooLarge) {
          --exactFactor.Powers[step];
          exactFactor.Tens -= tensOf(step, step);
        }
      }
      exactFactor.CheckSize();
    }
    previousPivot = pivot;
    previousPivotError = minorError(step);
  }
  RebuiltValues rebuilt;
  // A value on a half of the digit shown is told from one beside it by the exact minors, where so few make it that
  // their product is quick.
  constexpr int kMostFactors = 64;
  std::vector<int> primesOfRows = primesOfRow;
  auto heldResidues = std::make_shared<std::vector<std::uint32_t>>(std::move(residues));
  std::vector<long> tens;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) tens.push_back(tensOf(row, column));
  }
  rebuilt.CompareMagnitude = [=](size_t index, std::uint64_t digits, long exponent) -> std::optional<int> {
    const int row = static_cast<int>(index / static_cast<size_t>(columns));
    const ExactFactor& factor = (*exactFactors)[row];
    if (factor.IsTooLarge) return std::nullopt;
    int count = 0;
    for (const int power : factor.Powers) count += std::abs(power);
    if (count > kMostFactors) return std::nullopt;
    const auto exactMinor = [&](size_t at, int ofRow) {
      return (*remaindersHeld)[static_cast<size_t>(primesOfRows[ofRow])]
          ->Exact(heldResidues->data() + at * needed)
          .Magnitude;
    };
    BigInteger left = exactMinor(index, row);
    BigInteger right(1);
    right.MultiplyBy(digits);
    for (int step = 0; step < static_cast<int>(factor.Powers.size()); ++step) {
      if (factor.Powers[step] == 0) continue;
      const BigInteger pivot = exactMinor(static_cast<size_t>(step) * columns + step, step);
      for (int time = 0; time < std::abs(factor.Powers[step]); ++time)
        (factor.Powers[step] > 0 ? left : right).MultiplyBy(pivot);
    }
    const long own = tens[index] + factor.Tens;
    if (own >= exponent) {
      left.MultiplyByPowerOfTen(own - exponent);
    } else {
      right.MultiplyByPowerOfTen(exponent - own);
    }
    return Compare(left, right);
  };
  std::vector<ScaledQuad>& values = rebuilt.Values;
  for (int row = 0; row < rows; ++row) {
    const size_t first = values.size();
    for (int column = 0; column < columns; ++column) {
      ScaledQuad value = minorAt(row, column);
      value.MultiplyBy(factors[row].Mantissa);
      value.Exponent += factors[row].Exponent;
      values.push_back(value);
      rebuilt.Errors.push_back(factorErrors[row] + minorError(row) + 2 * kQuadRounding + 2 * kPowerOfTenRounding);
    }
    // A row that its last step divided by a power of ten shows its largest entry from 1 to 10, whatever the choice of
    // that power, which the values worked in DoubleDouble may have made one off.
    const int last = std::min(row, steps) - 1;
    if (last >= 0 && reduction.Changed[row][last] && reduction.Divisions[row][last] != 0) {
      (*exactFactors)[row].Tens -= LeadWithOneDigit(values.begin() + static_cast<long>(first), values.end());
    }
  }
  return rebuilt;
}

// An entry of a rebuilt row: its approximation, and where that leaves the rounding in doubt, the exact comparison.
class RebuiltEntry : public ExactValue {
 public:
  RebuiltEntry(const RebuiltValues& values, size_t index) : values_(values), index_(index) {}
  ScaledQuad Approximation() const override { return values_.Values[index_]; }
  double RelativeError() const override { return values_.Errors[index_]; }
  int CompareMagnitude(std::uint64_t digits, long exponent) const override {
    if (const std::optional<int> side = values_.CompareMagnitude(index_, digits, exponent)) return *side;
    inDoubt_ = true;
    return ComputedValue(Approximation(), RelativeError()).CompareMagnitude(digits, exponent);
  }
  bool InDoubt() const { return inDoubt_; }

 private:
  const RebuiltValues& values_;
  size_t index_;
  mutable bool inDoubt_ = false;
};

// An entry of a row whose largest lies within 1E-15..1E15, rounded once; `inDoubt` is set where an error grown beyond
// 2^-80 leaves that rounding in doubt. A smaller one settles all but a value that lies within it of a half, which
// the exact minors then settle. One far below the largest may lie below the normal doubles, and is then rounded as the
// grid's own conversion would.
double WithinTheRow(const ScaledQuad& value, double relativeError, bool& inDoubt,
                    const RebuiltValues* rebuilt = nullptr, size_t index = 0) {
  if (value.Mantissa == 0) return 0;
  if (value.Exponent > -1000) {
    if (rebuilt && relativeError <= 0x1p-80) {
      const RebuiltEntry entry(*rebuilt, index);
      const double shown = ShownValue(entry);
      inDoubt = inDoubt || entry.InDoubt();
      return shown;
    }
    const ComputedValue computed(value, relativeError);
    const double shown = ShownValue(computed);
    inDoubt = inDoubt || (computed.InDoubt() && relativeError > 0x1p-80);
    return shown;
  }
  const double tiny =
      std::ldexp(static_cast<double>(value.Mantissa), static_cast<int>(std::max(value.Exponent, -1100L)));
  return tiny == 0 ? 0 : tiny;
}

}  // namespace

Echelon ReduceToEchelon(const Matrix& matrix) { return ReduceToEchelon(matrix, ResiduePrimes::OfTheProgram()); }

Echelon ReduceToEchelon(const Matrix& matrix, ResiduePrimes& primes) {
  // Values that the primes took for 0 and are not, which the exact values or the exact rank show, are worked again
  // with other primes. Where the exact values are rebuilt, the rows found dependent are so; elsewhere the rows found
  // independent are so, since a non-zero residue proves its value non-zero, and the rank, proved by enough primes,
  // then proves the others dependent.
  const bool rebuilt = ExactValuesAffordable(matrix);
  // DoubleDouble holds the products of the reduction where no entry lies beyond 1E-100..1E100.
  bool moderate = true;
  for (int row = 0; row < matrix.Rows(); ++row) {
    for (int column = 0; column < matrix.Columns(); ++column) {
      const double magnitude = std::abs(matrix(row, column));
      moderate = moderate && (magnitude == 0 || (magnitude >= 1E-100 && magnitude <= 1E100));
    }
  }
  const bool precise = !rebuilt || !moderate;
  Reduction reduction(matrix, precise, primes);
  reduction.Reduce();
  std::optional<RebuiltValues> exact;
  if (rebuilt) {
    exact = ExactValues(matrix, reduction);
    while (std::any_of(reduction.M.begin(), reduction.M.end(), [&](const Entry& entry) {
      return entry.Exact.IsZero() && exact->Values[static_cast<size_t>(&entry - reduction.M.data())].Mantissa != 0;
    })) {
      primes.Redraw();
      reduction = Reduction(matrix, precise, primes);
      reduction.Reduce();
      exact = ExactValues(matrix, reduction);
    }
  } else {
    const int exactRank = Rank(matrix);
    while (reduction.Rank() < exactRank) {
      primes.Redraw();
      reduction = Reduction(matrix, true, primes);
      reduction.Reduce();
    }
  }
  Echelon echelon{.Reduced = Matrix(matrix.Rows(), matrix.Columns())};
  if (!rebuilt) {
    // The DoubleDouble values err some 2^7 times as much as the Quad ones: where they differ by less than 1E-16 of the
    // value, the Quad ones hold their 15 digits.
    const Quad allowed = PowerOfTen(-16);
    echelon.LastDigitsUncertain = std::any_of(reduction.M.begin(), reduction.M.end(), [&](const Entry& entry) {
      const Quad difference = Abs(entry.Value - ToQuad(entry.Check));
      return !(difference <= allowed * Abs(entry.Value));
    });
  }
  for (int row = 0; row < matrix.Rows(); ++row) {
    if (reduction.RowIsZero(row)) {
      echelon.DependentRows.push_back(reduction.Origin[row]);
    } else {
      ++echelon.Rank;
    }
    for (int column = 0; column < matrix.Columns(); ++column) {
      const size_t index = static_cast<size_t>(row) * matrix.Columns() + column;
      // The values worked in Quad alone are judged by their difference from those in DoubleDouble, above.
      bool inDoubt = false;
      echelon.Reduced(row, column) =
          exact ? WithinTheRow(exact->Values[index], exact->Errors[index], inDoubt, &*exact, index)
                : WithinTheRow(ComputedValue(reduction.At(row, column).Value).Approximation(), 0, inDoubt);
      echelon.LastDigitsUncertain = echelon.LastDigitsUncertain || inDoubt;
    }
  }
  return echelon;
}

}  // namespace velquo::matrices
