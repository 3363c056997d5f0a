#pragma once

#include <cstdint>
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
  // The rest are binary operators, applied by `Instruction::Combine`. Those of arithmetic also have a short cut.
  Add,
  Subtract,
  Multiply,
  Divide,
  Power,
  OtherBinary,
};

using Combiner = ScriptValue (*)(const ScriptValue& left, const ScriptValue& right, const NumberFormat& format);

struct Instruction {
  Opcode Op;
  int ArgumentCount = 0;
  // Pushed before the step is done; `Push` does nothing else.
  const Slot* Operand = nullptr;
  Slot* Target = nullptr;
  RealFunction Real = nullptr;
  const Function* Callee = nullptr;
  Combiner Combine = nullptr;
};

// One instruction of an expression's arithmetic on bare doubles. A literal is read into it once, at compile time.
struct ArithmeticStep {
  enum class Operand : std::uint8_t { None, Constant, Variable };

  Opcode Op;
  Operand Takes = Operand::None;
  double Constant = 0;
  const std::optional<ScriptValue>* Variable = nullptr;
  RealFunction Real = nullptr;
};

// A compiled text. An expression leaves its value on the stack; statements leave nothing.
struct Code {
  std::shared_ptr<Scope> Names;
  std::vector<Instruction> Instructions;
  std::deque<Slot> Literals;
  int StackDepth = 0;
  // The same instructions for the short cut of arithmetic.h; empty when they are not plain arithmetic.
  std::vector<ArithmeticStep> Arithmetic;
};

}  // namespace velquo::script
