#include "platform/expression/machine.h"

#include <functional>

#include "platform/expression/operators.h"

namespace velquo::script {
namespace {

// The usual cases of the two checked operations, without the cost of a call. The stack refuses an infinite result.
constexpr auto kDivide = [](double left, double right) { return right != 0 ? left / right : Divide(left, right); };
constexpr auto kPower = [](double left, double right) { return right == 2 ? left * left : Power(left, right); };

[[noreturn]] void ThrowUndefined(const Slot& slot) { throw ScriptError(ScriptFault::UndefinedName, slot.Name); }

const ScriptValue& Read(const Slot& slot) {
  if (!slot.IsDefined) ThrowUndefined(slot);
  return slot.Value;
}

// One run. `top_` points at the last value pushed; the stack's first cell lies below every value and is never written.
class Machine {
 public:
  Machine(ScriptValue* stack, const NumberFormat& format) : top_(stack), format_(format) {}

  const ScriptValue& Top() const { return *top_; }

  void Step(const Instruction& instruction) {
    switch (instruction.Op) {
      case Opcode::Push:
        return (++top_)->Set(Read(*instruction.Operand));
      case Opcode::Store:
        return instruction.Operand->Assign(*top_--);
      case Opcode::CallReal:
        return top_->SetNumber(instruction.Real(top_->ToNumber(format_)));
      case Opcode::Call:
        return Call(*instruction.Callee, instruction.ArgumentCount);
      case Opcode::Negate:
        return top_->SetNumber(-top_->ToNumber(format_));
      case Opcode::Not:
        return top_->Set(Not(*top_, format_));
      case Opcode::Add:
        return Add(TakeRight(instruction));
      case Opcode::Subtract:
        return Calculate(std::minus(), TakeRight(instruction));
      case Opcode::Multiply:
        return Calculate(std::multiplies(), TakeRight(instruction));
      case Opcode::Divide:
        return Calculate(kDivide, TakeRight(instruction));
      case Opcode::Power:
        return Calculate(kPower, TakeRight(instruction));
      case Opcode::Combine:
        return Combine(instruction.Combine, TakeRight(instruction));
    }
  }

 private:
  const ScriptValue& TakeRight(const Instruction& instruction) {
    return instruction.Operand ? Read(*instruction.Operand) : *top_--;
  }

  void Call(const Function& function, int argumentCount) {
    top_ += 1 - argumentCount;
    top_->Set(function.Body(ScriptArguments(std::span(top_, argumentCount), format_)));
  }

  void Add(const ScriptValue& right) {
    if (BothAre(ScriptValue::Type::Text, *top_, right)) return Combine(Join, right);
    Calculate(std::plus(), right);
  }

  void Calculate(auto operation, const ScriptValue& right) {
    top_->SetNumber(operation(top_->ToNumber(format_), right.ToNumber(format_)));
  }

  void Combine(Combiner combine, const ScriptValue& right) { top_->Set(combine(*top_, right, format_)); }

  ScriptValue* top_;
  const NumberFormat& format_;
};

// Flattened, so that the machine's state stays in registers.
[[gnu::flatten]] ScriptValue Run(Code& code) {
  // The run owns its stack, so a nested run of the same code finds no spare one and makes its own.
  std::vector<ScriptValue> stack = std::move(code.SpareStack);
  if (stack.empty()) stack.resize(code.StackDepth + 1);

  Machine machine(stack.data(), code.Names->Format());
  for (const Instruction& instruction : code.Instructions) machine.Step(instruction);
  ScriptValue result;
  result.Set(machine.Top());
  code.SpareStack = std::move(stack);
  return result;
}

}  // namespace

ScriptValue Execute(const std::shared_ptr<Code>& code) {
  // Only a call can drop the last owner, and counting a reference costs as much as several steps.
  const std::shared_ptr<Code> keepAlive = code->HasCalls ? code : nullptr;
  try {
    return Run(*code);
  } catch (const MathError& error) {
    throw ScriptError(error);
  }
}

}  // namespace velquo::script
