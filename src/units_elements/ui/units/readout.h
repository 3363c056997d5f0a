/*
 * Declares the part of the converter window that displays the pair and takes the value to convert.
 */
#pragma once

#include "shell/ui/tool_window.h"
#include "units_elements/core/units/converter.h"

class QLineEdit;

namespace velquo::units {

// The two units side by side, and under them "1 = factor" and "entry = result".
class Readout {
 public:
  Readout(ToolWindow& window, Converter& converter);

  void Refresh();

  // The window uses the two boxes to attach key and mouse handlers and to move the focus.
  QLineEdit* EntryBox() const { return entry_; }
  QLineEdit* ResultBox() const { return result_; }

 private:
  void AddHeading();
  Label* AddField(const QString& name, TwipRect place, const Surface& surface, double points, Phrase tip);
  QLineEdit* AddValueBox(const QString& name, int left);
  void AddEntryBox();

  // Held by reference, so the window and the converter have to outlive the readout.
  ToolWindow& window_;
  Converter& converter_;
  Label* initialUnit_ = nullptr;
  Label* finalUnit_ = nullptr;
  Label* factor_ = nullptr;
  QLineEdit* entry_ = nullptr;
  QLineEdit* result_ = nullptr;
};

}  // namespace velquo::units
