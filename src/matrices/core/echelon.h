#pragma once

#include <vector>

#include "matrices/core/matrix.h"

namespace velquo::matrices {

// The echelon form that the user sees, and the rows that it shows to depend on the others.
struct Echelon {
  // Its columns stay in the order that the pivot search left them.
  Matrix Reduced;
  // The numbers from 1 that those rows had in the matrix, in the order in which they stand in `Reduced`.
  std::vector<int> DependentRows;
};

// Reduces without dividing, row by row in the order of the matrix, so that small cases look as they do on paper: a
// zero pivot is replaced by the first non-zero entry found column by column, and each row below the pivot becomes
// pivot x row - entry x pivot row. An entry that cancels to within rounding becomes 0, and a row whose largest entry
// leaves 1E-15..1E15 is divided by a power of ten. `Reduced` has exactly `rank` non-zero rows.
Echelon ReduceToEchelon(const Matrix& matrix, int rank);

}  // namespace velquo::matrices
