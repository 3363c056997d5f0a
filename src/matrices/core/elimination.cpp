#include "matrices/core/elimination.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "matrices/core/exact.h"
#include "shell/core/error_catalogue.h"

namespace velquo::matrices {
namespace {

// A computed entry below this share of the largest one may be an exact 0 that rounding has left behind; its residues
// decide.
const Quad kPossibleZeroShare = PowerOfTen(-25);

// Never -0.
double ToDouble(Quad value) {
  if (value == 0) return 0;
  const Quad magnitude = Abs(value);
  if (magnitude > std::numeric_limits<double>::max() ||
      (magnitude != 0 && magnitude < std::numeric_limits<double>::min())) {
    throw MathWarning{ErrorCode::OutOfRange};
  }
  return static_cast<double>(value);
}

// Rows of the residues of the first `columns` columns of `values`, which has `stride` columns.
std::vector<Residues> FirstColumns(const std::vector<Residues>& values, int stride, int columns) {
  std::vector<Residues> first;
  for (size_t start = 0; start < values.size(); start += stride) {
    first.insert(first.end(), values.begin() + static_cast<long>(start),
                 values.begin() + static_cast<long>(start) + columns);
  }
  return first;
}

// Gaussian elimination with partial pivoting of a non-singular matrix, in Quad.
class QuadLu {
 public:
  explicit QuadLu(const Matrix& square) : order_(square.Rows()), lu_(static_cast<size_t>(order_) * order_) {
    for (int row = 0; row < order_; ++row) {
      for (int column = 0; column < order_; ++column) At(row, column) = QuadOf(square(row, column));
      rows_.push_back(row);
    }
    for (int step = 0; step < order_; ++step) {
      int pivot = step;
      for (int row = step + 1; row < order_; ++row) {
        if (Abs(At(row, step)) > Abs(At(pivot, step))) pivot = row;
      }
      if (pivot != step) {
        for (int column = 0; column < order_; ++column) std::swap(At(step, column), At(pivot, column));
        std::swap(rows_[step], rows_[pivot]);
        negative_ = !negative_;
      }
      const Quad divisor = At(step, step);
      if (divisor == 0) continue;
      for (int row = step + 1; row < order_; ++row) {
        const Quad factor = At(row, step) / divisor;
        At(row, step) = factor;
        if (factor == 0) continue;
        for (int column = step + 1; column < order_; ++column) At(row, column) -= factor * At(step, column);
      }
    }
  }

  ScaledQuad Determinant() const {
    ScaledQuad determinant{.Mantissa = negative_ ? Quad{-1} : Quad{1}};
    for (int step = 0; step < order_; ++step) determinant.MultiplyBy(At(step, step));
    return determinant;
  }

  // The solution of the system whose constants are `constants`.
  std::vector<Quad> Solve(const std::vector<Quad>& constants) const {
    std::vector<Quad> solution(order_);
    for (int row = 0; row < order_; ++row) {
      Quad value = constants[rows_[row]];
      for (int column = 0; column < row; ++column) value -= At(row, column) * solution[column];
      solution[row] = value;
    }
    for (int row = order_ - 1; row >= 0; --row) {
      Quad value = solution[row];
      for (int column = row + 1; column < order_; ++column) value -= At(row, column) * solution[column];
      solution[row] = value / At(row, row);
    }
    return solution;
  }

 private:
  Quad& At(int row, int column) { return lu_[static_cast<size_t>(row) * order_ + column]; }
  Quad At(int row, int column) const { return lu_[static_cast<size_t>(row) * order_ + column]; }

  int order_;
  std::vector<Quad> lu_;
  std::vector<int> rows_;
  bool negative_ = false;
};

// Solutions computed in Quad, `columns` systems side by side, row by row. Where a solution lies so far below the
// largest that it may be an exact 0 left over from rounding, the same systems are solved modulo each prime that
// leaves the matrix regular: an exact 0 is 0 modulo every prime.
void ClearExactZeros(std::vector<Quad>& solutions, const std::vector<Residues>& augmented, int order, int columns) {
  Quad largest = 0;
  for (const Quad value : solutions) largest = std::max(largest, Abs(value));
  const Quad possibleZero = largest * kPossibleZeroShare;
  if (std::none_of(solutions.begin(), solutions.end(),
                   [&](Quad value) { return value != 0 && Abs(value) < possibleZero; })) {
    return;
  }
  std::vector<bool> isZero(solutions.size(), true);
  bool anyPrime = false;
  for (int prime = 0; prime < Residues::kCount; ++prime) {
    ModularMatrix modular(augmented, order, order + columns, prime);
    if (modular.Eliminate(order, true) < order) continue;
    anyPrime = true;
    for (int row = 0; row < order; ++row) {
      for (int column = 0; column < columns; ++column) {
        if (modular(row, order + column) != 0) isZero[static_cast<size_t>(row) * columns + column] = false;
      }
    }
  }
  if (!anyPrime) return;
  for (size_t index = 0; index < solutions.size(); ++index) {
    if (isZero[index] && Abs(solutions[index]) < possibleZero) solutions[index] = 0;
  }
}

}  // namespace

int Rank(const Matrix& matrix) {
  if (matrix.Rows() == 0 || matrix.Columns() == 0) return 0;
  return ExactRank(ResiduesOf(matrix, matrix.Columns()), matrix.Rows(), matrix.Columns());
}

double Determinant(const Matrix& square) {
  const int order = square.Rows();
  if (order == 0) return 1;
  if (Rank(square) < order) return 0;
  return QuadLu(square).Determinant().ToDouble();
}

std::optional<Matrix> Inverse(const Matrix& square) {
  const int order = square.Rows();
  if (order == 0 || Rank(square) < order) return std::nullopt;
  const QuadLu lu(square);
  std::vector<Quad> inverse(static_cast<size_t>(order) * order);
  std::vector<Quad> unit(order);
  for (int column = 0; column < order; ++column) {
    unit[column] = 1;
    const std::vector<Quad> solution = lu.Solve(unit);
    unit[column] = 0;
    for (int row = 0; row < order; ++row) inverse[static_cast<size_t>(row) * order + column] = solution[row];
  }

  std::vector<Residues> augmented;
  augmented.reserve(static_cast<size_t>(order) * 2 * order);
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) augmented.emplace_back(square(row, column));
    for (int column = 0; column < order; ++column) augmented.emplace_back(row == column ? 1.0 : 0.0);
  }
  ClearExactZeros(inverse, augmented, order, order);

  Matrix result(order, order);
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) {
      result(row, column) = ToDouble(inverse[static_cast<size_t>(row) * order + column]);
    }
  }
  return result;
}

SystemSolution SolveSystem(const Matrix& augmented) {
  const int order = augmented.Rows();
  // Both ranks are exact, so a system is called incompatible only when its constants truly leave the span of its
  // coefficients.
  const std::vector<Residues> exact = ResiduesOf(augmented, order + 1);
  const int coefficientRank = ExactRank(FirstColumns(exact, order + 1, order), order, order);
  const int augmentedRank = ExactRank(exact, order, order + 1);
  if (coefficientRank != augmentedRank) return {.Kind = SystemKind::Incompatible};
  if (coefficientRank < order) return {.Kind = SystemKind::Indeterminate};

  Matrix coefficients(order, order);
  std::vector<Quad> constants;
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) coefficients(row, column) = augmented(row, column);
    constants.push_back(QuadOf(augmented(row, order)));
  }
  std::vector<Quad> unknowns = QuadLu(coefficients).Solve(constants);
  ClearExactZeros(unknowns, exact, order, 1);
  SystemSolution solution;
  for (const Quad unknown : unknowns) solution.Unknowns.push_back(ToDouble(unknown));
  return solution;
}

}  // namespace velquo::matrices
