#pragma once

#include "shell/ui/preferences/form.h"

namespace velquo::preferences {

// Edits a copy of the settings, which only the save button writes back.
class PreferencesWindow : public ToolWindow {
 public:
  explicit PreferencesWindow(Shell& shell);

 private:
  void AddButton(const QString& name, int left, Phrase caption, Phrase tip, std::function<void()> action);
  void ProposeOriginals();
  void Save();
  bool ConfirmCpuChange();

  Form form_;
  bool oldCpuClassAtLoad_;
  bool resetsLayout_ = false;
};

}  // namespace velquo::preferences
