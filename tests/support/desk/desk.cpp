/*
 * Sets up a shell on a temporary program folder and answers message boxes while a test drives its
 * windows. The desk filters the application's events: when a box named MBox is shown, it schedules
 * DealWith, which records the box and hands it to the oldest waiting handler. That happens inside
 * the event rounds of Settle, which the window drivers call after their actions, so a handler has
 * to be queued before the action that brings up its box.
 */
#include "support/desk/desk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/help/help_book.h"
#include "platform/ui/placement.h"
#include "platform/ui/theme.h"
#include "shell/ui/shell_windows.h"
#include "support/program_folder.h"

namespace velquo {
namespace {

// Links are enough for the files that the program only reads; it replaces the one sound that it writes.
QString LayOutProgramFolder(const QTemporaryDir& folder) {
  const QDir built(BuiltProgramFolder());
  const QDir own(folder.path());
  own.mkdir("datos");
  for (QDirIterator files(built.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QString file = built.relativeFilePath(files.next());
    // Files under datos/ are left out, so that folder starts empty for each desk.
    if (file.startsWith("datos/") || file.startsWith("vqdata") || file.startsWith("velquo")) continue;
    own.mkpath(QFileInfo(file).path());
    const bool isWritten = file.endsWith("alarma6.wav");
    isWritten ? QFile::copy(built.filePath(file), own.filePath(file))
              : QFile::link(built.filePath(file), own.filePath(file));
  }
  return folder.path() + '/';
}

}  // namespace

// Members are built in the order of their declaration, so the folder and the recorders exist
// before the shell that is given them, and they outlive it.
Desk::Desk(Language language, char decimalSeparator)
    : Shell(LayOutProgramFolder(folder_), NumberFormat(decimalSeparator),
            {System, Sounds, Printer, Dialogs, [this](Ending ending) { Ended = ending; }}) {
  ApplyTheme();
  // The setting counts from one, so the language with enum value 0 is stored as 1.
  Shell.Settings.LanguageNumber = static_cast<int>(language) + 1;
  Shell.ApplyLanguage();
  RegisterShellWindows(Shell);
  qApp->installEventFilter(this);
}

Desk::~Desk() {
  // Windows go first, while the shell and the recorders they may use are still alive.
  Shell.Tools.DestroyAllWindows();
  EXPECT_TRUE(boxHandlers_.empty()) << "A message box that the test waited for did not come";
}

WindowDriver Desk::Open(Tool tool) {
  Shell.Tools.Open(tool);
  Settle();
  return Drive(tool);
}

WindowDriver Desk::Drive(Tool tool) {
  Window* window = Shell.Tools.Find(tool);
  if (!window) throw std::runtime_error("The tool's window is not loaded");
  return Drive(*window);
}

WindowDriver Desk::Drive(QWidget& window) {
  return {window, [this] { Settle(); }};
}

void Desk::Settle() {
  // One round may post the events of the next: a focus change, then its check, then a repaint.
  constexpr int kRounds = 3;
  const QScopedValueRollback nested(settleDepth_, settleDepth_ + 1);
  for (int round = 0; round < kRounds; ++round) QApplication::processEvents();
  // Code further up the stack may still be using a closed window, so windows are destroyed only
  // from the outermost call. If a click settles, a box comes up and its handler clicks too, the
  // inner call sees a depth of 2 and leaves the windows alone. The loop level covers a dialog that
  // runs its own event loop.
  const bool isHandlerRunning = settleDepth_ > 1 || openBoxes_ > 0 || QThread::currentThread()->loopLevel() > 0;
  if (!isHandlerRunning) Shell.Tools.DestroyClosedWindows();
}

void Desk::AnswerBox(int position) {
  HandleBox([position](WindowDriver& box) { box.Click(ElementName("But1", position)); });
}

void Desk::AnswerBoxWith(const QString& typed, int position) {
  HandleBox([typed, position](WindowDriver& box) {
    box.Fill("inputtxt", typed);
    box.Click(ElementName("But1", position));
  });
}

void Desk::HandleBox(std::function<void(WindowDriver&)> act) { boxHandlers_.push_back(std::move(act)); }

bool Desk::ManualHasTopic(int topic) const { return HelpBook(Shell.Session.AppFolder + "vuziza.div").HasTopic(topic); }

bool Desk::eventFilter(QObject* receiver, QEvent* event) {
  if (event->type() == QEvent::Show && !event->spontaneous() && receiver->isWidgetType() &&
      receiver->objectName() == "MBox") {
    // The delay lets the box finish showing first. With the box as context, the call is dropped if
    // the box is destroyed before then.
    QTimer::singleShot(0, receiver, [this, receiver] { DealWith(*static_cast<QWidget*>(receiver)); });
  }
  return false;
}

void Desk::DealWith(QWidget& box) {
  const QScopedValueRollback open(openBoxes_, openBoxes_ + 1);
  WindowDriver driver = Drive(box);
  ShownBox shown{driver.Text("Label3"), driver.Text("Label2")};
  const QList<QAbstractButton*> buttons = box.findChildren<QAbstractButton*>(QRegularExpression("^But1"));
  for (const QAbstractButton* button : buttons) shown.Buttons << button->text();
  if (const auto* input = box.findChild<QLineEdit*>("inputtxt")) shown.InputPreset = input->text();
  Boxes.push_back(shown);

  // Handlers queued for one box come first; the general one steps in when none is left.
  if (boxHandlers_.empty() && HandleOtherBoxes) boxHandlers_.push_back(HandleOtherBoxes);
  if (boxHandlers_.empty()) return buttons.first()->click();
  // Taken off the queue before it runs, because acting on this box may bring up another, which
  // must get the next handler.
  const auto act = std::move(boxHandlers_.front());
  boxHandlers_.pop_front();
  // An exception must not pass through Qt's event loop.
  try {
    act(driver);
  } catch (const std::runtime_error& failure) {
    ADD_FAILURE() << failure.what() << ", in the box \"" << shown.Text.toStdString() << '"';
    // The box still has to close after a failed handler, or whatever waits for it would not go on.
    buttons.last()->click();
  }
}

}  // namespace velquo
