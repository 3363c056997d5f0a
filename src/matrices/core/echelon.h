#pragma once

#include <vector>

#include "matrices/core/exact.h"
#include "matrices/core/matrix.h"

namespace velquo::matrices {

// The echelon form that the user sees, and the rows that it shows to depend on the others.
struct Echelon {
  // Its columns stay in the order that the pivot search left them.
  Matrix Reduced;
  // The numbers from 1 that those rows had in the matrix, in the order in which they stand in `Reduced`.
  std::vector<int> DependentRows;
  // The non-zero rows of `Reduced`.
  int Rank = 0;
  // Whether an entry of `Reduced` may be wrong in its last digits.
  bool LastDigitsUncertain = false;
};

// Reduces without dividing, row by row in the order of the matrix, so that small cases look as they do on paper: a
// zero pivot is replaced by the first non-zero entry found column by column, and each row below the pivot becomes
// pivot x row - entry x pivot row. Each entry is taken for the decimal typed or shown, and which entries are 0 is
// decided by residues (see Residues) and the exact rank; the values are computed in Quad, and a row whose largest entry
// leaves 1E-15..1E15 is divided by a power of ten. A zero row of `Reduced` is thus a combination of the rows above it,
// and its non-zero rows are independent.
// The residues take their primes from `primes`, which the rare matrix that the check refuses draws again; without,
// from those of the program.
Echelon ReduceToEchelon(const Matrix& matrix);
Echelon ReduceToEchelon(const Matrix& matrix, ResiduePrimes& primes);

}  // namespace velquo::matrices
