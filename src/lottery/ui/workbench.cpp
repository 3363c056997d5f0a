/*
 * Carries the commands of the lottery window from a control to the state and back to all the
 * controls that show it. Run holds the shared rule: nothing happens during an analysis, and
 * otherwise the action is followed by a call to each follower, in the order they were added. The
 * Command methods wrap actions so that they pass through Run.
 */
#include "lottery/ui/workbench.h"

#include "lottery/core/bets_sheet.h"
#include "shell/ui/report_viewer.h"
#include "texts/common.h"
#include "texts/errors.h"
#include "texts/lottery.h"

namespace velquo::lottery {

Workbench::Workbench(ToolWindow& window, DrawsDatabase database)
    : Owner(window), Services(window.Services()), State(std::move(database), std::random_device()()) {}

void Workbench::ShowState() const {
  for (const Action& show : followers_) show();
}

void Workbench::Run(const Action& action) {
  if (State.IsAnalysing) return;
  action();
  ShowState();
}

Action Workbench::Command(Action action) {
  return [this, action = std::move(action)] { Run(action); };
}

Action Workbench::Command(int topic, Action action) {
  return Command(Services.Help.Explaining(topic, std::move(action)));
}

Action Workbench::MenuCommand(int topic, Action action) {
  return [this, topic, command = Command(topic, std::move(action))] {
    // Noted before the command runs and outside Run, so the topic is kept even when an analysis
    // makes Run return early.
    if (Services.Help.WhatsThisMode()) menuTopic_ = topic;
    command();
  };
}

void Workbench::ExplainOnClick(QWidget* control, int topic) {
  OnMouseRelease(control, [this, topic](QMouseEvent&) { Services.Help.Explains(topic); });
}

BoxAnswer Workbench::Ask(const BoxRequest& request) {
  // The box opens in the middle of a command, before Run gets to show the outcome, so the controls
  // are brought up to date first.
  ShowState();
  return Services.Boxes.ShowMessageBox(request);
}

void Workbench::Inform(const QString& text, const QString& title, Sound sound) {
  Ask({.Text = text,
       .Title = title,
       .Style = BoxStyle::Information,
       .Icon = BoxIcon::Information,
       .MessageSoundId = sound});
}

void Workbench::Warn(ErrorCode code) {
  ShowState();
  Services.Boxes.ShowErrorMessage(code, {.Style = BoxStyle::Warning});
}

bool Workbench::RequireSelectedBets() {
  if (!State.List.Bets.empty()) return true;
  const QString opening = Owner.UserLocale().TextLanguage == Language::Spanish ? "¡ " : "";
  Inform(opening + Text(Txt::ErrNoBetsSelected) + " !", kLotteryTitle, Sound::Ooh);
  return false;
}

void Workbench::ShowReport(const QString& text) {
  auto& viewer = Services.Tools.Load<ReportViewer>(Tool::ReportViewer);
  viewer.SetReport(' ' + Text(Txt::LottoReportTitle), text);
  DockWindowBeside(Owner, viewer, DockSide::Right);
}

}  // namespace velquo::lottery
