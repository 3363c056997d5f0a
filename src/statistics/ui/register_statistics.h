#pragma once

#include "calculator/ui/register_calculator.h"
#include "statistics/core/data/statistics_store.h"

namespace velquo::statistics {

// The calculator's statistics keys, panel and menus, on `store`, which must outlive the shell's windows.
calculator::PlugInFactory StatisticsPlugInFactory(StatisticsStore& store);

// The CSV tool, which imports into `store`.
void RegisterCsvTool(Shell& shell, StatisticsStore& store);

}  // namespace velquo::statistics
