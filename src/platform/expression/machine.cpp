/*
 * Runs compiled instructions one after another on a stack of values. An instruction may first push
 * an operand and then works on the top of the stack, so a binary operator finds its right operand
 * on top and the left one below. An expression leaves its value there for TakeResult, while Store
 * takes its value away, so that statements leave nothing.
 */
#include "platform/expression/machine.h"

#include "platform/expression/operators.h"

namespace velquo::script {
namespace {

class Machine {
 public:
  explicit Machine(const Code& code) : format_(code.Names->Format()) { stack_.reserve(code.StackDepth); }

  void Step(const Instruction& instruction) {
    if (instruction.Operand) Push(*instruction.Operand);
    switch (instruction.Op) {
      case Opcode::Push:
        break;
      case Opcode::Store:
        instruction.Target->Value = Pop();
        break;
      case Opcode::CallReal:
        Top() = instruction.Real(Top().ToNumber(format_));
        break;
      case Opcode::Call:
        Call(*instruction.Callee, instruction.ArgumentCount);
        break;
      case Opcode::Negate:
        // The result is a plain number whatever the operand was: -True is 1.
        Top() = -Top().ToNumber(format_);
        break;
      case Opcode::Not:
        Top() = Not(Top(), format_);
        break;
      default:
        // A binary operator comes here whatever its opcode, as the instruction carries the
        // function to apply.
        Combine(instruction.Combine);
    }
  }

  ScriptValue TakeResult() { return stack_.empty() ? ScriptValue() : Pop(); }

 private:
  void Push(const Slot& slot) {
    if (!slot.Value) throw ScriptError(ScriptFault::UndefinedName, slot.Name);
    // This is a copy, so a value already on the stack stays as it is when its variable is assigned
    // during the run.
    stack_.push_back(*slot.Value);
  }

  void Call(const Function& function, int argumentCount) {
    // The body reads its arguments in place on the stack, so they are dropped only after it
    // returns.
    ScriptValue result = function.Body(ScriptArguments(std::span(stack_).last(argumentCount), format_));
    stack_.resize(stack_.size() - argumentCount);
    stack_.push_back(std::move(result));
  }

  void Combine(Combiner combine) {
    const ScriptValue right = Pop();
    Top() = combine(Top(), right, format_);
  }

  ScriptValue& Top() { return stack_.back(); }

  ScriptValue Pop() {
    ScriptValue value = std::move(Top());
    stack_.pop_back();
    return value;
  }

  NumberFormat format_;
  std::vector<ScriptValue> stack_;
};

}  // namespace

ScriptValue Execute(std::shared_ptr<const Code> code) {
  Machine machine(*code);
  for (const Instruction& instruction : code->Instructions) machine.Step(instruction);
  return machine.TakeResult();
}

}  // namespace velquo::script
