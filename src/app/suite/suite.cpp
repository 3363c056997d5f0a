/*
 * Wires the tools into the shell at start. Each register call receives the shell, and those that
 * work on common data also receive a part of SharedState. The calculator is extended through a
 * list of plug-in factories, which must be complete before it is registered.
 */
#include "app/suite/suite.h"

#include "banking/ui/banking.h"
#include "calculator/ui/register_calculator.h"
#include "calendar/ui/calendar/calendar_tool.h"
#include "calendar/ui/stopwatch/stopwatch_tool.h"
#include "geometry/ui/geometry_tool.h"
#include "lottery/ui/register.h"
#include "matrices/ui/matrices_plug_in.h"
#include "plot_analysis/ui/plot_analysis.h"
#include "scientific/ui/scientific_plug_in.h"
#include "scientific/ui/solvers_plug_in.h"
#include "shell/ui/shell_windows.h"
#include "statistics/chart/ui/chart_window.h"
#include "statistics/ui/register_statistics.h"
#include "units_elements/ui/elements/periodic_table.h"
#include "units_elements/ui/units/unit_converter.h"

namespace velquo {

void RegisterTools(Shell& shell, SharedState& shared) {
  RegisterShellWindows(shell);
  // One line for each tool, the lowest layer first.
  shared.Evaluator.MakeOverlays = plot_analysis::MakePlotAnalysis;
  // The overlay maker is set on the workspace before the evaluator is registered with it.
  evaluator::RegisterEvaluator(shell, shared.Evaluator);
  // The scientific and matrix plug-ins get different objects, yet MatrixRandom draws from the same
  // Random, so both advance one sequence. The solvers and the statistics plug-in are given the
  // same store as the chart and CSV tools below.
  std::vector<calculator::PlugInFactory> calculatorPlugIns = {
      calculator::FactoryOf<scientific::ScientificPlugIn>(shared.Random),
      calculator::FactoryOf<scientific::SolversPlugIn>(shared.Statistics),
      statistics::StatisticsPlugInFactory(shared.Statistics),
      calculator::FactoryOf<matrices::MatricesPlugIn>(shared.MatrixRandom),
  };
  RegisterCalculator(shell, calculatorPlugIns);
  statistics::RegisterChart(shell, shared.Statistics);
  statistics::RegisterCsvTool(shell, shared.Statistics);
  RegisterUnitConverter(shell);
  RegisterPeriodicTable(shell);
  RegisterGeometry(shell);
  RegisterCalendar(shell);
  RegisterStopwatch(shell);
  RegisterBanking(shell);
  RegisterLottery(shell);
}

}  // namespace velquo
