#pragma once

#include <memory>

#include "platform/expression/script_function.h"

namespace velquo {

namespace script {
struct Code;
class Scope;
struct Slot;
}  // namespace script

// An expression or statements, compiled once to be run many times. It reads and writes its engine's variables, and
// stays usable when the engine is gone.
class CompiledScript {
 public:
  // The value of the expression; statements give 0.
  ScriptValue Run() const;

 private:
  friend class ScriptEngine;
  explicit CompiledScript(std::shared_ptr<script::Code> code) : code_(std::move(code)) {}

  std::shared_ptr<script::Code> code_;
};

// One variable of an engine, looked up once to be set many times.
class ScriptVariable {
 public:
  void Set(const ScriptValue& value) const;
  // The same for a number, without a copy: for a variable that is set at every point of a table.
  void Set(double number) const;

 private:
  friend class ScriptEngine;
  explicit ScriptVariable(std::shared_ptr<script::Slot> slot) : slot_(std::move(slot)) {}

  std::shared_ptr<script::Slot> slot_;
};

// The expression language: it can calculate and assign variables, and nothing else. Every failure is a ScriptError.
//
// An added function may wait in a nested event loop. Meanwhile anything may be evaluated (with the same variables) and
// the engine may even be destroyed: the interrupted run keeps what it needs, the function itself included, and ends
// normally.
class ScriptEngine {
 public:
  // `format` converts between numbers and text values. Numbers in the source are always written with ".".
  explicit ScriptEngine(NumberFormat format);
  ScriptEngine(const ScriptEngine&) = delete;
  ScriptEngine& operator=(const ScriptEngine&) = delete;

  // With an `objectName`, expressions can call the function both as "name" and as "objectName.name".
  void AddFunction(ScriptFunction function, const QString& objectName = {});

  // Runs assignments separated by ":" or line breaks. Nothing runs unless the whole text compiles.
  void AddCode(const QString& statements) { CompileStatements(statements).Run(); }
  ScriptValue Eval(const QString& expression) { return CompileExpression(expression).Run(); }
  void SetVariable(const QString& name, const ScriptValue& value) { Variable(name).Set(value); }

  CompiledScript CompileStatements(const QString& statements);
  CompiledScript CompileExpression(const QString& expression);
  ScriptVariable Variable(const QString& name);

 private:
  std::shared_ptr<script::Scope> scope_;
};

}  // namespace velquo
