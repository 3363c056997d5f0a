/*
 * Offers the registration of the periodic table without exposing its window class.
 */
#pragma once

namespace velquo {

class Shell;

void RegisterPeriodicTable(Shell& shell);

}  // namespace velquo
