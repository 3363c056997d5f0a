#pragma once

#include "calculator/ui/plug_in.h"

namespace velquo::calculator {

// Fills the panel in which an expression in x is evaluated for the display, and five such expressions are kept.
void AddProgramsPanel(Socket& calculator);

}  // namespace velquo::calculator
