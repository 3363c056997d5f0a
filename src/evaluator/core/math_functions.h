#pragma once

#include <functional>

#include "platform/expression/script_engine.h"
#include "shell/core/error_catalogue.h"

namespace velquo::evaluator {

// What the functions need to know of the evaluation in progress.
struct MathContext {
  double AngleUnitFactor = 1;
  // Told of an argument outside a function's domain. When it returns, the function gives 0, or "" for BIN.
  std::function<void(ErrorCode)> OnDomainError;
};

// Adds the evaluator's own functions to `engine`. They read `context` at each call.
void AddMathFunctions(ScriptEngine& engine, const MathContext& context);

// Any character but "1" counts as a 0.
double BinaryTextToDecimal(QStringView text);

}  // namespace velquo::evaluator
