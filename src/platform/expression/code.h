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

// The arithmetic of an expression on bare doubles, for the short cut of arithmetic.h. Each step is one operation, with
// the operand that the instruction pushes folded in: a literal read once at compile time, or one of the variables,
// which a run checks and reads once before the first step.
enum class ArithmeticOp : std::uint8_t {
  PushConstant,
  PushVariable,
  Negate,
  NegateVariable,
  Real,
  RealOfVariable,
  Add,
  AddConstant,
  AddVariable,
  Subtract,
  SubtractConstant,
  SubtractVariable,
  Multiply,
  MultiplyConstant,
  MultiplyVariable,
  Divide,
  DivideConstant,
  DivideVariable,
  Power,
  PowerConstant,
  PowerVariable,
};

struct ArithmeticStep {
  ArithmeticOp Op;
  int VariableIndex = 0;  // into `ArithmeticProgram::Variables`
  double Constant = 0;
  RealFunction Real = nullptr;
};

struct ArithmeticProgram {
  std::vector<ArithmeticStep> Steps;  // empty when the short cut cannot serve
  std::vector<const std::optional<ScriptValue>*> Variables;
};

// A compiled text. An expression leaves its value on the stack; statements leave nothing.
struct Code {
  std::shared_ptr<Scope> Names;
  std::vector<Instruction> Instructions;
  std::deque<Slot> Literals;
  int StackDepth = 0;
  ArithmeticProgram Arithmetic;
};

}  // namespace velquo::script
