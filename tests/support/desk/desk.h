#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <QTemporaryDir>

#include "shell/ui/shell.h"
#include "support/desk/window_driver.h"
#include "support/fakes/recording_printer.h"
#include "support/fakes/recording_sound_player.h"
#include "support/fakes/recording_system.h"
#include "support/fakes/scripted_dialogs.h"

namespace velquo {

// A user's desk for one test: a shell in a program folder of its own, with the shell's windows registered and a
// recorder in the place of every device. Message boxes are real; the desk notes each one and answers it.
//
//   Desk desk;
//   RegisterWindow<GeometryWindow>(desk.Shell, Tool::Geometry);
//   WindowDriver window = desk.Open(Tool::Geometry);
//   window.Fill("Text1(0)", "abc");
//   window.Click("Command1");
//   EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::InvalidEntry));
//
// State that windows share must be declared before the desk, so that it outlives them.
class Desk : private QObject {
 public:
  struct ShownBox {
    QString Title;
    QString Text;
    QStringList Buttons;
    QString InputPreset;
  };

  explicit Desk(Language language = Language::Spanish, char decimalSeparator = '.');
  ~Desk() override;

  WindowDriver Open(Tool tool);
  // A window that is already loaded.
  WindowDriver Drive(Tool tool);
  WindowDriver Drive(QWidget& window);
  // Lets pending events run, and closed windows be destroyed.
  void Settle();

  // Each of these deals with one box to come, in order. Any other box is answered with its first button.
  void AnswerBox(int position);
  void AnswerBoxWith(const QString& typed, int position = 0);
  // `act` gets the box "MBox", and must close it or see that it closes.
  void HandleBox(std::function<void(WindowDriver& box)> act);

  // Takes the place of the first button for those other boxes.
  std::function<void(WindowDriver& box)> HandleOtherBoxes;

  QString LastBoxText() const { return Boxes.empty() ? QString() : Boxes.back().Text; }
  QString ErrorText(ErrorCode code) const { return ErrorMessageText(code, Shell.Session.UserLocale.TextLanguage); }

  QString DataFile(const QString& name) const { return Shell.Session.DataFolder() + name; }
  bool ManualHasTopic(int topic) const;

 private:
  QTemporaryDir folder_;

 public:
  RecordingSystem System;
  RecordingSoundPlayer Sounds;
  RecordingPrinter Printer;
  ScriptedDialogs Dialogs;
  std::optional<Ending> Ended;
  std::vector<ShownBox> Boxes;
  velquo::Shell Shell;

 private:
  bool eventFilter(QObject* receiver, QEvent* event) override;
  void DealWith(QWidget& box);

  std::deque<std::function<void(WindowDriver&)>> boxHandlers_;
  int openBoxes_ = 0;
  int settleDepth_ = 0;
};

}  // namespace velquo
