/*
 * Registers a factory for the calculator's window with the shell and fills four shell links that
 * look the window up at each call. While no window is found, the display reads as "0" and the
 * other three links do nothing.
 */
#include "calculator/ui/register_calculator.h"

#include "calculator/ui/calculator_window.h"

namespace velquo {

using calculator::CalculatorWindow;

void RegisterCalculator(Shell& shell, std::vector<calculator::PlugInFactory> plugIns) {
  // The strip's font outlasts the window, until the program ends.
  shell.Tools.Register(Tool::Calculator, [&shell, plugIns = std::move(plugIns), stripLcdFont = false]() mutable {
    return std::make_unique<CalculatorWindow>(shell, plugIns, stripLcdFont);
  });

  // Copied into the links, so that only the shell, held by reference, has to outlive them.
  const auto find = [&shell] { return shell.Tools.Find<CalculatorWindow>(Tool::Calculator); };
  shell.Links.CalculatorDisplayText = [find] { return find() ? find()->Parts().Engine.Display() : "0"; };
  shell.Links.ZeroCalculatorDisplay = [find] {
    if (find()) find()->Parts().Engine.SetDisplay("0");
  };
  shell.Links.ResetCalculatorPanelMarks = [find] {
    if (find()) find()->Parts().Panels.ResetMarks();
  };
  shell.Links.RefreshCalculatorAlarmIndicator = [find] {
    if (find()) find()->RefreshStatusBar();
  };
}

}  // namespace velquo
