/*
 * Binds the store given by the caller into the calculator's plug-in factory and into the
 * registration of the CSV window under its tool identifier.
 */
#include "statistics/ui/register_statistics.h"

#include "statistics/ui/calculator/statistics_plug_in.h"
#include "statistics/ui/csv/csv_tool_window.h"

namespace velquo::statistics {

calculator::PlugInFactory StatisticsPlugInFactory(StatisticsStore& store) {
  return calculator::FactoryOf<StatisticsPlugIn>(store);
}

void RegisterCsvTool(Shell& shell, StatisticsStore& store) {
  RegisterWindow<CsvToolWindow>(shell, Tool::CsvConverter, store);
}

}  // namespace velquo::statistics
