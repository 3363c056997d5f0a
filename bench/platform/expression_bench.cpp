/*
 * Compares a formula run by the script engine with the same formula as native C++. Both go through
 * SecondsToTabulate, which times one table of 1000 points, and the counters give seconds per point
 * and their ratio.
 */
#include <chrono>
#include <cmath>

#include <benchmark/benchmark.h>

#include "platform/expression/script_engine.h"

namespace velquo {
namespace {

constexpr char kFormula[] = "sin(x)*exp(-x/5)+x^2/10";
constexpr int kPointCount = 1000;
// The points run from 0 to 4.995; 5 itself is left out.
constexpr double kStep = 5.0 / kPointCount;

double SecondsToTabulate(auto formula) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kPointCount; ++i) {
    double x = i * kStep;
    // Makes the compiler treat x as unknown, or it could work out native values ahead of time.
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(formula(x));
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Target: a ratio of at most 2.5. The two take turns and each counts with its best table, so that other load on the
// machine favours neither.
void CompiledFormulaAgainstNative(benchmark::State& state) {
  const NumberFormat format;
  ScriptEngine engine(format);
  const ScriptVariable variable = engine.Variable("x");
  // Compiled once, so the ratio covers running the script and not compiling it.
  const CompiledScript script = engine.CompileExpression(kFormula);
  const auto native = [](double x) { return std::sin(x) * std::exp(-x / 5) + x * x / 10; };
  const auto compiled = [&](double x) {
    // The script reads x from this variable, so it must be set before each run.
    variable.Set(x);
    return script.Run().ToNumber(format);
  };

  // Any real time is below infinity, so the first table always replaces it.
  double nativeSeconds = INFINITY;
  double compiledSeconds = INFINITY;
  for (auto _ : state) {
    nativeSeconds = std::min(nativeSeconds, SecondsToTabulate(native));
    compiledSeconds = std::min(compiledSeconds, SecondsToTabulate(compiled));
  }
  state.counters["native_point"] = nativeSeconds / kPointCount;
  state.counters["compiled_point"] = compiledSeconds / kPointCount;
  state.counters["ratio"] = compiledSeconds / nativeSeconds;
}
BENCHMARK(CompiledFormulaAgainstNative);

}  // namespace
}  // namespace velquo
