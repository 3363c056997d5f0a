#include "matrices/core/echelon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "matrices/core/elimination.h"
#include "matrices/core/exact.h"

namespace velquo::matrices {
namespace {

const Quad kLargestKept = PowerOfTen(15);
const Quad kSmallestKept = PowerOfTen(-15);

// The value shown, and the exact value that decides whether it is 0.
struct Entry {
  Quad Value = 0;
  Residues Exact;
};

struct Reduction {
  int Rows;
  int Columns;
  std::vector<Entry> M;
  std::vector<int> Origin;

  explicit Reduction(const Matrix& matrix) : Rows(matrix.Rows()), Columns(matrix.Columns()) {
    for (int row = 0; row < Rows; ++row) {
      Origin.push_back(row + 1);
      for (int column = 0; column < Columns; ++column) {
        Entry entry{.Value = QuadOf(matrix(row, column)), .Exact = Residues(matrix(row, column))};
        if (entry.Exact.IsZero()) entry.Value = 0;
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
  }

  void SwapColumns(int first, int second) {
    for (int row = 0; row < Rows; ++row) std::swap(At(row, first), At(row, second));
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
        entry.Value = entry.Exact.IsZero() ? 0 : pivot.Value * entry.Value - factor.Value * taken.Value;
      }
      KeepInRange(row);
    }
  }

  void KeepInRange(int row) {
    Quad largest = 0;
    for (int column = 0; column < Columns; ++column) largest = std::max(largest, Abs(At(row, column).Value));
    if (largest == 0 || (largest >= kSmallestKept && largest <= kLargestKept)) return;
    const int exponent = static_cast<int>(std::floor(std::log10(static_cast<long double>(largest))));
    const Quad scale = PowerOfTen(-exponent);
    const Residues exactScale = Residues(1.0).TimesPowerOfTen(-exponent);
    for (int column = 0; column < Columns; ++column) {
      Entry& entry = At(row, column);
      entry.Value *= scale;
      entry.Exact = entry.Exact * exactScale;
    }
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
    }
  }
};

}  // namespace

Echelon ReduceToEchelon(const Matrix& matrix) {
  // The rows found independent are so, since a non-zero residue proves its value non-zero; the rank, proved by
  // enough primes, then proves the others dependent. Primes that took a non-zero value for 0 are drawn again.
  const int exactRank = Rank(matrix);
  Reduction reduction(matrix);
  reduction.Reduce();
  while (reduction.Rank() < exactRank) {
    Residues::DrawPrimes();
    reduction = Reduction(matrix);
    reduction.Reduce();
  }
  Echelon echelon{.Reduced = Matrix(matrix.Rows(), matrix.Columns())};
  for (int row = 0; row < matrix.Rows(); ++row) {
    if (reduction.RowIsZero(row)) {
      echelon.DependentRows.push_back(reduction.Origin[row]);
    } else {
      ++echelon.Rank;
    }
    for (int column = 0; column < matrix.Columns(); ++column) {
      echelon.Reduced(row, column) = static_cast<double>(reduction.At(row, column).Value);
    }
  }
  return echelon;
}

}  // namespace velquo::matrices
