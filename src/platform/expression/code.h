#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/expression/scope.h"

namespace velquo::script {

// The steps of a stack machine. There is no jump among them, so every run ends.
enum class Opcode {
  Push,
  Store,
  CallReal,
  Call,
  Negate,
  Not,
  // Common arithmetic is done by the machine itself, for speed; `Combine` serves every other binary operator.
  Add,
  Subtract,
  Multiply,
  Divide,
  Power,
  Combine,
};

using Combiner = ScriptValue (*)(const ScriptValue& left, const ScriptValue& right, const NumberFormat& format);

struct Instruction {
  Opcode Op;
  int ArgumentCount = 0;
  // What `Push` reads and `Store` writes. A binary operator that has one takes its right operand from here.
  Slot* Operand = nullptr;
  RealFunction Real = nullptr;
  const Function* Callee = nullptr;
  Combiner Combine = nullptr;
};

// A compiled text. An expression leaves its value on the stack; statements leave nothing.
struct Code {
  std::shared_ptr<Scope> Names;
  std::vector<Instruction> Instructions;
  std::deque<Slot> Literals;
  int StackDepth = 0;
  bool HasCalls = false;
  // The stack of the last run, kept so that the next one allocates nothing.
  std::vector<ScriptValue> SpareStack;
};

}  // namespace velquo::script
