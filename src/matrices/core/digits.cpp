#include "matrices/core/digits.h"

#include <algorithm>
#include <cmath>

#include "matrices/core/exact.h"
#include "matrices/core/working_number.h"

namespace velquo::matrices {
namespace {

constexpr std::uint64_t kLastDigit = 10;

// The entries and their roundings, with each row and then each column scaled by a power of two, which is exact and
// changes no verdict, so that the largest magnitude of each lies in [0.5, 1) and complete pivoting does not depend
// on the scale of a row or a column.
class Roundings {
 public:
  Roundings(const Matrix& matrix, int columns) : rows_(matrix.Rows()), columns_(columns) {
    std::vector<Quad> radii;
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) {
        const ShownDecimal shown = ShownDecimalOf(matrix(row, column));
        values_.push_back(QuadOf(matrix(row, column)));
        const bool rounded = shown.Digits % kLastDigit != 0;
        radii.push_back(rounded ? PowerOfTen(shown.Exponent) / 2 : 0);
        anyRounded_ = anyRounded_ || rounded;
      }
    }
    if (!anyRounded_) return;
    const auto scale = [&](int lines, int length, auto index) {
      for (int line = 0; line < lines; ++line) {
        Quad largest = 0;
        for (int place = 0; place < length; ++place) largest = std::max(largest, Abs(values_[index(line, place)]));
        if (largest == 0) continue;
        int exponent = 0;
        std::frexp(static_cast<long double>(largest), &exponent);
        const Quad factor = static_cast<Quad>(std::ldexp(1.0L, -exponent));
        for (int place = 0; place < length; ++place) {
          values_[index(line, place)] *= factor;
          radii[index(line, place)] *= factor;
        }
      }
    };
    scale(rows_, columns_, [this](int row, int column) { return At(row, column); });
    scale(columns_, rows_, [this](int column, int row) { return At(row, column); });
    for (const Quad radius : radii) radii_.push_back(static_cast<double>(radius));
  }

  bool AnyRounded() const { return anyRounded_; }
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  Quad Value(int row, int column) const { return values_[At(row, column)]; }
  double Radius(int row, int column) const { return radii_[At(row, column)]; }

 private:
  size_t At(int row, int column) const { return static_cast<size_t>(row) * columns_ + column; }

  int rows_;
  int columns_;
  std::vector<Quad> values_;
  std::vector<double> radii_;
  bool anyRounded_ = false;
};

// Gaussian elimination with complete pivoting for `steps` steps, whole rows and columns exchanged, so that L and U lie
// in `lu` in the final order of both. DoubleDouble holds the rests, of a few units of the 15th digit of the scaled
// entries, to far more digits than the judgement asks.
class CompletePivoting {
 public:
  CompletePivoting(const Roundings& roundings, int steps)
      : roundings_(roundings), rows_(roundings.Rows()), columns_(roundings.Columns()) {
    for (int row = 0; row < rows_; ++row) {
      rowOrder_.push_back(row);
      for (int column = 0; column < columns_; ++column)
        lu_.push_back(FromQuad<DoubleDouble>(roundings.Value(row, column)));
    }
    for (int column = 0; column < columns_; ++column) columnOrder_.push_back(column);
    for (int step = 0; step < steps; ++step) {
      int pivotRow = step;
      int pivotColumn = step;
      for (int row = step; row < rows_; ++row) {
        for (int column = step; column < columns_; ++column) {
          if (Abs(At(row, column)) > Abs(At(pivotRow, pivotColumn))) {
            pivotRow = row;
            pivotColumn = column;
          }
        }
      }
      if (At(pivotRow, pivotColumn) == DoubleDouble()) break;
      for (int column = 0; column < columns_; ++column) std::swap(At(step, column), At(pivotRow, column));
      for (int row = 0; row < rows_; ++row) std::swap(At(row, step), At(row, pivotColumn));
      std::swap(rowOrder_[step], rowOrder_[pivotRow]);
      std::swap(columnOrder_[step], columnOrder_[pivotColumn]);
      const DoubleDouble pivot = At(step, step);
      for (int row = step + 1; row < rows_; ++row) {
        const DoubleDouble factor = At(row, step) / pivot;
        At(row, step) = factor;
        if (factor == DoubleDouble()) continue;
        for (int column = step + 1; column < columns_; ++column) At(row, column) -= factor * At(step, column);
      }
      steps_ = step + 1;
    }
  }

  int Steps() const { return steps_; }

  // Whether, after the first `pivots` pivots, each entry of the Schur complement lies within the first-order reach of
  // the roundings of the entries that make it: for the rows P and columns Q of the pivots, entry (p, q) is
  // det(A[P+p, Q+q]) / det(A[P, Q]), and a change d of the entries changes it by y' d x, where
  // x = (-A[P,Q]^-1 A[P,q], 1) and y' = (-A[p,Q] A[P,Q]^-1, 1).
  bool RestReachesZero(int pivots) const {
    const int k = pivots;
    const int restColumns = columns_ - k;
    // X = U11^-1 U12 and Y = L21 L11^-1, in magnitudes.
    std::vector<double> x(static_cast<size_t>(k) * restColumns);
    const auto xAt = [&](int row, int column) -> double& { return x[static_cast<size_t>(row) * restColumns + column]; };
    for (int column = 0; column < restColumns; ++column) {
      for (int row = k - 1; row >= 0; --row) {
        double value = At(row, k + column).High;
        for (int other = row + 1; other < k; ++other) value -= At(row, other).High * xAt(other, column);
        xAt(row, column) = value / At(row, row).High;
      }
    }
    std::vector<double> y(static_cast<size_t>(rows_ - k) * k);
    const auto yAt = [&](int row, int column) -> double& { return y[static_cast<size_t>(row) * k + column]; };
    for (int row = 0; row < rows_ - k; ++row) {
      for (int column = k - 1; column >= 0; --column) {
        double value = At(k + row, column).High;
        for (int other = column + 1; other < k; ++other) value -= yAt(row, other) * At(other, column).High;
        yAt(row, column) = value;
      }
    }
    for (double& value : x) value = std::abs(value);
    for (double& value : y) value = std::abs(value);
    // W = D11 |X|, then the reach of (p, q) is D(p,q) + D(p,Q)|X(q)| + |Y(p)| D(P,q) + |Y(p)| W(q).
    std::vector<double> w(static_cast<size_t>(k) * restColumns, 0);
    for (int row = 0; row < k; ++row) {
      for (int other = 0; other < k; ++other) {
        const double radius = Radius(row, other);
        if (radius == 0) continue;
        for (int column = 0; column < restColumns; ++column) {
          w[static_cast<size_t>(row) * restColumns + column] += radius * xAt(other, column);
        }
      }
    }
    for (int row = k; row < rows_; ++row) {
      for (int column = k; column < columns_; ++column) {
        double reach = Radius(row, column);
        DoubleDouble rest = FromQuad<DoubleDouble>(roundings_.Value(rowOrder_[row], columnOrder_[column]));
        for (int step = 0; step < k; ++step) {
          rest -= At(row, step) * At(step, column);
          const double across = yAt(row - k, step);
          reach += Radius(row, step) * xAt(step, column - k) + across * Radius(step, column) +
                   across * w[static_cast<size_t>(step) * restColumns + column - k];
        }
        // The reach is worked to first order and in doubles; a part in 1E-9 more keeps a rest that equals it.
        if (std::abs(rest.High) > reach * (1 + 1E-9)) return false;
      }
    }
    return true;
  }

 private:
  DoubleDouble& At(int row, int column) { return lu_[static_cast<size_t>(row) * columns_ + column]; }
  const DoubleDouble& At(int row, int column) const { return lu_[static_cast<size_t>(row) * columns_ + column]; }
  double Radius(int row, int column) const { return roundings_.Radius(rowOrder_[row], columnOrder_[column]); }

  const Roundings& roundings_;
  int rows_;
  int columns_;
  std::vector<DoubleDouble> lu_;
  std::vector<int> rowOrder_;
  std::vector<int> columnOrder_;
  int steps_ = 0;
};

}  // namespace

int LowestRankTheDigitsAllow(const Matrix& matrix, int columns, int exactRank) {
  if (exactRank < 2) return exactRank;
  const Roundings roundings(matrix, columns);
  if (!roundings.AnyRounded()) return exactRank;
  const CompletePivoting elimination(roundings, exactRank - 1);
  const int last = elimination.Steps();
  if (last < exactRank - 1 || !elimination.RestReachesZero(last)) return exactRank;
  // A lower rank that the digits allow lets every higher one too: the lowest is found by halving.
  int reachable = last;
  int unreachable = 0;
  while (reachable - unreachable > 1) {
    const int middle = (reachable + unreachable) / 2;
    (elimination.RestReachesZero(middle) ? reachable : unreachable) = middle;
  }
  return reachable;
}

SystemKind VerdictTheDigitsAllow(const Matrix& augmented, int coefficientRank, int augmentedRank) {
  const int order = augmented.Rows();
  const int coefficients = LowestRankTheDigitsAllow(augmented, order, coefficientRank);
  const int whole = std::max(coefficients, LowestRankTheDigitsAllow(augmented, order + 1, augmentedRank));
  if (whole != coefficients) return SystemKind::Incompatible;
  return coefficients < order ? SystemKind::Indeterminate : SystemKind::Unique;
}

}  // namespace velquo::matrices
