#include <random>

#include <benchmark/benchmark.h>

#include "statistics/chart/ui/chart_window.h"
#include "support/desk/desk.h"

namespace velquo::statistics {
namespace {

// The most pairs the store holds, scattered so that every line of the chart crosses much of it.
struct FullStore {
  FullStore() {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-500, 1500);
    std::vector<double> x, y;
    for (int i = 0; i < 6000; ++i) {
      x.push_back(value(random));
      y.push_back(value(random));
    }
    Store.Assign(Side::X, std::move(x));
    Store.Assign(Side::Y, std::move(y));
    RegisterChart(Chart.Shell, Store);
  }

  StatisticsStore Store;
  Desk Chart;
};

void OpenChart(benchmark::State& state) {
  FullStore desk;
  for (auto _ : state) {
    WindowDriver window = desk.Chart.Open(Tool::Chart);
    state.PauseTiming();
    window.Close();
    desk.Chart.Settle();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenChart)->Unit(benchmark::kMillisecond);

void PaintChart(benchmark::State& state) {
  FullStore desk;
  desk.Chart.Open(Tool::Chart);
  auto& chart = *desk.Chart.Shell.Tools.Find<ChartWindow>(Tool::Chart);
  const int type = static_cast<int>(state.range());
  for (auto _ : state) chart.ChooseChartType(type);
}
BENCHMARK(PaintChart)->DenseRange(1, 7)->DenseRange(9, 13)->Unit(benchmark::kMillisecond);

// Everything drawn on the XY chart at once: guide lines, markers, the line and a statistic line.
void PaintBusyXyChart(benchmark::State& state) {
  FullStore desk;
  WindowDriver window = desk.Chart.Open(Tool::Chart);
  window.Choose("xguiax");
  window.Choose("estadix(4)");
  auto& chart = *desk.Chart.Shell.Tools.Find<ChartWindow>(Tool::Chart);
  for (auto _ : state) chart.ChooseChartType(7);
}
BENCHMARK(PaintBusyXyChart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo::statistics
