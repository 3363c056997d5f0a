#pragma once

#include "calculator/ui/plug_in.h"

namespace velquo::scientific {

// Fills the calculator's list of physical constants. Choosing one puts its value into the display and closes the list.
void FillConstantsList(calculator::Socket& calculator);

}  // namespace velquo::scientific
