#pragma once

#include "shell/ui/tool_window.h"

namespace velquo::stopwatch {

// The column by which the window grows in the last moments before a power action.
class PowerWarning {
 public:
  explicit PowerWarning(ToolWindow& window);

  void Describe(PowerAction action);
  void SetSecondsLeft(qint64 seconds) { seconds_->setText(QString::number(seconds)); }
  // Brings the window up, even if the user has put it away again.
  void Show();
  void Hide();

 private:
  Label* AddParagraph(const QString& name, int top, int height, Phrase text);
  void AddSecondsLine(int top);

  ToolWindow& window_;
  QWidget* column_;
  Label* seconds_ = nullptr;
  Label* consequence_ = nullptr;
};

}  // namespace velquo::stopwatch
