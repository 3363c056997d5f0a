#include "shell/ui/lifecycle.h"

#include "platform/system/system_facts.h"
#include "shell/ui/control_centre.h"
#include "texts/common.h"
#include "texts/shell.h"

namespace velquo {
namespace {

// The user's language is not known yet, so this box is Spanish.
void ReportUnreadableSettings(Shell& shell) {
  shell.Boxes.ShowMessageBox(
      {.Text = shell.Text(Txt::StartupSettingsProblem) + "\n\n" + shell.Text(Txt::StartupDataMayBeLost),
       .Title = kProductName + ("  -  " + shell.Text(Txt::StartupInitiation)),
       .Style = BoxStyle::Error,
       .Icon = BoxIcon::Error,
       .MessageSoundId = Sound::Hey});
}

void AskForOsFamily(Shell& shell) {
  const BoxAnswer answer = shell.Boxes.ShowMessageBox({.Text = shell.Text(Txt::StartupOsQuestion),
                                                       .Title = shell.Text(Txt::PrefTitle),
                                                       .Style = BoxStyle::ListInput,
                                                       .Buttons = ButtonSet::OkCancel,
                                                       .InputBoxDefault = shell.Text(Txt::StartupSelectOs),
                                                       .ListEntries = {"Windows 9x/ME/NT", "Windows 2K/XP/Vista/7"}});
  if (answer.MessageBoxResult == 0) shell.Settings.OsFamily = answer.ListPosition;
}

void ShowInstallNotice(Shell& shell) {
  shell.Boxes.ShowMessageBox({.Text = shell.Text(Txt::StartupInstallNotice),
                              .Title = shell.Text(Txt::StartupInstallTitle),
                              .Style = BoxStyle::Information,
                              .Icon = BoxIcon::Information});
}

void PlayProgramSound(Shell& shell, const QString& file) {
  if (shell.Settings.SoundEnabled) shell.Speaker.Play(shell.Session.SoundFolder() + file);
}

}  // namespace

void StartUp(Shell& shell) {
  Settings& settings = shell.Settings;
  const bool wereSettingsRead = shell.SettingsFile.LoadSettingsFile(settings);
  if (!wereSettingsRead) ReportUnreadableSettings(shell);
  if (settings.LanguageNumber == 0) settings.LanguageNumber = 1;
  shell.ApplyLanguage();
  settings.WindowsUserName = UserName();
  PlayProgramSound(shell, "manager.wav");

  settings.SessionCounter = settings.SessionCounter < kMaxSessionCounter ? settings.SessionCounter + 1 : 1;
  if (!settings.KnowsOsFamily()) AskForOsFamily(shell);
  if (settings.SessionCounter == 1) ShowInstallNotice(shell);

  auto& controlCentre = shell.Tools.Load<ControlCentre>(Tool::ControlCentre);
  controlCentre.Open();
  controlCentre.ShowHiddenCommandBox(!wereSettingsRead);
}

bool ShutDown(Shell& shell) {
  if (!shell.SettingsFile.SaveSettingsFile(shell.Settings)) {
    const OperationScope scope(shell.Session, shell.Text(Txt::CentreName), shell.Text(Txt::Save));
    shell.Boxes.ShowErrorMessage(ErrorCode::SaveFailed);
  }
  shell.Session.IsShuttingDown = true;
  const bool areToolsClosed = shell.Tools.CloseAllBut(Tool::ControlCentre);
  shell.Session.IsShuttingDown = false;
  if (!areToolsClosed) return false;
  shell.Help.CloseViewers();
  PlayProgramSound(shell, "exit.wav");
  shell.EndProgram(shell.Settings.SoundEnabled ? Ending::AfterExitSound : Ending::Orderly);
  return true;
}

}  // namespace velquo
