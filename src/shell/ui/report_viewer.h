#pragma once

#include "shell/ui/tool_window.h"

class QPlainTextEdit;

namespace velquo {

// The window in which tools show long listings, in a fixed-pitch font.
//
//   auto& viewer = shell.Tools.Load<ReportViewer>(Tool::ReportViewer);
//   viewer.ShowReport(caption, text);
class ReportViewer : public ToolWindow {
 public:
  explicit ReportViewer(Shell& shell);

  // Aligns the report to the left and opens the window in the middle of the screen.
  void ShowReport(const QString& caption, const QString& text);

  // For a tool that places the window itself. Lines are centred until another alignment is set.
  void SetReport(const QString& caption, const QString& text);
  void SetAlignment(Qt::Alignment alignment);

 private:
  void OnClosed() override;

  void AddButton(const QString& name, int left, const QString& caption, std::function<void()> action);
  void ChooseFont();
  void Print();

  QWidget* panel_;
  QPlainTextEdit* report_;
  double points_ = kStandardPoints;
};

}  // namespace velquo
