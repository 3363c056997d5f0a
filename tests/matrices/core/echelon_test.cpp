#include "matrices/core/echelon.h"

#include <cmath>
#include <random>
#include <tuple>

#include <gmock/gmock.h>

#include "matrices/core/matrix_literal.h"
#include "matrices/core/operations.h"
#include "matrices/core/reports.h"

namespace velquo::matrices {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QStringList ShownRows(const Matrix& matrix) {
  const TextMatrix texts = WriteMatrix(matrix, NumberFormat('.'));
  QStringList rows;
  for (int row = 0; row < texts.Rows(); ++row) {
    QStringList cells;
    for (int column = 0; column < texts.Columns(); ++column) cells << texts(row, column);
    rows << cells.join(' ');
  }
  return rows;
}

Echelon Reduced(const Matrix& matrix) { return ReduceToEchelon(matrix); }

TEST(Echelon, KeepsTheRowOrderAndFormulaOfWorkOnPaper) {
  const Echelon sumOfRows = Reduced(Of({{1, 2, 3}, {4, 5, 6}, {5, 7, 9}}));
  EXPECT_THAT(ShownRows(sumOfRows.Reduced), ElementsAre("1 2 3", "0 -3 -6", "0 0 0"));
  EXPECT_THAT(sumOfRows.DependentRows, ElementsAre(3));

  EXPECT_THAT(Reduced(Of({{1, 2}, {2, 4}})).DependentRows, ElementsAre(2));
  // The zero row changes place with the other, and keeps its number.
  EXPECT_THAT(Reduced(Of({{0, 0}, {1, 2}})).DependentRows, ElementsAre(1));
  // Column 1 has no pivot, so the columns change places.
  EXPECT_THAT(ShownRows(Reduced(Of({{0, 1}, {0, 2}})).Reduced), ElementsAre("1 0", "0 0"));
  EXPECT_THAT(Reduced(Of({{0, 0}, {0, 0}})).DependentRows, ElementsAre(1, 2));
  EXPECT_THAT(Reduced(Of({{1, 0}, {0, 1}, {1, 1}, {2, 3}})).DependentRows, ElementsAre(3, 4));
  EXPECT_THAT(Reduced(Of({{2, 1}, {1, 3}})).DependentRows, IsEmpty());
}

TEST(Echelon, ShowsRoundingThatCancelsAsZero) {
  EXPECT_THAT(ShownRows(Reduced(Of({{1, 0.2}, {3, 0.6}})).Reduced), ElementsAre("1 0.2", "0 0"));
  EXPECT_THAT(Reduced(Of({{0.1, 0.2, 0.3}, {0.3, 0.6, 0.9}, {0.7, 0.1, 0.4}})).DependentRows, ElementsAre(2));
}

// Row 2 is -0.4 row 1 - 6 row 3, which the rounding of 36.4 and 0.4 hides from an elimination in doubles.
TEST(Echelon, FindsTheDependenceThatDecimalsHide) {
  const Echelon echelon = Reduced(Of({{0, -1, 5}, {-6, 36.4, 52}, {1, -6, -9}, {1, -3, -8}}));
  EXPECT_THAT(ShownRows(echelon.Reduced), ElementsAre("-6 36.4 52", "0 -1 5", "0 0 96", "0 0 0"));
  EXPECT_THAT(echelon.DependentRows, ElementsAre(3));
  EXPECT_EQ(echelon.Rank, 3);
}

// Without division the entries grow at each step; rows are brought back by powers of ten, so that larger matrices
// and small entries keep every pivot.
TEST(Echelon, KeepsEveryPivotAtLargeOrders) {
  Matrix dominant(50, 50);
  Matrix small(10, 10);
  Matrix random(30, 31);
  Matrix dependent(20, 20);
  std::mt19937 generator(11);
  std::uniform_int_distribution<int> entry(-99, 99);
  std::vector<std::vector<int>> tenths(20, std::vector<int>(20));
  for (int row = 0; row < 50; ++row) {
    for (int column = 0; column < 50; ++column) {
      dominant(row, column) = row == column ? 100 : 1;
      if (row < 10 && column < 10) small(row, column) = row == column ? 0.1 : 0.01;
      if (row < 30 && column < 31) random(row, column) = entry(generator);
      if (row < 15 && column < 20) tenths[row][column] = entry(generator);
    }
  }
  // Rows 16 to 20 are sums of two of the others, to the last decimal.
  for (int row = 15; row < 20; ++row) {
    for (int column = 0; column < 20; ++column)
      tenths[row][column] = tenths[row - 15][column] + tenths[row - 14][column];
  }
  for (int row = 0; row < 20; ++row) {
    for (int column = 0; column < 20; ++column) dependent(row, column) = tenths[row][column] / 10.0;
  }
  const struct {
    const Matrix* Entries;
    int Rank;
  } kCases[] = {{&dominant, 50}, {&small, 10}, {&random, 30}, {&dependent, 15}};
  for (const auto& test : kCases) {
    const Echelon echelon = Reduced(*test.Entries);
    EXPECT_EQ(echelon.Rank, test.Rank);
    EXPECT_EQ(std::ssize(echelon.DependentRows), test.Entries->Rows() - test.Rank);
    for (int row = 0; row < test.Rank; ++row) {
      for (int column = 0; column < test.Entries->Columns(); ++column) {
        ASSERT_TRUE(std::isfinite(echelon.Reduced(row, column)));
      }
    }
  }
  EXPECT_THAT(Reduced(dependent).DependentRows, ElementsAre(16, 17, 18, 19, 20));
}

// Each row of the echelon form takes the factor of the pivot rows above it, so that rounding errors double at each
// step: the random key's default fill of order 99 and the digits 1 to 9 at order 80 no longer hold every digit of
// their last rows, and say so; at order 40 they do.
TEST(Echelon, SaysWhereTheLastRowsNoLongerHoldTheirDigits) {
  std::mt19937_64 generator(99);
  for (const auto& [order, largest, uncertain] : {std::tuple{99, 100, true}, {80, 9, true}, {40, 100, false}}) {
    std::uniform_int_distribution<int> whole(largest == 9 ? 1 : 0, largest);
    Matrix matrix(order, order);
    for (int row = 0; row < order; ++row) {
      for (int column = 0; column < order; ++column) matrix(row, column) = whole(generator);
    }
    const Echelon echelon = Reduced(matrix);
    EXPECT_EQ(echelon.Rank, order);
    EXPECT_EQ(echelon.LastDigitsUncertain, uncertain) << "order " << order;
  }
}

TEST(Reports, NameTheDependentRowsOrSayThatThereAreNone) {
  const Locale spanish{Language::Spanish, NumberFormat(',')};
  EXPECT_EQ(DependenceReport(spanish, "A", {3, 1}),
            "Estudio de Dependencia Lineal.\n\nEn la Matriz A se cumple que:\n\n"
            "La Fila 3 es L. Dependiente de Otras.\nLa Fila 1 es L. Dependiente de Otras.\n\n"
            "El resto de Filas son Linealmente Indep. entre sí.");
  EXPECT_EQ(DependenceReport(spanish, "B", {}),
            "Todas las Filas de la Matriz B son Linealmente Independientes entre sí.");
  EXPECT_EQ(SolutionsText(spanish.Numbers, {2.5, 1.0 / 3, -7E20}), "X1 =2,5\nX2 =0,33333333\nX3 =-7E+20\n");
}

// An entry whose exact value lies on a half of the last digit shown rounds away from 0 by the exact minors, not by
// which side of the half its approximation fell on: 0.425 x -20192164782.033 = -8581670032.364025. Each of these but
// the first, exact in its approximation too, was rounded towards 0 from its approximation.
TEST(Echelon, RoundsAnEntryOnAHalfByItsExactValue) {
  const struct {
    double Pivot;
    double Entry;
    const char* Shown;
  } cases[] = {
      {1.5, 0.66666666666667, "1.00000000000001"},         {0.425, -20192164782.033, "-8581670032.36403"},
      {2.45, -0.0010576736500925, "-0.00259130044272663"}, {0.035, 0.0060910516207737, "0.00021318680672708"},
      {145, -0.44969867775125, "-65.2063082739313"},       {19.5, -158651.50648999, "-3093704.37655481"},
  };
  for (const auto& test : cases) {
    const Echelon echelon = Reduced(Of({{test.Pivot, 0}, {1, test.Entry}}));
    EXPECT_EQ(ShownRows(echelon.Reduced).last(), QString("0 ") + test.Shown) << test.Pivot << " " << test.Entry;
    EXPECT_FALSE(echelon.LastDigitsUncertain);
  }
}

}  // namespace
}  // namespace velquo::matrices
