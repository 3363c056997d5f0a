/*
 * Measures what a visible stopwatch window costs in processor time while its clock moves on, and
 * whether the chronometer loses or gains time over many stops. The first runs a real event loop
 * for five seconds; the second calls the chronometer directly with made-up times and waits for
 * nothing.
 */
#include <ctime>
#include <random>

#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "calendar/core/stopwatch/chronometer.h"
#include "calendar/ui/stopwatch/stopwatch_tool.h"
#include "support/desk/desk.h"

namespace velquo::stopwatch {
namespace {

using namespace std::chrono_literals;

// Target: under 1 % of a core.
void ShowingTheClock(benchmark::State& state) {
  constexpr std::chrono::duration<double> kWatched = 5s;
  Desk desk;
  RegisterStopwatch(desk.Shell);
  desk.Open(Tool::Stopwatch);
  QTimer clockwork;
  // The desk's clock moves only when told, so a real timer pushes it on by one second each second.
  clockwork.callOnTimeout([&desk] { desk.System.Advance(1s); });
  clockwork.start(1s);

  for (auto _ : state) {
    // This counts processor time, not elapsed time, so waiting in the loop is free: 0.05 s used
    // over 5 s gives 1 %.
    const std::clock_t before = std::clock();
    QEventLoop loop;
    QTimer::singleShot(std::chrono::duration_cast<Milliseconds>(kWatched), &loop, &QEventLoop::quit);
    loop.exec();
    state.counters["percent_of_core"] =
        100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / kWatched.count();
  }
}
BENCHMARK(ShowingTheClock)->Iterations(1)->Unit(benchmark::kMillisecond);

// Target: no drift at all.
void AHundredThousandStops(benchmark::State& state) {
  std::minstd_rand random;
  std::uniform_int_distribution<int> length(1, 5000);
  for (auto _ : state) {
    Chronometer chronometer;
    Milliseconds now{};
    Milliseconds run{};
    chronometer.Start(now);
    for (int stop = 0; stop < 100'000; ++stop) {
      const Milliseconds stretch(length(random));
      run += stretch;
      chronometer.StopOrContinue(now += stretch);
      // A pause moves now but not run: after 300 ms running and 200 ms paused, now is 500 and run
      // 300. The loop ends just as the chronometer continues, so the reading should equal run.
      chronometer.StopOrContinue(now += Milliseconds(length(random)));
    }
    state.counters["drift_ms"] = static_cast<double>((chronometer.Reading(now) - run).count());
  }
}
BENCHMARK(AHundredThousandStops)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo::stopwatch
