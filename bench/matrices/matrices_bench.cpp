#include <cmath>
#include <random>

#include <benchmark/benchmark.h>

#include "matrices/ui/matrices_plug_in.h"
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
  // Whole numbers from 0 to 100, as the calculator's key draws by its first base.
  RandomKey random{.Draw = [this] { return std::round(std::uniform_real_distribution<double>(0, 100)(generator)); }};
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

}  // namespace
}  // namespace velquo::matrices
