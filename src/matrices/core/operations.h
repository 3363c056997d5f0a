#pragma once

#include <optional>

#include <QString>

#include "matrices/core/matrix.h"
#include "platform/core/number_format.h"

namespace velquo::matrices {

// Each of these throws MathWarning{OutOfRange} when an entry of the result lies beyond the range of a double.
Matrix Sum(const Matrix& a, const Matrix& b);
Matrix Difference(const Matrix& a, const Matrix& b);
// Columns of `a` = rows of `b`.
Matrix Product(const Matrix& a, const Matrix& b);
Matrix ScalarProduct(double scalar, const Matrix& matrix);
Matrix Opposite(const Matrix& matrix);

// A matrix as the user sees it: the text of each cell, row by row. Rows and columns count from 0.
class TextMatrix {
 public:
  TextMatrix() = default;
  TextMatrix(int rows, int columns) : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows) * columns) {}

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  QString& operator()(int row, int column) { return cells_[Index(row, column)]; }
  const QString& operator()(int row, int column) const { return cells_[Index(row, column)]; }

  TextMatrix Transposed() const;

 private:
  size_t Index(int row, int column) const { return static_cast<size_t>(row) * columns_ + column; }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<QString> cells_;
};

// The text that a cell keeps of `value`, read from the display's `display`: the display's own, unless it holds more
// significant digits than the 15 that every operation reads, when it is the number as read.
QString CellText(const QString& display, double value, const NumberFormat& numbers);

// Nothing when a cell is empty or holds no number.
std::optional<Matrix> ReadMatrix(const TextMatrix& texts, const NumberFormat& numbers);
// In the general form of the display: at most 15 significant digits.
TextMatrix WriteMatrix(const Matrix& matrix, const NumberFormat& numbers);

}  // namespace velquo::matrices
