#pragma once

#include "platform/expression/scope.h"

namespace velquo::script {

// Adds the functions that every engine has. Angles are in radians.
void AddBuiltIns(Scope& scope);

}  // namespace velquo::script
