#include "platform/expression/arithmetic.h"

#include <cmath>

namespace velquo::script {
namespace {

constexpr int kDeepestStack = 32;

}  // namespace

double TryArithmetic(const Code& code) {
  // A lone operand keeps its type, which a double cannot tell.
  if (code.Instructions.empty() || code.Instructions.back().Op == Opcode::Push) return NAN;
  if (code.StackDepth > kDeepestStack) return NAN;

  double stack[kDeepestStack];
  double* below = stack;
  double top = 0;
  for (const Instruction& instruction : code.Instructions) {
    if (const Slot* operand = instruction.Operand) {
      if (!operand->Value || operand->Value->Is(ScriptValue::Type::Text)) return NAN;
      *below++ = top;
      top = operand->Value->ToNumber({});
    }
    switch (instruction.Op) {
      case Opcode::Push:
        break;
      case Opcode::CallReal:
        top = instruction.Real(top);
        break;
      case Opcode::Negate:
        top = -top;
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
