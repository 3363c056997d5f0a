#pragma once

#include <functional>
#include <optional>

#include <QTranslator>

#include "platform/printer/printer.h"
#include "platform/sound/sound_player.h"
#include "platform/system/program_fonts.h"
#include "platform/system/system.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/window.h"
#include "shell/core/session.h"
#include "shell/core/settings.h"
#include "shell/core/settings_file.h"
#include "shell/core/tool_links.h"
#include "shell/ui/context_help.h"
#include "shell/ui/message_boxes.h"
#include "shell/ui/tools.h"

namespace velquo {

enum class Ending { Orderly, AfterExitSound, AtOnce };

// The world outside the program. Tests put a recorder in the place of each.
struct Devices {
  System& Computer;
  SoundPlayer& Speaker;
  Printer& Paper;
  Dialogs& StandardDialogs;
  std::function<void(Ending)> EndProgram;
};

enum class PowerAction { ShutDown, ScreenSaver };

// The services that every tool is handed.
class Shell {
 public:
  Shell(const QString& appFolder, NumberFormat numbers, const Devices& devices);
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  QString Text(Phrase phrase) const { return Session.UserLocale.Text(phrase); }
  QString WithColon(Phrase caption) const { return Session.UserLocale.WithColon(caption); }
  QString WithColon(const QString& caption) const { return Session.UserLocale.WithColon(caption); }
  // Texts fetched from now on, and Qt's standard dialogs, come in the language of the settings.
  void ApplyLanguage();

  // Silent unless sounds are enabled. It does not wait for the sound.
  void PlaySoundEffect(Sound sound, int times = 1);

  // Asks where to print. Cancelling is silent; a failure shows the error box for `failure`, titled with `toolName`, the
  // tool of the window that prints.
  PrintOutcome Print(const Sheet& sheet, const QString& toolName, ErrorCode failure = ErrorCode::PrintFailed);

  // Does nothing while the system family is unknown. Shutting down writes the settings first and ends the program at
  // once; if the computer refuses, the user is told and the program runs on.
  void RunPowerAction(PowerAction action);

  // Opens nothing but an http or https page.
  void OpenWebPage(const QString& address);

  velquo::Settings Settings;
  velquo::SettingsFile SettingsFile;
  velquo::Session Session;
  System& Computer;
  SoundPlayer& Speaker;
  Dialogs& StandardDialogs;
  std::function<void(Ending)> EndProgram;
  ToolLinks Links;
  WindowTracker Windows;
  MessageBoxes Boxes;
  ContextHelp Help;
  // After the other services, so that the windows go before what they use.
  velquo::Tools Tools;

 private:
  Printer& printer_;
  QTranslator qtTexts_;
  std::optional<ProgramFonts> fonts_;
};

}  // namespace velquo
