#pragma once

#include <optional>

#include "calendar/core/stopwatch/time_text.h"

namespace velquo::stopwatch {

enum class RunState {
  Idle,
  Running,
  Stopped,  // The time stands still.
  Split,    // Only the reading stands still.
  RunOut,   // A countdown shows its zero for a moment before it is idle again.
};

// A stopwatch or a countdown. Every `now` is read from a clock that never goes back.
class Chronometer {
 public:
  Chronometer() = default;
  explicit Chronometer(Milliseconds countdownDuration) : countdownDuration_(countdownDuration) {}

  RunState State() const { return state_; }
  // Whether the passing of time can change anything.
  bool NeedsTicks() const { return state_ != RunState::Idle && state_ != RunState::Stopped; }
  // The time elapsed, or the time left rounded up to the second.
  Milliseconds Reading(Milliseconds now) const;

  // From the beginning, in any state.
  void Start(Milliseconds now);
  // These hold a run, or let go of one that they have held.
  void StopOrContinue(Milliseconds now);
  void SplitOrContinue(Milliseconds now);
  void Reset() { state_ = RunState::Idle; }

  // True at the one tick that finds a countdown at its end.
  bool Tick(Milliseconds now);

 private:
  void Hold(RunState state, Milliseconds now);
  Milliseconds ShownElapsed(Milliseconds now) const;

  std::optional<Milliseconds> countdownDuration_;
  RunState state_ = RunState::Idle;
  // When the run would have begun had it never been stopped.
  Milliseconds start_{};
  Milliseconds heldAt_{};
};

}  // namespace velquo::stopwatch
