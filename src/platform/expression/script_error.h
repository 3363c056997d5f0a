#pragma once

#include <exception>
#include <utility>

#include <QString>

#include "platform/core/checked_math.h"
#include "platform/core/phrase.h"

namespace velquo {

enum class ScriptFault {
  InvalidArgument,
  Overflow,
  DivisionByZero,
  NotANumber,
  TextTooLong,
  NestedTooDeeply,
  WrongArgumentCount,
  UndefinedName,
  AssignmentToFunction,
  Syntax,
};

// A text that cannot be compiled, or a calculation that has no result.
struct ScriptError : std::exception {
  explicit ScriptError(ScriptFault fault, QString name = {}) : Fault(fault), Name(std::move(name)) {}
  explicit ScriptError(const MathError& error);
  const char* what() const noexcept override { return "script error"; }

  Phrase Description() const;
  // What to tell the user: the description, followed by the name at fault when there is one.
  QString Message(Language language) const;

  ScriptFault Fault;
  QString Name;
};

}  // namespace velquo
