/*
 * Times the lottery window through its own controls: opening it, analysing a set of bets and
 * analysing a single larger one. Each benchmark registers the tool on a fresh Desk and prepares
 * the window before the loop, so only the last action is measured.
 */
#include <benchmark/benchmark.h>

#include "lottery/ui/register.h"
#include "support/desk/desk.h"

// These work on the draws that the program was built with.

namespace velquo {
namespace {

void OpenLotteryWindow(benchmark::State& state) {
  Desk desk;
  RegisterLottery(desk.Shell);
  for (auto _ : state) {
    WindowDriver window = desk.Open(Tool::Lottery);
    // Closing is needed before the next opening, but is kept out of the time.
    state.PauseTiming();
    window.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenLotteryWindow)->Unit(benchmark::kMillisecond);

void Analyse500Bets(benchmark::State& state) {
  Desk desk;
  RegisterLottery(desk.Shell);
  WindowDriver window = desk.Open(Tool::Lottery);
  // The answer is set before the menu choices, so it is ready when a question comes up.
  desk.AnswerBoxWith("500");
  window.Choose("modoauto");
  window.Choose("mostrarloto");
  for (auto _ : state) window.Choose("analizeTodapu");
}
BENCHMARK(Analyse500Bets)->Unit(benchmark::kMillisecond);

void AnalyseBetOf11InFull(benchmark::State& state) {
  Desk desk;
  RegisterLottery(desk.Shell);
  WindowDriver window = desk.Open(Tool::Lottery);
  window.Click("Command1(6)");
  for (auto _ : state) window.Click("Command6");
}
BENCHMARK(AnalyseBetOf11InFull)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo
