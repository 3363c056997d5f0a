#pragma once

#include <optional>
#include <vector>

#include "matrices/core/matrix.h"

namespace velquo::matrices {

// Determinant, rank, inverse and the solver share one elimination, so that they agree on which matrices are singular.
// Rows and then columns are scaled by powers of two, which is exact, and eliminated with full pivoting in long double.
// A pivot below max(rows, columns) x 2.2E-16 of the largest counts as zero.

int Rank(const Matrix& matrix);

// 0 for a singular matrix. A value beyond the range of a double throws MathWarning{OutOfRange}.
double Determinant(const Matrix& square);

// Nothing for a singular matrix. An entry beyond the range of a double throws MathWarning{OutOfRange}.
std::optional<Matrix> Inverse(const Matrix& square);

enum class SystemKind { Unique, Indeterminate, Incompatible };

struct SystemSolution {
  SystemKind Kind = SystemKind::Unique;
  // X1 to Xn, for a unique solution.
  std::vector<double> Unknowns;
};

// `augmented` holds n equations: n coefficients and the constant in each row. A solution beyond the range of a double
// throws MathWarning{OutOfRange}.
SystemSolution SolveSystem(const Matrix& augmented);

}  // namespace velquo::matrices
