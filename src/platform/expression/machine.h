#pragma once

#include <memory>

#include "platform/expression/code.h"

namespace velquo::script {

// Gives the value of an expression, or 0 for statements. The run has its own stack and its own share in `code`, so a
// function that it calls may run the same code again or drop every other owner.
ScriptValue Execute(std::shared_ptr<const Code> code);

}  // namespace velquo::script
