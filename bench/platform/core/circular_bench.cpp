#include <numbers>

#include <benchmark/benchmark.h>

#include "platform/core/circular.h"

namespace velquo {
namespace {

constexpr int kCount = 1000;

// A table of sines in degrees, as the evaluator works one out: a thousand angles near and away from the axes.
void Sine1000AnglesInDegrees(benchmark::State& state) {
  for ([[maybe_unused]] auto round : state) {
    for (int index = 0; index < kCount; ++index) {
      benchmark::DoNotOptimize(CircularOf(CircularFunction::Sine, index * 0.7201 - 360.0001, std::numbers::pi / 180));
    }
  }
}
BENCHMARK(Sine1000AnglesInDegrees)->Unit(benchmark::kMicrosecond);

void Sine1000AnglesInRadians(benchmark::State& state) {
  for ([[maybe_unused]] auto round : state) {
    for (int index = 0; index < kCount; ++index) {
      benchmark::DoNotOptimize(CircularOf(CircularFunction::Sine, index * 0.0125 - 6.28, 1));
    }
  }
}
BENCHMARK(Sine1000AnglesInRadians)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velquo
