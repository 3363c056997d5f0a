// Rank, row dependence, echelon form, determinant, inverse and the solver against exact rational arithmetic, on
// seeded random matrices of typed decimals at every scale.

#include <algorithm>
#include <boost/multiprecision/gmp.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <gmock/gmock.h>

#include "matrices/core/digits.h"
#include "matrices/core/echelon.h"
#include "matrices/core/elimination.h"
#include "matrices/core/modular.h"
#include "matrices/core/operations.h"
#include "matrices/core/reports.h"
#include "shell/core/error_catalogue.h"
#include "support/oracle/exact.h"
#include "support/oracle/listed_text.h"

namespace velquo::matrices {
namespace {

using Rational = boost::multiprecision::mpq_rational;
using Integer = boost::multiprecision::mpz_int;
using RationalMatrix = std::vector<std::vector<Rational>>;

Rational PowerOfTen(int exponent) {
  const Integer power = boost::multiprecision::pow(Integer(10), static_cast<unsigned>(std::abs(exponent)));
  return exponent < 0 ? Rational(Integer(1), power) : Rational(power);
}

// A number as the user types it: Digits x 10^Exponent, at most 15 digits.
struct Decimal {
  long long Digits = 0;
  int Exponent = 0;

  Rational Exact() const { return Rational(Integer(Digits)) * PowerOfTen(Exponent); }
  double Typed() const {
    return std::strtod((std::to_string(Digits) + "E" + std::to_string(Exponent)).c_str(), nullptr);
  }
};

// Digits x 10^exponent as a Decimal, with no more digits than needed.
Decimal Normalised(Rational value) {
  if (value == 0) return {};
  int exponent = 0;
  while (denominator(value) != 1) {
    value *= 10;
    --exponent;
  }
  Integer digits = numerator(value);
  while (digits % 10 == 0) {
    digits /= 10;
    ++exponent;
  }
  EXPECT_LT(abs(digits), Integer("1000000000000000")) << "a test entry needs more than 15 digits";
  return {digits.convert_to<long long>(), exponent};
}

// What the entries are: typed decimals of up to six digits, 15-digit roundings of fractions such as 1/3 or 5/7 (as
// the calculator's keys leave them), or 15-digit numbers that share their first twelve digits.
enum class EntryKind { Short, Roundings, NearlyEqual };

// `value` rounded to 15 significant digits, halves away from 0.
Decimal RoundedTo15(const Rational& value) {
  if (value == 0) return {};
  Rational magnitude = abs(value);
  int exponent = 0;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++exponent;
  }
  while (magnitude < 1) {
    magnitude *= 10;
    --exponent;
  }
  const Rational scaled = magnitude * PowerOfTen(14) + Rational(1, 2);
  Integer digits = numerator(scaled) / denominator(scaled);
  if (digits == Integer("1000000000000000")) {
    digits /= 10;
    ++exponent;
  }
  return Normalised(Rational(value < 0 ? -digits : digits) * PowerOfTen(exponent - 14));
}

// Rows of typed decimals whose rank is chosen: `rank` rows of up to six digits, the others combinations of one or
// two of them with coefficients of two digits, such as 0.4 or -6, or zero rows; then every row and every column is
// multiplied by its own power of ten, from 1E-`scale` to 1E`scale`. The rows come in random order.
class DecimalMatrices {
 public:
  explicit DecimalMatrices(unsigned seed) : generator_(seed) {}

  // With entries other than short ones, the combinations are rounded to 15 digits too: such a matrix is nearly
  // singular, or singular where the rounding keeps the combination.
  std::vector<std::vector<Decimal>> Draw(int rows, int columns, int rank, int scale,
                                         EntryKind kind = EntryKind::Short) {
    std::vector<std::vector<Rational>> exact;
    for (int row = 0; row < rank; ++row) {
      std::vector<Rational> values;
      for (int column = 0; column < columns; ++column) values.push_back(Entry(kind));
      exact.push_back(values);
    }
    for (int row = rank; row < rows; ++row) {
      std::vector<Rational> values(columns);
      if (rank > 0 && Uniform(0, 9) > 0) {
        const int terms = std::min(rank, Uniform(1, 2));
        for (int term = 0; term < terms; ++term) {
          const Rational coefficient = Rational(Uniform(-99, 99)) / 10;
          const std::vector<Rational>& base = exact[Uniform(0, rank - 1)];
          for (int column = 0; column < columns; ++column) values[column] += coefficient * base[column];
        }
      }
      exact.push_back(values);
    }
    std::shuffle(exact.begin(), exact.end(), generator_);
    std::vector<int> columnScales;
    for (int column = 0; column < columns; ++column) columnScales.push_back(Uniform(-scale, scale));
    std::vector<std::vector<Decimal>> matrix;
    for (const std::vector<Rational>& values : exact) {
      const int rowScale = Uniform(-scale, scale);
      std::vector<Decimal> row;
      for (int column = 0; column < columns; ++column) {
        const Rational scaled = values[column] * PowerOfTen(rowScale + columnScales[column]);
        row.push_back(kind == EntryKind::Short ? Normalised(scaled) : RoundedTo15(scaled));
      }
      matrix.push_back(row);
    }
    return matrix;
  }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator_); }

 private:
  // Short: up to six digits, from 0.001 to 1E9, one in ten 0.
  Rational Entry(EntryKind kind) {
    if (kind == EntryKind::Roundings) {
      return RoundedTo15(Rational(Uniform(-999, 999), Uniform(1, 999)) * PowerOfTen(Uniform(-3, 3))).Exact();
    }
    if (kind == EntryKind::NearlyEqual) {
      return Rational(Integer(999999999999000LL + Uniform(0, 1000)) * (Uniform(0, 3) == 0 ? -1 : 1)) * PowerOfTen(-15);
    }
    if (Uniform(0, 9) == 0) return 0;
    const int digits = Uniform(1, 6);
    long long mantissa = Uniform(1, 9);
    for (int digit = 1; digit < digits; ++digit) mantissa = mantissa * 10 + Uniform(0, 9);
    return Rational(mantissa * (Uniform(0, 1) ? 1 : -1)) * PowerOfTen(Uniform(-3, 3));
  }

  std::mt19937 generator_;
};

Matrix Typed(const std::vector<std::vector<Decimal>>& decimals) {
  Matrix matrix(static_cast<int>(decimals.size()), static_cast<int>(decimals[0].size()));
  for (int row = 0; row < matrix.Rows(); ++row) {
    for (int column = 0; column < matrix.Columns(); ++column) matrix(row, column) = decimals[row][column].Typed();
  }
  return matrix;
}

RationalMatrix Exact(const std::vector<std::vector<Decimal>>& decimals) {
  RationalMatrix matrix;
  for (const auto& row : decimals) {
    std::vector<Rational> values;
    for (const Decimal& entry : row) values.push_back(entry.Exact());
    matrix.push_back(values);
  }
  return matrix;
}

int ExactRank(RationalMatrix m) {
  const int rows = static_cast<int>(m.size());
  const int columns = rows == 0 ? 0 : static_cast<int>(m[0].size());
  int rank = 0;
  for (int column = 0; column < columns && rank < rows; ++column) {
    int pivot = rank;
    while (pivot < rows && m[pivot][column] == 0) ++pivot;
    if (pivot == rows) continue;
    std::swap(m[rank], m[pivot]);
    for (int row = rank + 1; row < rows; ++row) {
      if (m[row][column] == 0) continue;
      const Rational factor = m[row][column] / m[rank][column];
      for (int other = column; other < columns; ++other) m[row][other] -= factor * m[rank][other];
    }
    ++rank;
  }
  return rank;
}

// The text that the grids, labels and boxes show, read back exactly.
QString ShownText(double value) { return NumberFormat('.').Text(value); }

Rational OfText(const QString& text) {
  const qsizetype mark = text.indexOf(u'E');
  QString mantissa = mark < 0 ? text : text.left(mark);
  const int exponent = mark < 0 ? 0 : text.mid(mark + 1).toInt();
  const qsizetype point = mantissa.indexOf(u'.');
  const int decimals = point < 0 ? 0 : static_cast<int>(mantissa.size() - point - 1);
  mantissa.remove(u'.');
  const bool negative = mantissa.startsWith(u'-');
  if (negative) mantissa.remove(0, 1);
  while (mantissa.size() > 1 && mantissa.startsWith(u'0')) mantissa.remove(0, 1);
  const Rational magnitude = Rational(Integer(mantissa.toStdString())) * PowerOfTen(exponent - decimals);
  return negative ? -magnitude : magnitude;
}

// floor(log10 |value|), for a value that is not 0.
int DecimalExponent(Rational value) {
  value = abs(value);
  int exponent = 0;
  for (; value >= 10; value /= 10) ++exponent;
  for (; value < 1; value *= 10) --exponent;
  return exponent;
}

// The text shown is the exact value rounded once to 15 digits, halves away from 0, and never "-0", "nan" or "inf".
::testing::AssertionResult RightToTheDigitsShown(double computed, const Rational& exact) {
  const QString text = ShownText(computed);
  if (text.contains(u'n') || text.contains(u'N') || text == "-0") {
    return ::testing::AssertionFailure() << text.toStdString();
  }
  const Rational expected = RoundedTo15(exact).Exact();
  if (OfText(text) == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "shown " << text.toStdString() << " for "
                                       << ShownText(expected.convert_to<double>()).toStdString();
}

// The reduction as on paper, worked exactly: row order, pivot search and formula, with each changed row divided by
// its first non-zero entry, which changes no zero and no ratio within the row.
struct ExactEchelon {
  RationalMatrix Reduced;
  std::vector<int> DependentRows;
};

ExactEchelon ReduceExactly(RationalMatrix m, bool divideRows = true) {
  const int rows = static_cast<int>(m.size());
  const int columns = static_cast<int>(m[0].size());
  std::vector<int> origin;
  for (int row = 0; row < rows; ++row) origin.push_back(row + 1);
  for (int step = 0; step + 1 < rows && step < columns; ++step) {
    if (m[step][step] == 0) {
      bool found = false;
      for (int column = step; column < columns && !found; ++column) {
        for (int row = step; row < rows && !found; ++row) {
          if (m[row][column] == 0) continue;
          std::swap(m[step], m[row]);
          std::swap(origin[step], origin[row]);
          for (auto& values : m) std::swap(values[step], values[column]);
          found = true;
        }
      }
      if (!found) break;
    }
    for (int row = step + 1; row < rows; ++row) {
      const Rational a = m[row][step];
      const Rational b = m[step][step];
      if (a == 0) continue;
      for (int column = 0; column < columns; ++column) m[row][column] = b * m[row][column] - a * m[step][column];
      if (!divideRows) continue;
      const auto first = std::find_if(m[row].begin(), m[row].end(), [](const Rational& value) { return value != 0; });
      if (first == m[row].end()) continue;
      const Rational divisor = *first;
      for (Rational& value : m[row]) value /= divisor;
    }
  }
  ExactEchelon echelon{.Reduced = m};
  for (int row = 0; row < rows; ++row) {
    if (std::all_of(m[row].begin(), m[row].end(), [](const Rational& value) { return value == 0; })) {
      echelon.DependentRows.push_back(origin[row]);
    }
  }
  return echelon;
}

// Each shown row is the exact one times a factor: the same zeros, and every ratio to the 15 digits of its entries.
::testing::AssertionResult ShowsTheExactRows(const Matrix& shown, const RationalMatrix& exact) {
  for (int row = 0; row < shown.Rows(); ++row) {
    Rational factor = 0;
    for (int column = 0; column < shown.Columns(); ++column) {
      const Rational& value = exact[row][column];
      if ((shown(row, column) == 0) != (value == 0)) {
        return ::testing::AssertionFailure() << "row " << row + 1 << " column " << column + 1 << " shows "
                                             << shown(row, column) << " for " << value.convert_to<double>();
      }
      if (value == 0) continue;
      const Rational ratio = Rational(shown(row, column)) / value;
      if (factor == 0) factor = ratio;
      if (abs(ratio / factor - 1) > Rational(101, Integer("10000000000000000"))) {
        return ::testing::AssertionFailure() << "row " << row + 1 << " column " << column + 1 << " is off by "
                                             << (ratio / factor - 1).convert_to<double>();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(ExactOracle, RowDependenceAndEchelonFormOfRandomDecimalMatrices) {
  DecimalMatrices draw(1906);
  int deficient = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    const int rows = draw.Uniform(2, 12);
    const int columns = draw.Uniform(2, 12);
    const int rank = draw.Uniform(0, std::min(rows, columns));
    const auto decimals = draw.Draw(rows, columns, rank, trial % 4 == 0 ? 120 : 2);
    const RationalMatrix exact = Exact(decimals);
    const Matrix typed = Typed(decimals);
    const int exactRank = ExactRank(exact);
    deficient += exactRank < std::min(rows, columns) ? 1 : 0;

    const Echelon echelon = ReduceToEchelon(typed);
    ASSERT_EQ(echelon.Rank, exactRank) << "trial " << trial;
    ASSERT_EQ(Rank(typed), exactRank) << "trial " << trial;
    const ExactEchelon expected = ReduceExactly(exact);
    ASSERT_EQ(echelon.DependentRows, expected.DependentRows) << "trial " << trial;
    ASSERT_TRUE(ShowsTheExactRows(echelon.Reduced, expected.Reduced)) << "trial " << trial;

    // What the report says, proved on its own: the rows it leaves are independent and span all the others.
    RationalMatrix independent;
    for (int row = 0; row < rows; ++row) {
      if (std::find(echelon.DependentRows.begin(), echelon.DependentRows.end(), row + 1) ==
          echelon.DependentRows.end()) {
        independent.push_back(exact[row]);
      }
    }
    ASSERT_EQ(ExactRank(independent), static_cast<int>(independent.size())) << "trial " << trial;
    ASSERT_EQ(exactRank, static_cast<int>(independent.size())) << "trial " << trial;
  }
  EXPECT_GT(deficient, 2000);
}

RationalMatrix Inverted(RationalMatrix m) {
  const int order = static_cast<int>(m.size());
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) m[row].push_back(row == column ? 1 : 0);
  }
  for (int column = 0; column < order; ++column) {
    int pivot = column;
    while (m[pivot][column] == 0) ++pivot;
    std::swap(m[column], m[pivot]);
    const Rational divisor = m[column][column];
    for (Rational& value : m[column]) value /= divisor;
    for (int row = 0; row < order; ++row) {
      if (row == column || m[row][column] == 0) continue;
      const Rational factor = m[row][column];
      for (int other = 0; other < 2 * order; ++other) m[row][other] -= factor * m[column][other];
    }
  }
  for (auto& row : m) row.erase(row.begin(), row.begin() + order);
  return m;
}

Rational Determinant(RationalMatrix m) {
  const int order = static_cast<int>(m.size());
  Rational determinant = 1;
  for (int column = 0; column < order; ++column) {
    int pivot = column;
    while (pivot < order && m[pivot][column] == 0) ++pivot;
    if (pivot == order) return 0;
    if (pivot != column) {
      std::swap(m[column], m[pivot]);
      determinant = -determinant;
    }
    determinant *= m[column][column];
    for (int row = column + 1; row < order; ++row) {
      const Rational factor = m[row][column] / m[column][column];
      for (int other = column; other < order; ++other) m[row][other] -= factor * m[column][other];
    }
  }
  return determinant;
}

bool InDoubleRange(const Rational& value) {
  return value == 0 || (abs(value) >= Rational(std::numeric_limits<double>::min()) &&
                        abs(value) <= Rational(std::numeric_limits<double>::max()));
}

// Whole numbers as well, whose inverses hold exact zeros; ranks from 0 to the order; scales up to 1E±120 per row
// and column, so that determinants reach far beyond the range of a double.
TEST(ExactOracle, DeterminantAndInverseOfRandomDecimalMatrices) {
  DecimalMatrices draw(2021);
  int outOfRange = 0;
  int singular = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const int order = draw.Uniform(1, 10);
    const int rank = trial % 5 == 0 ? draw.Uniform(0, order) : order;
    const auto decimals = draw.Draw(order, order, rank, trial % 3 == 0 ? 120 : trial % 3 == 1 ? 1 : 0);
    const RationalMatrix exact = Exact(decimals);
    const Matrix typed = Typed(decimals);
    const Rational determinant = Determinant(exact);
    singular += determinant == 0 ? 1 : 0;
    if (!InDoubleRange(determinant)) {
      ++outOfRange;
      EXPECT_THROW(matrices::Determinant(typed), MathWarning) << "trial " << trial;
    } else {
      ASSERT_TRUE(RightToTheDigitsShown(matrices::Determinant(typed), determinant)) << "trial " << trial;
    }
    const std::optional<Matrix> inverse = [&]() -> std::optional<Matrix> {
      try {
        return Inverse(typed);
      } catch (const MathWarning&) {
        return Matrix(0, 0);
      }
    }();
    ASSERT_EQ(inverse.has_value(), determinant != 0) << "trial " << trial;
    if (determinant == 0) continue;
    const RationalMatrix expected = Inverted(exact);
    bool inRange = true;
    for (const auto& row : expected) inRange = inRange && std::all_of(row.begin(), row.end(), InDoubleRange);
    ASSERT_EQ(inverse->Rows() == order, inRange) << "trial " << trial;
    if (!inRange) continue;
    for (int row = 0; row < order; ++row) {
      for (int column = 0; column < order; ++column) {
        ASSERT_TRUE(RightToTheDigitsShown((*inverse)(row, column), expected[row][column]))
            << "trial " << trial << " entry " << row + 1 << "," << column + 1;
      }
    }
  }
  EXPECT_GT(outOfRange, 100);
  EXPECT_GT(singular, 200);
}

// Consistent systems whose equations are combinations of others, the same with one constant moved, and regular
// systems, of order 3 to 36 with decimal entries.
TEST(ExactOracle, VerdictAndSolutionOfRandomDecimalSystems) {
  DecimalMatrices draw(3000);
  int counts[3] = {};
  for (int trial = 0; trial < 3000; ++trial) {
    const int order = trial % 10 == 0 ? draw.Uniform(13, 36) : draw.Uniform(3, 12);
    const int kind = trial % 3;
    const int rank = kind == 2 ? order : draw.Uniform(1, std::min(order - 1, 2 + order / 4));
    auto decimals = draw.Draw(order, order + 1, rank, trial % 4 == 0 ? 60 : 1);
    if (kind == 1) {
      // A constant moved by a unit of its last digit takes the system out of the span of its coefficients.
      Decimal& constant = decimals[draw.Uniform(0, order - 1)][order];
      constant.Digits += 1;
    }
    const RationalMatrix exact = Exact(decimals);
    RationalMatrix coefficients = exact;
    for (auto& row : coefficients) row.pop_back();
    const int coefficientRank = ExactRank(coefficients);
    const int augmentedRank = ExactRank(exact);
    const SystemKind expected = coefficientRank != augmentedRank ? SystemKind::Incompatible
                                : coefficientRank < order        ? SystemKind::Indeterminate
                                                                 : SystemKind::Unique;
    ++counts[static_cast<int>(expected)];
    const SystemSolution solution = SolveSystem(Typed(decimals));
    ASSERT_EQ(solution.Kind, expected) << "trial " << trial << " order " << order;
    if (expected != SystemKind::Unique || order > 12) continue;
    const RationalMatrix inverse = Inverted(coefficients);
    std::vector<Rational> unknowns;
    for (int row = 0; row < order; ++row) {
      Rational value = 0;
      for (int column = 0; column < order; ++column) value += inverse[row][column] * exact[column][order];
      unknowns.push_back(value);
    }
    for (int row = 0; row < order; ++row) {
      ASSERT_TRUE(RightToTheDigitsShown(solution.Unknowns[row], unknowns[row])) << "trial " << trial << " X" << row + 1;
    }
  }
  EXPECT_GT(counts[static_cast<int>(SystemKind::Indeterminate)], 800);
  EXPECT_GT(counts[static_cast<int>(SystemKind::Incompatible)], 800);
}

// A = [P | P] and B = [Q ; E - Q], so that A x B = P x E exactly: its terms cancel, wholly where E is 0. The
// differences and sums are of matrices whose entries share their first six digits or more.
TEST(ExactOracle, ArithmeticOfRandomDecimalMatrices) {
  DecimalMatrices draw(4242);
  int cancelled = 0;
  for (int trial = 0; trial < 1500; ++trial) {
    const int rows = draw.Uniform(1, 8);
    const int inner = draw.Uniform(1, 5);
    const int columns = draw.Uniform(1, 8);
    const int scale = trial % 3 == 0 ? 100 : trial % 3 == 1 ? 2 : 0;
    const auto p = draw.Draw(rows, inner, std::min(rows, inner), scale);
    // Entries of up to six digits, half of those of E 0.
    const auto q = draw.Draw(inner, columns, inner, 0);
    auto e = draw.Draw(inner, columns, inner, 0);
    for (auto& row : e) {
      for (Decimal& entry : row) entry = draw.Uniform(0, 1) ? entry : Decimal{};
    }
    std::vector<std::vector<Decimal>> a = p;
    for (int row = 0; row < rows; ++row) a[row].insert(a[row].end(), p[row].begin(), p[row].end());
    std::vector<std::vector<Decimal>> b = q;
    std::vector<std::vector<Decimal>> shifted = q;
    for (int row = 0; row < inner; ++row) {
      std::vector<Decimal> nudged;
      for (int column = 0; column < columns; ++column) {
        nudged.push_back(Normalised(e[row][column].Exact() - q[row][column].Exact()));
        Decimal& entry = shifted[row][column];
        entry = {.Digits = entry.Digits * 100000000 + draw.Uniform(-99, 99), .Exponent = entry.Exponent - 8};
      }
      b.push_back(nudged);
    }
    const RationalMatrix exactA = Exact(a);
    const RationalMatrix exactB = Exact(b);
    const RationalMatrix exactQ = Exact(q);
    const RationalMatrix exactShifted = Exact(shifted);
    const Decimal scalar = draw.Draw(1, 1, 1, scale)[0][0];

    // An operation whose result leaves the range of a double is refused whole.
    const auto check = [&](const char* name, int shownRows, auto operation, auto expected) {
      std::vector<Rational> values;
      bool inRange = true;
      for (int row = 0; row < shownRows; ++row) {
        for (int column = 0; column < columns; ++column) {
          values.push_back(expected(row, column));
          inRange = inRange && InDoubleRange(values.back());
          cancelled += values.back() == 0 ? 1 : 0;
        }
      }
      if (!inRange) {
        EXPECT_THROW(operation(), MathWarning) << name << " trial " << trial;
        return;
      }
      const Matrix computed = operation();
      for (int row = 0; row < shownRows; ++row) {
        for (int column = 0; column < columns; ++column) {
          ASSERT_TRUE(RightToTheDigitsShown(computed(row, column), values[static_cast<size_t>(row) * columns + column]))
              << name << " trial " << trial << " entry " << row + 1 << "," << column + 1;
        }
      }
    };
    check(
        "product", rows, [&] { return Product(Typed(a), Typed(b)); },
        [&](int row, int column) {
          Rational sum = 0;
          for (int step = 0; step < 2 * inner; ++step) sum += exactA[row][step] * exactB[step][column];
          return sum;
        });
    check(
        "difference", inner, [&] { return Difference(Typed(shifted), Typed(q)); },
        [&](int row, int column) { return exactShifted[row][column] - exactQ[row][column]; });
    check(
        "sum", inner, [&] { return Sum(Typed(shifted), Typed(q)); },
        [&](int row, int column) { return exactShifted[row][column] + exactQ[row][column]; });
    check(
        "scalar product", inner, [&] { return ScalarProduct(scalar.Typed(), Typed(q)); },
        [&](int row, int column) { return scalar.Exact() * exactQ[row][column]; });
  }
  EXPECT_GT(cancelled, 2000);
}

// A row of the echelon form shown is the exact one of the formula divided by a power of ten, which the largest entry
// tells; every entry is then the exact value rounded.
::testing::AssertionResult ShowsTheFormulaExactly(const Matrix& shown, const RationalMatrix& exact) {
  for (int row = 0; row < shown.Rows(); ++row) {
    int largest = -1;
    for (int column = 0; column < shown.Columns(); ++column) {
      if (exact[row][column] != 0 && (largest < 0 || abs(exact[row][column]) > abs(exact[row][largest]))) {
        largest = column;
      }
    }
    if (largest < 0) continue;
    if (shown(row, largest) == 0) return ::testing::AssertionFailure() << "row " << row + 1 << " shows 0";
    const int division = DecimalExponent(exact[row][largest] / OfText(ShownText(shown(row, largest))));
    // The quotient is 10^division to within a rounding: its exponent is division or one below.
    for (const int power : {division, division + 1}) {
      bool all = true;
      for (int column = 0; column < shown.Columns() && all; ++column) {
        all = RightToTheDigitsShown(shown(row, column), exact[row][column] / PowerOfTen(power));
      }
      if (all) goto nextRow;
    }
    return ::testing::AssertionFailure() << "row " << row + 1 << " differs from the formula";
  nextRow:;
  }
  return ::testing::AssertionSuccess();
}

// L x diag x U with L and U triangles of ones, the diagonal primes of those the residues use, times a power of ten.
std::vector<std::vector<Decimal>> AroundPrimes(DecimalMatrices& draw, const ResiduePrimes& primes, int order,
                                               int scale) {
  std::vector<Rational> diagonal;
  for (int index = 0; index < order; ++index) {
    const int kind = draw.Uniform(0, 2);
    diagonal.push_back(kind == 0   ? Rational(ModularPrime(draw.Uniform(0, 40)))
                       : kind == 1 ? Rational(primes.Primes()[draw.Uniform(0, ResiduePrimes::kCount - 1)])
                                   : Rational(2147483647));
  }
  std::vector<std::vector<Decimal>> matrix;
  const int exponent = draw.Uniform(-scale, scale);
  for (int row = 0; row < order; ++row) {
    std::vector<Decimal> values;
    for (int column = 0; column < order; ++column) {
      Rational sum = 0;
      for (int step = 0; step <= std::min(row, column); ++step) sum += diagonal[step];
      values.push_back(Normalised(sum * PowerOfTen(exponent)));
    }
    matrix.push_back(values);
  }
  return matrix;
}

// Whether the 15 digits of the double nearest to `exact` differ from the exact value rounded once: where a text made
// through a double would be wrong.
bool RoundedTwiceDiffers(const Rational& exact) {
  if (exact == 0 || !InDoubleRange(exact)) return false;
  double value = exact.convert_to<double>();
  for (const double neighbour : {std::nextafter(value, -INFINITY), std::nextafter(value, INFINITY)}) {
    if (abs(Rational(neighbour) - exact) < abs(Rational(value) - exact)) value = neighbour;
  }
  return OfText(ShownText(value)) != RoundedTo15(exact).Exact();
}

// 15-digit roundings, nearly equal entries, rounded combinations of rows (nearly singular, up to conditions far
// beyond 1E25), matrices around the primes in use, each scaled by rows and columns up to 1E±150, of order 1 to 12:
// the determinant, the inverse, the unknowns and the echelon form, as shown, against exact rationals.
TEST(ExactOracle, ShownResultsOfRoundedAndNearlySingularMatrices) {
  DecimalMatrices draw(2412);
  ResiduePrimes primes(2412);
  int nearlySingular = 0;
  // Texts that a double between the exact value and the text would have made wrong.
  int roundedTwice = 0;
  for (int trial = 0; trial < 2400; ++trial) {
    const int order = draw.Uniform(1, 12);
    const int scale = trial % 3 == 0 ? 150 : trial % 3 == 1 ? 2 : 0;
    const EntryKind kind = trial % 2 == 0 ? EntryKind::Roundings : EntryKind::NearlyEqual;
    const int rank = trial % 4 < 2 ? order : draw.Uniform(std::max(1, order - 2), order);
    const auto decimals =
        trial % 8 == 7 ? AroundPrimes(draw, primes, order, scale) : draw.Draw(order, order + 1, rank, scale, kind);
    RationalMatrix augmented = Exact(decimals);
    if (trial % 8 == 7) {
      for (auto& row : augmented) row.push_back(1);
    }
    Matrix typed(order, order + 1);
    for (int row = 0; row < order; ++row) {
      for (int column = 0; column <= order; ++column) {
        typed(row, column) =
            column < order ? decimals[row][column].Typed() : augmented[row][column].convert_to<double>();
      }
    }
    RationalMatrix exact = augmented;
    for (auto& row : exact) row.pop_back();
    Matrix square(order, order);
    for (int row = 0; row < order; ++row) {
      for (int column = 0; column < order; ++column) square(row, column) = typed(row, column);
    }

    const Rational determinant = Determinant(exact);
    if (InDoubleRange(determinant)) {
      ASSERT_TRUE(RightToTheDigitsShown(matrices::Determinant(square), determinant)) << "trial " << trial;
      roundedTwice += RoundedTwiceDiffers(determinant) ? 1 : 0;
    }
    if (determinant == 0) {
      ASSERT_FALSE(Inverse(square).has_value()) << "trial " << trial;
    } else {
      const RationalMatrix expected = Inverted(exact);
      bool inRange = true;
      for (const auto& row : expected) inRange = inRange && std::all_of(row.begin(), row.end(), InDoubleRange);
      Rational largestInverse = 0;
      for (const auto& row : expected) {
        for (const Rational& value : row) largestInverse = std::max(largestInverse, Rational(abs(value)));
      }
      nearlySingular += largestInverse > Rational(Integer("10000000000000000000000000")) ? 1 : 0;
      if (inRange) {
        const std::optional<Matrix> inverse = Inverse(square);
        ASSERT_TRUE(inverse.has_value()) << "trial " << trial;
        for (int row = 0; row < order; ++row) {
          for (int column = 0; column < order; ++column) {
            ASSERT_TRUE(RightToTheDigitsShown((*inverse)(row, column), expected[row][column]))
                << "trial " << trial << " entry " << row + 1 << "," << column + 1;
            roundedTwice += RoundedTwiceDiffers(expected[row][column]) ? 1 : 0;
          }
        }
        std::vector<Rational> unknowns;
        bool unknownsInRange = true;
        for (int row = 0; row < order; ++row) {
          Rational value = 0;
          for (int column = 0; column < order; ++column) value += expected[row][column] * augmented[column][order];
          unknowns.push_back(value);
          unknownsInRange = unknownsInRange && InDoubleRange(value);
        }
        if (unknownsInRange && order >= 2) {
          const SystemSolution solution = SolveSystem(typed);
          ASSERT_EQ(solution.Kind, SystemKind::Unique) << "trial " << trial;
          for (int row = 0; row < order; ++row) {
            ASSERT_TRUE(RightToTheDigitsShown(solution.Unknowns[row], unknowns[row]))
                << "trial " << trial << " X" << row + 1;
            roundedTwice += RoundedTwiceDiffers(unknowns[row]) ? 1 : 0;
          }
        }
      }
    }
    if (order >= 2 && order <= 8 && scale < 150) {
      const Echelon echelon = ReduceToEchelon(square, primes);
      ASSERT_FALSE(echelon.LastDigitsUncertain) << "trial " << trial;
      ASSERT_TRUE(ShowsTheFormulaExactly(echelon.Reduced, ReduceExactly(exact, false).Reduced)) << "trial " << trial;
    }
  }
  EXPECT_GT(nearlySingular, 100);
  EXPECT_GT(roundedTwice, 1000) << roundedTwice;
}

// `value` as the solutions box lists it, worked exactly.
std::string ListedExactly(const Rational& value) {
  return oracle::ListedText(value < 0, [&](int decimals) {
    const Rational scaled = abs(value) * PowerOfTen(decimals);
    Integer whole = numerator(scaled) / denominator(scaled);
    const Rational rest = scaled - Rational(whole);
    if (rest > Rational(1, 2) || (rest == Rational(1, 2) && whole % 2 != 0)) ++whole;
    return whole.str();
  });
}

// Whether the 15-digit text of `value` ends in 5 at the 9th decimal, so that rounding that text again to 8 decimals
// would take it for a half.
bool ShownTextEndsInAHalf(double value) {
  const QString text = ShownText(value);
  const qsizetype point = text.indexOf(u'.');
  return !text.contains(u'E') && point >= 0 && text.size() - point - 1 == 9 && text.endsWith(u'5');
}

// The solutions box against the exact solution of seeded random systems: each unknown rounded once to 8 decimals,
// also where the exact solution and its double lie on either side of a half of the last decimal. The solutions lie
// around 10^5, where their 15-digit texts have 9 decimals and so often end in 5, at every scale from 10^-3 to 10^8,
// and at exact halves of the 8th decimal, which no double holds.
TEST(ExactOracle, SolutionsBoxRoundsEachUnknownOnceFromItsValue) {
  DecimalMatrices draw(52408);
  const NumberFormat numbers('.');
  int endingInAHalf = 0;
  int straddling = 0;
  for (int trial = 0; trial < 6000; ++trial) {
    const int order = draw.Uniform(2, 6);
    const int family = trial % 3;
    // The solution meant: 15 digits, the last of them a 5 at the 9th decimal but in the second family.
    std::vector<Rational> meant;
    for (int row = 0; row < order; ++row) {
      const int place = family == 1 ? draw.Uniform(-3, 7) : 5;
      const int digits = family == 1 ? 15 : place + 10;
      Integer mantissa = draw.Uniform(1, 9);
      for (int digit = 1; digit < digits; ++digit) mantissa = mantissa * 10 + draw.Uniform(0, 9);
      if (family != 1) mantissa = mantissa - mantissa % 10 + 5;
      const Rational value = Rational(mantissa) * PowerOfTen(place - digits + 1);
      meant.push_back(draw.Uniform(0, 1) ? value : -value);
    }
    std::vector<std::vector<Decimal>> decimals;
    if (family == 2) {
      // Each equation a power of ten times one unknown, in random order: the constants hold the halves exactly.
      std::vector<int> unknownOf(order);
      for (int row = 0; row < order; ++row) unknownOf[row] = row;
      for (int row = order - 1; row > 0; --row) std::swap(unknownOf[row], unknownOf[draw.Uniform(0, row)]);
      for (int row = 0; row < order; ++row) {
        std::vector<Decimal> equation(order + 1);
        const Rational coefficient = PowerOfTen(draw.Uniform(-3, 3)) * (draw.Uniform(0, 1) ? 1 : -1);
        equation[unknownOf[row]] = Normalised(coefficient);
        equation[order] = Normalised(coefficient * meant[unknownOf[row]]);
        decimals.push_back(equation);
      }
    } else {
      // Short decimals, whose constants are the 15-digit roundings of the products.
      decimals = draw.Draw(order, order, order, 0);
      for (auto& equation : decimals) {
        Rational constant = 0;
        for (int column = 0; column < order; ++column) constant += equation[column].Exact() * meant[column];
        equation.push_back(RoundedTo15(constant));
      }
    }
    RationalMatrix coefficients = Exact(decimals);
    for (auto& row : coefficients) row.pop_back();
    if (Determinant(coefficients) == 0) continue;
    const RationalMatrix inverse = Inverted(coefficients);
    const SystemSolution solution = SolveSystem(Typed(decimals));
    ASSERT_EQ(solution.Kind, SystemKind::Unique) << "trial " << trial;
    const QStringList lines = SolutionsText(numbers, solution.Listed).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), order) << "trial " << trial;
    for (int row = 0; row < order; ++row) {
      Rational exact = 0;
      for (int column = 0; column < order; ++column) exact += inverse[row][column] * decimals[column][order].Exact();
      const std::string prefix = "X" + std::to_string(row + 1) + " =";
      ASSERT_EQ(lines[row].toStdString(), prefix + ListedExactly(exact)) << "trial " << trial;
      straddling += ListedExactly(Rational(exact.convert_to<double>())) != ListedExactly(exact) ? 1 : 0;
      endingInAHalf += ShownTextEndsInAHalf(solution.Unknowns[row]) ? 1 : 0;
    }
  }
  EXPECT_GT(endingInAHalf, 8000);
  EXPECT_GT(straddling, 3000);
}

// The ends of the rounding of each entry: a shown decimal of 15 digits stands for any number within half a unit of its
// last digit, a shorter one for itself.
struct Ends {
  Rational Low;
  Rational High;
};

std::vector<std::vector<Ends>> EndsOf(const std::vector<std::vector<Decimal>>& decimals) {
  std::vector<std::vector<Ends>> ends;
  for (const auto& row : decimals) {
    std::vector<Ends> values;
    for (const Decimal& entry : row) {
      const bool rounded = std::to_string(std::abs(entry.Digits)).size() == 15 && entry.Digits % 10 != 0;
      const Rational radius = rounded ? PowerOfTen(entry.Exponent) / 2 : Rational(0);
      values.push_back({entry.Exact() - radius, entry.Exact() + radius});
    }
    ends.push_back(values);
  }
  return ends;
}

// Whether a singular matrix lies within the ends: the determinant, linear in each entry, takes every value between
// those at the corners.
bool SingularWithinEnds(const std::vector<std::vector<Ends>>& ends) {
  const int order = static_cast<int>(ends.size());
  bool below = false;
  bool above = false;
  for (unsigned corner = 0; corner < (1U << (order * order)); ++corner) {
    RationalMatrix m(order, std::vector<Rational>(order));
    for (int entry = 0; entry < order * order; ++entry) {
      const Ends& e = ends[entry / order][entry % order];
      m[entry / order][entry % order] = (corner >> entry) & 1 ? e.High : e.Low;
    }
    const Rational determinant = Determinant(m);
    below = below || determinant <= 0;
    above = above || determinant >= 0;
  }
  return below && above;
}

// Whether two rows within the ends can be proportional: one ratio of the second row to the first that fits every
// column, the first row having no exact 0 where the second has none.
bool ProportionalWithinEnds(const std::vector<Ends>& first, const std::vector<Ends>& second) {
  std::optional<Rational> least;
  std::optional<Rational> greatest;
  for (size_t column = 0; column < first.size(); ++column) {
    const Ends& a = first[column];
    const Ends& b = second[column];
    if (a.Low == 0 && a.High == 0) {
      if (b.Low != 0 || b.High != 0) return false;
      continue;
    }
    std::vector<Rational> ratios = {b.Low / a.Low, b.Low / a.High, b.High / a.Low, b.High / a.High};
    const Rational low = *std::min_element(ratios.begin(), ratios.end());
    const Rational high = *std::max_element(ratios.begin(), ratios.end());
    least = least ? std::max(*least, low) : low;
    greatest = greatest ? std::min(*greatest, high) : high;
  }
  return !least || *least <= *greatest;
}

// Orders 2 and 3 and systems of two equations near rank 1, their rounded digits judged exactly: matrices u v' of
// short u and v, rounded to 15 digits and moved by up to two units of some last digits, so that the rank 1 or a
// singular matrix lies just within the roundings or just beyond. Each row and column is scaled by a power of ten,
// which changes no verdict: every judgement is made again on a copy with one row and one column scaled once more.
TEST(ExactOracle, TheRoundedDigitsOfSmallMatricesJudgedExactly) {
  DecimalMatrices draw(2426);
  // Judged lower rank kept, lower rank allowed, systems, and matrices of order 3 not judged here.
  int counts[4] = {};
  // Whether the last matrix drawn holds u v' within its roundings: no digit moved, and every entry either exact or
  // of 15 digits.
  bool holdsRankOne = false;
  const auto drawn = [&](int rows, int columns) {
    holdsRankOne = true;
    std::vector<Rational> u;
    std::vector<Rational> v;
    for (int row = 0; row < rows; ++row) u.push_back(Rational(draw.Uniform(1, 999) * (draw.Uniform(0, 1) ? 1 : -1), 7));
    for (int column = 0; column < columns; ++column) v.push_back(Rational(draw.Uniform(1, 999), draw.Uniform(1, 99)));
    std::vector<std::vector<Decimal>> matrix;
    for (int row = 0; row < rows; ++row) {
      const int rowScale = draw.Uniform(-40, 40);
      std::vector<Decimal> values;
      for (int column = 0; column < columns; ++column) {
        const Rational value = u[row] * v[column] * PowerOfTen(rowScale);
        Decimal entry = RoundedTo15(value);
        const bool fifteen = std::to_string(std::abs(entry.Digits)).size() == 15;
        holdsRankOne = holdsRankOne && (fifteen || entry.Exact() == value);
        if (draw.Uniform(0, 2) == 0 && fifteen) {
          entry.Digits += draw.Uniform(-2, 2) * 10 + (entry.Digits % 10 == 0 ? 1 : 0);
          holdsRankOne = false;
        }
        values.push_back(entry);
      }
      matrix.push_back(values);
    }
    return matrix;
  };
  const auto scaledCopy = [&](std::vector<std::vector<Decimal>> matrix) {
    const int row = draw.Uniform(0, static_cast<int>(matrix.size()) - 1);
    const int column = draw.Uniform(0, static_cast<int>(matrix[0].size()) - 1);
    const int rowScale = draw.Uniform(1, 3);
    for (Decimal& entry : matrix[row]) entry.Exponent += rowScale;
    for (auto& values : matrix) values[column].Exponent -= 2;
    return matrix;
  };
  for (int trial = 0; trial < 1500; ++trial) {
    const int kind = trial % 3;
    if (kind < 2) {
      const int order = kind + 2;
      const auto matrix = drawn(order, order);
      const RationalMatrix exact = Exact(matrix);
      const int rank = ExactRank(exact);
      const auto ends = EndsOf(matrix);
      int expected = rank;
      if (rank == order && SingularWithinEnds(ends)) expected = order - 1;
      bool known = true;
      if (order == 3 && expected == 2) {
        // Rank 1 needs every 2 x 2 minor singular at once: where one cannot be, the rank stays 2; where u v' lies
        // within the roundings, it is 1; the others are not judged here.
        bool minorsSingular = true;
        for (int skipRow = 0; skipRow < 3; ++skipRow) {
          for (int skipColumn = 0; skipColumn < 3; ++skipColumn) {
            std::vector<std::vector<Ends>> minor;
            for (int row = 0; row < 3; ++row) {
              std::vector<Ends> values;
              for (int column = 0; column < 3; ++column) {
                if (column != skipColumn) values.push_back(ends[row][column]);
              }
              if (row != skipRow) minor.push_back(values);
            }
            minorsSingular = minorsSingular && SingularWithinEnds(minor);
          }
        }
        if (holdsRankOne) {
          expected = 1;
        } else if (minorsSingular) {
          known = false;
        }
      }
      if (order == 2 && expected == 1) {
        ASSERT_TRUE(ProportionalWithinEnds(ends[0], ends[1])) << "trial " << trial;
      }
      if (!known) {
        ++counts[3];
        continue;
      }
      ++counts[expected == rank ? 0 : 1];
      for (const auto& copy : {matrix, scaledCopy(matrix)}) {
        const Matrix typed = Typed(copy);
        ASSERT_EQ(LowestRankTheDigitsAllow(typed, order, rank), expected) << "trial " << trial << " " << [&] {
          std::string text;
          for (const auto& row : copy) {
            for (const Decimal& entry : row)
              text += std::to_string(entry.Digits) + "E" + std::to_string(entry.Exponent) + " ";
          }
          return text;
        }();
      }
      continue;
    }
    // Two equations: the coefficients and the constants of rows of rank 1.
    const auto system = drawn(2, 3);
    const RationalMatrix exact = Exact(system);
    RationalMatrix coefficients = exact;
    for (auto& row : coefficients) row.pop_back();
    const int coefficientRank = ExactRank(coefficients);
    const int augmentedRank = ExactRank(exact);
    auto ends = EndsOf(system);
    std::vector<std::vector<Ends>> coefficientEnds = ends;
    for (auto& row : coefficientEnds) row.pop_back();
    const int lowestCoefficients = coefficientRank == 2 && SingularWithinEnds(coefficientEnds) ? 1 : coefficientRank;
    const int lowestWhole = std::max(
        lowestCoefficients, augmentedRank == 2 && ProportionalWithinEnds(ends[0], ends[1]) ? 1 : augmentedRank);
    const SystemKind allowed = lowestWhole != lowestCoefficients ? SystemKind::Incompatible
                               : lowestCoefficients < 2          ? SystemKind::Indeterminate
                                                                 : SystemKind::Unique;
    const SystemKind kind2 = coefficientRank != augmentedRank ? SystemKind::Incompatible
                             : coefficientRank < 2            ? SystemKind::Indeterminate
                                                              : SystemKind::Unique;
    ++counts[2];
    for (const auto& copy : {system, scaledCopy(system)}) {
      const SystemSolution solution = SolveSystem(Typed(copy));
      ASSERT_EQ(solution.Kind, kind2) << "trial " << trial;
      ASSERT_EQ(solution.DigitsAllow.value_or(kind2), allowed) << "trial " << trial;
    }
  }
  EXPECT_GT(counts[0], 150) << counts[0];
  EXPECT_GT(counts[1], 150) << counts[1];
  EXPECT_LT(counts[3], 200) << counts[3];
}

// Whatever the order, a row or a column multiplied by a power of ten changes no verdict: neither the rank, nor the
// lower rank that the digits allow, nor the class of a system or the one its digits allow. Nearly singular matrices
// of orders 4 to 8 whose combinations are rounded to 15 digits, and systems of as many equations, each beside four
// copies with a row or a column scaled by 10^k. Each copy that changes its verdict is a failure of its own. The trials
// before `firstJudged` are drawn and passed over.
void ExpectNoVerdictChangesWithThePowerOfTen(unsigned seed, int trials, int firstJudged = 0) {
  DecimalMatrices draw(seed);
  for (int trial = 0; trial < trials; ++trial) {
    const int order = 4 + trial % 5;
    const bool system = trial % 2 == 1;
    const int columns = order + (system ? 1 : 0);
    const auto matrix = draw.Draw(order, columns, draw.Uniform(order - 2, order - 1), 20, EntryKind::Roundings);
    const auto verdict = [&](const std::vector<std::vector<Decimal>>& decimals) {
      const Matrix typed = Typed(decimals);
      if (system) {
        const SystemSolution solution = SolveSystem(typed);
        return std::pair{static_cast<int>(solution.Kind),
                         static_cast<int>(solution.DigitsAllow.value_or(solution.Kind))};
      }
      const int rank = Rank(typed);
      return std::pair{rank, LowestRankTheDigitsAllow(typed, order, rank)};
    };
    const bool judged = trial >= firstJudged;
    const auto expected = judged ? verdict(matrix) : std::pair{0, 0};
    for (int copy = 0; copy < 4; ++copy) {
      auto scaled = matrix;
      const int power = draw.Uniform(1, 30) * (draw.Uniform(0, 1) ? 1 : -1);
      const bool row = copy % 2 == 0;
      const int line = draw.Uniform(0, (row ? order : columns) - 1);
      if (!judged) continue;
      for (int index = 0; index < (row ? columns : order); ++index) {
        Decimal& entry = row ? scaled[line][index] : scaled[index][line];
        entry.Exponent += power;
      }
      EXPECT_EQ(verdict(scaled), expected) << "seed " << seed << ", trial " << trial << (row ? ", row " : ", column ")
                                           << line + 1 << " times 1E" << power;
    }
  }
}

TEST(ExactOracle, NoVerdictChangesWithThePowerOfTenOfARowOrColumn) {
  ExpectNoVerdictChangesWithThePowerOfTen(5108, 600);
  // Trials of other seeds whose copies once changed: a rest of an exact entry that was 0 in one copy and a rounding
  // left by the elimination in the other, a weight that was 0 in one and not in the other, and a balance of rows and
  // columns that had not settled.
  ExpectNoVerdictChangesWithThePowerOfTen(6, 17, 16);
  ExpectNoVerdictChangesWithThePowerOfTen(9, 1661, 1660);
  ExpectNoVerdictChangesWithThePowerOfTen(12, 1091, 1090);
}

// The same over 12,000 copies at each of several seeds: a minute or more, run by hand with
// --gtest_also_run_disabled_tests.
TEST(ExactOracle, DISABLED_NoVerdictChangesWithThePowerOfTenAtManySeeds) {
  for (const unsigned seed : {5108U, 1U, 6U, 8U, 9U, 11U, 12U, 14U, 16U, 17U, 19U})
    ExpectNoVerdictChangesWithThePowerOfTen(seed, 3000);
}

// The inverse of a matrix of decimals in some 400 digits, by Gauss-Jordan elimination with partial pivoting: right to
// far more digits than are shown for any condition below 1E300.
std::vector<std::vector<oracle::Exact>> InverseIn400Digits(const Matrix& matrix) {
  const int order = matrix.Rows();
  std::vector<std::vector<oracle::Exact>> m(order, std::vector<oracle::Exact>(2 * order));
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) {
      m[row][column] = oracle::Exact(ShownText(matrix(row, column)).toStdString());
    }
    m[row][order + row] = 1;
  }
  for (int step = 0; step < order; ++step) {
    int pivot = step;
    for (int row = step + 1; row < order; ++row) {
      if (abs(m[row][step]) > abs(m[pivot][step])) pivot = row;
    }
    std::swap(m[step], m[pivot]);
    const oracle::Exact divisor = m[step][step];
    for (oracle::Exact& value : m[step]) value /= divisor;
    for (int row = 0; row < order; ++row) {
      if (row == step || m[row][step] == 0) continue;
      const oracle::Exact factor = m[row][step];
      for (int column = step; column < 2 * order; ++column) m[row][column] -= factor * m[step][column];
    }
  }
  for (auto& row : m) row.erase(row.begin(), row.begin() + order);
  return m;
}

// A value of 400 digits, read at 40 and rounded once to 15.
Rational RoundedFrom400Digits(const oracle::Exact& value) {
  const std::string text = value.str(40, std::ios_base::scientific);
  const size_t mark = text.find('e');
  std::string mantissa = text.substr(0, mark);
  const int exponent = std::stoi(text.substr(mark + 1));
  const bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  const size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  if (point != std::string::npos) mantissa.erase(point, 1);
  const Rational magnitude = Rational(Integer(mantissa)) * PowerOfTen(exponent - decimals);
  return RoundedTo15(negative ? -magnitude : magnitude).Exact();
}

// Large inverses, most of them beyond what the exact path affords, worked in floating point and corrected from exact
// residuals. Every digit shown is right and no line says otherwise, from a condition about 3E8 (two rows that agree
// to 6 digits) to some 1E25 (rows agreeing to 10 or 12 digits, graded by powers of ten), and for diagonally dominant
// matrices whose far entries are some 1E-40 of the largest of their rows; the line stands where the corrections cannot
// settle a digit, at a condition about 4E32.
TEST(ExactOracle, TheLastDigitsOfLargeInversesAreInDoubtOnlyWhereTheyAre) {
  std::mt19937_64 generator(4699);
  std::uniform_int_distribution<long long> digits(100000000000000LL, 999999999999999LL);
  const auto entry = [&](int exponent) {
    return std::strtod((std::to_string(digits(generator)) + "E" + std::to_string(exponent - 14)).c_str(), nullptr);
  };
  const auto reread = [](double value) { return std::strtod(ShownText(value).toStdString().c_str(), nullptr); };
  enum class Kind { TwoRowsAgree, Dominant, Graded, InDoubt };
  struct Family {
    int Order;
    Kind Shape;
    // The share by which the second row differs from the first, entry by entry, at most.
    double Agreement;
    double LeastCondition;
    double MostCondition;
  };
  const Family families[] = {
      {46, Kind::TwoRowsAgree, 1E-6, 7E7, 1E10},   {64, Kind::Dominant, 0, 1E20, 1E80},
      {75, Kind::TwoRowsAgree, 1E-13, 1E14, 1E17}, {80, Kind::Graded, 1E-12, 1E24, 1E28},
      {99, Kind::Dominant, 0, 1E20, 1E120},        {99, Kind::Graded, 1E-10, 1E23, 1E26},
      {52, Kind::InDoubt, 0, 1E30, 1E40},
  };
  for (const Family& family : families) {
    const int order = family.Order;
    SCOPED_TRACE(::testing::Message() << "order " << order << ", shape " << static_cast<int>(family.Shape));
    Matrix matrix(order, order);
    for (int row = 0; row < order; ++row) {
      for (int column = 0; column < order; ++column) {
        // Diagonal entries of order 1E(row + 2), the others at most 1E(row - 1) and as small as 1E(row - 40).
        matrix(row, column) = family.Shape != Kind::Dominant ? entry(0)
                              : row == column                ? entry(row + 2)
                                                             : entry(row - 1 - (row * 7 + column * 13) % 40);
      }
    }
    if (family.Shape == Kind::TwoRowsAgree || family.Shape == Kind::Graded) {
      std::uniform_real_distribution<double> share(-1, 1);
      for (int column = 0; column < order; ++column) {
        matrix(1, column) = reread(matrix(0, column) * (1 + family.Agreement * share(generator)));
      }
    }
    if (family.Shape == Kind::InDoubt) {
      // A leading block of determinant -1E-28 beside entries of 10, (x - 1)(x - 3) - (x - 2)^2 = -1, above zeros.
      const double block[2][2] = {{9.99999999999999, 9.99999999999998}, {9.99999999999998, 9.99999999999997}};
      for (int row = 0; row < order; ++row) {
        for (int column = 0; column < 2; ++column) matrix(row, column) = row < 2 ? block[row][column] : 0;
      }
    }
    if (family.Shape == Kind::Graded) {
      for (int row = 0; row < order; ++row) {
        for (int column = 0; column < order; ++column) {
          matrix(row, column) = reread(matrix(row, column) * std::pow(10.0, row % 9 - column % 7));
        }
      }
    }
    bool uncertain = false;
    const std::optional<Matrix> inverse = Inverse(matrix, &uncertain);
    ASSERT_TRUE(inverse.has_value());
    const auto expected = InverseIn400Digits(matrix);
    oracle::Exact largestEntry = 0;
    oracle::Exact largestOfInverse = 0;
    for (int column = 0; column < order; ++column) {
      oracle::Exact sum = 0;
      oracle::Exact inverseSum = 0;
      for (int row = 0; row < order; ++row) {
        sum += abs(oracle::Exact(ShownText(matrix(row, column)).toStdString()));
        inverseSum += abs(expected[row][column]);
      }
      largestEntry = std::max(largestEntry, sum);
      largestOfInverse = std::max(largestOfInverse, inverseSum);
    }
    const double condition = static_cast<double>(largestEntry * largestOfInverse);
    EXPECT_GE(condition, family.LeastCondition);
    EXPECT_LE(condition, family.MostCondition);
    ASSERT_EQ(uncertain, family.Shape == Kind::InDoubt) << "condition " << condition;
    // Whatever is in doubt, an entry that is exactly 0 shows 0, and no other does.
    for (int row = 0; row < order; ++row) {
      for (int column = 0; column < order; ++column) {
        ASSERT_EQ((*inverse)(row, column) == 0, expected[row][column] == 0) << "entry " << row + 1 << "," << column + 1;
      }
    }
    if (uncertain) continue;
    for (int row = 0; row < order; ++row) {
      for (int column = 0; column < order; ++column) {
        ASSERT_EQ(OfText(ShownText((*inverse)(row, column))), RoundedFrom400Digits(expected[row][column]))
            << "entry " << row + 1 << "," << column + 1;
      }
    }
  }
}

}  // namespace
}  // namespace velquo::matrices
