/*
 * Compiles a formula or a list of assignments in one pass into instructions for a stack machine.
 * The parsing methods descend to `Operand`, and each operator is emitted after its operands, so
 * their values are ready when it runs. `Emit` also tracks the greatest stack depth. Instructions
 * point into the scope and the literals, which the `Code` keeps alive. A fault is thrown as
 * `ScriptError` and ends the compilation.
 */
#include "platform/expression/compiler.h"

#include <algorithm>

#include "platform/expression/arithmetic.h"
#include "platform/expression/lexer.h"
#include "platform/expression/operators.h"

namespace velquo::script {
namespace {

// Brackets, calls, signs and Not each add a level. The limit bounds the parser's recursion.
constexpr int kDeepestNesting = 200;

Precedence TighterThan(Precedence level) { return static_cast<Precedence>(static_cast<int>(level) + 1); }

// Parses by precedence climbing and emits each instruction as it goes: there is no tree to walk or to free.
class Compiler {
 public:
  Compiler(QStringView source, std::shared_ptr<Scope> scope) : tokens_(Tokenize(source)), scope_(*scope) {
    code_->Names = std::move(scope);
  }

  std::shared_ptr<Code> WholeExpression() {
    SkipLineBreaks();
    Expression();
    SkipLineBreaks();
    Require(Accept(TokenKind::End));
    PrepareArithmetic(*code_);
    return code_;
  }

  std::shared_ptr<Code> Statements() {
    // Empty statements pass, as in "a = 1 : : b = 2". Anything else that does not start with a
    // name fails the check for the end.
    do {
      if (Next().Kind == TokenKind::Name) Assignment();
    } while (Accept(u":") || Accept(TokenKind::LineBreak));
    Require(Accept(TokenKind::End));
    return code_;
  }

 private:
  void Assignment() {
    const Token& name = Take();
    Require(Accept(u"="));
    Expression();
    Emit({.Op = Opcode::Store, .Target = &scope_.Variable(name.Spelling)}, -1);
  }

  // An operand and every following operator that binds at least as tightly as `loosest`.
  void Expression(Precedence loosest = Precedence::Imp) {
    // In 1 + 2 * 3 the right side of + takes in the tighter *, so Multiply is emitted before Add.
    // In 5 - 3 - 1 the right side stops at the second -, which the loop then takes, giving 1.
    Operand(loosest);
    while (Next().Kind == TokenKind::Symbol) {
      const BinaryOperator* binary = FindBinaryOperator(Next().Spelling);
      if (!binary || binary->Level < loosest) return;
      Take();
      Expression(TighterThan(binary->Level));
      Emit({.Op = binary->Op, .Combine = binary->Combine}, -1);
    }
  }

  // Right operands of binary operators need no count, as each raises the required level and so
  // recurses no deeper than there are levels.
  void Nested(Precedence loosest = Precedence::Imp) {
    if (++nesting_ > kDeepestNesting) throw ScriptError(ScriptFault::NestedTooDeeply);
    Expression(loosest);
    --nesting_;
  }

  void Operand(Precedence loosest) {
    const Token& token = Take();
    if (token.Kind == TokenKind::Literal) return Literal(token);
    if (token.Kind == TokenKind::Name || token.Kind == TokenKind::Member) return VariableOrCall(token);
    if (token.Is(u"-") || token.Is(u"+")) return Signed(token, loosest);
    if (token.Is(u"not")) return Negation();
    Require(token.Is(u"("));
    Nested();
    Require(Accept(u")"));
  }

  void Literal(const Token& token) {
    // A deque does not move its elements when it grows at the end, so the operands of earlier
    // instructions stay valid.
    Slot& slot = code_->Literals.emplace_back(Slot{.Value = token.Value});
    Emit({.Op = Opcode::Push, .Operand = &slot}, +1);
  }

  // A sign covers a power (-2^2 is -4), but within an exponent only the next operand, so that ^ stays left-associative.
  void Signed(const Token& sign, Precedence loosest) {
    // In 2^-1^2 the exponent is only -1, and the second ^ applies to the result: (2^-1)^2 is 0.25.
    Nested(std::max(loosest, Precedence::Power));
    if (sign.Is(u"-")) {
      Emit({.Op = Opcode::Negate});
    } else {
      // A plus needs a step too: the identity on a double makes the result a number, where a bare
      // push would keep the operand's type.
      Emit({.Op = Opcode::CallReal, .Real = [](double x) { return x; }});
    }
  }

  void Negation() {
    Nested(Precedence::Comparison);
    Emit({.Op = Opcode::Not});
  }

  void VariableOrCall(const Token& name) {
    // Functions come before variables. Without brackets, as in "Rnd", the name is a call with no
    // arguments.
    if (const Function* function = scope_.FindFunction(name.Spelling)) return Call(*function);
    if (name.Kind == TokenKind::Member || Next().Is(u"(")) {
      // "x(1+2)" is an attempt at a product, not a call of something unknown.
      Require(!scope_.HasVariable(name.Spelling.section(u'.', 0, 0)));
      throw ScriptError(ScriptFault::UndefinedName, name.Spelling);
    }
    Emit({.Op = Opcode::Push, .Operand = &scope_.Variable(name.Spelling)}, +1);
  }

  void Call(const Function& function) {
    const int count = Arguments();
    if (count < function.Takes.Least || count > function.Takes.Most) {
      throw ScriptError(ScriptFault::WrongArgumentCount, function.Name);
    }
    if (function.Real) return Emit({.Op = Opcode::CallReal, .Real = function.Real});
    // One result replaces the arguments: three shrink the stack by 2, none grows it by 1.
    Emit({.Op = Opcode::Call, .ArgumentCount = count, .Callee = &function}, 1 - count);
  }

  // Returns how many there are.
  int Arguments() {
    if (!Accept(u"(") || Accept(u")")) return 0;
    int count = 0;
    do {
      Nested();
      ++count;
    } while (Accept(u","));
    Require(Accept(u")"));
    return count;
  }

  // An operation takes over the push just before it, which saves a step.
  void Emit(Instruction instruction, int stackGrowth = 0) {
    // In 2 + Rnd the call takes over the push of 2, which is not its argument. The value still
    // lands on the stack first, and the call, with a count of 0, leaves it for Add.
    if (!instruction.Operand && !code_->Instructions.empty() && code_->Instructions.back().Op == Opcode::Push) {
      instruction.Operand = code_->Instructions.back().Operand;
      code_->Instructions.pop_back();
    }
    code_->Instructions.push_back(instruction);
    stackDepth_ += stackGrowth;
    code_->StackDepth = std::max(code_->StackDepth, stackDepth_);
  }

  // There is no bounds check, so the tokens must close with `End`, and nothing may read on once
  // that is taken.
  const Token& Next() const { return tokens_[position_]; }
  const Token& Take() { return tokens_[position_++]; }
  bool Accept(QStringView symbol) { return TakeIf(Next().Is(symbol)); }
  bool Accept(TokenKind kind) { return TakeIf(Next().Kind == kind); }

  bool TakeIf(bool matches) {
    if (matches) Take();
    return matches;
  }

  void SkipLineBreaks() {
    while (Next().Kind == TokenKind::LineBreak) Take();
  }

  static void Require(bool isWellFormed) {
    if (!isWellFormed) throw ScriptError(ScriptFault::Syntax);
  }

  const std::vector<Token> tokens_;
  Scope& scope_;
  std::shared_ptr<Code> code_ = std::make_shared<Code>();
  size_t position_ = 0;
  int nesting_ = 0;
  int stackDepth_ = 0;
};

}  // namespace

std::shared_ptr<Code> CompileExpression(QStringView source, std::shared_ptr<Scope> scope) {
  return Compiler(source, std::move(scope)).WholeExpression();
}

std::shared_ptr<Code> CompileStatements(QStringView source, std::shared_ptr<Scope> scope) {
  return Compiler(source, std::move(scope)).Statements();
}

}  // namespace velquo::script
