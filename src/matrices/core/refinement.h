#pragma once

#include <optional>
#include <vector>

#include "matrices/core/exact.h"
#include "matrices/core/matrix.h"
#include "platform/core/double_double.h"

namespace velquo::matrices {

// An approximate inverse of a matrix of decimals, corrected step by step from residuals that are formed exactly, with
// a bound on the error of each entry from the residual of the latest correction.
//
// The matrix is taken as A = 10^R N 10^C, N a matrix of whole numbers and R, C diagonal, so that the residual
// I - N X of an inverse X of N in DoubleDouble is a sum of products of whole numbers and binary fractions, which an
// accumulator of fixed point holds to 2^-300 of its largest term. Each correction X + X (I - N X) then gains as many
// bits as the elimination did, whatever the condition, until the residual leaves no digit shown in doubt.
class InverseRefinement {
 public:
  // Nothing where the whole numbers of N would take more than 600 bits: entries spread over that many orders of
  // magnitude within a row and a column. `approximate` is the inverse of the matrix, row by row.
  static std::optional<InverseRefinement> Of(const Matrix& square, const std::vector<Quad>& approximate);

  // The norm of the residual of the present inverse, from the largest sum of the bounds of a column.
  double ResidualNorm() const;
  // Forms the correction of the present inverse from its residual.
  void FormCorrections();
  // Takes the correction into the inverse and forms the residual of the result.
  void Correct();

  // The inverse of the matrix with its correction, row by row, once the correction is formed.
  std::vector<Quad> Inverse() const;
  // A bound on |error| / |entry| of each entry of Inverse(): infinite for an entry of 0, and for all of them where the
  // residual is too large to bound the error.
  std::vector<double> RelativeErrors() const;

 private:
  // ±Digits x 10^Shift of N in limbs of 64 bits, from the lowest.
  struct Whole {
    bool Negative = false;
    std::vector<std::uint64_t> Limbs;
    // Its magnitude is below 2^Bits.
    int Bits = 0;
  };

  InverseRefinement(int order) : order_(order) {}
  size_t At(int row, int column) const { return static_cast<size_t>(row) * order_ + column; }
  // The residual of the present inverse, entry by entry, and a bound on the magnitude of each entry.
  void FormResidual();

  int order_;
  std::vector<int> rowExponents_;
  std::vector<int> columnExponents_;
  std::vector<Whole> wholes_;
  std::vector<DoubleDouble> inverse_;
  std::vector<DoubleDouble> residual_;
  std::vector<double> residualBounds_;
  std::vector<DoubleDouble> corrections_;
};

}  // namespace velquo::matrices
