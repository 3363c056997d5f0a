/*
 * Puts the scope, the compiler and two ways of running code behind the public classes, whose
 * objects hold shares in the code or the scope and not in the engine.
 */
#include "platform/expression/script_engine.h"

#include "platform/expression/arithmetic.h"
#include "platform/expression/built_ins.h"
#include "platform/expression/compiler.h"
#include "platform/expression/machine.h"

namespace velquo {

ScriptValue CompiledScript::Run() const {
  try {
    const double number = script::TryArithmetic(*code_);
    // NaN, which no ScriptValue can hold, means that the first way gave no result. Execute then
    // starts from the first instruction, so nothing may have been assigned before.
    return std::isnan(number) ? script::Execute(code_) : ScriptValue(number);
  } catch (const MathError& error) {
    throw ScriptError(error);
  }
}

void ScriptVariable::Set(const ScriptValue& value) const { slot_->Value = value; }

void ScriptVariable::Set(double number) const {
  if (slot_->Value) {
    slot_->Value->SetNumber(number);
  } else {
    slot_->Value = ScriptValue(number);
  }
}

ScriptEngine::ScriptEngine(NumberFormat format) : scope_(std::make_shared<script::Scope>(format)) {
  script::AddBuiltIns(*scope_);
}

void ScriptEngine::AddFunction(ScriptFunction function, const QString& objectName) {
  scope_->AddFunction({std::move(function)}, objectName);
}

CompiledScript ScriptEngine::CompileStatements(const QString& statements) {
  return CompiledScript(script::CompileStatements(statements, scope_));
}

CompiledScript ScriptEngine::CompileExpression(const QString& expression) {
  return CompiledScript(script::CompileExpression(expression, scope_));
}

ScriptVariable ScriptEngine::Variable(const QString& name) {
  // The pointer leads to the slot but owns the whole scope, which keeps the slot alive after the
  // engine is gone.
  return ScriptVariable(std::shared_ptr<script::Slot>(scope_, &scope_->Variable(name)));
}

}  // namespace velquo
