#pragma once

#include <optional>
#include <vector>

#include "matrices/core/matrix.h"

namespace velquo::matrices {

// Determinant, rank, inverse and the solver take each entry for the decimal that the user typed or was shown, and
// agree on which matrices are singular because they decide it exactly, from residues modulo as many primes as a
// bound on the minors asks. The determinant, the inverse and the unknowns are the exact values, rebuilt from those
// residues and rounded.

int Rank(const Matrix& matrix);

// The exact determinant rounded once; 0 for a singular matrix only. A value beyond the range of normal doubles, below
// as above, throws MathWarning{OutOfRange}. Where the exact value would take too long, for entries spread over
// hundreds of orders of magnitude, it is worked in floating point and `lastDigitsUncertain` says so.
double Determinant(const Matrix& square, bool* lastDigitsUncertain = nullptr);

// Nothing for a singular matrix. An entry beyond the range of normal doubles throws MathWarning{OutOfRange}. The
// inverse is exact to the rounding of each entry, save for a large matrix whose work that would take too long: there
// `lastDigitsUncertain` tells whether the condition of the matrix leaves the last digits in doubt.
std::optional<Matrix> Inverse(const Matrix& square, bool* lastDigitsUncertain = nullptr);

enum class SystemKind { Unique, Indeterminate, Incompatible };

struct SystemSolution {
  SystemKind Kind = SystemKind::Unique;
  // X1 to Xn, for a unique solution, each the exact one rounded once to the 15 digits shown, and as the solutions box
  // lists them.
  std::vector<double> Unknowns;
  std::vector<double> Listed;
  bool LastDigitsUncertain = false;
  // The verdict that the system shown has where the digits of its entries allow, within their rounding, a system of
  // lower ranks; nothing where it is the verdict of the system shown.
  std::optional<SystemKind> DigitsAllow;
};

// `augmented` holds n equations: n coefficients and the constant in each row. A solution beyond the range of normal
// doubles throws MathWarning{OutOfRange}.
SystemSolution SolveSystem(const Matrix& augmented);

}  // namespace velquo::matrices
