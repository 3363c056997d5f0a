/*
 * Turns nested brace lists into a matrix sized up front, then filled entry by entry.
 */
#pragma once

#include <initializer_list>

#include "matrices/core/matrix.h"

namespace velquo::matrices {

// A matrix written row by row: Of({{1, 2}, {3, 4}}).
inline Matrix Of(std::initializer_list<std::initializer_list<double>> rows) {
  // The first row sets the width: at least one row is needed, and none may be longer than it.
  Matrix matrix(static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size()));
  int row = 0;
  for (const auto& values : rows) {
    int column = 0;
    for (const double value : values) matrix(row, column++) = value;
    ++row;
  }
  return matrix;
}

}  // namespace velquo::matrices
