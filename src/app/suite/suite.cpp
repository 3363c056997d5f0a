#include "app/suite/suite.h"

#include "banking/ui/banking.h"
#include "calculator/ui/register_calculator.h"
#include "calendar/ui/stopwatch/stopwatch_tool.h"
#include "geometry/ui/geometry_tool.h"
#include "lottery/ui/register.h"
#include "shell/ui/shell_windows.h"
#include "statistics/ui/register_statistics.h"
#include "units_elements/ui/elements/periodic_table.h"
#include "units_elements/ui/units/unit_converter.h"

namespace velquo {

void RegisterTools(Shell& shell, SharedState& shared) {
  RegisterShellWindows(shell);
  // One line for each tool, the lowest layer first.
  evaluator::RegisterEvaluator(shell, shared.Evaluator);
  std::vector<calculator::PlugInFactory> calculatorPlugIns;
  calculatorPlugIns.push_back(statistics::StatisticsPlugInFactory(shared.Statistics));
  RegisterCalculator(shell, calculatorPlugIns);
  statistics::RegisterCsvTool(shell, shared.Statistics);
  RegisterUnitConverter(shell);
  RegisterPeriodicTable(shell);
  RegisterGeometry(shell);
  RegisterStopwatch(shell);
  RegisterBanking(shell);
  RegisterLottery(shell);
}

}  // namespace velquo
