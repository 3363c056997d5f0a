#include "shell/ui/preferences/preferences_window.h"

#include "shell/core/help_topics.h"
#include "shell/core/preferences.h"
#include "texts/common.h"
#include "texts/shell.h"

namespace velquo::preferences {
namespace {

constexpr int kButtonRow = 497;
constexpr int kButtonHeight = 27;

}  // namespace

PreferencesWindow::PreferencesWindow(Shell& shell)
    : ToolWindow(shell,
                 {.Name = "Form9", .Size = {7020, 6375}, .Frame = WindowFrame::Dialog, .Icon = "tools/preferences"}),
      form_(*this),
      oldCpuClassAtLoad_(shell.Settings.OldCpuClass) {
  setWindowTitle(" " + Text(Txt::PrefTitle));
  SetToolName(Text(Txt::Preferences));
  SetGradientBackground([](int band) { return Channels{256 - band, 256 - band, 255}; });
  Client()->setFont(BoldScreenFont());

  AddGeneralGroup(form_);
  AddCalculatorGroup(form_);
  AddAlarmGroup(form_);
  AddCalendarGroup(form_);
  AddButton("Command1", 253, Txt::PrefDefaults, Txt::PrefDefaultsTip, [this] { ProposeOriginals(); });
  AddButton("Command2", 363, Txt::Save, Txt::PrefSaveTip, [this] { Save(); });
  AddButton("Command3", 473, Txt::Exit, Txt::PrefExitTip, [this] { Close(); });
  AddHelpButton(Client(), "Image3", Form::InTwips({10, kButtonRow, kButtonHeight, kButtonHeight}), Topic::kPreferences);
  AddAboutButton(Client(), "Image2", Form::InTwips({42, kButtonRow, kButtonHeight, kButtonHeight}));

  if (shell_.Settings.CalendarDataFile.isEmpty()) shell_.Settings.LoadCalendarFileAtStart = false;
  form_.ShowValues();
}

void PreferencesWindow::AddButton(const QString& name, int left, Phrase caption, Phrase tip,
                                  std::function<void()> action) {
  auto* button = Add<Button>(Client(), name, Form::InTwips({left, kButtonRow, 104, kButtonHeight}), Text(caption));
  button->setToolTip(Text(tip));
  OnClick(button, std::move(action));
}

void PreferencesWindow::ProposeOriginals() {
  CopyPreferences(OriginalPreferences(shell_.Settings), form_.Working);
  resetsLayout_ = true;
  form_.ShowValues();
}

void PreferencesWindow::Save() {
  form_.Commit();
  if (form_.Working.OldCpuClass != oldCpuClassAtLoad_ && !(ConfirmCpuChange() && shell_.Tools.Close(Tool::Stopwatch))) {
    form_.Working.OldCpuClass = oldCpuClassAtLoad_;
    return form_.ShowValues();
  }
  CopyPreferences(form_.Working, shell_.Settings);
  if (resetsLayout_) shell_.Settings.ScientificMode = true;
  shell_.ApplyLanguage();
  Close();
}

bool PreferencesWindow::ConfirmCpuChange() {
  QStringList paragraphs = {Text(Txt::PrefAttention), Text(Txt::PrefCpuWarning)};
  if (shell_.Session.AlarmArmedState == AlarmState::AlarmArmed) paragraphs << Text(Txt::PrefCpuDisarmsAlarm);
  paragraphs << Text(Txt::PrefCpuAdvice);
  const BoxAnswer answer = shell_.Boxes.ShowMessageBox({.Text = paragraphs.join("\n\n"),
                                                        .Title = Text(Txt::PrefCpuTitle),
                                                        .Style = BoxStyle::Information,
                                                        .Buttons = ButtonSet::OkCancel,
                                                        .Icon = BoxIcon::Information,
                                                        .MessageSoundId = Sound::Info});
  return answer.MessageBoxResult == 0;
}

}  // namespace velquo::preferences
