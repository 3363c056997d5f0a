/*
 * Declares the display that turns the computer's uptime into readings. Its modes share one
 * chronometer and one timer, and its laps are taken from the digits on show.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QTimer>

#include "calendar/core/stopwatch/chronometer.h"
#include "calendar/ui/stopwatch/lap_list.h"

namespace velquo::stopwatch {

// Starts at 1, which the menu entries' names and RowOf rely on.
enum class TimingMode { Clock = 1, Uptime, Stopwatch, Hundredths, Countdown, CountdownWithAlarm };

// The display with its six modes, the stopwatch's keys and the laps that they take.
class TimingDisplay {
 public:
  // The callback hears of each showing or hiding of the laps, so that the owner can clear or
  // refill their place.
  TimingDisplay(ToolWindow& window, std::function<void(bool shown)> onLapsToggled);

  void ShowTimeOfDay(QTime time) { clock_->setText(TimeOfDayText(time)); }
  // Lasts until ShowRunState next finds that ticks are needed.
  void StopTicking() { timer_.stop(); }

 private:
  using ChronometerKey = void (Chronometer::*)(Milliseconds now);

  void AddDisplay();
  void AddModeMenu();
  void AddKeys();
  Label* AddDigits(const QString& name, TwipRect place, double points);

  void ChooseMode(TimingMode mode);
  void ShowMode(TimingMode mode);
  void AskCountdownDuration();
  void ShowLaps(bool shown);

  void Press(ChronometerKey key);
  void Tick();
  void ShowReading();
  void ShowRunState();
  QString LapEntry() const;
  // Counted from the system's start, so setting the clock does not disturb a measurement.
  Milliseconds Now() const { return shell_.Computer.Uptime(); }

  ToolWindow& window_;
  Shell& shell_;
  std::function<void(bool)> onLapsToggled_;
  TimingMode mode_ = TimingMode::Clock;
  Chronometer chronometer_;
  QTimer timer_;

  Label* title_ = nullptr;
  Label* clock_ = nullptr;
  Label* reading_ = nullptr;
  Label* hundredths_ = nullptr;
  std::vector<QAction*> modeEntries_;
  QWidget* keys_ = nullptr;
  Button* stopKey_ = nullptr;
  Button* splitKey_ = nullptr;
  std::optional<LapList> laps_;  // Made after the keys, which it follows in the tab order.
};

}  // namespace velquo::stopwatch
