#pragma once

#include <deque>
#include <map>
#include <optional>

#include "platform/expression/script_function.h"

namespace velquo::script {

// Where a variable or a literal keeps its value.
struct Slot {
  std::optional<ScriptValue> Value;  // none until a variable is assigned
  QString Name;
};

using RealFunction = double (*)(double);

struct Function : ScriptFunction {
  // Takes the place of `Body` in the built-in functions from one number to another, which are then called directly.
  RealFunction Real = nullptr;
};

// The names of one engine; they ignore case. Compiled code points at functions and slots, so none ever moves or goes.
class Scope {
 public:
  explicit Scope(NumberFormat format) : format_(format) {}

  const NumberFormat& Format() const { return format_; }

  // With an `objectName`, the function also answers to "objectName.name".
  void AddFunction(Function function, const QString& objectName = {});
  const Function* FindFunction(const QString& name) const;

  // Made on first mention, and undefined until it is assigned. Throws ScriptError for the name of a function.
  Slot& Variable(const QString& name);
  bool HasVariable(const QString& name) const;

 private:
  NumberFormat format_;
  std::deque<Function> functions_;
  std::map<QString, const Function*> functionsByName_;
  std::map<QString, Slot> variables_;
};

}  // namespace velquo::script
