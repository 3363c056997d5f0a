#pragma once

#include <optional>
#include <vector>

#include "matrices/core/matrix.h"
#include "matrices/core/rounding.h"

namespace velquo::matrices {

// The determinant of a square matrix, exactly from its residues modulo enough primes, rounded once to the digits
// shown. Throws MathWarning{OutOfRange} beyond the range of normal doubles.
double ShownDeterminant(const Matrix& square);

// The exact solutions of A x = b for a regular A, system by system, rounded once in each of `ways`: for `augmented`
// of n rows and n + 1 columns the unknowns, and for a square one (b the columns of the identity) the inverse, row by
// row. Nothing for a singular A. Throws MathWarning{OutOfRange} for a solution beyond the range of normal doubles.
std::optional<std::vector<std::vector<double>>> ExactSolutions(const Matrix& augmented,
                                                               const std::vector<ShownPlaces>& ways = {{}});

// Which of those solutions are exactly 0, by the same residues without rebuilding the values.
std::optional<std::vector<bool>> ExactZeros(const Matrix& augmented);

// Whether the exact determinant of a square matrix can be afforded.
bool ExactDeterminantAffordable(const Matrix& square);

// Whether the exact solutions of a system of that order and number of right-hand sides can be afforded.
bool ExactSolutionsAffordable(const Matrix& augmented, int systems);

}  // namespace velquo::matrices
