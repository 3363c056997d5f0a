#include <benchmark/benchmark.h>

#include "scientific/core/number_theory.h"
#include "scientific/ui/solvers_plug_in.h"
#include "support/calculator/calculator_desk.h"

namespace velquo::scientific {
namespace {

// Products of two primes of about the same size are the slowest to split.
void FactoriseSemiprimes(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(PrimeFactors(999962000357));
    benchmark::DoNotOptimize(PrimeFactors(9007199254740991));
    benchmark::DoNotOptimize(PrimeFactors(8999999999999999));
  }
}
BENCHMARK(FactoriseSemiprimes)->Unit(benchmark::kMicrosecond);

// The whole press of the key, listing included.
void FactoriseALargePrimeOnTheCalculator(benchmark::State& state) {
  statistics::StatisticsStore statistics;
  CalculatorDesk desk({calculator::FactoryOf<SolversPlugIn>(statistics)});
  for (auto _ : state) {
    desk.Enter("999999999999989");
    desk.Keys({calculator::Key::Factorise});
  }
}
BENCHMARK(FactoriseALargePrimeOnTheCalculator)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo::scientific
