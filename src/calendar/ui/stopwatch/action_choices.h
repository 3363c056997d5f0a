#pragma once

#include <chrono>
#include <functional>

#include "shell/ui/tool_window.h"

class QLineEdit;

namespace velquo::stopwatch {

// What is to happen at the target time: an alarm, perhaps repeated, or else a power action.
class ActionChoices {
 public:
  ActionChoices(ToolWindow& window, QWidget* area, std::function<void(PowerAction)> onPowerActionChosen);

  // What accepting these choices arms.
  AlarmState Ticked() const;
  bool Repeats() const { return repeat_->isChecked(); }
  std::chrono::minutes RepeatInterval() const;
  PowerAction PowerActionKind() const;
  // "Alarm:  " and its like; empty while nothing is ticked.
  QString CaptionPrefix() const;

  void UntickPowerAction() { power_->setChecked(false); }

 private:
  void AddAlarmSection(QWidget* area);
  void AddRepeatInterval(QWidget* section);
  void AddPowerSection(QWidget* area);
  QWidget* AddSection(QWidget* area, const QString& name, int top, const QString& titleName, Phrase title);
  template <typename Choice>
  QAbstractButton* AddChoice(QWidget* section, const QString& name, const QString& labelName, Phrase caption,
                             TwipRect place);
  Phrase ScreenSaverName() const;

  ToolWindow& window_;
  QAbstractButton* alarm_ = nullptr;
  QAbstractButton* repeat_ = nullptr;
  QAbstractButton* power_ = nullptr;
  QAbstractButton* shutDown_ = nullptr;
  QLineEdit* minutes_ = nullptr;
};

}  // namespace velquo::stopwatch
