#pragma once

#include "matrices/core/elimination.h"
#include "matrices/core/matrix.h"

namespace velquo::matrices {

// An entry that shows 15 significant digits is a rounding: it stands for any number within half a unit of its last
// digit. A shorter one is exact. These find the lowest rank that a matrix within those roundings has, entry by entry,
// so that the judgement does not change with the scale of a row or a column.
//
// Complete pivoting chooses the rows and columns of a regular block; the rank can be `rank` when every entry of the
// rest of the elimination, the Schur complement, can be made 0 by the roundings of the entries that it is made of,
// to first order. That holds exactly for a single last entry, which is the determinant divided by that of the block.

// The lowest rank of the first `columns` columns of `matrix` that the digits allow, given the exact rank.
int LowestRankTheDigitsAllow(const Matrix& matrix, int columns, int exactRank);

// The verdict of a system of n equations in `augmented` that the digits allow: incompatible where the coefficients can
// reach a lower rank than the whole system, indeterminate where both can reach the same rank below n.
SystemKind VerdictTheDigitsAllow(const Matrix& augmented, int coefficientRank, int augmentedRank);

}  // namespace velquo::matrices
