#pragma once

#include <memory>

#include "platform/expression/code.h"

namespace velquo::script {

// Both throw ScriptError. Calls are bound and checked here; a variable need not be defined until the code runs.
std::shared_ptr<Code> CompileExpression(QStringView source, std::shared_ptr<Scope> scope);
std::shared_ptr<Code> CompileStatements(QStringView source, std::shared_ptr<Scope> scope);

}  // namespace velquo::script
