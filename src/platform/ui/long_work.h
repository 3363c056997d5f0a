#pragma once

#include <chrono>

#include <QElapsedTimer>

namespace velquo {

// Shows the busy pointer for as long as it lives.
class BusyPointer {
 public:
  BusyPointer();
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// Keeps the windows alive during a long loop. Any handler may run meanwhile, so the loop must look again at whatever
// the user could have changed, and at `Window::IsClosed`.
class Breather {
 public:
  Breather() { sinceLast_.start(); }

  // Cheap enough to call for each item. When a breath is due it runs `showProgress` and lets pending events run.
  template <typename ShowProgress>
  void Breathe(ShowProgress showProgress) {
    if (!sinceLast_.hasExpired(kInterval.count())) return;
    showProgress();
    RunPendingEvents();
  }
  void Breathe() {
    Breathe([] {});
  }

 private:
  static constexpr std::chrono::milliseconds kInterval{30};

  void RunPendingEvents();

  QElapsedTimer sinceLast_;
};

}  // namespace velquo
