#include <benchmark/benchmark.h>

#include "support/desk/desk.h"
#include "units_elements/ui/units/unit_converter.h"

namespace velquo {
namespace {

// Target: less than an empty Qt program takes to start.
void OpenConverter(benchmark::State& state) {
  Desk desk;
  RegisterUnitConverter(desk.Shell);
  for (auto _ : state) desk.Open(Tool::UnitConverter).Close();
}
BENCHMARK(OpenConverter)->Unit(benchmark::kMillisecond);

// Target: 16 ms, painting included. Both tables are full and have long captions.
void ChangeTable(benchmark::State& state) {
  Desk desk;
  RegisterUnitConverter(desk.Shell);
  WindowDriver window = desk.Open(Tool::UnitConverter);
  for (int change = 0; [[maybe_unused]] auto _ : state) {
    window.Find<QAction>(++change % 2 ? "flujo" : "Superficie3").trigger();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(ChangeTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo
