/*
 * Registers the window of the periodic table with the shell under its tool identifier.
 */
#include "units_elements/ui/elements/periodic_table.h"

#include "units_elements/ui/elements/periodic_table_window.h"

namespace velquo {

void RegisterPeriodicTable(Shell& shell) { RegisterWindow<elements::PeriodicTableWindow>(shell, Tool::PeriodicTable); }

}  // namespace velquo
