#pragma once

#include "calculator/core/engine.h"
#include "calculator/ui/colour_scheme.h"
#include "calculator/ui/display_field.h"
#include "shell/ui/tool_window.h"

namespace velquo::calculator {

// The large copy of the display and the result line, in a window of its own above the calculator.
class Strip : public ToolWindow {
 public:
  Strip(ToolWindow& calculator, const Engine& engine, ColourScheme& colours);

  // As wide as the calculator, in twips.
  void ShowLayout(int width, bool isScientific, bool usesLcdFont);
  void Refresh();
  void MoveAboveCalculator();

 private:
  void OnActivated(FocusChange) override { MoveAboveCalculator(); }
  // It goes with its key, or with the calculator.
  bool MayClose() override { return false; }

  const ToolWindow& calculator_;
  const Engine& engine_;
  DisplayField* number_;
  DisplayField* result_;
};

}  // namespace velquo::calculator
