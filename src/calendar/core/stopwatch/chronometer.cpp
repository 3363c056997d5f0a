/*
 * Derives its readings from two stored moments, the start and the last hold, and the `now` that
 * the caller passes in. Nothing accumulates between ticks, but a countdown reaches its end only
 * when Tick is called.
 */
#include "calendar/core/stopwatch/chronometer.h"

#include <algorithm>

namespace velquo::stopwatch {
namespace {

constexpr std::chrono::seconds kZeroShownFor{2};

}  // namespace

Milliseconds Chronometer::Reading(Milliseconds now) const {
  const Milliseconds elapsed = ShownElapsed(now);
  if (!countdownDuration_) return elapsed;
  // With 9001 ms left it reads 10 s. The lower bound of zero matters when the tick that ends the
  // run comes late.
  return std::chrono::ceil<std::chrono::seconds>(std::max(*countdownDuration_ - elapsed, Milliseconds::zero()));
}

void Chronometer::Start(Milliseconds now) {
  state_ = RunState::Running;
  start_ = now;
}

void Chronometer::StopOrContinue(Milliseconds now) {
  if (state_ == RunState::Running) return Hold(RunState::Stopped, now);
  if (state_ != RunState::Stopped) return;
  // Shifts the start by the length of the pause. Started at 0, stopped at 5000 and continued at
  // 8000, the start becomes 3000 and the reading is still 5000.
  start_ += now - heldAt_;
  state_ = RunState::Running;
}

void Chronometer::SplitOrContinue(Milliseconds now) {
  if (state_ == RunState::Running) return Hold(RunState::Split, now);
  // The start stays put, so the time that passed during the split is counted.
  if (state_ == RunState::Split) state_ = RunState::Running;
}

bool Chronometer::Tick(Milliseconds now) {
  if (state_ == RunState::RunOut && now - heldAt_ >= kZeroShownFor) Reset();
  const bool isCounting = state_ == RunState::Running || state_ == RunState::Split;
  const bool runsOut = isCounting && countdownDuration_ && now - start_ >= *countdownDuration_;
  if (runsOut) Hold(RunState::RunOut, now);
  return runsOut;
}

void Chronometer::Hold(RunState state, Milliseconds now) {
  state_ = state;
  heldAt_ = now;
}

Milliseconds Chronometer::ShownElapsed(Milliseconds now) const {
  if (state_ == RunState::Idle) return {};
  return (state_ == RunState::Running ? now : heldAt_) - start_;
}

}  // namespace velquo::stopwatch
