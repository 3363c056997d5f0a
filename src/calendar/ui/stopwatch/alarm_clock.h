#pragma once

#include <functional>
#include <optional>

#include <QTimer>

#include "calendar/core/stopwatch/alarm_schedule.h"
#include "calendar/ui/stopwatch/action_choices.h"
#include "calendar/ui/stopwatch/power_warning.h"
#include "calendar/ui/stopwatch/target_time_boxes.h"

namespace velquo::stopwatch {

// Keeps the time of day and the window's caption, and arms and fires the alarm or the power action.
class AlarmClock {
 public:
  AlarmClock(ToolWindow& window, std::function<void(QTime)> showTimeOfDay);

  void ShowControls(bool shown) { area_->setVisible(shown); }
  // A minimised window tells the armed time in the task bar.
  void ShowCaption();
  // For good, as the window closes. The user is told if something was ticked.
  void SwitchOff();

 private:
  void Accept();
  void SetArmedState(AlarmState state);
  void Tick();
  void WatchPowerAction(const QDateTime& now);
  void Ring(const QDateTime& now);
  void ShowAlarmBox(const QString& text, BoxIcon icon, Sound sound);

  ToolWindow& window_;
  Shell& shell_;
  std::function<void(QTime)> showTimeOfDay_;
  QWidget* area_;
  TargetTimeBoxes targetBoxes_;
  ActionChoices choices_;
  PowerWarning warning_;
  QTimer timer_;

  // As they were accepted; the controls may have changed since.
  std::optional<AlarmSchedule> schedule_;
  std::optional<std::chrono::minutes> repeatInterval_;
  PowerAction powerActionKind_ = PowerAction::ShutDown;

  bool isTicking_ = false;
  bool hasRungForLastTime_ = false;
};

}  // namespace velquo::stopwatch
