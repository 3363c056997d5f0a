#pragma once

#include <array>
#include <optional>

#include <QTime>

#include "shell/ui/tool_window.h"

class QLineEdit;
class QScrollBar;

namespace velquo::stopwatch {

// The hours, minutes and seconds to arm, with their spinner and the keys of the preset times.
class TargetTimeBoxes {
 public:
  TargetTimeBoxes(ToolWindow& window, QWidget* area);

  // Nothing when something other than a time has been pasted in.
  std::optional<QTime> Time() const;
  void Show(QTime time);
  void ShowDefaultPreset();

 private:
  void AddBox(QWidget* area, int field);
  void AddPresetKeys(QWidget* area);

  std::optional<int> NumberIn(int field) const;
  void SetSpinnerFromBox();
  void SetBoxFromSpinner();

  std::optional<QTime> ReadPreset(int index);
  void ChoosePreset(int index);
  void OfferToDefinePreset(int index);

  ToolWindow& window_;
  Shell& shell_;
  std::array<QLineEdit*, 3> boxes_{};
  QScrollBar* spinner_ = nullptr;
  int selectedTimeField_ = 0;
};

}  // namespace velquo::stopwatch
