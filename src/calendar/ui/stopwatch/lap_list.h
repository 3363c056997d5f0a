#pragma once

#include "shell/ui/tool_window.h"

class QListWidget;

namespace velquo::stopwatch {

// The stops and splits taken so far, with the commands that clear, save and print them. It starts hidden.
class LapList {
 public:
  explicit LapList(ToolWindow& window);

  void Append(const QString& lap);
  bool IsShown() const { return !area_->isHidden(); }
  void SetShown(bool shown) { area_->setVisible(shown); }

 private:
  void AddCommands();
  QStringList Laps() const;
  void Save();
  void Print();

  ToolWindow& window_;
  QWidget* area_;
  QListWidget* list_ = nullptr;
};

}  // namespace velquo::stopwatch
