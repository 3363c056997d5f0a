#include "app/suite/suite.h"

#include "banking/ui/banking.h"
#include "calculator/ui/register_calculator.h"
#include "calendar/ui/stopwatch/stopwatch_tool.h"
#include "geometry/ui/geometry_tool.h"
#include "lottery/ui/register.h"
#include "plot_analysis/ui/plot_analysis.h"
#include "shell/ui/shell_windows.h"
#include "units_elements/ui/elements/periodic_table.h"
#include "units_elements/ui/units/unit_converter.h"

namespace velquo {

void RegisterTools(Shell& shell, SharedState& shared) {
  RegisterShellWindows(shell);
  // One line for each tool, the lowest layer first.
  shared.Evaluator.MakeOverlays = plot_analysis::MakePlotAnalysis;
  evaluator::RegisterEvaluator(shell, shared.Evaluator);
  std::vector<calculator::PlugInFactory> calculatorPlugIns;
  RegisterCalculator(shell, calculatorPlugIns);
  RegisterUnitConverter(shell);
  RegisterPeriodicTable(shell);
  RegisterGeometry(shell);
  RegisterStopwatch(shell);
  RegisterBanking(shell);
  RegisterLottery(shell);
}

}  // namespace velquo
