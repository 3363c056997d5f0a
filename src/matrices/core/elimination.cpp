#include "matrices/core/elimination.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <Eigen/Dense>

#include "shell/core/error_catalogue.h"

namespace velquo::matrices {
namespace {

using Wide = long double;
using WideMatrix = Eigen::Matrix<Wide, Eigen::Dynamic, Eigen::Dynamic>;
using WideVector = Eigen::Matrix<Wide, Eigen::Dynamic, 1>;

// What a pivot must exceed, for each row or column, as a share of the largest one.
constexpr double kPivotShare = 2.2E-16;
// Entries of an inverse below this share of its largest one are rounding noise.
constexpr Wide kInverseNoiseShare = 1E-16L;

// The exponent that brings the largest magnitude of a line into [0.5, 1).
int ScaleExponent(Wide largest) {
  if (largest == 0) return 0;
  int exponent = 0;
  std::frexp(largest, &exponent);
  return -exponent;
}

// `matrix` = diag(2^-RowExponents) x Scaled x diag(2^-ColumnExponents).
struct ScaledMatrix {
  WideMatrix Scaled;
  std::vector<int> RowExponents;
  std::vector<int> ColumnExponents;

  // The first `columns` columns of `matrix`.
  ScaledMatrix(const Matrix& matrix, int columns) : Scaled(matrix.Rows(), columns) {
    for (int row = 0; row < matrix.Rows(); ++row) {
      for (int column = 0; column < columns; ++column) Scaled(row, column) = matrix(row, column);
    }
    for (int row = 0; row < Scaled.rows(); ++row) {
      RowExponents.push_back(ScaleExponent(Scaled.row(row).cwiseAbs().maxCoeff()));
      for (int column = 0; column < columns; ++column) {
        Scaled(row, column) = std::ldexp(Scaled(row, column), RowExponents.back());
      }
    }
    for (int column = 0; column < columns; ++column) {
      ColumnExponents.push_back(ScaleExponent(Scaled.col(column).cwiseAbs().maxCoeff()));
      for (int row = 0; row < Scaled.rows(); ++row) {
        Scaled(row, column) = std::ldexp(Scaled(row, column), ColumnExponents.back());
      }
    }
  }

  Eigen::FullPivLU<WideMatrix> Eliminate() const {
    Eigen::FullPivLU<WideMatrix> lu(Scaled);
    lu.setThreshold(std::max(Scaled.rows(), Scaled.cols()) * kPivotShare);
    return lu;
  }
};

double ToDouble(Wide value) {
  if (!(std::abs(value) <= std::numeric_limits<double>::max())) throw MathWarning{ErrorCode::OutOfRange};
  return static_cast<double>(value);
}

int RankOf(const Matrix& matrix, int columns) {
  if (matrix.Rows() == 0 || columns == 0) return 0;
  return static_cast<int>(ScaledMatrix(matrix, columns).Eliminate().rank());
}

}  // namespace

int Rank(const Matrix& matrix) { return RankOf(matrix, matrix.Columns()); }

double Determinant(const Matrix& square) {
  const int order = square.Rows();
  if (order == 0) return 1;
  const ScaledMatrix scaled(square, order);
  const auto lu = scaled.Eliminate();
  if (!lu.isInvertible()) return 0;
  int exponent = 0;
  for (int index = 0; index < order; ++index) exponent -= scaled.RowExponents[index] + scaled.ColumnExponents[index];
  return ToDouble(std::ldexp(lu.determinant(), exponent));
}

std::optional<Matrix> Inverse(const Matrix& square) {
  const int order = square.Rows();
  const ScaledMatrix scaled(square, order);
  const auto lu = scaled.Eliminate();
  if (order == 0 || !lu.isInvertible()) return std::nullopt;
  WideMatrix inverse = lu.inverse();
  const Wide noise = inverse.cwiseAbs().maxCoeff() * kInverseNoiseShare;
  Matrix result(order, order);
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) {
      const Wide entry = std::abs(inverse(row, column)) < noise ? 0 : inverse(row, column);
      result(row, column) = ToDouble(std::ldexp(entry, scaled.ColumnExponents[row] + scaled.RowExponents[column]));
    }
  }
  return result;
}

SystemSolution SolveSystem(const Matrix& augmented) {
  const int order = augmented.Rows();
  const int coefficientRank = RankOf(augmented, order);
  const int augmentedRank = RankOf(augmented, order + 1);
  if (coefficientRank != augmentedRank) return {.Kind = SystemKind::Incompatible};
  if (coefficientRank < order) return {.Kind = SystemKind::Indeterminate};

  const ScaledMatrix scaled(augmented, order);
  WideVector constants(order);
  for (int row = 0; row < order; ++row)
    constants(row) = std::ldexp(Wide{augmented(row, order)}, scaled.RowExponents[row]);
  const WideVector scaledUnknowns = scaled.Eliminate().solve(constants);
  SystemSolution solution;
  for (int row = 0; row < order; ++row) {
    solution.Unknowns.push_back(ToDouble(std::ldexp(scaledUnknowns(row), scaled.ColumnExponents[row])));
  }
  return solution;
}

}  // namespace velquo::matrices
