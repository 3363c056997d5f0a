#include <QPixmapCache>

#include <benchmark/benchmark.h>

#include "geometry/ui/geometry_tool.h"
#include "support/desk/desk.h"

namespace velquo::geometry {
namespace {

// Target: less than an empty Qt program takes to start.
void OpeningTheWindow(benchmark::State& state) {
  Desk desk;
  RegisterGeometry(desk.Shell);
  for (auto _ : state) {
    QPixmapCache::clear();
    desk.Open(Tool::Geometry).Close();
  }
}
BENCHMARK(OpeningTheWindow)->Unit(benchmark::kMillisecond);

// Each drawing is loaded as it is shown.
void ShowingAnotherFigure(benchmark::State& state) {
  Desk desk;
  RegisterGeometry(desk.Shell);
  WindowDriver window = desk.Open(Tool::Geometry);
  const qsizetype figureCount = window.Rows("Combo1").size();
  int shown = 0;
  for (auto _ : state) {
    QPixmapCache::clear();
    window.Select("Combo1", static_cast<int>(++shown % figureCount));
  }
}
BENCHMARK(ShowingAnotherFigure)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo::geometry
