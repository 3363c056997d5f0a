#pragma once

#include "platform/expression/code.h"

namespace velquo::script {

// The short cut for what most formulas are: arithmetic and real functions on numbers. It works on bare doubles and
// changes nothing, and gives up at anything else (a text, an undefined name, a result that is not finite), leaving the
// machine to find the value or the fault. It then gives NaN, which is measurably quicker than an empty optional.
double TryArithmetic(const Code& code);

// Gives `code` its steps for the short cut, once the instructions are complete, if the short cut can serve them.
void PrepareArithmetic(Code& code);

}  // namespace velquo::script
