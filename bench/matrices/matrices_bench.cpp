#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "matrices/core/echelon.h"
#include "matrices/core/elimination.h"
#include "matrices/core/exact.h"
#include "matrices/ui/matrices_plug_in.h"
#include "shell/core/error_catalogue.h"
#include "support/calculator/calculator_desk.h"

namespace velquo::matrices {
namespace {

// The matrix panel with A and B of order 99 filled at random, and the history in view. Target for each operation on
// them, grids and history included: under 100 ms.
class LargestMatrices {
 public:
  LargestMatrices() {
    desk.Keys({calculator::Key::History, calculator::Key::Matrices});
    for (const char* box : {"Text6(0)", "Text7(0)", "Text6(1)", "Text7(1)"}) desk.Window().Fill(box, "99");
    FillAtRandom(0);
    FillAtRandom(1);
  }

  void FillAtRandom(int index) {
    desk.Window().Click(QString("Command77(%1)").arg(index));
    desk.Settle();
  }

  void Choose(const QString& entry) {
    desk.Window().Choose(entry);
    desk.Settle();
  }

  void Click(const QString& key) {
    desk.Window().Click(key);
    desk.Settle();
  }

  std::mt19937_64 generator{42};
  // Numbers of 15 significant digits from 10 to 100, as the calculator's key draws them with 13 decimals.
  RandomKey random{.Draw = [this] { return std::uniform_real_distribution<double>(10, 100)(generator); },
                   .Decimals = [] { return 13; }};
  CalculatorDesk desk{{calculator::FactoryOf<MatricesPlugIn>(random)}};
};

void RandomFill(benchmark::State& state) {
  LargestMatrices matrices;
  for (auto _ : state) matrices.FillAtRandom(0);
}
BENCHMARK(RandomFill)->Unit(benchmark::kMillisecond);

// An item of the operations menu on A.
void Operation(benchmark::State& state, const char* entry) {
  LargestMatrices matrices;
  for (auto _ : state) matrices.Choose(entry);
}
BENCHMARK_CAPTURE(Operation, Inverse, "MatrizOp(4)")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Operation, Determinant, "MatrizOp(5)")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Operation, Rank, "MatrizOp(6)")->Unit(benchmark::kMillisecond);
// The rank, the echelon form in C and the report of the rows that depend on others.
BENCHMARK_CAPTURE(Operation, RowDependence, "MatrizOp(7)")->Unit(benchmark::kMillisecond);

void Product(benchmark::State& state) {
  LargestMatrices matrices;
  for (auto _ : state) matrices.Click("Command75(2)");
}
BENCHMARK(Product)->Unit(benchmark::kMillisecond);

// A matrix of order 99 of 15-digit entries whose last row is the sum of the first two: its rank and its zero
// determinant are proved by residues modulo some 250 primes.
Matrix SingularMatrix() {
  std::mt19937_64 generator(7);
  std::uniform_int_distribution<long long> digits(100000000000000LL, 499999999999999LL);
  constexpr int kOrder = 99;
  Matrix matrix(kOrder, kOrder);
  for (int row = 0; row + 1 < kOrder; ++row) {
    for (int column = 0; column < kOrder; ++column) matrix(row, column) = static_cast<double>(digits(generator)) / 1E13;
  }
  for (int column = 0; column < kOrder; ++column) {
    matrix(kOrder - 1, column) =
        static_cast<double>(ShownDecimalOf(matrix(0, column)).Digits + ShownDecimalOf(matrix(1, column)).Digits) / 1E13;
  }
  return matrix;
}

void SingularRank(benchmark::State& state) {
  const Matrix matrix = SingularMatrix();
  for (auto _ : state) benchmark::DoNotOptimize(Rank(matrix));
}
BENCHMARK(SingularRank)->Unit(benchmark::kMillisecond);

void SingularDeterminant(benchmark::State& state) {
  const Matrix matrix = SingularMatrix();
  for (auto _ : state) benchmark::DoNotOptimize(Determinant(matrix));
}
BENCHMARK(SingularDeterminant)->Unit(benchmark::kMillisecond);

void SingularDependence(benchmark::State& state) {
  const Matrix matrix = SingularMatrix();
  for (auto _ : state) benchmark::DoNotOptimize(ReduceToEchelon(matrix));
}
BENCHMARK(SingularDependence)->Unit(benchmark::kMillisecond);

// The families of order 99 that must stay under 100 ms like the rest: 15-digit entries whose exponents spread over
// 1E-100..1E100 or 1E-300..1E300, a fill by the random key's default (whole numbers from 0 to 100), and the digits 1
// to 9 at order 80.
// For the inverse beside them, those whose digits the corrections from exact residuals settle: diagonally dominant
// with entries some 1E-40 of the largest of their rows, two rows agreeing to 10 digits graded by powers of ten
// (condition about 2E25), and the worst, two blocks of determinant -1E-28 beside entries of 10, which four
// corrections do not settle.
enum class Family { SpreadTo100, SpreadTo300, KeyDefault, Digits, Dominant, Graded, Unsettled };

Matrix FamilyMatrix(Family family, int columnsBeyond = 0) {
  std::mt19937_64 generator(static_cast<unsigned>(family) + 99);
  const int order = family == Family::Digits ? 80 : 99;
  Matrix matrix(order, order + columnsBeyond);
  std::uniform_int_distribution<long long> digits(100000000000000LL, 999999999999999LL);
  const int spread = family == Family::SpreadTo100 ? 100 : 300;
  std::uniform_int_distribution<int> exponents(-spread, spread);
  std::uniform_int_distribution<int> whole(0, family == Family::Digits ? 8 : 100);
  const auto entry = [&](int exponent) {
    return std::strtod((std::to_string(digits(generator)) + "E" + std::to_string(exponent - 14)).c_str(), nullptr);
  };
  for (int row = 0; row < matrix.Rows(); ++row) {
    for (int column = 0; column < matrix.Columns(); ++column) {
      if (family == Family::SpreadTo100 || family == Family::SpreadTo300) {
        matrix(row, column) = entry(exponents(generator));
      } else if (family == Family::Dominant) {
        matrix(row, column) = row == column ? entry(row + 2) : entry(row - 1 - (row * 7 + column * 13) % 40);
      } else if (family == Family::Graded || family == Family::Unsettled) {
        matrix(row, column) = entry(0);
      } else {
        matrix(row, column) = whole(generator) + (family == Family::Digits ? 1 : 0);
      }
    }
  }
  if (family == Family::Graded) {
    std::uniform_real_distribution<double> share(-1E-10, 1E-10);
    char text[32];
    for (int column = 0; column < matrix.Columns(); ++column) {
      std::snprintf(text, sizeof text, "%.14e", matrix(0, column) * (1 + share(generator)));
      matrix(1, column) = std::strtod(text, nullptr);
    }
    for (int row = 0; row < matrix.Rows(); ++row) {
      for (int column = 0; column < matrix.Columns(); ++column) {
        std::snprintf(text, sizeof text, "%.14e", matrix(row, column) * std::pow(10.0, row % 9 - column % 7));
        matrix(row, column) = std::strtod(text, nullptr);
      }
    }
  }
  if (family == Family::Unsettled) {
    const double block[2][2] = {{9.99999999999999, 9.99999999999998}, {9.99999999999998, 9.99999999999997}};
    for (int row = 0; row < matrix.Rows(); ++row) {
      for (int column = 0; column < 4; ++column) {
        const int band = column / 2;
        if (row / 2 == band) matrix(row, column) = block[row % 2][column % 2];
        if (row / 2 > band) matrix(row, column) = 0;
      }
    }
  }
  return matrix;
}

template <typename Work>
void OnFamily(benchmark::State& state, Family family, int columnsBeyond, Work work) {
  const Matrix matrix = FamilyMatrix(family, columnsBeyond);
  for (auto _ : state) {
    try {
      work(matrix);
    } catch (const MathWarning&) {
      // A result beyond the range of a double is refused, which is part of the work.
    }
  }
}

void FamilyDeterminant(benchmark::State& state, Family family) {
  OnFamily(state, family, 0, [](const Matrix& m) { benchmark::DoNotOptimize(Determinant(m)); });
}
void FamilyInverse(benchmark::State& state, Family family) {
  OnFamily(state, family, 0, [](const Matrix& m) { benchmark::DoNotOptimize(Inverse(m)); });
}
void FamilyEchelon(benchmark::State& state, Family family) {
  OnFamily(state, family, 0, [](const Matrix& m) { benchmark::DoNotOptimize(ReduceToEchelon(m)); });
}
void FamilySystem(benchmark::State& state, Family family) {
  OnFamily(state, family, 1, [](const Matrix& m) { benchmark::DoNotOptimize(SolveSystem(m)); });
}

#define VELQUO_FAMILY(work)                                                                 \
  BENCHMARK_CAPTURE(work, SpreadTo100, Family::SpreadTo100)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(work, SpreadTo300, Family::SpreadTo300)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(work, KeyDefault, Family::KeyDefault)->Unit(benchmark::kMillisecond);   \
  BENCHMARK_CAPTURE(work, Digits, Family::Digits)->Unit(benchmark::kMillisecond)

VELQUO_FAMILY(FamilyDeterminant);
VELQUO_FAMILY(FamilyInverse);
VELQUO_FAMILY(FamilyEchelon);
VELQUO_FAMILY(FamilySystem);
BENCHMARK_CAPTURE(FamilyInverse, Dominant, Family::Dominant)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FamilyInverse, Graded, Family::Graded)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FamilyInverse, Unsettled, Family::Unsettled)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo::matrices
