/*
 * Lets the program register the unit converter without including its window.
 */
#pragma once

namespace velquo {

class Shell;

void RegisterUnitConverter(Shell& shell);

}  // namespace velquo
