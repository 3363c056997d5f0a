#include "calendar/ui/stopwatch/alarm_clock.h"
#include "calendar/ui/stopwatch/look.h"
#include "calendar/ui/stopwatch/stopwatch_tool.h"
#include "calendar/ui/stopwatch/timing_display.h"
#include "platform/ui/menus.h"
#include "shell/core/help_topics.h"
#include "texts/common.h"

namespace velquo::stopwatch {
namespace {

// The display and its keys above; below them the alarm's controls, or in their place the laps.
class StopwatchWindow : public ToolWindow {
 public:
  explicit StopwatchWindow(Shell& shell)
      : ToolWindow(shell,
                   {.Name = "Form19", .Size = kPlainSize, .Frame = WindowFrame::Dialog, .Icon = "tools/stopwatch"}) {
    SetToolName(Text(Txt::StopwatchName));
    SetGradientBackground([](int band) { return Channels{256 - band, 256 - band, 256}; });

    auto* help = AddHelpButton(Client(), "Image1", {kMargin, 366, 300, 300}, Topic::kClockAndStopwatch);
    help->setCursor(Qt::WhatsThisCursor);
    OnPopupRequest(help, [help](QPoint) { help->click(); });
    AddHelpMenu();
  }

 private:
  // The window has no menu bar and nothing pops this menu up: it stands for the help picture, and both its entries
  // open the window's topic.
  void AddHelpMenu() {
    QMenu* menu = AddPopupMenu(this, "mnuhelp");
    menu->setTitle(Text(Txt::Help));
    const auto showTopic = [this] { shell_.Help.ShowContextHelp(Topic::kClockAndStopwatch); };
    AddEntry(menu, "mnuayuda1", Text(Txt::DirectHelp), showTopic)->setVisible(false);
    AddEntry(menu, "mnuayuda2", Text(Txt::Topics), showTopic);
  }

  bool OnKeyPreview(QKeyEvent& key) override {
    if (key.key() != Qt::Key_F10 || key.modifiers() != Qt::ShiftModifier) return false;
    shell_.RunPowerAction(PowerAction::ScreenSaver);
    return true;
  }

  bool MayClose() override {
    display_.StopTicking();
    alarm_.SwitchOff();
    return true;
  }

  // Closed from its frame while minimised, the window first comes back to its normal state.
  void closeEvent(QCloseEvent* event) override {
    if (isMinimized()) RestoreToNormal();
    ToolWindow::closeEvent(event);
  }

  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) alarm_.ShowCaption();
    ToolWindow::changeEvent(event);
  }

  TimingDisplay display_{*this, [this](bool areLapsShown) { alarm_.ShowControls(!areLapsShown); }};
  AlarmClock alarm_{*this, [this](QTime time) { display_.ShowTimeOfDay(time); }};
};

}  // namespace
}  // namespace velquo::stopwatch

void velquo::RegisterStopwatch(Shell& shell) { RegisterWindow<stopwatch::StopwatchWindow>(shell, Tool::Stopwatch); }
