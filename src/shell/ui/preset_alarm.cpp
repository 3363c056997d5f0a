#include "shell/ui/preset_alarm.h"

#include "shell/core/time_of_day.h"
#include "shell/ui/shell.h"
#include "texts/common.h"

namespace velquo {

std::optional<QString> AskTimeOfDay(Shell& shell, const BoxRequest& question) {
  constexpr int kCancel = 1;
  constexpr int kClear = 2;
  for (BoxAnswer answer = shell.Boxes.ShowMessageBox(question); answer.MessageBoxResult != kCancel;) {
    if (answer.MessageBoxResult == kClear) return QString();
    if (ParseTimeOfDay(answer.InputBoxAnswer)) return answer.InputBoxAnswer.trimmed();
    shell.PlaySoundEffect(Sound::Hey);
    answer = shell.Boxes.ShowErrorMessage(
        ErrorCode::InvalidTimeTryAgain,
        {.Style = BoxStyle::TextInput, .Buttons = question.Buttons, .InputBoxDefault = question.InputBoxDefault});
  }
  return std::nullopt;
}

std::optional<QString> AskPresetAlarmTime(Shell& shell, int index, ButtonSet buttons) {
  const std::optional<QString> time =
      AskTimeOfDay(shell, {.Text = shell.Text(Txt::PresetAlarmPrompt) + QString(" %1 (hh:mm:ss)").arg(index + 1),
                           .Title = shell.Text(Txt::PresetAlarmsTitle),
                           .Style = BoxStyle::TextInput,
                           .Buttons = buttons,
                           .InputBoxDefault = shell.Settings.AlarmPresetTimes.at(index)});
  return time && !time->isEmpty() ? NormalisedTimeOfDay(*time) : time;
}

}  // namespace velquo
