#pragma once

#include <array>

#include "shell/ui/tool_window.h"

class QComboBox;

namespace velquo {

// The launcher. Closing it ends the program.
class ControlCentre : public ToolWindow {
 public:
  explicit ControlCentre(Shell& shell);

  void ShowHiddenCommandBox(bool shown);

 private:
  void OnActivated(FocusChange) override;
  void OnDeactivated(FocusChange) override { ShowHiddenCommandBox(false); }
  bool OnKeyPreview(QKeyEvent& key) override;
  bool MayClose() override;

  void AddDecoration();
  void AddLaunchButtons();
  Button* AddLaunchButton(const QString& name, int left, int top, const QString& picture, Phrase tip);
  void AddSessionCounter();
  void AddHiddenCommandBox();
  void ShowSessionCounter();

  std::array<Picture*, 5> counterDigits_{};  // The units first.
  QWidget* hiddenCommandBox_ = nullptr;
};

}  // namespace velquo
