/*
 * Keeps a rows-by-columns array of doubles in one vector, with entry (row, column) at row *
 * columns + column; callers keep both indices in range.
 */
#pragma once

#include <vector>

namespace velquo::matrices {

// A rectangular array of numbers, row by row. Rows and columns count from 0.
class Matrix {
 public:
  Matrix() = default;
  Matrix(int rows, int columns) : rows_(rows), columns_(columns), values_(static_cast<size_t>(rows) * columns) {}

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool IsSquare() const { return rows_ == columns_; }

  double& operator()(int row, int column) { return values_[Index(row, column)]; }
  double operator()(int row, int column) const { return values_[Index(row, column)]; }

  // Compares the dimensions too, so a 2 x 3 matrix of zeros differs from a 3 x 2 one.
  bool operator==(const Matrix&) const = default;

 private:
  size_t Index(int row, int column) const { return static_cast<size_t>(row) * columns_ + column; }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<double> values_;
};

}  // namespace velquo::matrices
