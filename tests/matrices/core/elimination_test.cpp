/*
 * Checks determinant, inverse, rank, linear systems, matrix arithmetic and the reading of cells
 * against answers known by hand or by integer arithmetic. Results are mostly compared as the texts
 * of Shown, so a difference past the 15th digit passes, while exact zeros, ranks and the kind of a
 * system must match outright. Filled builds matrices with one value on the diagonal and another
 * elsewhere, and ExactDeterminant gives an independent answer for random matrices of whole
 * numbers. Singular matrices get particular care, because the routines must agree on what counts
 * as zero.
 */
#include "matrices/core/elimination.h"

#include <cmath>
#include <cstdint>
#include <random>

#include <gmock/gmock.h>

#include "matrices/core/matrix_literal.h"
#include "matrices/core/operations.h"
#include "shell/core/error_catalogue.h"

namespace velquo::matrices {
namespace {

using testing::ElementsAre;

// The texts that the grid shows: 15 significant digits.
std::vector<QString> Shown(const Matrix& matrix) {
  // The cells come out row by row, so a matrix of order 2 gives (0,0), (0,1), (1,0), (1,1);
  // expected lists follow that order.
  const TextMatrix texts = WriteMatrix(matrix, NumberFormat('.'));
  std::vector<QString> cells;
  for (int row = 0; row < texts.Rows(); ++row) {
    for (int column = 0; column < texts.Columns(); ++column) cells.push_back(texts(row, column));
  }
  return cells;
}

// With 0 elsewhere the determinant is the diagonal value to the power of the order, which lets a
// test place it at a chosen magnitude.
Matrix Filled(int order, double diagonal, double elsewhere) {
  Matrix matrix(order, order);
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) matrix(row, column) = row == column ? diagonal : elsewhere;
  }
  return matrix;
}

// The exact determinant of a matrix of whole numbers, by fraction-free elimination.
std::int64_t ExactDeterminant(const Matrix& matrix) {
  const int order = matrix.Rows();
  std::vector<std::vector<std::int64_t>> m(order, std::vector<std::int64_t>(order));
  for (int row = 0; row < order; ++row) {
    // The cast drops decimals, so the entries must be whole numbers. They must also be small,
    // since the products below are not checked for overflow.
    for (int column = 0; column < order; ++column) m[row][column] = static_cast<std::int64_t>(matrix(row, column));
  }
  std::int64_t sign = 1;
  std::int64_t previous = 1;
  for (int step = 0; step + 1 < order; ++step) {
    if (m[step][step] == 0) {
      int swap = step + 1;
      while (swap < order && m[swap][step] == 0) ++swap;
      // A column without a pivot makes the matrix singular, and returning here also keeps 0 from
      // becoming the next divisor.
      if (swap == order) return 0;
      std::swap(m[step], m[swap]);
      sign = -sign;
    }
    for (int row = step + 1; row < order; ++row) {
      for (int column = step + 1; column < order; ++column) {
        // The division leaves no remainder, because each entry is a minor of the matrix. For (2,
        // 1, 1; 1, 3, 2; 1, 1, 4) the first step gives (5, 3; 1, 7), and the second gives (7 x 5 -
        // 1 x 3) / 2 = 16, the determinant. The column under the pivot is left as it was, since
        // later steps do not read it.
        m[row][column] = (m[row][column] * m[step][step] - m[row][step] * m[step][column]) / previous;
      }
    }
    previous = m[step][step];
  }
  // The last corner holds the determinant up to the sign of the row exchanges; for order 1 it is
  // the entry itself.
  return sign * m[order - 1][order - 1];
}

TEST(Determinant, IsExactForWholeNumbersAndZeroForSingularMatrices) {
  EXPECT_EQ(Determinant(Of({{1, 2}, {3, 4}})), -2);
  EXPECT_EQ(Determinant(Of({{0, 1}, {1, 0}})), -1);
  EXPECT_EQ(Determinant(Of({{4}})), 4);
  EXPECT_EQ(Determinant(Of({{0, 5}, {0, 3}})), 0);
  EXPECT_EQ(
      Determinant(Of({{3, 0, -2, -1, 1}, {-4, -1, 4, 0, -4}, {4, -5, 4, 5, 5}, {5, 5, -4, -5, 0}, {4, -5, -1, -5, 4}})),
      2451);
  // Row 3 is the sum of the other two, so the result must be 0 itself and not a small residue.
  EXPECT_EQ(Determinant(Of({{3, 7, 2}, {5, 1, 4}, {8, 8, 6}})), 0);
  // In decimals 0.6 - 3 x 0.2 is 0, but in doubles 3 x 0.2 is slightly above 0.6.
  EXPECT_EQ(Determinant(Of({{1, 0.2}, {3, 0.6}})), 0);
  // A tiny determinant is not a zero one, so a fixed threshold for zero would fail here.
  EXPECT_EQ(Determinant(Of({{1E-20, 0}, {0, 1}})), 1E-20);
}

// The determinant is built as a mantissa and an exponent: what lies beyond the range of a double, below as above,
// is refused, and what lies within it is shown, however far its factors lie outside.
TEST(Determinant, BeyondTheRangeOfADoubleIsRefused) {
  // The determinants are 1E400, 1E-400 and 1E-310. The last could be held as a subnormal double,
  // with fewer digits, and is refused too.
  for (const double diagonal : {1E200, 1E-200, 1E-155}) {
    EXPECT_THROW(Determinant(Filled(2, diagonal, 0)), MathWarning) << diagonal;
  }
  EXPECT_THROW(Determinant(Filled(3, 1E150, 1)), MathWarning);
  // Rank and inverse do not depend on the determinant being representable: 1E-400 is refused
  // above, yet the rank is 2 and the inverse entries are 1E+200.
  EXPECT_EQ(Rank(Filled(2, 1E-200, 0)), 2);
  EXPECT_THAT(Shown(*Inverse(Filled(2, 1E-200, 0))), ElementsAre("1E+200", "0", "0", "1E+200"));
  EXPECT_THAT(Shown(Of({{Determinant(Filled(2, 1E-150, 0)), Determinant(Of({{1E300, 0}, {0, 1E-300}})),
                         Determinant(Filled(30, 1E10, 0)), Determinant(Filled(60, 0.1, 0))}})),
              ElementsAre("1E-300", "1", "1E+300", "1E-60"));
}

// Every one-digit matrix of order 3 and 4 that the draws give: singular ones are 0 exactly, and the others match
// the exact determinant to the last digit shown.
TEST(Determinant, AgreesWithExactArithmeticOnManyOneDigitMatrices) {
  // The fixed seed repeats the run, though the standard leaves the algorithm of the distribution
  // open, so another library may draw other matrices.
  std::mt19937 generator(8);
  std::uniform_int_distribution<int> digit(-9, 9);
  int singular = 0;
  for (const int order : {3, 4}) {
    for (int trial = 0; trial < 20000; ++trial) {
      Matrix matrix(order, order);
      for (int row = 0; row < order; ++row) {
        for (int column = 0; column < order; ++column) matrix(row, column) = digit(generator);
      }
      const double exact = static_cast<double>(ExactDeterminant(matrix));
      ASSERT_EQ(Shown(Of({{Determinant(matrix)}}))[0], Shown(Of({{exact}}))[0]) << "trial " << trial;
      // An inverse must exist exactly when the integer determinant is not 0, which ties both
      // routines to one test of zero.
      ASSERT_EQ(Inverse(matrix).has_value(), exact != 0) << "trial " << trial;
      singular += exact == 0 ? 1 : 0;
    }
  }
  // Guards the test itself: without enough singular draws, the checks for exact zeros would prove
  // little.
  EXPECT_GT(singular, 100);
}

TEST(Inverse, OfWholeNumbersShowsNoRoundingNoise) {
  EXPECT_THAT(Shown(*Inverse(Of({{1, 2, 3}, {0, 1, 4}, {5, 6, 0}}))),
              ElementsAre("-24", "18", "5", "20", "-15", "-4", "-5", "4", "1"));
  EXPECT_THAT(Shown(*Inverse(Of({{1, 2}, {3, 4}}))), ElementsAre("-2", "1", "1.5", "-0.5"));
  // The last entry is 0 divided by the determinant -1, and must show as 0, without a minus sign.
  EXPECT_THAT(Shown(*Inverse(Of({{0, 1}, {1, 1}}))), ElementsAre("-1", "1", "1", "0"));
  EXPECT_THAT(Shown(*Inverse(Of({{4}}))), ElementsAre("0.25"));
  EXPECT_THAT(Shown(*Inverse(Of({{1E-20, 0}, {0, 1}}))), ElementsAre("1E+20", "0", "0", "1"));
}

TEST(Inverse, OfLargeDominantMatricesIsTheInverse) {
  for (const int order : {5, 99}) {
    const Matrix matrix = Filled(order, 100, 1);
    const Matrix product = Product(matrix, *Inverse(matrix));
    for (int row = 0; row < order; ++row) {
      for (int column = 0; column < order; ++column) {
        // The entries of the inverse are rounded to doubles, so the product is near the identity
        // but need not equal it.
        ASSERT_NEAR(product(row, column), row == column ? 1 : 0, 1E-14) << order;
      }
    }
  }
}

TEST(Inverse, OfASingularMatrixIsNone) {
  EXPECT_FALSE(Inverse(Of({{1, 2}, {2, 4}})));
  EXPECT_FALSE(Inverse(Of({{3, 7, 2}, {5, 1, 4}, {8, 8, 6}})));
  EXPECT_FALSE(Inverse(Filled(4, 0, 0)));
}

// The inverse would hold 1E310, above the largest double, although the entries themselves can be
// stored.
TEST(Inverse, BeyondTheRangeOfADoubleIsRefused) { EXPECT_THROW(Inverse(Filled(2, 1E-310, 0)), MathWarning); }

TEST(Rank, FollowsTheSameTestOfZero) {
  struct Case {
    const char* Name;
    Matrix Entries;
    int Rank;
  };
  // The determinant is 0.09^9 x 0.19, about 7E-11, although the matrix is regular; a rank judged
  // by absolute size could lose pivots.
  Matrix smallEntries = Filled(10, 0.1, 0.01);
  Matrix twoDigits(12, 12);
  std::mt19937 generator(3);
  std::uniform_int_distribution<int> entry(-99, 99);
  for (int row = 0; row < 12; ++row) {
    for (int column = 0; column < 12; ++column) twoDigits(row, column) = entry(generator);
  }
  const Case kCases[] = {
      {"decimals that are dependent", Of({{1, 0.2}, {3, 0.6}}), 1},
      {"one row the sum of two", Of({{1, 2, 3}, {4, 5, 6}, {5, 7, 9}}), 2},
      {"a zero row", Of({{0, 0}, {1, 2}}), 1},
      {"the zero matrix", Of({{0, 0}, {0, 0}}), 0},
      {"a single row", Of({{0, 0, 3}}), 1},
      {"a single zero column", Of({{0}, {0}}), 0},
      {"more rows than columns", Of({{1, 0}, {0, 1}, {1, 1}, {2, 3}}), 2},
      {"tiny but regular", Of({{1E-20, 0}, {0, 1}}), 2},
      {"entries below 1", smallEntries, 10},
      {"order 50, dominant", Filled(50, 100, 1), 50},
      {"two digits, order 12", twoDigits, 12},
  };
  for (const Case& test : kCases) EXPECT_EQ(Rank(test.Entries), test.Rank) << test.Name;
}

TEST(SolveSystem, GivesTheSolutionOrSaysWhyThereIsNone) {
  // Subtracting row 1 from row 2 leaves (0, 0, 6, 18), so the second pivot is 0 and the rows must
  // change places before X2 can be found.
  const SystemSolution pivotTrap = SolveSystem(Of({{6, 7, 3, 29}, {6, 7, 9, 47}, {3, 8, 9, 46}}));
  EXPECT_EQ(pivotTrap.Kind, SystemKind::Unique);
  EXPECT_THAT(Shown(Of({{pivotTrap.Unknowns[0], pivotTrap.Unknowns[1], pivotTrap.Unknowns[2]}})),
              ElementsAre("1", "2", "3"));
  EXPECT_THAT(SolveSystem(Of({{1, 1, 2}, {1, -1, 0}})).Unknowns, ElementsAre(1, 1));
  EXPECT_THAT(SolveSystem(Of({{0, 1, 1}, {1, 0, 2}})).Unknowns, ElementsAre(2, 1));

  // Row 2 is three times row 1 in decimals, constant included, which leaves one equation for two
  // unknowns.
  EXPECT_EQ(SolveSystem(Of({{0.1, 0.2, 0.3}, {0.3, 0.6, 0.9}})).Kind, SystemKind::Indeterminate);
  EXPECT_EQ(SolveSystem(Of({{0, 0, 0}, {0, 0, 0}})).Kind, SystemKind::Indeterminate);
  // Three times row 1 is (3, 0.6, 3), so the left sides agree while the constants 3 and 4 do not.
  EXPECT_EQ(SolveSystem(Of({{1, 0.2, 1}, {3, 0.6, 4}})).Kind, SystemKind::Incompatible);
  EXPECT_EQ(SolveSystem(Of({{1, 1, 1}, {2, 2, 3}})).Kind, SystemKind::Incompatible);
}

// Systems made from a known solution of whole numbers, with one-digit coefficients.
TEST(SolveSystem, FindsTheKnownSolutionOfManyOneDigitSystems) {
  std::mt19937 generator(5);
  std::uniform_int_distribution<int> digit(0, 9);
  for (const int order : {3, 4, 50}) {
    for (int trial = 0; trial < (order == 50 ? 20 : 20000); ++trial) {
      Matrix coefficients(order, order);
      for (int row = 0; row < order; ++row) {
        for (int column = 0; column < order; ++column) coefficients(row, column) = digit(generator);
      }
      // Singular draws have no unique solution and are skipped. At order 50 the integer
      // determinant would overflow, so the test relies on those 20 draws being regular.
      if (order < 50 && ExactDeterminant(coefficients) == 0) continue;
      Matrix augmented(order, order + 1);
      std::vector<double> known(order);
      for (int column = 0; column < order; ++column) known[column] = digit(generator) - 4;
      for (int row = 0; row < order; ++row) {
        // The sum stays within 50 x 9 x 5 = 2250 and is exact in a double, so the known values
        // solve the stored system exactly.
        double constant = 0;
        for (int column = 0; column < order; ++column) {
          augmented(row, column) = coefficients(row, column);
          constant += coefficients(row, column) * known[column];
        }
        augmented(row, order) = constant;
      }
      const SystemSolution solution = SolveSystem(augmented);
      ASSERT_EQ(solution.Kind, SystemKind::Unique) << order << " trial " << trial;
      for (int column = 0; column < order; ++column) {
        ASSERT_NEAR(solution.Unknowns[column], known[column], 1E-9) << order << " trial " << trial;
      }
    }
  }
}

// Decimal entries whose dependence rounding hides: every routine must see the same singular matrix.
TEST(Elimination, AgreesOnMatricesWhoseLastRowIsTheSumOfTwoOthers) {
  std::mt19937 generator(13);
  std::uniform_int_distribution<int> tenths(-99, 99);
  for (int trial = 0; trial < 5000; ++trial) {
    Matrix matrix(4, 4);
    Matrix system(4, 5);
    int typed[4][5];
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 5; ++column) {
        // The sum is taken in whole tenths and divided afterwards, so each entry is the double
        // nearest to its decimal: 1 + 2 gives 3 / 10 = 0.3, whereas 0.1 + 0.2 in doubles gives a
        // neighbour of 0.3.
        typed[row][column] = row < 3 ? tenths(generator) : typed[0][column] + typed[1][column];
        system(row, column) = typed[row][column] / 10.0;
        if (column < 4) matrix(row, column) = system(row, column);
      }
    }
    // If the first three rows are dependent already, the rank is below 3 and their constants may
    // contradict each other, so the verdicts below would not follow.
    if (Rank(matrix) < 3) continue;
    ASSERT_EQ(Rank(matrix), 3) << trial;
    ASSERT_EQ(Determinant(matrix), 0) << trial;
    ASSERT_FALSE(Inverse(matrix)) << trial;
    ASSERT_EQ(SolveSystem(system).Kind, SystemKind::Indeterminate) << trial;
    // The coefficients of row 4 still equal the sum of rows 1 and 2 but its constant is now 1 too
    // large, which turns one free unknown into a contradiction.
    system(3, 4) += 1;
    ASSERT_EQ(SolveSystem(system).Kind, SystemKind::Incompatible) << trial;
  }
}

TEST(SolveSystem, ASolutionBeyondTheRangeOfADoubleIsRefused) {
  // X1 would be 1E300 / 1E-300 = 1E600, although each entry is within range.
  EXPECT_THROW(SolveSystem(Of({{1E-300, 0, 1E300}, {0, 1, 1}})), MathWarning);
}

TEST(Arithmetic, ResultsBeyondTheRangeOfADoubleAreRefused) {
  const Matrix large = Of({{1E308, 1}});
  EXPECT_THAT(Shown(Sum(Of({{1, 2}}), Of({{3, -4}}))), ElementsAre("4", "-2"));
  EXPECT_THAT(Shown(Product(Of({{1, 2}, {3, 4}}), Of({{5}, {6}}))), ElementsAre("17", "39"));
  EXPECT_THAT(Shown(ScalarProduct(2.5, Of({{2, -4}}))), ElementsAre("5", "-10"));
  // Decimals as typed, where the rounding of doubles would show digits of its own.
  EXPECT_THAT(Shown(Difference(Of({{0.123456789012345, 0.3}}), Of({{0.123456789012344, 0.1}}))),
              ElementsAre("1E-15", "0.2"));
  // The first cell cancels exactly, 3 x 0.123456789012345 - 0.370370367037035 = 0. The second is
  // 1.123456789012345E+100, a half of the 15th digit, and rounds away from 0.
  EXPECT_THAT(Shown(Product(Of({{0.123456789012345, -1}, {1E100, 1}}), Of({{3, 1E100}, {0.370370367037035, -1E100}}))),
              ElementsAre("0", "1.12345678901235E+100", "3E+100", "1E+200"));
  // Adding in doubles from left to right would lose the 1 beside 1E100 and give 0.
  EXPECT_THAT(Shown(Product(Of({{1E100, 1, 1E100}}), Of({{1}, {1}, {-1}}))), ElementsAre("1"));
  EXPECT_THROW(Sum(large, large), MathWarning);
  EXPECT_THROW(Difference(large, Opposite(large)), MathWarning);
  EXPECT_THROW(ScalarProduct(10, large), MathWarning);
  EXPECT_THROW(Product(Of({{1E200}}), Of({{1E200}})), MathWarning);
}

TEST(ReadMatrix, RefusesAnEmptyCellOrOneThatHoldsNoNumber) {
  TextMatrix texts(1, 2);
  texts(0, 0) = "7,5";
  texts(0, 1) = "-2";
  EXPECT_THAT(Shown(*ReadMatrix(texts, NumberFormat(','))), ElementsAre("7.5", "-2"));
  // One unreadable cell refuses the whole matrix; an empty cell does not count as 0.
  texts(0, 1) = "";
  EXPECT_FALSE(ReadMatrix(texts, NumberFormat(',')));
  texts(0, 1) = "Error";
  EXPECT_FALSE(ReadMatrix(texts, NumberFormat(',')));
}

}  // namespace
}  // namespace velquo::matrices
