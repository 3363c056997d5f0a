#include "matrices/core/echelon.h"

#include <cmath>
#include <limits>
#include <utility>

namespace velquo::matrices {
namespace {

// A difference below this many units of rounding of its two terms is taken for 0.
constexpr double kCancellation = 8 * std::numeric_limits<double>::epsilon();
constexpr double kLargestKept = 1E15;
constexpr double kSmallestKept = 1E-15;

struct Reduction {
  Matrix M;
  std::vector<int> Origin;
  bool ZeroesCancellations;

  bool RowIsZero(int row) const {
    for (int column = 0; column < M.Columns(); ++column) {
      if (M(row, column) != 0) return false;
    }
    return true;
  }

  void SwapRows(int first, int second) {
    for (int column = 0; column < M.Columns(); ++column) std::swap(M(first, column), M(second, column));
    std::swap(Origin[first], Origin[second]);
  }

  void SwapColumns(int first, int second) {
    for (int row = 0; row < M.Rows(); ++row) std::swap(M(row, first), M(row, second));
  }

  // Brings a non-zero entry to (step, step), searching column by column from it. False when there is none.
  bool FindPivot(int step) {
    if (M(step, step) != 0) return true;
    for (int column = step; column < M.Columns(); ++column) {
      for (int row = step; row < M.Rows(); ++row) {
        if (M(row, column) == 0) continue;
        SwapRows(step, row);
        SwapColumns(step, column);
        return true;
      }
    }
    return false;
  }

  void EliminateBelow(int step) {
    const double pivot = M(step, step);
    for (int row = step + 1; row < M.Rows(); ++row) {
      const double factor = M(row, step);
      if (factor == 0) continue;
      for (int column = 0; column < M.Columns(); ++column) {
        const double kept = pivot * M(row, column);
        const double taken = factor * M(step, column);
        const double difference = kept - taken;
        const bool cancels = std::abs(difference) <= kCancellation * (std::abs(kept) + std::abs(taken));
        M(row, column) = ZeroesCancellations && cancels ? 0 : difference;
      }
      KeepInRange(row);
    }
  }

  void KeepInRange(int row) {
    double largest = 0;
    for (int column = 0; column < M.Columns(); ++column) largest = std::max(largest, std::abs(M(row, column)));
    if (largest == 0 || (largest >= kSmallestKept && largest <= kLargestKept)) return;
    const double divisor = std::pow(10.0, std::floor(std::log10(largest)));
    for (int column = 0; column < M.Columns(); ++column) M(row, column) /= divisor;
  }

  // What the pivoted elimination found to be rounding becomes 0.
  void Reduce(int rank) {
    int pivots = 0;
    for (int step = 0; step + 1 < M.Rows() && step < M.Columns() && pivots < rank; ++step) {
      if (!FindPivot(step)) break;
      ++pivots;
      EliminateBelow(step);
    }
    for (int row = rank; row < M.Rows(); ++row) {
      for (int column = 0; column < M.Columns(); ++column) M(row, column) = 0;
    }
  }

  int NonZeroRows() const {
    int count = 0;
    for (int row = 0; row < M.Rows(); ++row) count += RowIsZero(row) ? 0 : 1;
    return count;
  }
};

Reduction Reduce(const Matrix& matrix, int rank, bool zeroesCancellations) {
  Reduction reduction{matrix, {}, zeroesCancellations};
  for (int row = 0; row < matrix.Rows(); ++row) reduction.Origin.push_back(row + 1);
  reduction.Reduce(rank);
  return reduction;
}

}  // namespace

Echelon ReduceToEchelon(const Matrix& matrix, int rank) {
  Reduction reduction = Reduce(matrix, rank, true);
  // Should the tolerance have cancelled a true pivot, exact tests of zero find it.
  if (reduction.NonZeroRows() < rank) reduction = Reduce(matrix, rank, false);
  Echelon echelon{.Reduced = reduction.M};
  for (int row = 0; row < matrix.Rows(); ++row) {
    if (reduction.RowIsZero(row)) echelon.DependentRows.push_back(reduction.Origin[row]);
  }
  return echelon;
}

}  // namespace velquo::matrices
