#include "matrices/core/digits.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "matrices/core/exact.h"
#include "matrices/core/exact_roundings.h"
#include "matrices/core/exact_solutions.h"
#include "matrices/core/modular.h"
#include "matrices/core/working_number.h"

namespace velquo::matrices {
namespace {

// A rest of the elimination no larger than this share of the magnitudes of its terms may be an exact 0 that the
// rounding of the elimination has left behind.
constexpr double kPossibleZero = 0x1p-90;

// The entries and their roundings, with each row and then each column scaled by a power of ten so that the first
// digit of its largest entry stands in the units. The scaled entries are made from the digits and exponents shown,
// so that a copy with a row multiplied by a power of ten gives the very same ones; a column so multiplied may move
// the scales of the rows, which the balance of the pivoting then takes up.
class Roundings {
 public:
  Roundings(const Matrix& matrix, int columns) : matrix_(matrix), rows_(matrix.Rows()), columns_(columns) {
    std::vector<ShownDecimal> shown;
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) {
        shown.push_back(ShownDecimalOf(matrix(row, column)));
        anyRounded_ = anyRounded_ || shown.back().IsRounded();
      }
    }
    if (!anyRounded_) return;
    // The place of the first digit of each entry, the digits being 15, and the shifts of rows and columns.
    constexpr int kNone = std::numeric_limits<int>::min();
    const auto first = [&](int row, int column) {
      const ShownDecimal& decimal = shown[At(row, column)];
      return decimal.Digits == 0 ? kNone : decimal.Exponent + 14;
    };
    std::vector<int> rowShifts(rows_, kNone);
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) rowShifts[row] = std::max(rowShifts[row], first(row, column));
      if (rowShifts[row] == kNone) rowShifts[row] = 0;
    }
    std::vector<int> columnShifts(columns_, kNone);
    for (int column = 0; column < columns_; ++column) {
      for (int row = 0; row < rows_; ++row) {
        if (first(row, column) != kNone) {
          columnShifts[column] = std::max(columnShifts[column], first(row, column) - rowShifts[row]);
        }
      }
      if (columnShifts[column] == kNone) columnShifts[column] = 0;
    }
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) {
        const ShownDecimal& decimal = shown[At(row, column)];
        const int exponent = decimal.Exponent - rowShifts[row] - columnShifts[column];
        const Quad magnitude = static_cast<Quad>(decimal.Digits) * PowerOfTen(exponent);
        values_.push_back(decimal.Negative ? -magnitude : magnitude);
        const bool rounded = decimal.IsRounded();
        radii_.push_back(rounded ? static_cast<double>(PowerOfTen(exponent) / 2) : 0);
      }
    }
  }

  bool AnyRounded() const { return anyRounded_; }
  // The matrix whose first Columns() columns these are.
  const Matrix& Source() const { return matrix_; }
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  Quad Value(int row, int column) const { return values_[At(row, column)]; }
  double Radius(int row, int column) const { return radii_[At(row, column)]; }

 private:
  size_t At(int row, int column) const { return static_cast<size_t>(row) * columns_ + column; }

  const Matrix& matrix_;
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
    Balance();
    // Each rest of the elimination scales with its row and column as the entries do, so that weighed by the balance
    // it chooses the same pivot whatever power of ten multiplies a row or a column.
    const auto weighed = [&](int row, int column) {
      return std::abs(At(row, column).High) * rowWeights_[rowOrder_[row]] * columnWeights_[columnOrder_[column]];
    };
    for (int step = 0; step < steps; ++step) {
      int pivotRow = step;
      int pivotColumn = step;
      double largest = weighed(step, step);
      for (int row = step; row < rows_; ++row) {
        for (int column = step; column < columns_; ++column) {
          // Weights that agree to within the balance's own error are taken for a tie, which the places of the rows
          // and columns in the matrix break.
          const double weight = weighed(row, column);
          const bool tie = weight >= largest * (1 - 1E-9) && weight <= largest * (1 + 1E-9);
          const bool earlier = std::pair(rowOrder_[row], columnOrder_[column]) <
                               std::pair(rowOrder_[pivotRow], columnOrder_[pivotColumn]);
          if (tie ? earlier && weight > 0 : weight > largest) {
            largest = weight;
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
        double terms = 0;
        const DoubleDouble rest = RestOf(k, row, column, &terms);
        for (int step = 0; step < k; ++step) {
          const double across = yAt(row - k, step);
          reach += Radius(row, step) * xAt(step, column - k) + across * Radius(step, column) +
                   across * w[static_cast<size_t>(step) * restColumns + column - k];
        }
        // The reach is worked to first order and in doubles; a part in 1E-9 more keeps a rest that equals it. A rest
        // as small as the rounding of its terms may be an exact 0 that the elimination left behind: that is decided
        // exactly, so that it does not hang on how a power of ten rounds.
        if (std::abs(rest.High) <= reach * (1 + 1E-9)) continue;
        if (!(std::abs(rest.High) <= terms * kPossibleZero) || !RestsAreZero(k, {{row, column}})) return false;
      }
    }
    return true;
  }

  // Whether the rank `pivots` is met within the roundings by changing the rest alone: the entries (p, q) outside the
  // pivots' rows and columns become A[p,Q] A[P,Q]^-1 A[P,q], which leaves the rest of the elimination 0, where each
  // such change lies within its entry's rounding. The changes are the rests, worked in DoubleDouble to far more digits
  // than the part in 1E-9 that is kept aside. The rest of an exact entry must be 0 itself, which is decided exactly.
  bool RestFitsWithin(int pivots) const {
    std::vector<std::pair<int, int>> exact;
    for (int row = pivots; row < rows_; ++row) {
      for (int column = pivots; column < columns_; ++column) {
        if (Radius(row, column) == 0) {
          exact.emplace_back(row, column);
          continue;
        }
        if (std::abs(RestOf(pivots, row, column).High) > Radius(row, column) * (1 - 1E-9)) return false;
      }
    }
    return exact.empty() || RestsAreZero(pivots, exact);
  }

  // The same where the rest is a single entry: by one entry of its row or column, or by the change of first order that
  // zeroes it, spread over every entry in proportion to its rounding and its weight, d = -rest sign(y x') radius /
  // reach, then the entry of the rest alone changed by what the second order leaves, all worked again in DoubleDouble.
  bool SingleRestFitsWithin(int pivots) const {
    const int k = pivots;
    if (rows_ - k != 1 || columns_ - k != 1) return false;
    std::vector<double> x(k + 1, 1);
    for (int row = k - 1; row >= 0; --row) {
      double value = At(row, k).High;
      for (int other = row + 1; other < k; ++other) value += At(row, other).High * x[other];
      x[row] = -value / At(row, row).High;
    }
    std::vector<double> y(k + 1, 1);
    for (int column = k - 1; column >= 0; --column) {
      double value = At(k, column).High;
      for (int other = column + 1; other < k; ++other) value += y[other] * At(other, column).High;
      y[column] = -value;
    }
    // A weight that is exactly 0 leaves its entry as it is, whatever rounding the elimination left in it.
    if (!ClearZeroWeights(k, x, y)) return false;
    const DoubleDouble rest = RestOf(k, k, k);
    // The rest is linear in each entry of its own row and column, with the weight x(j) or y(i): one such entry alone
    // zeroes it exactly where its rounding holds rest / weight.
    for (int other = 0; other < k; ++other) {
      const double alone = std::max(std::abs(x[other]) * Radius(k, other), std::abs(y[other]) * Radius(other, k));
      if (std::abs(rest.High) < alone * (1 - 1E-9)) return true;
    }
    double reach = 0;
    for (int row = 0; row <= k; ++row) {
      for (int column = 0; column <= k; ++column) reach += std::abs(y[row] * x[column]) * Radius(row, column);
    }
    if (!(std::abs(rest.High) < reach)) return false;
    // The changed matrix, in the order of the pivots, and its elimination without exchanges.
    const int order = k + 1;
    std::vector<DoubleDouble> changed(static_cast<size_t>(order) * order);
    const auto at = [order](int row, int column) { return static_cast<size_t>(row) * order + column; };
    for (int row = 0; row <= k; ++row) {
      for (int column = 0; column <= k; ++column) {
        const double weight = y[row] * x[column];
        const double change = weight == 0 ? 0 : -rest.High * (weight > 0 ? 1 : -1) * Radius(row, column) / reach;
        changed[at(row, column)] =
            FromQuad<DoubleDouble>(roundings_.Value(rowOrder_[row], columnOrder_[column])) + DoubleDouble(change);
      }
    }
    const double lastChange = std::abs(rest.High) * Radius(k, k) / reach;
    for (int step = 0; step < k; ++step) {
      const DoubleDouble pivot = changed[at(step, step)];
      if (pivot == DoubleDouble()) return false;
      for (int row = step + 1; row <= k; ++row) {
        const DoubleDouble factor = changed[at(row, step)] / pivot;
        if (factor == DoubleDouble()) continue;
        for (int column = step + 1; column <= k; ++column)
          changed[at(row, column)] -= factor * changed[at(step, column)];
      }
    }
    // What the second order leaves is taken up by the entry of the rest, or, where that is exact, by the slack that
    // the first change left in the others, to which so small a rest is of first order alone.
    const double left = std::abs(changed[at(k, k)].High);
    if (left <= (Radius(k, k) - lastChange) * (1 - 1E-9)) return true;
    const double slack = reach - std::abs(rest.High);
    return left <= slack * 1E-6;
  }

 private:
  // Weights of the rows and columns, 2^u and 2^v, that bring the logarithms of the magnitudes of the entries that are
  // not 0 nearest to 0 in the sense of least squares: the u and v minimise the sum of (log2 |a(i,j)| + u(i) + v(j))^2.
  // They are the solution of linear equations, unique but for a common shift in each set of rows and columns that
  // entries link, which the weighed entries do not see: a row or a column multiplied by any factor leaves them as they
  // are, to the rounding of the solution, where an iterated balance may not have settled.
  void Balance() {
    const int count = rows_ + columns_;
    std::vector<double> equations(static_cast<size_t>(count) * count, 0);
    std::vector<double> sides(count, 0);
    const auto at = [count](int row, int column) -> size_t { return static_cast<size_t>(row) * count + column; };
    // The first row or column of each linked set, whose unknown is held at 0.
    std::vector<int> firsts(count);
    for (int index = 0; index < count; ++index) firsts[index] = index;
    const std::function<int(int)> first = [&](int index) {
      return firsts[index] == index ? index : firsts[index] = first(firsts[index]);
    };
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) {
        const double magnitude = std::abs(At(row, column).High);
        if (magnitude == 0) continue;
        const double logarithm = std::log2(magnitude);
        const int other = rows_ + column;
        equations[at(row, row)] += 1;
        equations[at(other, other)] += 1;
        equations[at(row, other)] += 1;
        equations[at(other, row)] += 1;
        sides[row] -= logarithm;
        sides[other] -= logarithm;
        const int a = first(row);
        const int b = first(other);
        firsts[std::max(a, b)] = std::min(a, b);
      }
    }
    for (int index = 0; index < count; ++index) {
      if (first(index) != index) continue;
      std::fill(equations.begin() + static_cast<long>(at(index, 0)),
                equations.begin() + static_cast<long>(at(index + 1, 0)), 0.0);
      equations[at(index, index)] = 1;
      sides[index] = 0;
    }
    // The equations are symmetric and, the held unknowns aside, positive definite: elimination without exchanges.
    for (int step = 0; step < count; ++step) {
      const double pivot = equations[at(step, step)];
      for (int row = step + 1; row < count; ++row) {
        const double factor = equations[at(row, step)] / pivot;
        if (factor == 0) continue;
        for (int column = step; column < count; ++column)
          equations[at(row, column)] -= factor * equations[at(step, column)];
        sides[row] -= factor * sides[step];
      }
    }
    std::vector<double> solution(count, 0);
    for (int row = count - 1; row >= 0; --row) {
      double value = sides[row];
      for (int column = row + 1; column < count; ++column) value -= equations[at(row, column)] * solution[column];
      solution[row] = value / equations[at(row, row)];
    }
    rowWeights_.clear();
    columnWeights_.clear();
    for (int row = 0; row < rows_; ++row) rowWeights_.push_back(std::exp2(solution[row]));
    for (int column = 0; column < columns_; ++column) columnWeights_.push_back(std::exp2(solution[rows_ + column]));
  }

  // Entry (row, column) of the rest after `pivots` pivots, worked anew from the entry in DoubleDouble, and the sum of
  // the magnitudes of its terms.
  DoubleDouble RestOf(int pivots, int row, int column, double* terms = nullptr) const {
    DoubleDouble rest = FromQuad<DoubleDouble>(roundings_.Value(rowOrder_[row], columnOrder_[column]));
    double sum = std::abs(rest.High);
    for (int step = 0; step < pivots; ++step) {
      const DoubleDouble term = At(row, step) * At(step, column);
      rest -= term;
      sum += std::abs(term.High);
    }
    if (terms) *terms = sum;
    return rest;
  }

  // Whether the entries of the rest after `pivots` pivots, at the places given, are all exactly 0. Entry (p, q) is
  // det(A[P+p, Q+q]) / det(A[P, Q]), and the minors are those of the whole numbers of the shown decimals, whose
  // residues modulo primes whose product passes the bound on every minor are all 0 only for a minor of 0. Modulo a
  // prime that leaves every pivot not 0, the elimination in the same order gives the residues of the rests. Where that
  // would take longer than an exact determinant, or the pivots' block is itself singular, nothing is taken for 0.
  bool RestsAreZero(int pivots, const std::vector<std::pair<int, int>>& places) const {
    const Matrix& matrix = roundings_.Source();
    const DecimalIntegers integers(matrix, columns_);
    const double bits = integers.Log2OfMinorBound() + 1;
    constexpr double kAffordableWork = 6E7;
    const double primes = PrimesForBound(integers.Log2OfMinorBound());
    if (primes * rows_ * columns_ * (pivots + 1) > kAffordableWork) return false;
    double usable = 0;
    double unusable = 0;
    std::vector<std::uint32_t> ordered(static_cast<size_t>(rows_) * columns_);
    for (int index = 0; usable <= bits; ++index) {
      const std::uint32_t prime = ModularPrime(index);
      const std::vector<std::uint32_t> residues = integers.Modulo(prime);
      for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
          ordered[static_cast<size_t>(row) * columns_ + column] =
              residues[static_cast<size_t>(rowOrder_[row]) * columns_ + columnOrder_[column]];
        }
      }
      ModularElimination elimination(ordered, rows_, columns_, prime);
      elimination.Eliminate(pivots, false, pivots);
      if (!elimination.PivotsOnTheDiagonal()) {
        // The prime divides a leading minor of the block; each of them is not 0 where the primes that divide it
        // stay below its bound.
        unusable += std::log2(static_cast<double>(prime));
        if (unusable > bits * pivots) return false;
        continue;
      }
      usable += std::log2(static_cast<double>(prime));
      for (const auto& [row, column] : places) {
        if (elimination(row, column) != 0) return false;
      }
    }
    return true;
  }

  // Sets to 0 each weight of x and y, in SingleRestFitsWithin, that is exactly 0: x(j) is the unknown j of
  // A[P,Q] x = -A[P,q], and y(i) that of A[P,Q]' y = -A[p,Q]'. False where the exact work would take too long.
  bool ClearZeroWeights(int pivots, std::vector<double>& x, std::vector<double>& y) const {
    if (pivots == 0) return true;
    const Matrix& source = roundings_.Source();
    for (const bool transposed : {false, true}) {
      Matrix system(pivots, pivots + 1);
      for (int row = 0; row < pivots; ++row) {
        for (int column = 0; column <= pivots; ++column) {
          // Row `row` of the system is column `row` of the matrix when transposed; its constant is the entry of the
          // rest's row or column.
          const int sourceRow = transposed ? (column == pivots ? pivots : column) : row;
          const int sourceColumn = transposed ? row : column;
          system(row, column) = source(rowOrder_[sourceRow], columnOrder_[sourceColumn]);
        }
      }
      if (!ExactSolutionsAffordable(system, 1)) return true;
      const std::optional<std::vector<bool>> zeros = ExactZeros(system);
      if (!zeros) return false;
      std::vector<double>& weights = transposed ? y : x;
      for (int index = 0; index < pivots; ++index) {
        if ((*zeros)[index]) weights[index] = 0;
      }
    }
    return true;
  }

  DoubleDouble& At(int row, int column) { return lu_[static_cast<size_t>(row) * columns_ + column]; }
  const DoubleDouble& At(int row, int column) const { return lu_[static_cast<size_t>(row) * columns_ + column]; }
  double Radius(int row, int column) const { return roundings_.Radius(rowOrder_[row], columnOrder_[column]); }

  const Roundings& roundings_;
  int rows_;
  int columns_;
  std::vector<DoubleDouble> lu_;
  std::vector<int> rowOrder_;
  std::vector<int> columnOrder_;
  std::vector<double> rowWeights_;
  std::vector<double> columnWeights_;
  int steps_ = 0;
};

}  // namespace

int LowestRankTheDigitsAllow(const Matrix& matrix, int columns, int exactRank) {
  if (exactRank < 2) return exactRank;
  const Roundings roundings(matrix, columns);
  if (!roundings.AnyRounded()) return exactRank;
  if (matrix.Rows() <= 3 && columns <= 4) {
    // Small matrices are judged exactly, but for the rank 2 of three equations with their constants.
    for (int rank = 1; rank < exactRank; ++rank) {
      const std::optional<bool> within = ExactlyWithin(matrix, columns, rank);
      if (within.value_or(false)) return rank;
      if (!within) {
        const CompletePivoting elimination(roundings, rank);
        if (elimination.Steps() == rank && elimination.RestReachesZero(rank) &&
            (elimination.RestFitsWithin(rank) || elimination.SingleRestFitsWithin(rank))) {
          return rank;
        }
      }
    }
    return exactRank;
  }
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
  // The first order only points at the rank: the one named is one that a matrix within the roundings is shown to
  // have, or none is.
  for (int rank = reachable; rank < exactRank; ++rank) {
    if (elimination.RestFitsWithin(rank) || elimination.SingleRestFitsWithin(rank)) return rank;
  }
  return exactRank;
}

SystemKind VerdictTheDigitsAllow(const Matrix& augmented, int coefficientRank, int augmentedRank) {
  const int order = augmented.Rows();
  const int coefficients = LowestRankTheDigitsAllow(augmented, order, coefficientRank);
  const int whole = std::max(coefficients, LowestRankTheDigitsAllow(augmented, order + 1, augmentedRank));
  if (whole != coefficients) return SystemKind::Incompatible;
  return coefficients < order ? SystemKind::Indeterminate : SystemKind::Unique;
}

}  // namespace velquo::matrices
