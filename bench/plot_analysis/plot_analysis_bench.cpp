#include <cmath>

#include <benchmark/benchmark.h>

#include "evaluator/ui/evaluator.h"
#include "evaluator/ui/plot/plot_overlay.h"
#include "plot_analysis/core/lagrange.h"
#include "plot_analysis/core/samples.h"
#include "plot_analysis/core/smoothing.h"
#include "plot_analysis/ui/plot_analysis.h"
#include "support/desk/desk.h"

namespace velquo::plot_analysis {
namespace {

// A plot of sin(x) at that many points, with the analysis tools plugged in.
struct Plotted : evaluator::Workspace, Desk {
  explicit Plotted(qint64 points) {
    MakeOverlays = MakePlotAnalysis;
    evaluator::RegisterEvaluator(Shell, *this);
    WindowDriver window = Open(Tool::Evaluator);
    window.Find("txtExpression").setProperty("text", "sin(x)");
    window.Find("txtEnd").setProperty("text", "20");
    window.Find("Combo2").setProperty("currentText", QString::number(points));
    window.Click("cmdResult");
    window.Click("plot");
  }
};

// Of the tools that a redraw must rerun, the derivative excludes the graphic integral and the zeros the regression, so
// they are on two by two.
void Redraw(benchmark::State& state, std::vector<const char*> entries) {
  Plotted desk(state.range());
  WindowDriver plot = desk.Drive(Tool::Plotter);
  for (const char* entry : entries) plot.Choose(entry);
  auto& host = desk.Shell.Tools.Load<evaluator::PlotHost>(Tool::Plotter);
  for (auto _ : state) host.RedrawPlot();
}
BENCHMARK_CAPTURE(Redraw, DerivativeAndZeros, {"menumderiv(1)", "cerosfunc1(0)"})
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw, IntegralAndRegression, {"integralGRAF", "PlotRegression(0)"})
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw, Nothing, {})->Arg(1000)->Unit(benchmark::kMillisecond);

// The largest table that a tool hands over.
void LagrangeCurve(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range());
  std::vector<double> x;
  std::vector<double> y;
  for (int i = 0; i < rows; ++i) x.push_back(i * 0.01), y.push_back(std::sin(x.back()));
  for (auto _ : state) {
    const std::optional<LagrangePolynomial> polynomial = LagrangePolynomial::Fit(x, y);
    for (const double at : CurvePlaces({x.front(), x.back()})) benchmark::DoNotOptimize(polynomial->ValueAt(at));
  }
}
BENCHMARK(LagrangeCurve)->Arg(60)->Arg(6001)->Unit(benchmark::kMillisecond);

void SmoothingB(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range());
  std::vector<double> values;
  for (int i = 0; i < rows; ++i) values.push_back(std::sin(i * 0.01));
  for (auto _ : state) benchmark::DoNotOptimize(SmoothByB(values, MostNeighboursOfB(rows)));
  state.SetComplexityN(rows);
}
BENCHMARK(SmoothingB)->RangeMultiplier(4)->Range(1000, 256000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velquo::plot_analysis
