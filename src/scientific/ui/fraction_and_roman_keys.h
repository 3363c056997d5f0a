#pragma once

#include "calculator/ui/plug_in.h"

namespace velquo::scientific {

// The generating fraction of a decimal, asked for digit group by digit group, and the Roman numeral of the display.
void BindFractionAndRomanKeys(calculator::Socket& calculator);

}  // namespace velquo::scientific
