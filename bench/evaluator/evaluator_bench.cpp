/*
 * Times the evaluator's table and its plot at several sizes. Each benchmark builds a Tabulated
 * desk, which opens the evaluator and works out one table. The plot benchmarks then open the
 * plotter, choose a drawing style from its menu and call RedrawPlot directly, so neither
 * tabulating nor opening the window is in their time.
 */
#include <QAbstractButton>

#include <benchmark/benchmark.h>

#include "evaluator/ui/evaluator.h"
#include "evaluator/ui/plot/plot_overlay.h"
#include "support/desk/desk.h"

namespace velquo::evaluator {
namespace {

// The evaluator with its first F(x) and G(x), tabulated at that many points.
struct Tabulated : Workspace, Desk {
  explicit Tabulated(qint64 points) {
    // The object is its own workspace. As Workspace is the first base, it is built before the Desk
    // and destroyed after it.
    RegisterEvaluator(Shell, *this);
    WindowDriver window = Open(Tool::Evaluator);
    window.Click("Check1");
    window.Find("Combo2").setProperty("currentText", QString::number(points));
    window.Click("cmdResult");
  }
};

void Tabulate(benchmark::State& state) {
  Tabulated desk(state.range());
  // The button is looked up once, which leaves only the click in the loop.
  auto& key = desk.Drive(Tool::Evaluator).Find<QAbstractButton>("cmdResult");
  for (auto _ : state) key.click();
}
BENCHMARK(Tabulate)->Arg(1000)->Arg(8192)->Arg(32767)->Unit(benchmark::kMillisecond);

void Redraw(benchmark::State& state, const char* entry) {
  Tabulated desk(state.range());
  // The click has to come first, because the next line drives the plotter window.
  desk.Drive(Tool::Evaluator).Click("plot");
  desk.Drive(Tool::Plotter).Choose(entry);
  auto& plot = desk.Shell.Tools.Load<PlotHost>(Tool::Plotter);
  for (auto _ : state) plot.RedrawPlot();
}
BENCHMARK_CAPTURE(Redraw, Joined, "menuufunc(0)")->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw, LargePoints, "menupunto(2)")->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw, Bars, "menubarras")->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The worst case: every segment crosses much of the plot.
void RedrawNoise(benchmark::State& state) {
  Tabulated desk(state.range());
  WindowDriver window = desk.Drive(Tool::Evaluator);
  // Replaces the expression with random values, so neighbouring points lie at unrelated heights.
  window.Fill("txtExpression", "rnd\r");
  window.Click("plot");
  desk.Drive(Tool::Plotter).Choose("menuufunc(0)");
  auto& plot = desk.Shell.Tools.Load<PlotHost>(Tool::Plotter);
  for (auto _ : state) plot.RedrawPlot();
}
BENCHMARK(RedrawNoise)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo::evaluator
