#pragma once

#include "calculator/ui/plug_in.h"

namespace velquo::calculator {

// The engine's own keys, and those that open another tool or a list.
void BindMainKeys(Socket& calculator);

// Puts the currencies of the preferences on their two keys.
void ShowCurrencyNames(Socket& calculator);

}  // namespace velquo::calculator
