/*
 * Builds the controls that choose what happens at the target time, and turns their state into
 * values for the caller. Alarm and repeat can be ticked together, but either one unticks the power
 * action and the other way round. The repeat interval lives in both a text field and a spinner,
 * which keep each other in step. Nothing is armed here: the queries read the controls at the
 * moment they are called.
 */
#include "calendar/ui/stopwatch/action_choices.h"

#include <algorithm>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "calendar/ui/stopwatch/look.h"
#include "calendar/ui/stopwatch/spinner.h"
#include "platform/ui/events.h"
#include "texts/stopwatch.h"

namespace velquo::stopwatch {
namespace {

constexpr int kUsualRepeatMinutes = 30;
// Three digits at most, matching the length limit of the text field.
constexpr int kMostRepeatMinutes = 999;

constexpr int kInset = 84;
constexpr int kFirstRow = 252;
constexpr int kSecondRow = 504;
constexpr int kRowHeight = 252;
constexpr int kRowWidth = kColumnWidth - 2 * kInset;

// Works one way only, so a pair needs two calls. Unticking the other raises its signal too, but
// with false, which ends the chain; both may be left unticked.
void Excludes(QAbstractButton* ticked, QAbstractButton* other) {
  Connect(ticked, &QAbstractButton::toggled, other, [other](bool isTicked) {
    if (isTicked) other->setChecked(false);
  });
}

}  // namespace

ActionChoices::ActionChoices(ToolWindow& window, QWidget* area, std::function<void(PowerAction)> onPowerActionChosen)
    : window_(window) {
  AddAlarmSection(area);
  AddPowerSection(area);
  for (QAbstractButton* ofAlarm : {alarm_, repeat_}) {
    Excludes(ofAlarm, power_);
    Excludes(power_, ofAlarm);
  }
  // Connected after the sections are built, so the default choice is not reported. Watching one
  // radio button is enough, as choosing the other one unticks it.
  Connect(shutDown_, &QAbstractButton::toggled, shutDown_,
          [this, report = std::move(onPowerActionChosen)] { report(PowerActionKind()); });
}

AlarmState ActionChoices::Ticked() const {
  // Repeat alone arms nothing: only the alarm and power boxes count.
  if (alarm_->isChecked()) return AlarmState::AlarmArmed;
  return power_->isChecked() ? AlarmState::ShutdownArmed : AlarmState::NothingArmed;
}

std::chrono::minutes ActionChoices::RepeatInterval() const {
  // An empty field reads as 0 and is raised to one minute.
  return std::chrono::minutes(std::max(1, minutes_->text().toInt()));
}

PowerAction ActionChoices::PowerActionKind() const {
  return shutDown_->isChecked() ? PowerAction::ShutDown : PowerAction::ScreenSaver;
}

QString ActionChoices::CaptionPrefix() const {
  if (Ticked() == AlarmState::NothingArmed) return {};
  const Phrase powerAction = shutDown_->isChecked() ? Txt::WatchShutdown : ScreenSaverName();
  return window_.WithColon(alarm_->isChecked() ? Txt::WatchAlarm : powerAction) + "  ";
}

void ActionChoices::AddAlarmSection(QWidget* area) {
  QWidget* section = AddSection(area, "Shape2", 1044, "Label8", Txt::WatchAlarm);
  alarm_ =
      AddChoice<QCheckBox>(section, "Check1", "Label6", Txt::WatchAlarmOn, {kInset, kFirstRow, kRowWidth, kRowHeight});
  repeat_ =
      AddChoice<QCheckBox>(section, "Check2", "Label7", Txt::WatchRepeatEvery, {kInset, kSecondRow, 1272, kRowHeight});
  // Comes after `repeat_` is made, since the field and the spinner take their accessible name from
  // it.
  AddRepeatInterval(section);
}

void ActionChoices::AddRepeatInterval(QWidget* section) {
  constexpr int kTop = kSecondRow - 48;
  constexpr int kHeight = Spinner::kHeight;
  minutes_ = Add<QLineEdit>(section, "Text2", {1380, kTop, 456, kHeight}, QString::number(kUsualRepeatMinutes));
  minutes_->setFont(BoldScreenFont());
  minutes_->setAlignment(Qt::AlignCenter);
  minutes_->setMaxLength(3);
  minutes_->setAccessibleName(repeat_->accessibleName());
  window_.FilterNumericKeys(minutes_, FieldClass::Whole);

  auto* spinner = Add<Spinner>(section, "VScroll2", {1848, kTop, 216, kHeight}, repeat_->accessibleName());
  // Minutes are stored negated because a scroll bar's value falls as it moves up: from -30 one
  // step up gives -31, shown as 31. The 0 is allowed so that an empty field can be noticed below.
  spinner->setRange(-kMostRepeatMinutes, 0);
  spinner->setValue(-kUsualRepeatMinutes);
  Add<Label>(section, "Label1", {2100, kSecondRow, 384, kRowHeight}, window_.Text(Txt::WatchMinutes));

  // Connected after the first `setValue`, which would otherwise tick the repeat box at the start.
  Connect(spinner, &QScrollBar::valueChanged, spinner, [this, spinner](int value) {
    if (value == 0) {
      // This calls the handler again with -1, which writes "1" and ticks the box before the text
      // is selected.
      spinner->setValue(-1);
      return minutes_->selectAll();  // The user did not type this 1, so the next digit replaces it.
    }
    // Equal text is left alone, so the cursor stays put while the user types.
    if (minutes_->text() != QString::number(-value)) minutes_->setText(QString::number(-value));
    repeat_->setChecked(true);
  });
  for (const QEvent::Type type : {QEvent::MouseButtonRelease, QEvent::KeyRelease}) {
    OnEvent(minutes_, type, [this, spinner](QEvent&) {
      // Typing 45 sets -45, and the handler then ticks the repeat box. A mere click leaves the
      // value unchanged, so no signal comes and nothing is ticked.
      spinner->setValue(-minutes_->text().toInt());
      return false;
    });
  }
}

void ActionChoices::AddPowerSection(QWidget* area) {
  QWidget* section = AddSection(area, "Shape3", 1944, "Label9", Txt::WatchPowerSection);
  power_ =
      AddChoice<QCheckBox>(section, "Check3", "Label10", Txt::WatchPowerOn, {kInset, kFirstRow, kRowWidth, kRowHeight});
  shutDown_ = AddChoice<QRadioButton>(section, "Option1(0)", "Label14", Txt::WatchShutDown,
                                      {kInset, kSecondRow, 1056, kRowHeight});
  // No pointer is kept to this button, since it is on exactly when `shutDown_` is off.
  AddChoice<QRadioButton>(section, "Option1(1)", "Label15", ScreenSaverName(), {1188, kSecondRow, 1296, kRowHeight});
  shutDown_->setChecked(true);
}

QWidget* ActionChoices::AddSection(QWidget* area, const QString& name, int top, const QString& titleName,
                                   Phrase title) {
  auto* section = Add<Panel>(area, name, {kMargin, top, kColumnWidth, 840}, kCard);
  Add<Label>(section, titleName, {kInset, 36, kRowWidth, 216}, window_.Text(title))->setFont(BoldScreenFont());
  return section;
}

// The caption is a label of its own, which unlike the control's text shrinks to fit.
template <typename Choice>
QAbstractButton* ActionChoices::AddChoice(QWidget* section, const QString& name, const QString& labelName,
                                          Phrase caption, TwipRect place) {
  constexpr int kIndicatorWidth = 240;
  auto* choice = Add<Choice>(section, name, {place.Left, place.Top, kIndicatorWidth, place.Height});
  choice->setAccessibleName(window_.Text(caption));
  // The label takes what the indicator leaves: of a width of 1056, 240 go to the indicator and 816
  // to the caption.
  const TwipRect beside{place.Left + kIndicatorWidth, place.Top, place.Width - kIndicatorWidth, place.Height};
  OnMousePress(Add<Label>(section, labelName, beside, window_.Text(caption)), [choice](const QMouseEvent& mouse) {
    // `click` acts as on the control itself: a check box flips, while a radio button already on
    // stays on.
    if (mouse.button() == Qt::LeftButton) choice->click();
  });
  return choice;
}

Phrase ActionChoices::ScreenSaverName() const {
  // Only the caption differs; `PowerActionKind` returns `ScreenSaver` under either name.
  return window_.Services().Settings.OsFamily == 2 ? Txt::WatchScreenSaver : Txt::WatchSuspend;
}

}  // namespace velquo::stopwatch
