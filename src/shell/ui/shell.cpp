#include "shell/ui/shell.h"

#include <QApplication>
#include <QLibraryInfo>

#include "platform/system/links.h"
#include "texts/common.h"

namespace velquo {
namespace {

QString SoundFileName(Sound sound, const Settings& settings) {
  constexpr const char* kEffects[] = {"", "hey.wav", "ooh.wav", "pato.wav", "tic.wav", "info.wav"};
  return sound == Sound::Alarm ? settings.AlarmSoundFile : kEffects[static_cast<int>(sound)];
}

}  // namespace

Shell::Shell(const QString& appFolder, NumberFormat numbers, const Devices& devices)
    : SettingsFile(appFolder),
      Session{.AppFolder = appFolder, .UserLocale = {.Numbers = numbers}},
      Computer(devices.Computer),
      Speaker(devices.Speaker),
      StandardDialogs(devices.StandardDialogs),
      EndProgram(devices.EndProgram),
      Boxes(*this),
      Help(Session),
      printer_(devices.Paper) {
  // Loading fonts would be half of the start-up time, and the control centre shows no text.
  Tools.BeforeLoading = [this](Tool tool) {
    if (tool != Tool::ControlCentre && !fonts_) fonts_.emplace(Session.AppFolder);
  };
  Windows.OnAnyActivation = [this] { Help.EndWhatsThisMode(); };
  Windows.OnAnyKey = [this](const QKeyEvent& key) {
    const bool startsScreenSaver = key.keyCombination() == (Qt::SHIFT | Qt::Key_F10);
    if (startsScreenSaver) RunPowerAction(PowerAction::ScreenSaver);
    return startsScreenSaver;
  };
  // A calculation that a window's handler did not expect to fail is told of in the program's box, and the program runs
  // on. Each window deals with the failures that it expects itself, where it can say more.
  Windows.GuardHandler = [this](const std::function<void()>& handler) {
    try {
      handler();
    } catch (const MathWarning& warning) {
      Boxes.ShowErrorMessage(warning.Code, {.Style = BoxStyle::Warning});
    } catch (const MathError& error) {
      Boxes.ShowErrorMessage(CalculationFailure(error.Fault));
    }
  };
}

void Shell::ApplyLanguage() {
  Session.UserLocale.TextLanguage = Settings.TextLanguage();
  QApplication::removeTranslator(&qtTexts_);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const QString language = QLocale::languageToCode(Session.UserLocale.DateNames().language());
  if (qtTexts_.load("qtbase_" + language, folder)) QApplication::installTranslator(&qtTexts_);
}

void Shell::PlaySoundEffect(Sound sound, int times) {
  if (!Settings.SoundEnabled || sound == Sound::None) return;
  Speaker.Play(Session.SoundFolder() + SoundFileName(sound, Settings), times);
}

PrintOutcome Shell::Print(const Sheet& sheet, const QString& toolName, ErrorCode failure) {
  const PrintOutcome outcome = printer_.Print(sheet, QApplication::activeWindow());
  if (outcome == PrintOutcome::Failed) {
    // A print that no operation has named still says what failed.
    const QString& operation = Session.CurrentOperationName;
    const OperationScope printing(Session, toolName, operation.isEmpty() ? Text(Txt::Print) : operation);
    Boxes.ShowErrorMessage(failure);
  }
  return outcome;
}

void Shell::RunPowerAction(PowerAction action) {
  if (!Settings.KnowsOsFamily()) return;
  if (action == PowerAction::ScreenSaver) return Computer.StartScreenSaver();

  // Nobody may be there to answer a box, so settings that cannot be written do not hold the shutdown up.
  const bool areSettingsSaved = SettingsFile.SaveSettingsFile(Settings);
  if (Computer.ShutDown()) return EndProgram(Ending::AtOnce);
  if (!areSettingsSaved) Boxes.ShowErrorMessage(ErrorCode::SaveFailed);
  Boxes.ShowErrorMessage(ErrorCode::NotPossibleNow);
}

void Shell::OpenWebPage(const QString& address) {
  if (const std::optional<QUrl> page = WebPageUrl(address)) Computer.OpenUrl(*page);
}

}  // namespace velquo
