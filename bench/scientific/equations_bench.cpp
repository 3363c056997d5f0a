#include <array>

#include <benchmark/benchmark.h>

#include "scientific/core/equations.h"

namespace velquo::scientific {
namespace {

// Roots far apart, a cluster, an extreme leading coefficient, a complex pair beside a large root and a double root.
constexpr std::array<std::array<double, 4>, 5> kCubics = {{
    {1, -1000001, 1000001, -1},
    {1, -1.5, 0.74999999999999, -0.124999999999995},
    {1E-8, 1, 1, 1},
    {1, -1000000, 1, -1000000},
    {1, -41, 475, -1083},
}};

constexpr std::array<std::array<double, 3>, 4> kQuadratics = {{
    {1, -2, 0.999999999999999},
    {1, -0.2, 0.01},
    {1E-12, 1, -3},
    {1, 2, 5},
}};

// Target: under 10 µs a solve.
void SolveACubic(benchmark::State& state) {
  const auto& [a, b, c, d] = kCubics[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(SolveCubic(a, b, c, d));
}
BENCHMARK(SolveACubic)->DenseRange(0, kCubics.size() - 1)->Unit(benchmark::kMicrosecond);

// Target: under 10 µs a solve.
void SolveAQuadratic(benchmark::State& state) {
  const auto& [a, b, c] = kQuadratics[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(SolveQuadratic(a, b, c));
}
BENCHMARK(SolveAQuadratic)->DenseRange(0, kQuadratics.size() - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velquo::scientific
