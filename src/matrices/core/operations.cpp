#include "matrices/core/operations.h"

#include <cmath>

#include "shell/core/error_catalogue.h"

namespace velquo::matrices {
namespace {

double Checked(double value) {
  if (!std::isfinite(value)) throw MathWarning{ErrorCode::OutOfRange};
  return value;
}

template <typename Combine>
Matrix EntryByEntry(const Matrix& a, const Matrix& b, Combine combine) {
  Matrix result(a.Rows(), a.Columns());
  for (int row = 0; row < a.Rows(); ++row) {
    for (int column = 0; column < a.Columns(); ++column) {
      result(row, column) = Checked(combine(a(row, column), b(row, column)));
    }
  }
  return result;
}

}  // namespace

Matrix Sum(const Matrix& a, const Matrix& b) {
  return EntryByEntry(a, b, [](double x, double y) { return x + y; });
}

Matrix Difference(const Matrix& a, const Matrix& b) {
  return EntryByEntry(a, b, [](double x, double y) { return x - y; });
}

Matrix Product(const Matrix& a, const Matrix& b) {
  Matrix result(a.Rows(), b.Columns());
  for (int row = 0; row < a.Rows(); ++row) {
    for (int column = 0; column < b.Columns(); ++column) {
      double sum = 0;
      for (int step = 0; step < a.Columns(); ++step) sum += a(row, step) * b(step, column);
      result(row, column) = Checked(sum);
    }
  }
  return result;
}

Matrix ScalarProduct(double scalar, const Matrix& matrix) {
  return EntryByEntry(matrix, matrix, [scalar](double x, double) { return scalar * x; });
}

Matrix Opposite(const Matrix& matrix) {
  return EntryByEntry(matrix, matrix, [](double x, double) { return -x; });
}

TextMatrix TextMatrix::Transposed() const {
  TextMatrix result(columns_, rows_);
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) result(column, row) = (*this)(row, column);
  }
  return result;
}

std::optional<Matrix> ReadMatrix(const TextMatrix& texts, const NumberFormat& numbers) {
  Matrix matrix(texts.Rows(), texts.Columns());
  for (int row = 0; row < texts.Rows(); ++row) {
    for (int column = 0; column < texts.Columns(); ++column) {
      const std::optional<double> value = numbers.Parse(texts(row, column));
      if (!value) return std::nullopt;
      matrix(row, column) = *value;
    }
  }
  return matrix;
}

TextMatrix WriteMatrix(const Matrix& matrix, const NumberFormat& numbers) {
  TextMatrix texts(matrix.Rows(), matrix.Columns());
  for (int row = 0; row < matrix.Rows(); ++row) {
    for (int column = 0; column < matrix.Columns(); ++column) texts(row, column) = numbers.Text(matrix(row, column));
  }
  return texts;
}

}  // namespace velquo::matrices
