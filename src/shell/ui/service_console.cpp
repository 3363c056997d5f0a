#include "shell/ui/service_console.h"

#include <QCoreApplication>

#include "shell/core/card_number.h"
#include "shell/core/system_report.h"
#include "shell/ui/shell.h"
#include "texts/shell.h"

namespace velquo {
namespace {

constexpr char kReportWord[] = "bvpeltsygbp";
constexpr char kListWord[] = "chdqzjv";
constexpr char kAccountsWord[] = "qdkmohkweche";
constexpr char kCardWord[] = "ftgedjdxscg";
constexpr char kResetWord[] = "iggejloq";

BoxRequest Information(const QString& text) {
  return {.Text = text,
          .Title = "Info VELQUO",
          .Style = BoxStyle::DarkBlue,
          .Icon = BoxIcon::Information,
          .MessageSoundId = Sound::Tick};
}

void ShowSystemReport(Shell& shell) {
  const QString report = BuildSystemReport(shell.Session, shell.Settings.SessionCounter,
                                           QCoreApplication::applicationFilePath(), shell.Computer.Now());
  shell.Boxes.ShowPrintableMessage(Information(report));
}

void ListCommands(Shell& shell) {
  const QStringList words = {kReportWord,
                             kAccountsWord,
                             kCardWord,
                             shell.Text(Txt::ConsoleScreenSaverWord),
                             shell.Text(Txt::ConsoleShutdownWord),
                             shell.Text(Txt::ConsoleRemoteWord),
                             kResetWord};
  shell.Boxes.ShowMessageBox(Information(words.join("\r\n")));
}

void CheckCard(Shell& shell) {
  constexpr char kTitle[] = "Velquo Orbna";
  shell.PlaySoundEffect(Sound::Info);
  BoxAnswer card = shell.Boxes.ShowMessageBox({.Text = shell.Text(Txt::ConsoleCardPrompt),
                                               .Title = kTitle,
                                               .Style = BoxStyle::MaskedInput,
                                               .Buttons = ButtonSet::OkCancel,
                                               .Icon = BoxIcon::Information});
  if (card.MessageBoxResult != 0) return;
  const QString verdict = CheckCardNumber(std::exchange(card.InputBoxAnswer, {}), shell.Session.UserLocale);
  shell.Boxes.ShowMessageBox(
      {.Text = verdict, .Title = kTitle, .Style = BoxStyle::Information, .Icon = BoxIcon::Information});
}

void ResetToFirstStart(Shell& shell) {
  Settings& settings = shell.Settings;
  settings.LanguageNumber = 0;
  settings.SessionCounter = 0;
  settings.OsFamily = 0;
  settings.CalendarDataFile.clear();
  settings.ScientificMode = true;
  settings.LargeDisplayEnabled = false;
  shell.Boxes.ShowMessageBox({.Text = shell.Text(Txt::ConsoleDone),
                              .Style = BoxStyle::Warning,
                              .Icon = BoxIcon::Information,
                              .MessageSoundId = Sound::Tick});
}

struct Command {
  QString Word;
  bool IsAvailable;
  void (*Run)(Shell&);
};

// The word for shutting down other computers is listed, but this system has no dialog for that.
std::vector<Command> Commands(const Shell& shell) {
  const bool isNewerFamily = shell.Settings.OsFamily == 2;
  return {
      {kReportWord, true, ShowSystemReport},
      {kListWord, true, ListCommands},
      {shell.Text(Txt::ConsoleScreenSaverWord), isNewerFamily,
       [](Shell& shell) { shell.RunPowerAction(PowerAction::ScreenSaver); }},
      {shell.Text(Txt::ConsoleShutdownWord), true, [](Shell& shell) { shell.RunPowerAction(PowerAction::ShutDown); }},
      {kAccountsWord, isNewerFamily, [](Shell& shell) { shell.Computer.OpenUserAccounts(); }},
      {kCardWord, true, CheckCard},
      {kResetWord, true, ResetToFirstStart},
  };
}

}  // namespace

void ServiceConsole(Shell& shell) {
  shell.PlaySoundEffect(Sound::Hey);
  const BoxAnswer answer =
      shell.Boxes.ShowMessageBox({.Text = shell.Text(Txt::ConsoleNotice) + "\r\n\r\n" + shell.Text(Txt::ConsolePrompt),
                                  .Title = kProductName + ("  -  " + shell.Text(Txt::ConsoleRestrictedArea)),
                                  .Style = BoxStyle::TextInput,
                                  .Buttons = ButtonSet::OkCancel,
                                  .Icon = BoxIcon::Warning});
  if (answer.MessageBoxResult != 0 || answer.InputBoxAnswer.isEmpty()) return;
  for (const Command& command : Commands(shell)) {
    if (command.IsAvailable && command.Word.compare(answer.InputBoxAnswer, Qt::CaseInsensitive) == 0) {
      return command.Run(shell);
    }
  }
}

}  // namespace velquo
