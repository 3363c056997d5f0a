#pragma once

#include <functional>
#include <vector>

#include "lottery/core/lottery_state.h"
#include "shell/core/help_topics.h"
#include "shell/ui/tool_window.h"

namespace velquo::lottery {

namespace Topic = velquo::Topic::Lottery;

using Action = std::function<void()>;

// What the parts of the lottery window share: the state, and the way from a command to the controls that show it.
class Workbench {
 public:
  Workbench(ToolWindow& window, DrawsDatabase database);

  QString Text(Phrase phrase) const { return Owner.Text(phrase); }

  // `show` brings some controls up to date with the state.
  void Follow(Action show) { followers_.push_back(std::move(show)); }
  void ShowState() const;

  // Carries a command out and shows its outcome, unless an analysis is running.
  void Run(const Action& action);
  Action Command(Action action);
  // In what's-this mode this one shows `topic` instead.
  Action Command(int topic, Action action);
  // The topic that a menu entry has shown is also the one that the help menu opens from then on.
  Action MenuCommand(int topic, Action action);
  int MenuTopic() const { return menuTopic_; }
  void ExplainOnClick(QWidget* control, int topic);

  // Names the operation in the title of the errors raised until the scope ends.
  OperationScope BeginOperation(Phrase name) const { return Owner.BeginOperation(name); }
  // These first show the state as it is by then.
  BoxAnswer Ask(const BoxRequest& request);
  void Inform(const QString& text, const QString& title, Sound sound);
  void Warn(ErrorCode code);
  // False, after saying so, when the list is empty.
  bool RequireSelectedBets();

  // In the report viewer, beside the lottery window.
  void ShowReport(const QString& text);

  ToolWindow& Owner;
  Shell& Services;
  LotteryState State;

 private:
  std::vector<Action> followers_;
  int menuTopic_ = Topic::kFileMenu;
};

}  // namespace velquo::lottery
