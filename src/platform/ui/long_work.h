#pragma once

#include <chrono>
#include <memory>

#include <QElapsedTimer>
#include <QString>

class QProgressDialog;
class QWidget;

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

// The progress of a long work, with a key that cancels it. The dialog shows itself once the work has lasted four
// tenths of a second, so that it is on screen within half a second of the start while quick work stays quiet.
class ProgressDialog {
 public:
  ProgressDialog(QWidget* owner, QString text, QString cancelText);
  ~ProgressDialog();
  ProgressDialog(const ProgressDialog&) = delete;
  ProgressDialog& operator=(const ProgressDialog&) = delete;

  // Cheap enough to call for each item; `share` runs from 0 to 1. False once the user has cancelled.
  bool Advance(double share);

 private:
  static constexpr std::chrono::milliseconds kQuietTime{400};

  QWidget* owner_;
  QString text_;
  QString cancelText_;
  QElapsedTimer sinceStart_;
  Breather breather_;
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace velquo
