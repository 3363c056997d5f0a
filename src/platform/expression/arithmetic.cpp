#include "platform/expression/arithmetic.h"

#include <cmath>

namespace velquo::script {
namespace {

constexpr int kDeepestStack = 32;

using Operand = ArithmeticStep::Operand;

bool IsArithmetic(Opcode op) {
  switch (op) {
    case Opcode::Push:
    case Opcode::CallReal:
    case Opcode::Negate:
    case Opcode::Add:
    case Opcode::Subtract:
    case Opcode::Multiply:
    case Opcode::Divide:
    case Opcode::Power:
      return true;
    default:
      return false;
  }
}

}  // namespace

void PrepareArithmetic(Code& code) {
  code.Arithmetic.clear();
  // A lone operand keeps its type, which a double cannot tell.
  if (code.Instructions.empty() || code.Instructions.back().Op == Opcode::Push) return;
  if (code.StackDepth > kDeepestStack) return;

  std::vector<ArithmeticStep> steps;
  steps.reserve(code.Instructions.size());
  for (const Instruction& instruction : code.Instructions) {
    if (!IsArithmetic(instruction.Op)) return;
    ArithmeticStep& step = steps.emplace_back(ArithmeticStep{.Op = instruction.Op, .Real = instruction.Real});
    const Slot* operand = instruction.Operand;
    if (!operand) continue;
    // Only variables have names.
    if (!operand->Name.isEmpty()) {
      step.Takes = Operand::Variable;
      step.Variable = &operand->Value;
    } else if (operand->Value && !operand->Value->Is(ScriptValue::Type::Text)) {
      step.Takes = Operand::Constant;
      step.Constant = operand->Value->ToNumber({});
    } else {
      return;
    }
  }
  code.Arithmetic = std::move(steps);
}

double TryArithmetic(const Code& code) {
  if (code.Arithmetic.empty()) return NAN;

  double stack[kDeepestStack];
  double* below = stack;
  double top = 0;
  for (const ArithmeticStep& step : code.Arithmetic) {
    if (step.Takes == Operand::Constant) {
      *below++ = top;
      top = step.Constant;
    } else if (step.Takes == Operand::Variable) {
      const std::optional<ScriptValue>& value = *step.Variable;
      if (!value || value->Is(ScriptValue::Type::Text)) return NAN;
      *below++ = top;
      top = value->ToNumber({});
    }
    switch (step.Op) {
      case Opcode::Push:
        continue;
      case Opcode::Negate:
        // Operands are finite, and so is a negated one.
        top = -top;
        continue;
      case Opcode::CallReal:
        top = step.Real(top);
        break;
      case Opcode::Add:
        top = *--below + top;
        break;
      case Opcode::Subtract:
        top = *--below - top;
        break;
      case Opcode::Multiply:
        top = *--below * top;
        break;
      case Opcode::Divide:
        top = *--below / top;
        break;
      case Opcode::Power:
        --below;
        top = top == 2 ? *below * *below : std::pow(*below, top);
        break;
      default:
        return NAN;
    }
    if (!std::isfinite(top)) return NAN;
  }
  return top;
}

}  // namespace velquo::script
