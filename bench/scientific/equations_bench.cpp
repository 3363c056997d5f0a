#include <array>

#include <benchmark/benchmark.h>

#include "scientific/core/equations.h"

namespace velquo::scientific {
namespace {

// Roots far apart, a cluster, an extreme leading coefficient, a complex pair beside a large root, a double root, a
// close pair far below a large root, roots on two and on three scales hundreds of orders apart, and a root 0 beside
// two of a quadratic.
constexpr std::array<std::array<double, 4>, 9> kCubics = {{
    {1, -1000001, 1000001, -1},
    {1, -1.5, 0.74999999999999, -0.124999999999995},
    {1E-8, 1, 1, 1},
    {1, -1000000, 1, -1000000},
    {1, -41, 475, -1083},
    {86.6735930477519, 8.69888495689872E17, 1865879802309.64, 1000561.40929704},
    {1.2590913212469615E46, -4.8779045618134966E292, 1.1792890986098308E-215, 1.4436001666075754E260},
    {15606254708.480581, -2.9511624979692369E209, -2.4541674768561297E122, 7.5097674677642586E22},
    {-0.0030340239541315106, 3.011355039373127E-115, -9.9628516499851678E-228, 0},
}};

constexpr std::array<std::array<double, 3>, 6> kQuadratics = {{
    {1, -2, 0.999999999999999},
    {1, -0.2, 0.01},
    {1E-12, 1, -3},
    {1, 2, 5},
    {1E200, 1E-200, -1E100},
    {6.2976E+271, 9.263246301826E+184, -5.8479E+201},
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
