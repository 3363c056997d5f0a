/*
 * Registers the converter window with the shell as the tool `Tool::UnitConverter`.
 */
#include "units_elements/ui/units/unit_converter.h"

#include "units_elements/ui/units/converter_window.h"

namespace velquo {

void RegisterUnitConverter(Shell& shell) { RegisterWindow<units::ConverterWindow>(shell, Tool::UnitConverter); }

}  // namespace velquo
