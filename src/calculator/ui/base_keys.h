#pragma once

#include "calculator/ui/plug_in.h"

namespace velquo::calculator {

// The keys that show the display's number in another base, and the ASCII table.
void BindBaseKeys(Socket& calculator);

}  // namespace velquo::calculator
