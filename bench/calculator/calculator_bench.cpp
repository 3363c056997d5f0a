#include <benchmark/benchmark.h>

#include "support/calculator/calculator_desk.h"

namespace velquo::calculator {
namespace {

// Target: less than an empty Qt program takes to start.
void OpenWindow(benchmark::State& state) {
  CalculatorDesk desk;
  for (auto _ : state) {
    state.PauseTiming();
    desk.Window().Close();
    state.ResumeTiming();
    desk.Open(Tool::Calculator);
  }
}
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond);

// One digit, painted, with the history in view. Target: with 3,999 lines at most 1.5 times the cost with none. With
// 100 lines the list is already full, which shows what a long history itself costs.
void KeyWithHistory(benchmark::State& state) {
  CalculatorDesk desk;
  desk.Keys({Key::History});
  Socket& calculator = desk.Parts();
  for (auto _ : state) {
    state.PauseTiming();
    calculator.Engine.ClearAll();
    calculator.Engine.History.Clear();
    for (int line = 0; line < state.range(0); ++line) calculator.Engine.AppendHistoryLine(QString::number(line));
    desk.Settle();
    state.ResumeTiming();
    calculator.Keys.Press(Key::Digit7);
    desk.Settle();
  }
}
BENCHMARK(KeyWithHistory)->Arg(0)->Arg(100)->Arg(kHistoryLineLimit - 1)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velquo::calculator
