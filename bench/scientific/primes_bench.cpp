#include <benchmark/benchmark.h>

#include "scientific/core/primes.h"
#include "scientific/ui/scientific_plug_in.h"
#include "support/calculator/calculator_desk.h"

namespace velquo::scientific {
namespace {

constexpr std::uint64_t kLargePrime = 999999999999989;
constexpr std::uint64_t kListStart = 999900000;
constexpr std::uint64_t kListEnd = 999999999;

// Target: under 200 ms.
void TestLargePrime(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CountsAsPrime(static_cast<double>(kLargePrime)));
}
BENCHMARK(TestLargePrime)->Unit(benchmark::kMicrosecond);

// The arithmetic of the longest list. Target: under 200 ms.
void ListPrimesOfTheLastInterval(benchmark::State& state) {
  for (auto _ : state) {
    PrimeList list(kListEnd);
    for (std::uint64_t n = kListStart; n <= kListEnd && !list.IsFull(); ++n) {
      if (IsPrime(n)) list.Add(n);
    }
    benchmark::DoNotOptimize(list.Text());
  }
}
BENCHMARK(ListPrimesOfTheLastInterval)->Unit(benchmark::kMillisecond);

// The same by the key, from the answers of its boxes to the report on the screen. Target: under 200 ms.
void ListPrimesByTheKey(benchmark::State& state) {
  RandomNumbers random(1);
  CalculatorDesk desk({calculator::FactoryOf<ScientificPlugIn>(random)});
  for (auto _ : state) {
    desk.AnswerBoxWith(QString::number(kListStart));
    desk.AnswerBoxWith(QString::number(kListEnd));
    desk.AnswerBox(0);
    desk.Keys({calculator::Key::PrimeList});
    state.PauseTiming();
    desk.Drive(Tool::ReportViewer).Close();
    desk.Settle();
    state.ResumeTiming();
  }
}
BENCHMARK(ListPrimesByTheKey)->Unit(benchmark::kMillisecond);

// The prime test by its key. Target: under 200 ms.
void TestLargePrimeByTheKey(benchmark::State& state) {
  RandomNumbers random(1);
  CalculatorDesk desk({calculator::FactoryOf<ScientificPlugIn>(random)});
  for (auto _ : state) {
    desk.Enter(QString::number(kLargePrime));
    desk.Keys({calculator::Key::PrimeTest});
  }
}
BENCHMARK(TestLargePrimeByTheKey)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo::scientific
