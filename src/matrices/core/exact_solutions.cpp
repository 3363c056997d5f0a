// Exact determinants and solutions, and which solutions are 0, rebuilt from residues modulo enough primes.

#include "matrices/core/exact_solutions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "matrices/core/modular.h"

namespace velquo::matrices {

namespace {

// Numerator / Denominator x 10^Exponent, each known by its residues modulo the primes of `remainders`; a
// denominator of no residues is 1.
class RebuiltQuotient : public ExactValue {
 public:
  RebuiltQuotient(const ChineseRemainders& remainders, const std::uint32_t* numerator, const std::uint32_t* denominator,
                  const ScaledQuad& denominatorValue, long exponent)
      : remainders_(remainders), numerator_(numerator), denominator_(denominator), exponent_(exponent) {
    value_ = remainders.Value(numerator);
    if (denominator) value_ = DividedBy(value_, denominatorValue);
    MultiplyByPowerOfTen(value_, exponent);
  }

  ScaledQuad Approximation() const override { return value_; }

  int CompareMagnitude(std::uint64_t digits, long exponent) const override {
    BigInteger left = remainders_.Exact(numerator_).Magnitude;
    BigInteger right(1);
    if (denominator_) right = remainders_.Exact(denominator_).Magnitude;
    right.MultiplyBy(digits);
    if (exponent_ >= exponent) {
      left.MultiplyByPowerOfTen(exponent_ - exponent);
    } else {
      right.MultiplyByPowerOfTen(exponent - exponent_);
    }
    return Compare(left, right);
  }

 private:
  const ChineseRemainders& remainders_;
  const std::uint32_t* numerator_;
  const std::uint32_t* denominator_;
  long exponent_;
  ScaledQuad value_;
};

}  // namespace

double ShownDeterminant(const Matrix& square) {
  const DecimalIntegers integers(square, square.Rows());
  const int order = integers.Rows();
  const int count = PrimesFor(integers);
  std::vector<std::uint32_t> primes;
  std::vector<std::uint32_t> residues;
  for (int index = 0; index < count; ++index) {
    const std::uint32_t prime = ModularPrime(index);
    ModularElimination elimination(integers.Modulo(prime), order, order, prime);
    elimination.Eliminate(order, false);
    primes.push_back(prime);
    residues.push_back(elimination.Determinant());
  }
  if (std::all_of(residues.begin(), residues.end(), [](std::uint32_t residue) { return residue == 0; })) return 0;
  long exponent = 0;
  for (int index = 0; index < order; ++index) exponent += integers.RowExponent(index) + integers.ColumnExponent(index);
  const ChineseRemainders remainders(primes);
  return ShownValue(RebuiltQuotient(remainders, residues.data(), nullptr, {}, exponent));
}

bool ExactDeterminantAffordable(const Matrix& square) {
  const DecimalIntegers integers(square, square.Columns());
  const double order = integers.Rows();
  constexpr double kAffordableWork = 6E7;
  return PrimesFor(integers) * order * order * order / 3 <= kAffordableWork;
}

bool ExactSolutionsAffordable(const Matrix& augmented, int systems) {
  const DecimalIntegers integers(augmented, augmented.Columns());
  const double primes = PrimesFor(integers);
  const double order = integers.Rows();
  const double work = primes * order * order * (order + systems) + systems * order * primes * primes / 2;
  constexpr double kAffordableWork = 4E7;
  return work <= kAffordableWork;
}

namespace {

// The residues of the determinant and of the numerators of Cramer's rule, modulo primes that leave A regular, whose
// product passes twice the bound on the minors.
struct CramerResidues {
  std::vector<std::uint32_t> Primes;
  // The determinant, then the numerators row by row, each prime by prime.
  std::vector<std::vector<std::uint32_t>> Values;
};

// `enough` may end the work before the primes pass the bound, once the residues so far tell what is asked.
std::optional<CramerResidues> CramerResiduesOf(const DecimalIntegers& integers, bool isInverse,
                                               const std::function<bool(const CramerResidues&)>& enough = {}) {
  const int order = integers.Rows();
  const int systems = isInverse ? order : 1;
  const int width = order + systems;
  const double bits = ModulusBitsFor(integers);
  CramerResidues cramer{.Values = std::vector<std::vector<std::uint32_t>>(static_cast<size_t>(order) * systems + 1)};
  double usable = 0;
  double singular = 0;
  for (int index = 0; usable <= bits && !(enough && !cramer.Primes.empty() && enough(cramer)); ++index) {
    const std::uint32_t prime = ModularPrime(index);
    std::vector<std::uint32_t> values = integers.Modulo(prime);
    if (isInverse) {
      std::vector<std::uint32_t> withUnits;
      withUnits.reserve(static_cast<size_t>(order) * width);
      for (int row = 0; row < order; ++row) {
        withUnits.insert(withUnits.end(), values.begin() + static_cast<long>(row) * order,
                         values.begin() + static_cast<long>(row + 1) * order);
        for (int column = 0; column < order; ++column) withUnits.push_back(row == column ? 1 : 0);
      }
      values = std::move(withUnits);
    }
    ModularElimination elimination(values, order, width, prime);
    if (elimination.Eliminate(order, true) < order) {
      // A determinant that is a multiple of primes whose product passes its bound is 0.
      singular += std::log2(static_cast<double>(prime));
      if (singular > bits) return std::nullopt;
      continue;
    }
    usable += std::log2(static_cast<double>(prime));
    cramer.Primes.push_back(prime);
    const std::uint64_t determinant = elimination.Determinant();
    cramer.Values[0].push_back(static_cast<std::uint32_t>(determinant));
    for (int row = 0; row < order; ++row) {
      for (int system = 0; system < systems; ++system) {
        cramer.Values[1 + static_cast<size_t>(row) * systems + system].push_back(
            static_cast<std::uint32_t>(elimination(row, order + system) * determinant % prime));
      }
    }
  }
  return cramer;
}

}  // namespace

std::optional<std::vector<std::vector<double>>> ExactSolutions(const Matrix& augmented,
                                                               const std::vector<ShownPlaces>& ways) {
  const int order = augmented.Rows();
  const bool isInverse = augmented.Columns() == order;
  const DecimalIntegers integers(augmented, augmented.Columns());
  const std::optional<CramerResidues> cramer = CramerResiduesOf(integers, isInverse);
  if (!cramer) return std::nullopt;
  const int systems = isInverse ? order : 1;
  const ChineseRemainders remainders(cramer->Primes);
  const std::uint32_t* determinant = cramer->Values[0].data();
  const ScaledQuad determinantValue = remainders.Value(determinant);
  std::vector<std::vector<double>> solutions(ways.size());
  for (int row = 0; row < order; ++row) {
    for (int system = 0; system < systems; ++system) {
      // A = 10^R Z 10^C: the unknowns of A are those of Z times 10^(c of the constants - c of the unknown), and the
      // inverse of A is 10^-C Z^-1 10^-R.
      const long exponent = isInverse
                                ? -static_cast<long>(integers.ColumnExponent(row)) - integers.RowExponent(system)
                                : static_cast<long>(integers.ColumnExponent(order)) - integers.ColumnExponent(row);
      const RebuiltQuotient value(remainders, cramer->Values[1 + static_cast<size_t>(row) * systems + system].data(),
                                  determinant, determinantValue, exponent);
      for (size_t way = 0; way < ways.size(); ++way) solutions[way].push_back(ShownValue(value, ways[way]));
    }
  }
  return solutions;
}

namespace {

// Which solutions are 0 whatever values the entries that are not 0 take. With each row i matched to a column s(i)
// whose entry in it is not 0, B = A with column s(k) brought to place k has no 0 on its diagonal, and (B^-1)(k, j) is
// 0 unless entries of B that are not 0 lead from row k to row j, B(k, k1), B(k1, k2), ..., B(km, j): the rows reached
// from k have entries only in the columns reached, so that B is block triangular with them apart, and so is its
// inverse. Unknown s(k) of A x = b is unknown k of B y = b. Nothing where no such matching exists: A is singular.
std::optional<std::vector<bool>> StructuralZeros(const Matrix& augmented) {
  const int order = augmented.Rows();
  const bool isInverse = augmented.Columns() == order;
  const auto present = [&](int row, int column) { return augmented(row, column) != 0; };
  // Rows matched to columns by augmenting paths.
  std::vector<int> rowOfColumn(order, -1);
  std::vector<int> columnOfRow(order, -1);
  for (int start = 0; start < order; ++start) {
    std::vector<int> cameFrom(order, -1);
    std::vector<int> rows{start};
    std::vector<bool> seen(order, false);
    int free = -1;
    for (size_t next = 0; next < rows.size() && free < 0; ++next) {
      const int row = rows[next];
      for (int column = 0; column < order && free < 0; ++column) {
        if (seen[column] || !present(row, column)) continue;
        seen[column] = true;
        cameFrom[column] = row;
        if (rowOfColumn[column] < 0) {
          free = column;
        } else {
          rows.push_back(rowOfColumn[column]);
        }
      }
    }
    if (free < 0) return std::nullopt;
    for (int column = free; column >= 0;) {
      const int row = cameFrom[column];
      const int previous = columnOfRow[row];
      rowOfColumn[column] = row;
      columnOfRow[row] = column;
      column = previous;
    }
  }
  const int systems = isInverse ? order : 1;
  std::vector<bool> zeros(static_cast<size_t>(order) * systems, true);
  for (int start = 0; start < order; ++start) {
    // The rows that row `start` of B reaches, B(k, l) being A(k, s(l)).
    std::vector<bool> reached(order, false);
    std::vector<int> rows{start};
    reached[start] = true;
    for (size_t next = 0; next < rows.size(); ++next) {
      for (int other = 0; other < order; ++other) {
        if (!reached[other] && present(rows[next], columnOfRow[other])) {
          reached[other] = true;
          rows.push_back(other);
        }
      }
    }
    const int unknown = columnOfRow[start];
    for (int row = 0; row < order; ++row) {
      if (!reached[row]) continue;
      if (isInverse) {
        zeros[static_cast<size_t>(unknown) * order + row] = false;
      } else if (present(row, order)) {
        zeros[unknown] = false;
      }
    }
  }
  return zeros;
}

}  // namespace

std::optional<std::vector<bool>> ExactZeros(const Matrix& augmented) {
  const int order = augmented.Rows();
  const std::optional<std::vector<bool>> structural = StructuralZeros(augmented);
  if (!structural) return std::nullopt;
  // A solution with a residue that is not 0 is not 0: the primes need pass the bound only for those that still
  // look like 0 and whose zero the places of the entries do not settle.
  const auto allShownNonZero = [&](const CramerResidues& cramer) {
    for (size_t index = 1; index < cramer.Values.size(); ++index) {
      const std::vector<std::uint32_t>& residues = cramer.Values[index];
      if (!(*structural)[index - 1] &&
          std::none_of(residues.begin(), residues.end(), [](std::uint32_t residue) { return residue != 0; })) {
        return false;
      }
    }
    return true;
  };
  const std::optional<CramerResidues> cramer =
      CramerResiduesOf(DecimalIntegers(augmented, augmented.Columns()), augmented.Columns() == order, allShownNonZero);
  if (!cramer) return std::nullopt;
  std::vector<bool> zeros;
  for (size_t index = 1; index < cramer->Values.size(); ++index) {
    const std::vector<std::uint32_t>& residues = cramer->Values[index];
    zeros.push_back((*structural)[index - 1] ||
                    std::all_of(residues.begin(), residues.end(), [](std::uint32_t residue) { return residue == 0; }));
  }
  return zeros;
}

}  // namespace velquo::matrices
