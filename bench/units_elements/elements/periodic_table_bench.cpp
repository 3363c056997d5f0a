#include <QApplication>

#include <benchmark/benchmark.h>

#include "support/desk/desk.h"
#include "units_elements/core/elements/periodic_system.h"
#include "units_elements/ui/elements/periodic_table.h"

namespace velquo::elements {
namespace {

// From the request to the painted window, the reading of the database included. Closing it is counted too.
void OpenPeriodicTable(benchmark::State& state) {
  Desk desk;
  RegisterPeriodicTable(desk.Shell);
  for (auto _ : state) {
    desk.Shell.Tools.Open(Tool::PeriodicTable);
    QApplication::processEvents();
    desk.Shell.Tools.DestroyAllWindows();
  }
}
BENCHMARK(OpenPeriodicTable)->Unit(benchmark::kMillisecond);

// From the click to the repainted card, with the molar-mass panel open.
void PickElement(benchmark::State& state) {
  Desk desk;
  RegisterPeriodicTable(desk.Shell);
  WindowDriver window = desk.Open(Tool::PeriodicTable);
  window.Choose("calculo");
  int z = 0;
  for (auto _ : state) {
    z = z % kElementCount + 1;
    window.Find<QAbstractButton>(QString("zeta(%1)").arg(z)).click();
    QApplication::processEvents();
  }
}
BENCHMARK(PickElement)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo::elements
