/*
 * Drives the clock from a timer of 100 ms and fires the alarm or the power action when its time
 * comes. `Accept` copies the chosen target and action into a schedule and sets the armed state,
 * which is kept in the session; each `Tick` reads both and passes on to `Ring` or
 * `WatchPowerAction`. Nothing fires before a first `Accept`, as `schedule_` is empty until then.
 */
#include "calendar/ui/stopwatch/alarm_clock.h"

#include <QScopedValueRollback>

#include "calendar/core/stopwatch/time_text.h"
#include "calendar/ui/stopwatch/look.h"
#include "platform/ui/events.h"
#include "texts/common.h"
#include "texts/stopwatch.h"

namespace velquo::stopwatch {

using namespace std::chrono_literals;

// `choices_` is built before `warning_`, which its callback uses. That holds because the callback
// is not called during construction, only on a later change of the choice.
AlarmClock::AlarmClock(ToolWindow& window, std::function<void(QTime)> showTimeOfDay)
    : window_(window),
      shell_(window.Services()),
      showTimeOfDay_(std::move(showTimeOfDay)),
      area_(Add<QWidget>(window.Client(), "AlarmArea", kLowerPart)),
      targetBoxes_(window, area_),
      choices_(window, area_, [this](PowerAction action) { warning_.Describe(action); }),
      warning_(window),
      timer_(&window) {
  auto* accept = Add<Button>(area_, "Command4", {780, 2856, 1200, 336}, window_.Text(Txt::Ok), kKeyColours);
  accept->setFont(BoldScreenFont());
  OnClick(accept, [this] { Accept(); });

  timer_.setObjectName("Timer1");
  Connect(&timer_, &QTimer::timeout, &timer_, [this] { Tick(); });
  timer_.start(100ms);
  shell_.Session.AlarmArmedState = AlarmState::NothingArmed;
  Tick();
}

void AlarmClock::SwitchOff() {
  timer_.stop();
  SetArmedState(AlarmState::NothingArmed);
  // No notice after the last ring, when `Ring` itself closes the window, nor after a power action,
  // which unticks its box before it runs.
  if (choices_.Ticked() == AlarmState::NothingArmed || hasRungForLastTime_) return;
  window_.RestoreToNormal();
  ShowAlarmBox(window_.Text(Txt::WatchDisarmed), BoxIcon::Information, Sound::Ooh);
}

void AlarmClock::Accept() {
  const OperationScope scope = window_.BeginOperation(Txt::Ok);
  const std::optional<QTime> target = targetBoxes_.Time();
  // An invalid time leaves any earlier schedule armed as it was.
  if (!target) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::InvalidAlarmTime);
    return targetBoxes_.ShowDefaultPreset();
  }
  if (choices_.Ticked() == AlarmState::NothingArmed) {
    window_.Close();
    return;
  }
  const Precision precision = shell_.Settings.OldCpuClass ? Precision::Minute : Precision::Second;
  // Replaces an earlier schedule. The state is set last, when everything `Tick` needs is in place.
  schedule_.emplace(*target, shell_.Computer.Now(), precision);
  repeatInterval_ = choices_.Repeats() ? std::optional(choices_.RepeatInterval()) : std::nullopt;
  powerActionKind_ = choices_.PowerActionKind();
  SetArmedState(choices_.Ticked());
  window_.showMinimized();
}

void AlarmClock::SetArmedState(AlarmState state) {
  warning_.Hide();
  shell_.Session.AlarmArmedState = state;
  shell_.Links.RefreshCalculatorAlarmIndicator();
}

void AlarmClock::Tick() {
  // The timer can fire again while a tick is still waiting on a message box. Such a tick is
  // dropped, so one alarm does not ring twice, and the rollback clears the flag on every way out.
  if (isTicking_) return;
  const QScopedValueRollback ticking(isTicking_, true);
  const QDateTime now = shell_.Computer.Now();
  showTimeOfDay_(now.time());
  ShowCaption();

  const AlarmState state = shell_.Session.AlarmArmedState;
  if (!schedule_ || state == AlarmState::NothingArmed) return;
  schedule_->FollowClockSetBack(now);
  if (state == AlarmState::ShutdownArmed) return WatchPowerAction(now);
  if (schedule_->IsDue(now)) Ring(now);
}

void AlarmClock::WatchPowerAction(const QDateTime& now) {
  // Comes first, because the seconds left and the due test below depend on the target it may move.
  schedule_->PostponeIfMissed(now);
  warning_.SetSecondsLeft(schedule_->SecondsLeft(now));
  if (schedule_->IsDue(now)) {
    // Disarmed before the action runs, so the next tick cannot start it again.
    SetArmedState(AlarmState::NothingArmed);
    choices_.UntickPowerAction();
    // The timer may fire while the user works in another window.
    const OperationScope scope = window_.BeginOperation(Txt::WatchShutdown);
    shell_.RunPowerAction(powerActionKind_);
  } else if (schedule_->IsImminent(now)) {
    // Described anew from the accepted action, since changing the radio button after accepting
    // also rewrites the warning.
    warning_.Describe(powerActionKind_);
    warning_.Show();
  } else {
    warning_.Hide();
  }
}

void AlarmClock::Ring(const QDateTime& now) {
  shell_.Computer.Beep();
  shell_.PlaySoundEffect(Sound::Alarm, shell_.Settings.AlarmDuration);
  window_.RestoreToNormal();

  const QString question = "\n\n" + window_.Text(Txt::WatchAlarmQuestion);
  // The heading takes the target that has just rung, so it is built before `Repeat` moves it on.
  QString message = QString(12, ' ') + window_.Text(Txt::WatchAlarmHeading) + "\n\n" + QString(17, ' ') +
                    TimeOfDayText(schedule_->Target()) + question;
  hasRungForLastTime_ = !choices_.Repeats();
  if (!hasRungForLastTime_) {
    // The interval accepted earlier wins: accepted with 30 and since changed to 10, it stays 30.
    // If repeat was ticked only after accepting, the field's present value is used.
    schedule_->Repeat(repeatInterval_.value_or(choices_.RepeatInterval()), now);
    message += question + "  " + TimeOfDayText(schedule_->Target());
  }
  showTimeOfDay_(schedule_->Target());
  // A sound of the box's own would play over the alarm.
  ShowAlarmBox(message, BoxIcon::Warning, Sound::None);

  if (hasRungForLastTime_) window_.Close();
  // The window may also have been closed while the box was open, in which case it must not be
  // minimised again.
  if (window_.IsClosed()) return;
  targetBoxes_.Show(schedule_->Target());
  window_.showMinimized();
}

// Its title makes the box close by itself.
void AlarmClock::ShowAlarmBox(const QString& text, BoxIcon icon, Sound sound) {
  shell_.Boxes.ShowMessageBox({.Text = text,
                               .Title = window_.Text(Txt::AlarmTitle),
                               .Style = BoxStyle::Information,
                               .Icon = icon,
                               .MessageSoundId = sound});
}

void AlarmClock::ShowCaption() {
  if (!window_.isMinimized()) return window_.setWindowTitle(" VLq  -  " + window_.Text(Txt::StopwatchName));
  window_.setWindowTitle(choices_.CaptionPrefix() + (schedule_ ? TimeOfDayText(schedule_->Target()) : QString()));
}

}  // namespace velquo::stopwatch
