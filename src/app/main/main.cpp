/*
 * Starts the desktop program: it builds the system, sound, printer and dialog services, hands them
 * to a Shell, registers the tools and runs the Qt event loop. The shell ends the program through
 * EndProgram, which it receives as a callback. Closed windows are destroyed from the event loop's
 * idle signal and not from their own handlers.
 */
#include <cstdlib>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QThread>
#include <QTimer>

#include "app/suite/suite.h"
#include "platform/printer/dialog_printer.h"
#include "platform/sound/desktop_sound_player.h"
#include "platform/system/desktop_system.h"
#include "platform/ui/pictures.h"
#include "platform/ui/theme.h"
#include "shell/ui/lifecycle.h"
#include "shell/ui/shell.h"

namespace velquo {
namespace {

using namespace std::chrono_literals;

void EndProgram(Ending ending) {
  // Leaving the event loops would answer any open question with its first button.
  if (ending == Ending::AtOnce) std::_Exit(EXIT_SUCCESS);
  // Even a delay of 0 goes through the event loop, so the handler that asked for the end returns
  // first. The longer delay keeps the loop running while the sound plays.
  QTimer::singleShot(ending == Ending::AfterExitSound ? 3500ms : 0ms, qApp, [] { QApplication::exit(); });
}

// When the outermost event loop is about to sleep, no handler is running.
void DestroyClosedWindowsWhenIdle(Shell& shell) {
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &shell.Windows,
                   [&shell] {
                     // A dialog's nested loop raises the level to 2, and the handler that opened
                     // it is still on the stack, so its window must not be destroyed yet.
                     if (QThread::currentThread()->loopLevel() == 1) shell.Tools.DestroyClosedWindows();
                   });
}

QString AppFolder() {
  const QString folder = QApplication::applicationDirPath();
  return folder.endsWith('/') ? folder : folder + '/';
}

int Run() {
  const QString appFolder = AppFolder();
  ApplyTheme();
  QApplication::setWindowIcon(PictureIcon("shell/app_icon"));

  // Locals are destroyed in reverse order, so the shell goes before the shared state and the
  // services it was given. Keep it declared after them.
  DesktopSystem computer;
  DesktopSoundPlayer speaker(appFolder);
  DialogPrinter printer;
  QtDialogs dialogs;
  SharedState shared;
  Shell shell(appFolder, NumberFormat::DetectDecimalSeparator(), {computer, speaker, printer, dialogs, EndProgram});
  RegisterTools(shell, shared);

  StartUp(shell);
  DestroyClosedWindowsWhenIdle(shell);
  return QApplication::exec();
}

}  // namespace
}  // namespace velquo

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QApplication::setApplicationName(velquo::kProductName);
  // Without this, Qt would quit by itself on the last closed window and bypass EndProgram.
  QApplication::setQuitOnLastWindowClosed(false);
  return velquo::Run();
}
