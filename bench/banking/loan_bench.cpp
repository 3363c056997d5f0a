#include <benchmark/benchmark.h>

#include "banking/ui/banking.h"
#include "support/desk/desk.h"

namespace velquo {
namespace {

// From the key to the painted table, with the payment question shown and answered on the way.
// Targets: under 16 ms for 480 months, and under 100 ms for 32767.
void LoanWithItsTable(benchmark::State& state) {
  Desk desk;
  RegisterBanking(desk.Shell);
  WindowDriver window = desk.Open(Tool::Banking);
  window.Click("Option2");
  for (const auto& [field, figure] :
       {std::pair{"capital", QString("250000")}, {"interes", "3.5"}, {"tiempo", QString::number(state.range(0))}}) {
    window.Type(figure);
    window.Click(field);
  }
  for (auto _ : state) window.Press(Qt::Key_F12);
  if (window.Rows("Bancolist").size() != state.range(0)) state.SkipWithError("The loan was not computed");
}
BENCHMARK(LoanWithItsTable)->Arg(480)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo
