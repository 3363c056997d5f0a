// Matrices made to fool a zero test by residues, near-singular matrices, and matrices of rounded entries, read as the
// grids, labels and boxes show them.

#include <boost/multiprecision/gmp.hpp>
#include <string>

#include <gmock/gmock.h>

#include "matrices/core/digits.h"
#include "matrices/core/echelon.h"
#include "matrices/core/elimination.h"
#include "matrices/core/exact.h"
#include "matrices/core/exact_solutions.h"
#include "matrices/core/matrix_literal.h"
#include "matrices/core/modular.h"
#include "matrices/core/operations.h"
#include "matrices/core/reports.h"

namespace velquo::matrices {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Integer = boost::multiprecision::mpz_int;

const NumberFormat kNumbers('.');

QString Shown(double value) { return kNumbers.Text(value); }

std::vector<QString> Shown(const Matrix& matrix) {
  std::vector<QString> cells;
  for (int row = 0; row < matrix.Rows(); ++row) {
    for (int column = 0; column < matrix.Columns(); ++column) cells.push_back(Shown(matrix(row, column)));
  }
  return cells;
}

std::vector<QString> Shown(const std::vector<double>& values) {
  std::vector<QString> texts;
  for (const double value : values) texts.push_back(Shown(value));
  return texts;
}

Matrix WithConstants(const Matrix& coefficients, std::initializer_list<double> constants) {
  Matrix augmented(coefficients.Rows(), coefficients.Columns() + 1);
  auto constant = constants.begin();
  for (int row = 0; row < coefficients.Rows(); ++row) {
    for (int column = 0; column < coefficients.Columns(); ++column) augmented(row, column) = coefficients(row, column);
    augmented(row, coefficients.Columns()) = *constant++;
  }
  return augmented;
}

// L x diag(values) x U with L and U triangles of ones: its determinant is the product of the values, and every minor
// that the eliminations meet is a product of some of them.
Matrix TrianglesAround(const std::vector<std::uint32_t>& diagonal) {
  const int order = static_cast<int>(diagonal.size());
  Matrix matrix(order, order);
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) {
      double sum = 0;
      for (int step = 0; step <= std::min(row, column); ++step) sum += diagonal[step];
      matrix(row, column) = sum;
    }
  }
  return matrix;
}

QString ProductText(const std::vector<std::uint32_t>& factors) {
  Integer product = 1;
  for (const std::uint32_t factor : factors) product *= factor;
  // 15 significant digits, rounded half up, as the grids write an exact value.
  std::string digits = product.str();
  const int exponent = static_cast<int>(digits.size()) - 1;
  if (digits.size() > 15) {
    Integer rounded = (product + Integer(5) * boost::multiprecision::pow(Integer(10), exponent - 15)) /
                      boost::multiprecision::pow(Integer(10), exponent - 14);
    digits = rounded.str();
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const QString mantissa = digits.size() == 1 ? QString::fromStdString(digits)
                                              : QString::fromStdString(digits.substr(0, 1) + "." + digits.substr(1));
  return exponent < 15 ? Shown(product.convert_to<double>()) : mantissa + "E+" + QString::number(exponent);
}

// A value whose residues are 0 modulo every prime in use is 0 only where those primes pass the bound of its size.
TEST(ExactZeros, DeterminantsThatAreMultiplesOfThePrimesInUse) {
  ResiduePrimes primes(20261229);
  const std::vector<std::vector<std::uint32_t>> diagonals = {
      {2147483647U, 2147483629U, 2147483587U},
      {ModularPrime(0), ModularPrime(1)},
      {ModularPrime(0), ModularPrime(1), ModularPrime(2), ModularPrime(3)},
      {primes.Primes().begin(), primes.Primes().end()},
  };
  for (const std::vector<std::uint32_t>& diagonal : diagonals) {
    const int order = static_cast<int>(diagonal.size());
    for (const Matrix& matrix : {TrianglesAround(diagonal), [&] {
                                   Matrix alone(order, order);
                                   for (int index = 0; index < order; ++index) alone(index, index) = diagonal[index];
                                   return alone;
                                 }()}) {
      EXPECT_EQ(Shown(Determinant(matrix)), ProductText(diagonal)) << diagonal[0];
      EXPECT_EQ(Rank(matrix), order);
      const Echelon echelon = ReduceToEchelon(matrix, primes);
      EXPECT_EQ(echelon.Rank, order);
      EXPECT_THAT(echelon.DependentRows, testing::IsEmpty());
      EXPECT_TRUE(Inverse(matrix).has_value());
      Matrix augmented(order, order + 1);
      for (int row = 0; row < order; ++row) {
        for (int column = 0; column < order; ++column) augmented(row, column) = matrix(row, column);
        augmented(row, order) = 1;
      }
      EXPECT_EQ(SolveSystem(augmented).Kind, SystemKind::Unique);
    }
  }
}

// The zeros of an inverse and of a system's unknowns, both those that the places of the zero entries make and one that
// cancels: the inverse of (2, 1, 0; 4, 3, 0; 4, 3, 1) is (1.5, -0.5, 0; -2, 1, 0; 0, -1, 1), and the system with the
// constants (0, 0, 1) has the unknowns (0, 0, 1).
TEST(ExactZeros, OfTheBlocksAndOfWhatCancels) {
  const Matrix square = Of({{2, 1, 0}, {4, 3, 0}, {4, 3, 1}});
  EXPECT_THAT(*ExactZeros(square), ElementsAre(false, false, true, false, false, true, true, false, false));
  EXPECT_THAT(*ExactZeros(WithConstants(square, {0, 0, 1})), ElementsAre(true, true, false));
  EXPECT_THAT(*ExactZeros(WithConstants(square, {1, 0, 0})), ElementsAre(false, false, true));
  EXPECT_FALSE(ExactZeros(Of({{1, 0}, {1, 0}})));
}

// The same seed draws the same primes, again and again, so that a failure can be replayed.
TEST(ResiduePrimes, ASeedReplaysTheDraws) {
  ResiduePrimes first(77);
  ResiduePrimes second(77);
  EXPECT_EQ(first.Seed(), 77u);
  for (int draw = 0; draw < 3; ++draw) {
    EXPECT_EQ(first.Primes(), second.Primes());
    for (const std::uint32_t prime : first.Primes()) {
      EXPECT_GE(prime, 1U << 25);
      EXPECT_LT(prime, 1U << 26);
      for (std::uint32_t divisor = 2; divisor * divisor <= prime; ++divisor) ASSERT_NE(prime % divisor, 0u) << prime;
    }
    first.Redraw();
    second.Redraw();
  }
  EXPECT_NE(ResiduePrimes(78).Primes(), first.Primes());
  EXPECT_NE(ResiduePrimes().Seed(), ResiduePrimes().Seed());
}

TEST(ExactZeros, TheRowsWhoseDeterminantIsTheProductOfThreeLargePrimes) {
  const Matrix rows = Of({{1E14, 1}, {22632693187719, 99035199407365}});
  EXPECT_EQ(Shown(Determinant(rows)), "9.90351994073648E+27");
  EXPECT_EQ(Rank(rows), 2);
  EXPECT_THAT(ReduceToEchelon(rows).DependentRows, testing::IsEmpty());
  const SystemSolution solution = SolveSystem(WithConstants(rows, {1, 1}));
  EXPECT_EQ(solution.Kind, SystemKind::Unique);
  EXPECT_THAT(Shown(solution.Unknowns), ElementsAre("9.99999999999992E-15", "7.81210188652658E-15"));
  const SystemSolution diagonal =
      SolveSystem(Of({{2147483647, 0, 0, 1}, {0, 2147483629, 0, 1}, {0, 0, 2147483587, 1}}));
  EXPECT_THAT(Shown(diagonal.Unknowns),
              ElementsAre("4.6566128752458E-10", "4.65661291427708E-10", "4.65661300535006E-10"));
}

// The exact determinant of 0.999999999999999² − 0.999999999999998 is 1E-30.
TEST(IllConditioned, ShowsTheExactFigures) {
  const Matrix nearlySingular = Of({{0.999999999999999, 0.999999999999998}, {1, 0.999999999999999}});
  EXPECT_EQ(Shown(Determinant(nearlySingular)), "1E-30");
  EXPECT_THAT(Shown(*Inverse(nearlySingular)),
              ElementsAre("9.99999999999999E+29", "-9.99999999999998E+29", "-1E+30", "9.99999999999999E+29"));
  EXPECT_THAT(Shown(SolveSystem(WithConstants(nearlySingular, {1, 1})).Unknowns), ElementsAre("1E+15", "-1E+15"));
  // C: the second row becomes 0.999999999999999 x (1, 0.999999999999999) - 1 x the first, (0, 1E-30), which the
  // grid writes divided by 10^-30.
  const Echelon echelon = ReduceToEchelon(nearlySingular);
  EXPECT_THAT(Shown(echelon.Reduced), ElementsAre("0.999999999999999", "0.999999999999998", "0", "1"));
  EXPECT_FALSE(echelon.LastDigitsUncertain);
  const Echelon swapped = ReduceToEchelon(Of({{1, 0.999999999999999}, {0.999999999999999, 0.999999999999998}}));
  EXPECT_THAT(Shown(swapped.Reduced), ElementsAre("1", "0.999999999999999", "0", "-1"));
}

struct DigitsCase {
  const char* Name;
  Matrix Entries;
  int ExactRank;
  int AllowedRank;
};

// 1/3 and 2/3 as the display shows them have 15 digits; 1.4142135623731 (√2) shows 14 and is taken as exact.
TEST(RoundedDigits, AllowTheLowerRankThatTheyHold) {
  const Matrix column = Of({{0.333333333333333}, {0.142857142857143}, {1.4142135623731}});
  const Matrix outer = Product(column, Of({{0.7, 1.1, 2.3}}));
  const DigitsCase cases[] = {
      {"thirds", Of({{1, 2}, {0.333333333333333, 0.666666666666667}}), 2, 1},
      {"thirds scaled by rows and columns", Of({{1E-150, 2E150}, {0.333333333333333E-150, 0.666666666666667E150}}), 2,
       1},
      {"column times row of roundings", outer, 2, 1},
      {"a small entry that shows 15 digits", Of({{1.23456789012345E-20, 0}, {0, 1}}), 2, 2},
      {"the same with its row scaled", Of({{1.23456789012345E-300, 0}, {0, 1}}), 2, 2},
      {"typed short decimals", Of({{1, 0.2}, {3, 0.6000001}}), 2, 2},
      {"roundings of a regular matrix", Of({{0.333333333333333, 0.142857142857143}, {1.4142135623731, 2}}), 2, 2},
  };
  for (const DigitsCase& digits : cases) {
    EXPECT_EQ(Rank(digits.Entries), digits.ExactRank) << digits.Name;
    EXPECT_EQ(LowestRankTheDigitsAllow(digits.Entries, digits.Entries.Columns(), digits.ExactRank), digits.AllowedRank)
        << digits.Name;
  }
}

TEST(RoundedDigits, GiveTheVerdictOfTheSystemMeant) {
  const SystemSolution thirds = SolveSystem(Of({{1, 2, 1}, {0.333333333333333, 0.666666666666667, 1}}));
  EXPECT_EQ(thirds.Kind, SystemKind::Unique);
  EXPECT_THAT(Shown(thirds.Unknowns), ElementsAre("-1.33333333333333E+15", "666666666666667"));
  EXPECT_EQ(thirds.DigitsAllow, SystemKind::Incompatible);

  const SystemSolution multiple =
      SolveSystem(Of({{2, 4, 1}, {0.666666666666667, 1.33333333333333, 0.333333333333333}}));
  EXPECT_EQ(multiple.Kind, SystemKind::Unique);
  EXPECT_EQ(multiple.DigitsAllow, SystemKind::Indeterminate);

  EXPECT_EQ(SolveSystem(Of({{1, 2, 1}, {3, 4, 1}})).DigitsAllow, std::nullopt);
  EXPECT_EQ(SolveSystem(Of({{0.333333333333333, 0.142857142857143, 1}, {1.4142135623731, 2, 5}})).DigitsAllow,
            std::nullopt);
  // Exactly indeterminate, and its digits allow nothing else.
  EXPECT_EQ(SolveSystem(Of({{1, 2, 1}, {2, 4, 2}})).DigitsAllow, std::nullopt);
}

// Each text is the exact result rounded once: -3/47 = -0.0638297872340425531..., not the 15 digits of its double
// -0.06382978723404255, and a result that lies on a half of the 15th digit goes away from 0, which its double, a
// little below the half, would not.
TEST(RoundedOnce, FromTheExactResult) {
  EXPECT_THAT(Shown(*Inverse(Of({{70, 96}, {42, 67}}))),
              ElementsAre("0.101823708206687", "-0.145896656534954", "-0.0638297872340426", "0.106382978723404"));
  EXPECT_EQ(Shown(Determinant(Of({{1.5, 0}, {0, 1.00000000000001}}))), "1.50000000000002");
  EXPECT_EQ(Shown(Determinant(Of({{-1.5, 0}, {0, 1.00000000000001}}))), "-1.50000000000002");
  EXPECT_THAT(Shown(Sum(Of({{1.23456789012345, -1.23456789012345}}), Of({{5E-15, -5E-15}}))),
              ElementsAre("1.23456789012346", "-1.23456789012346"));
  EXPECT_THAT(Shown(Difference(Of({{1E20}}), Of({{5E4}}))), ElementsAre("1E+20"));
  EXPECT_THAT(Shown(ScalarProduct(1.5, Of({{1.00000000000001}}))), ElementsAre("1.50000000000002"));
  EXPECT_THAT(Shown(Product(Of({{1.5, 1E-300}}), Of({{1.00000000000001}, {1E-300}}))), ElementsAre("1.50000000000002"));

  // 2 X1 = 2.46913578024691 and 2 X2 = 2.00000003: X1 = 1.234567890123455 and X2 = 1.000000015, halves of the 15th
  // digit and of the 8th decimal, which the box rounds to the even digit.
  const SystemSolution halves = SolveSystem(Of({{2, 0, 2.46913578024691}, {0, 2, 2.00000003}}));
  EXPECT_THAT(Shown(halves.Unknowns), ElementsAre("1.23456789012346", "1.000000015"));
  EXPECT_EQ(SolutionsText(kNumbers, halves.Listed), "X1 =1.23456789\nX2 =1.00000002\n");
  EXPECT_EQ(SolutionsText(kNumbers, SolveSystem(Of({{2, 0, 1}, {0, 2, 2.00000001}})).Listed), "X1 =0.5\nX2 =1\n");
}

TEST(CellText, KeepsNoMoreDigitsThanTheOperationsRead) {
  const NumberFormat comma(',');
  EXPECT_EQ(CellText("10000000000000001", 1E16, kNumbers), "1E+16");
  EXPECT_EQ(CellText("1,23456789012345678", 1.23456789012345678, comma), "1,23456789012346");
  for (const char* kept : {"7,5", "-0,000123456789012345", "1,50000000000000000", "1E+300", "123456789012345"}) {
    EXPECT_EQ(CellText(kept, *comma.Parse(QString(kept)), comma), kept);
  }
}

}  // namespace
}  // namespace velquo::matrices
