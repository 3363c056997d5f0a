#pragma once

#include <memory>

#include "platform/expression/code.h"

namespace velquo::script {

// Gives the value of an expression, or 0 for statements; throws ScriptError. A function that the code calls may run
// this same code again, or destroy the pointer that `code` refers to.
ScriptValue Execute(const std::shared_ptr<Code>& code);

}  // namespace velquo::script
