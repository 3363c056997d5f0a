#pragma once

#include <optional>

#include "matrices/core/matrix.h"

namespace velquo::matrices {

// Whether a matrix of rank `rank` or lower lies within the roundings of the first `columns` columns of `matrix`,
// decided exactly where the matrix is small enough (at most three rows, four columns and order three); nothing
// elsewhere. Rank 1 by a cycle test of the bounds' products, a singular square matrix by the determinant at the
// corners of the entries' ranges.
std::optional<bool> ExactlyWithin(const Matrix& matrix, int columns, int rank);

}  // namespace velquo::matrices
