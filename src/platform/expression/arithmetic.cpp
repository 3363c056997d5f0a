#include "platform/expression/arithmetic.h"

#include <algorithm>
#include <cmath>

namespace velquo::script {
namespace {

constexpr int kDeepestStack = 32;
constexpr int kMostVariables = 16;

using enum ArithmeticOp;

// The three forms of each operation: on the stack, on a literal, on a variable. Null for an instruction that is not
// plain arithmetic.
const ArithmeticOp* FormsOf(Opcode op) {
  static constexpr ArithmeticOp kPush[] = {PushConstant, PushConstant, PushVariable};
  static constexpr ArithmeticOp kNegate[] = {Negate, Negate, NegateVariable};
  static constexpr ArithmeticOp kReal[] = {Real, Real, RealOfVariable};
  static constexpr ArithmeticOp kAdd[] = {Add, AddConstant, AddVariable};
  static constexpr ArithmeticOp kSubtract[] = {Subtract, SubtractConstant, SubtractVariable};
  static constexpr ArithmeticOp kMultiply[] = {Multiply, MultiplyConstant, MultiplyVariable};
  static constexpr ArithmeticOp kDivide[] = {Divide, DivideConstant, DivideVariable};
  static constexpr ArithmeticOp kPower[] = {Power, PowerConstant, PowerVariable};
  switch (op) {
    case Opcode::Push:
      return kPush;
    case Opcode::Negate:
      return kNegate;
    case Opcode::CallReal:
      return kReal;
    case Opcode::Add:
      return kAdd;
    case Opcode::Subtract:
      return kSubtract;
    case Opcode::Multiply:
      return kMultiply;
    case Opcode::Divide:
      return kDivide;
    case Opcode::Power:
      return kPower;
    default:
      return nullptr;
  }
}

double PowerOf(double base, double exponent) { return exponent == 2 ? base * base : std::pow(base, exponent); }

bool IsBinary(Opcode op) { return op >= Opcode::Add && op <= Opcode::Power; }

// False at anything that the short cut cannot do.
bool AddStep(ArithmeticProgram& program, const Instruction& instruction) {
  const ArithmeticOp* forms = FormsOf(instruction.Op);
  if (!forms) return false;
  ArithmeticStep step{.Op = forms[0], .Real = instruction.Real};
  if (const Slot* operand = instruction.Operand) {
    // Only variables have names.
    if (!operand->Name.isEmpty()) {
      auto& variables = program.Variables;
      const auto known = std::ranges::find(variables, &operand->Value);
      if (known == variables.end() && variables.size() == kMostVariables) return false;
      step.VariableIndex = static_cast<int>(known - variables.begin());
      if (known == variables.end()) variables.push_back(&operand->Value);
      step.Op = forms[2];
    } else if (operand->Value && !operand->Value->Is(ScriptValue::Type::Text)) {
      step.Constant = operand->Value->ToNumber({});
      step.Op = forms[1];
    } else {
      return false;
    }
    // A function or a sign with a literal operand: push the literal, then work on the stack.
    if (!IsBinary(instruction.Op) && instruction.Op != Opcode::Push && step.Op != forms[2]) {
      program.Steps.push_back({.Op = PushConstant, .Constant = step.Constant});
      step.Op = forms[0];
    }
  } else if (instruction.Op == Opcode::Push) {
    return false;
  }
  program.Steps.push_back(step);
  return true;
}

}  // namespace

void PrepareArithmetic(Code& code) {
  ArithmeticProgram& program = code.Arithmetic;
  program = {};
  // A lone operand keeps its type, which a double cannot tell.
  if (code.Instructions.empty() || code.Instructions.back().Op == Opcode::Push) return;
  if (code.StackDepth > kDeepestStack) return;
  for (const Instruction& instruction : code.Instructions) {
    if (!AddStep(program, instruction)) {
      program = {};
      return;
    }
  }
}

// One dispatch for each step, with the operand folded in: the branches, not the arithmetic, are what takes the time.
double TryArithmetic(const Code& code) {
  const ArithmeticProgram& program = code.Arithmetic;
  if (program.Steps.empty()) return NAN;

  double variables[kMostVariables];
  variables[0] = 0;
  for (std::size_t i = 0; i < program.Variables.size(); ++i) {
    const std::optional<ScriptValue>& value = *program.Variables[i];
    if (!value || value->Is(ScriptValue::Type::Text)) return NAN;
    variables[i] = value->ToNumber({});
  }

  double stack[kDeepestStack];
  double* below = stack;
  double top = 0;
  for (const ArithmeticStep& step : program.Steps) {
    // Read ahead of the dispatch, which is quicker; the other steps have index 0.
    const double variable = variables[step.VariableIndex];
    switch (step.Op) {
      // Operands are finite, and so is a negated one: only the other steps are checked.
      case PushConstant:
        *below++ = top;
        top = step.Constant;
        continue;
      case PushVariable:
        *below++ = top;
        top = variable;
        continue;
      case Negate:
        top = -top;
        continue;
      case NegateVariable:
        *below++ = top;
        top = -variable;
        continue;
      case Real:
        top = step.Real(top);
        break;
      case RealOfVariable:
        *below++ = top;
        top = step.Real(variable);
        break;
      case Add:
        top = *--below + top;
        break;
      case AddConstant:
        top += step.Constant;
        break;
      case AddVariable:
        top += variable;
        break;
      case Subtract:
        top = *--below - top;
        break;
      case SubtractConstant:
        top -= step.Constant;
        break;
      case SubtractVariable:
        top -= variable;
        break;
      case Multiply:
        top = *--below * top;
        break;
      case MultiplyConstant:
        top *= step.Constant;
        break;
      case MultiplyVariable:
        top *= variable;
        break;
      case Divide:
        top = *--below / top;
        break;
      case DivideConstant:
        top /= step.Constant;
        break;
      case DivideVariable:
        top /= variable;
        break;
      case Power:
        --below;
        top = PowerOf(*below, top);
        break;
      case PowerConstant:
        top = PowerOf(top, step.Constant);
        break;
      case PowerVariable:
        top = PowerOf(top, variable);
        break;
    }
    if (!std::isfinite(top)) return NAN;
  }
  return top;
}

}  // namespace velquo::script
