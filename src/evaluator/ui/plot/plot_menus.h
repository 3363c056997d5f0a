#pragma once

#include <functional>
#include <vector>

#include "evaluator/ui/plot/plot_overlay.h"

namespace velquo::evaluator {

class PlotWindow;

// The menus of the plot window. Their ticks only mirror the window's state.
class PlotMenus {
 public:
  explicit PlotMenus(PlotWindow& window);

  // Brings the ticks and what is enabled up to date. Every entry does so after its command.
  void ShowState();
  void SetLocked(bool locked);
  void PopUpOptions(QPoint at);

 private:
  using Action = std::function<void()>;
  using Condition = std::function<bool()>;

  void AddFileMenu();
  void AddAutoScaleMenu();
  void AddAnalysisEntries();
  void AddBarEntries();
  void AddLineEntries();
  void AddCursorEntries();
  void AddPanelEntries();
  void AddDecimalsMenu();
  void AddHelpMenu();

  QString Caption(Phrase text) const;
  QMenu* AddTopMenu(const QString& name, Phrase caption);
  QAction* AddCommand(QMenu* menu, const QString& name, const QString& caption, Action action,
                      const QKeySequence& shortcut = {});
  QAction* AddTicked(QMenu* menu, const QString& name, const QString& caption, Condition isTicked, Action action,
                     const QKeySequence& shortcut = {});
  QAction* AddSwitch(QMenu* menu, const QString& name, const QString& caption, bool PlotOptions::*option,
                     const QKeySequence& shortcut = {});
  // Alternatives that each give `option` a value.
  template <typename Value>
  void AddChoices(QMenu* menu, const QString& array, Value PlotOptions::*option,
                  std::initializer_list<std::pair<Phrase, Value>> choices);
  void EnableWhile(QAction* entry, Condition condition);
  void EnableWhileGIsShown(QAction* entry);

  PlotWindow& window_;
  QMenu* options_ = nullptr;
  std::vector<Action> updates_;
  std::optional<Medium> lastPrinted_;
};

}  // namespace velquo::evaluator
