/*
 * Times the two directions of the number format, writing doubles as text and reading them back,
 * over the same samples.
 */
#include <QStringList>

#include <benchmark/benchmark.h>

#include "platform/core/number_format.h"

namespace velquo {
namespace {

// The samples run from -50000 / 7.3, about -6849.3, up to about 6849.2, with 0 at index 50000.
constexpr int kCount = 100'000;
constexpr NumberFormat kFormat(',');

// Nearly all of these need their 15 digits.
double Sample(int index) { return (index - kCount / 2) / 7.3; }

void Write100000Numbers(benchmark::State& state) {
  for ([[maybe_unused]] auto round : state) {
    for (int index = 0; index < kCount; ++index) benchmark::DoNotOptimize(kFormat.Text(Sample(index)));
  }
}
BENCHMARK(Write100000Numbers)->Unit(benchmark::kMillisecond);

void Read100000Numbers(benchmark::State& state) {
  // Written before the loop, so that only the parsing is timed.
  QStringList texts;
  for (int index = 0; index < kCount; ++index) texts += kFormat.Text(Sample(index));
  for ([[maybe_unused]] auto round : state) {
    for (const QString& text : texts) benchmark::DoNotOptimize(kFormat.Parse(text));
  }
}
BENCHMARK(Read100000Numbers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo
