#include "matrices/core/elimination.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include "matrices/core/digits.h"
#include "matrices/core/exact.h"
#include "matrices/core/modular.h"
#include "matrices/core/rounding.h"
#include "matrices/core/working_number.h"
#include "shell/core/error_catalogue.h"

namespace velquo::matrices {
namespace {

// A computed entry below this share of the largest one may be an exact 0 that rounding has left behind; its residues
// decide.
const Quad kPossibleZeroShare = PowerOfTen(-25);

Quad PowerOfTwo(int exponent) { return static_cast<Quad>(std::ldexp(1.0L, exponent)); }

// Gaussian elimination with partial pivoting of a regular matrix, row by row.
template <typename Number>
class Lu {
 public:
  using Element = Number;

  Lu(const std::vector<Quad>& square, int order) : order_(order) {
    for (const Quad value : square) lu_.push_back(FromQuad<Number>(value));
    for (int row = 0; row < order_; ++row) rows_.push_back(row);
    for (int step = 0; step < order_; ++step) {
      int pivot = step;
      for (int row = step + 1; row < order_; ++row) {
        if (Abs(At(row, step)) > Abs(At(pivot, step))) pivot = row;
      }
      if (pivot != step) {
        for (int column = 0; column < order_; ++column) std::swap(At(step, column), At(pivot, column));
        std::swap(rows_[step], rows_[pivot]);
        negative_ = !negative_;
      }
      const Number divisor = At(step, step);
      if (divisor == Number{}) continue;
      for (int row = step + 1; row < order_; ++row) {
        if (At(row, step) == Number{}) continue;
        const Number factor = At(row, step) / divisor;
        At(row, step) = factor;
        for (int column = step + 1; column < order_; ++column) At(row, column) -= factor * At(step, column);
      }
    }
  }

  ScaledQuad Determinant() const {
    ScaledQuad determinant{.Mantissa = negative_ ? Quad{-1} : Quad{1}};
    for (int step = 0; step < order_; ++step) determinant.MultiplyBy(ToQuad(At(step, step)));
    return determinant;
  }

  // The solution of the system whose constants are `constants`; the constants of a unit vector may be given by the
  // row of its 1.
  std::vector<Quad> Solve(const std::vector<Number>& constants) const {
    std::vector<Number> solution(order_);
    for (int row = 0; row < order_; ++row) {
      Number value = constants[rows_[row]];
      for (int column = 0; column < row; ++column) {
        if (!(solution[column] == Number{})) value -= At(row, column) * solution[column];
      }
      solution[row] = value;
    }
    for (int row = order_ - 1; row >= 0; --row) {
      Number value = solution[row];
      for (int column = row + 1; column < order_; ++column) value -= At(row, column) * solution[column];
      solution[row] = value / At(row, row);
    }
    std::vector<Quad> result;
    for (const Number& value : solution) result.push_back(ToQuad(value));
    return result;
  }

 private:
  Number& At(int row, int column) { return lu_[static_cast<size_t>(row) * order_ + column]; }
  const Number& At(int row, int column) const { return lu_[static_cast<size_t>(row) * order_ + column]; }

  int order_;
  std::vector<Number> lu_;
  std::vector<int> rows_;
  bool negative_ = false;
};

// The first `order` columns of a matrix with its rows and then its columns scaled by powers of two, which is exact,
// so that the largest magnitude of each lies in [0.5, 1): matrix = 2^-RowExponents x Scaled x 2^-ColumnExponents.
// The elimination works in DoubleDouble where every entry then lies within 2^50 of the largest of its row and column,
// and in Quad elsewhere: a matrix so graded may be ill-conditioned beyond what 106 bits hold.
class ScaledLu {
 public:
  // With `constants`, the column after the first `order` holds the constants of a system.
  ScaledLu(const Matrix& matrix, int order, bool constants = false)
      : order_(order), withConstants_(constants), lu_(Eliminate(matrix)) {}

  ScaledQuad Determinant() const {
    ScaledQuad determinant = std::visit([](const auto& lu) { return lu.Determinant(); }, lu_);
    for (int index = 0; index < order_; ++index) {
      determinant.Exponent -= RowExponents[index] + ColumnExponents[index];
    }
    return determinant;
  }

  // The solution of the scaled system, whose constants are the matrix's times 2^RowExponents; the unknowns of the
  // matrix are its entries times 2^ColumnExponents.
  std::vector<Quad> SolveScaled(const std::vector<Quad>& scaledConstants) const {
    return std::visit(
        [&](const auto& lu) {
          using Number = typename std::decay_t<decltype(lu)>::Element;
          std::vector<Number> constants;
          for (const Quad value : scaledConstants) constants.push_back(FromQuad<Number>(value));
          return lu.Solve(constants);
        },
        lu_);
  }

  // The unknowns of the system.
  std::vector<Quad> Unknowns() const {
    std::vector<Quad> unknowns = SolveScaled(constants_);
    for (int row = 0; row < order_; ++row) unknowns[row] *= PowerOfTwo(ColumnExponents[row] - constantsExponent_);
    return unknowns;
  }

  // The largest sum of magnitudes of a row of the scaled matrix.
  Quad ScaledNorm() const { return scaledNorm_; }

  std::vector<int> RowExponents;
  std::vector<int> ColumnExponents;

 private:
  static int ExponentOf(Quad largest) {
    if (largest == 0) return 0;
    int exponent = 0;
    std::frexp(static_cast<long double>(largest), &exponent);
    return exponent;
  }

  using Elimination = std::variant<Lu<DoubleDouble>, Lu<Quad>>;

  Elimination Eliminate(const Matrix& matrix) {
    std::vector<Quad> scaled;
    for (int row = 0; row < order_; ++row) {
      Quad largest = 0;
      for (int column = 0; column < order_; ++column) {
        scaled.push_back(QuadOf(matrix(row, column)));
        largest = std::max(largest, Abs(scaled.back()));
      }
      RowExponents.push_back(-ExponentOf(largest));
    }
    for (int column = 0; column < order_; ++column) {
      Quad largest = 0;
      for (int row = 0; row < order_; ++row) {
        Quad& value = scaled[static_cast<size_t>(row) * order_ + column];
        value *= PowerOfTwo(RowExponents[row]);
        largest = std::max(largest, Abs(value));
      }
      ColumnExponents.push_back(-ExponentOf(largest));
    }
    bool fitsDoubleDouble = true;
    const Quad smallestFitting = PowerOfTwo(-50);
    if (withConstants_) {
      Quad largest = 0;
      for (int row = 0; row < order_; ++row) {
        constants_.push_back(QuadOf(matrix(row, order_)) * PowerOfTwo(RowExponents[row]));
        largest = std::max(largest, Abs(constants_.back()));
      }
      constantsExponent_ = -ExponentOf(largest);
      for (Quad& constant : constants_) {
        constant *= PowerOfTwo(constantsExponent_);
        fitsDoubleDouble = fitsDoubleDouble && (constant == 0 || Abs(constant) >= smallestFitting);
      }
    }
    for (int row = 0; row < order_; ++row) {
      for (int column = 0; column < order_; ++column) {
        Quad& value = scaled[static_cast<size_t>(row) * order_ + column];
        value *= PowerOfTwo(ColumnExponents[column]);
        fitsDoubleDouble = fitsDoubleDouble && (value == 0 || Abs(value) >= smallestFitting);
      }
    }
    for (int row = 0; row < order_; ++row) {
      Quad sum = 0;
      for (int column = 0; column < order_; ++column) sum += Abs(scaled[static_cast<size_t>(row) * order_ + column]);
      scaledNorm_ = std::max(scaledNorm_, sum);
    }
    if (fitsDoubleDouble) return Elimination(std::in_place_type<Lu<DoubleDouble>>, scaled, order_);
    return Elimination(std::in_place_type<Lu<Quad>>, scaled, order_);
  }

  int order_;
  bool withConstants_;
  std::vector<Quad> constants_;
  int constantsExponent_ = 0;
  Quad scaledNorm_ = 0;
  Elimination lu_;
};

// Solutions computed by the elimination, `columns` systems side by side, row by row. Where a solution lies so far below
// the largest that it may be an exact 0 left over from rounding, the exact residues decide.
void ClearExactZeros(std::vector<Quad>& solutions, const Matrix& augmented) {
  Quad largest = 0;
  for (const Quad value : solutions) largest = std::max(largest, Abs(value));
  const Quad possibleZero = largest * kPossibleZeroShare;
  if (std::none_of(solutions.begin(), solutions.end(),
                   [&](Quad value) { return value != 0 && Abs(value) < possibleZero; })) {
    return;
  }
  const std::optional<std::vector<bool>> zeros = ExactZeros(augmented);
  if (!zeros) return;
  for (size_t index = 0; index < solutions.size(); ++index) {
    if ((*zeros)[index] && Abs(solutions[index]) < possibleZero) solutions[index] = 0;
  }
}

// Whether an entry of the scaled inverse that the elimination gives, which works to 2^-104 of the largest of each row
// and column, may be wrong in its 15th digit: an error of the order times the condition times that rounding, against
// the smallest non-zero entry.
bool MayMissDigits(const std::vector<Quad>& scaledInverse, Quad scaledNorm, int order) {
  Quad largest = 0;
  Quad smallest = 0;
  for (const Quad value : scaledInverse) {
    largest = std::max(largest, Abs(value));
    if (value != 0 && (smallest == 0 || Abs(value) < smallest)) smallest = Abs(value);
  }
  const Quad error = static_cast<Quad>(order) * order * scaledNorm * largest * largest * PowerOfTwo(-100);
  return smallest != 0 && error > smallest * PowerOfTen(-17);
}

}  // namespace

int Rank(const Matrix& matrix) {
  if (matrix.Rows() == 0 || matrix.Columns() == 0) return 0;
  return ExactRank(DecimalIntegers(matrix, matrix.Columns()));
}

double Determinant(const Matrix& square, bool* lastDigitsUncertain) {
  if (lastDigitsUncertain) *lastDigitsUncertain = false;
  const int order = square.Rows();
  if (order == 0) return 1;
  if (ExactDeterminantAffordable(square)) return ShownDeterminant(square);
  // Entries spread over hundreds of orders of magnitude make whole numbers of hundreds of digits, whose determinant
  // would take seconds: it is worked in floating point, and said to be so, once its zero is decided exactly.
  if (Rank(square) < order) return 0;
  if (lastDigitsUncertain) *lastDigitsUncertain = true;
  return ShownValue(ComputedValue(ScaledLu(square, order).Determinant()));
}

std::optional<Matrix> Inverse(const Matrix& square, bool* lastDigitsUncertain) {
  const int order = square.Rows();
  if (lastDigitsUncertain) *lastDigitsUncertain = false;
  if (order == 0 || Rank(square) < order) return std::nullopt;
  Matrix result(order, order);
  if (ExactSolutionsAffordable(square, order)) {
    const std::optional<std::vector<std::vector<double>>> exact = ExactSolutions(square);
    if (!exact) return std::nullopt;
    for (int row = 0; row < order; ++row) {
      for (int column = 0; column < order; ++column) {
        result(row, column) = exact->front()[static_cast<size_t>(row) * order + column];
      }
    }
    return result;
  }

  // inverse = 2^ColumnExponents x inverse of the scaled matrix x 2^RowExponents.
  const ScaledLu lu(square, order);
  std::vector<Quad> inverse(static_cast<size_t>(order) * order);
  std::vector<Quad> unit(order);
  for (int column = 0; column < order; ++column) {
    unit[column] = 1;
    const std::vector<Quad> solution = lu.SolveScaled(unit);
    unit[column] = 0;
    for (int row = 0; row < order; ++row) inverse[static_cast<size_t>(row) * order + column] = solution[row];
  }
  if (lastDigitsUncertain) *lastDigitsUncertain = MayMissDigits(inverse, lu.ScaledNorm(), order);
  ClearExactZeros(inverse, square);
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) {
      const Quad scale = PowerOfTwo(lu.ColumnExponents[row] + lu.RowExponents[column]);
      result(row, column) = ShownValue(ComputedValue(inverse[static_cast<size_t>(row) * order + column] * scale));
    }
  }
  return result;
}

SystemSolution SolveSystem(const Matrix& augmented) {
  const int order = augmented.Rows();
  // Both ranks are exact, so a system is called incompatible only when its constants truly leave the span of its
  // coefficients.
  const int coefficientRank = ExactRank(DecimalIntegers(augmented, order));
  const int augmentedRank = ExactRank(DecimalIntegers(augmented, order + 1));
  SystemSolution solution;
  solution.Kind = coefficientRank != augmentedRank ? SystemKind::Incompatible
                  : coefficientRank < order        ? SystemKind::Indeterminate
                                                   : SystemKind::Unique;
  const SystemKind allowed = VerdictTheDigitsAllow(augmented, coefficientRank, augmentedRank);
  if (allowed != solution.Kind) solution.DigitsAllow = allowed;
  if (solution.Kind != SystemKind::Unique) return solution;

  if (ExactSolutionsAffordable(augmented, 1)) {
    if (std::optional<std::vector<std::vector<double>>> exact = ExactSolutions(augmented, {{}, kListedPlaces})) {
      solution.Unknowns = std::move((*exact)[0]);
      solution.Listed = std::move((*exact)[1]);
      return solution;
    }
  }
  const ScaledLu lu(augmented, order, true);
  std::vector<Quad> unknowns = lu.Unknowns();
  // Only a system whose entries span thousands of orders of magnitude comes here: its digits are not certified.
  solution.LastDigitsUncertain = true;
  ClearExactZeros(unknowns, augmented);
  for (const Quad unknown : unknowns) {
    solution.Unknowns.push_back(ShownValue(ComputedValue(unknown)));
    solution.Listed.push_back(ShownValue(ComputedValue(unknown), kListedPlaces));
  }
  return solution;
}

}  // namespace velquo::matrices
