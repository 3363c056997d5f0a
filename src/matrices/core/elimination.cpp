#include "matrices/core/elimination.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <variant>

#include "matrices/core/digits.h"
#include "matrices/core/exact.h"
#include "matrices/core/exact_solutions.h"
#include "matrices/core/modular.h"
#include "matrices/core/refinement.h"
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

  // The scaled matrix, row by row.
  const std::vector<Quad>& Scaled() const { return scaled_; }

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
    scaled_ = scaled;
    if (fitsDoubleDouble) return Elimination(std::in_place_type<Lu<DoubleDouble>>, scaled, order_);
    return Elimination(std::in_place_type<Lu<Quad>>, scaled, order_);
  }

  int order_;
  bool withConstants_;
  std::vector<Quad> constants_;
  int constantsExponent_ = 0;
  std::vector<Quad> scaled_;
  Elimination lu_;
};

// Solutions computed by the elimination, `columns` systems side by side, row by row. Where a solution lies so far below
// the largest that it may be an exact 0 left over from rounding, the exact residues decide; `zeros` keeps their
// decision for later solutions of the same systems.
void ClearExactZeros(std::vector<Quad>& solutions, const Matrix& augmented,
                     std::optional<std::optional<std::vector<bool>>>* zeros = nullptr) {
  Quad largest = 0;
  for (const Quad value : solutions) largest = std::max(largest, Abs(value));
  const Quad possibleZero = largest * kPossibleZeroShare;
  if (std::none_of(solutions.begin(), solutions.end(),
                   [&](Quad value) { return value != 0 && Abs(value) < possibleZero; })) {
    return;
  }
  std::optional<std::optional<std::vector<bool>>> decided;
  if (!zeros) zeros = &decided;
  if (!*zeros) *zeros = ExactZeros(augmented);
  if (!**zeros) return;
  for (size_t index = 0; index < solutions.size(); ++index) {
    if ((***zeros)[index] && Abs(solutions[index]) < possibleZero) solutions[index] = 0;
  }
}

// A bound on the error of each entry of X, a computed inverse of the scaled matrix S, from its residual
// R = I - S X: the inverse is X (I - R)^-1, so that |inverse - X| <= |X| |R| (I + |R| + |R|^2 + ...). The residual is
// summed in DoubleDouble, whose roundings and those of S are bounded by the magnitudes of the terms. Nothing where the
// residual is too large for the series.
std::optional<std::vector<double>> ErrorBounds(const std::vector<Quad>& scaled, const std::vector<Quad>& inverse,
                                               int order) {
  const auto at = [order](int row, int column) { return static_cast<size_t>(row) * order + column; };
  std::vector<DoubleDouble> x;
  std::vector<double> magnitudes;
  for (const Quad value : inverse) {
    x.push_back(FromQuad<DoubleDouble>(value));
    magnitudes.push_back(std::abs(static_cast<double>(value)));
  }
  const double roundings = (order + 8) * 0x1p-100;
  std::vector<double> residual(static_cast<size_t>(order) * order);
  // Row by row, each entry of S times the row of X that it meets, so that the inner loop runs along memory.
  std::vector<DoubleDouble> sums(order);
  std::vector<double> terms(order);
  for (int row = 0; row < order; ++row) {
    std::fill(sums.begin(), sums.end(), DoubleDouble());
    std::fill(terms.begin(), terms.end(), 0.0);
    sums[row] = DoubleDouble(-1);
    terms[row] = 1;
    for (int step = 0; step < order; ++step) {
      const Quad entry = scaled[at(row, step)];
      if (entry == 0) continue;
      const DoubleDouble factor = FromQuad<DoubleDouble>(entry);
      const double size = std::abs(factor.High);
      const DoubleDouble* taken = x.data() + at(step, 0);
      const double* takenSizes = magnitudes.data() + at(step, 0);
      for (int column = 0; column < order; ++column) {
        sums[column] = sums[column] + factor * taken[column];
        terms[column] += size * takenSizes[column];
      }
    }
    for (int column = 0; column < order; ++column) {
      residual[at(row, column)] =
          (std::abs(sums[column].High) + std::abs(sums[column].Low)) * (1 + 0x1p-50) + roundings * terms[column];
    }
  }
  double largestRow = 0;
  for (int row = 0; row < order; ++row) {
    double sum = 0;
    for (int column = 0; column < order; ++column) sum += residual[at(row, column)];
    largestRow = std::max(largestRow, sum);
  }
  if (!(largestRow < 0.5)) return std::nullopt;
  // |X| |R|, and beyond it the rest of the series, bounded by the largest of each row times the norm of |R|.
  std::vector<double> bounds(static_cast<size_t>(order) * order, 0);
  for (int row = 0; row < order; ++row) {
    for (int step = 0; step < order; ++step) {
      const double factor = magnitudes[at(row, step)];
      if (factor == 0) continue;
      for (int column = 0; column < order; ++column) bounds[at(row, column)] += factor * residual[at(step, column)];
    }
    double largest = 0;
    for (int column = 0; column < order; ++column) largest = std::max(largest, bounds[at(row, column)]);
    for (int column = 0; column < order; ++column) {
      bounds[at(row, column)] = (bounds[at(row, column)] + largest * largestRow / (1 - largestRow)) * (1 + 1E-10);
    }
  }
  return bounds;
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
  // The zeros first, which makes X nearer the inverse that the residual then bounds.
  std::optional<std::optional<std::vector<bool>>> zeros;
  ClearExactZeros(inverse, square, &zeros);
  const std::optional<std::vector<double>> bounds = ErrorBounds(lu.Scaled(), inverse, order);
  std::vector<double> relativeErrors(inverse.size(), 0);
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) {
      const size_t index = static_cast<size_t>(row) * order + column;
      if (bounds && inverse[index] != 0)
        relativeErrors[index] = (*bounds)[index] / std::abs(static_cast<double>(inverse[index]));
      inverse[index] *= PowerOfTwo(lu.ColumnExponents[row] + lu.RowExponents[column]);
    }
  }
  // The digits shown are certain where the bound on the error leaves their rounding no doubt.
  const auto show = [&] {
    bool inDoubt = false;
    for (int row = 0; row < order; ++row) {
      for (int column = 0; column < order; ++column) {
        const size_t index = static_cast<size_t>(row) * order + column;
        if (inverse[index] == 0) {
          result(row, column) = 0;
          continue;
        }
        const ComputedValue computed(ComputedValue{inverse[index]}.Approximation(), relativeErrors[index]);
        result(row, column) = ShownValue(computed);
        inDoubt = inDoubt || computed.InDoubt();
      }
    }
    return inDoubt;
  };
  bool inDoubt = show() || !bounds;
  // Where the bound of the residual in DoubleDouble is too coarse for some digit, corrections from exact residuals
  // gain as many bits at each step as the elimination gave, and their residuals bound the error anew.
  if (inDoubt) {
    if (std::optional<InverseRefinement> refinement = InverseRefinement::Of(square, inverse)) {
      // A correction that does not gain some ten bits on the worst bound shows a condition beyond what they settle,
      // and so does a residual whose norm is 1 or more: a correction leaves its square, to within roundings, which
      // then need not shrink at all, and the bound asks for less than a half.
      constexpr int kCorrections = 4;
      constexpr double kLeastGain = 1E-3;
      double worst = std::numeric_limits<double>::infinity();
      for (int step = 0; step < kCorrections && inDoubt; ++step) {
        if (step > 0) refinement->Correct();
        if (!(refinement->ResidualNorm() < 1)) break;
        refinement->FormCorrections();
        inverse = refinement->Inverse();
        ClearExactZeros(inverse, square, &zeros);
        relativeErrors = refinement->RelativeErrors();
        inDoubt = show();
        double latest = 0;
        for (size_t index = 0; index < inverse.size(); ++index) {
          if (inverse[index] != 0) latest = std::max(latest, relativeErrors[index]);
        }
        if (step > 0 && !(latest < worst * kLeastGain)) break;
        worst = latest;
      }
    }
  }
  if (lastDigitsUncertain) *lastDigitsUncertain = inDoubt;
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
