#pragma once

#include <optional>
#include <vector>

#include "matrices/core/matrix.h"

namespace velquo::matrices {

// Determinant, rank, inverse and the solver take each entry for the decimal that the user typed or was shown (see
// Residues), and agree on which matrices are singular because they decide it exactly, from residues modulo primes.
// Values are computed by Gaussian elimination with partial pivoting in Quad, so that the 15 digits shown hold.

int Rank(const Matrix& matrix);

// 0 for a singular matrix only. A value beyond the range of normal doubles, below as above, throws
// MathWarning{OutOfRange}.
double Determinant(const Matrix& square);

// Nothing for a singular matrix. An entry beyond the range of normal doubles throws MathWarning{OutOfRange}.
std::optional<Matrix> Inverse(const Matrix& square);

enum class SystemKind { Unique, Indeterminate, Incompatible };

struct SystemSolution {
  SystemKind Kind = SystemKind::Unique;
  // X1 to Xn, for a unique solution.
  std::vector<double> Unknowns;
};

// `augmented` holds n equations: n coefficients and the constant in each row. A solution beyond the range of normal
// doubles throws MathWarning{OutOfRange}.
SystemSolution SolveSystem(const Matrix& augmented);

}  // namespace velquo::matrices
