/*
 * Holds the table of binary operators and the functions that work them out. A row ties a spelling
 * to its precedence and to a combiner, which converts both operands, calculates and returns a new
 * value. Converting a text that is no number to a number throws, and so does a result that is not
 * finite, when it becomes a ScriptValue. Not has a single operand and so no row, but it shares the
 * bitwise code.
 */
#include "platform/expression/operators.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace velquo::script {
namespace {

using Type = ScriptValue::Type;

bool BothAre(Type type, const ScriptValue& left, const ScriptValue& right) { return left.Is(type) && right.Is(type); }

template <auto kOperation>
ScriptValue Calculate(const ScriptValue& left, const ScriptValue& right, const NumberFormat& format) {
  return kOperation(left.ToNumber(format), right.ToNumber(format));
}

ScriptValue Join(const ScriptValue& left, const ScriptValue& right, const NumberFormat& format) {
  return ScriptValue(left.ToText(format) + right.ToText(format));
}

ScriptValue AddOrJoin(const ScriptValue& left, const ScriptValue& right, const NumberFormat& format) {
  // Only two texts are joined: "1" + "2" is "12", but "1" + 2 is 3.
  return BothAre(Type::Text, left, right) ? Join(left, right, format) : Calculate<std::plus<>{}>(left, right, format);
}

// Worked in 64 bits, where the lowest 32-bit integer can be divided by -1.
template <typename Operation>
ScriptValue DivideIntegers(const ScriptValue& left, const ScriptValue& right, const NumberFormat& format) {
  const std::int64_t dividend = ToInt32(left.ToNumber(format));
  const std::int64_t divisor = ToInt32(right.ToNumber(format));
  if (divisor == 0) throw ScriptError(ScriptFault::DivisionByZero);
  return ToInt32(static_cast<double>(Operation()(dividend, divisor)));
}

template <typename Relation>
ScriptValue Compare(const ScriptValue& left, const ScriptValue& right, const NumberFormat& format) {
  // Two texts compare by their characters, case included, so "10" < "9" is True; "10" < 9 compares
  // numbers and is False.
  return ScriptValue::Boolean(BothAre(Type::Text, left, right)
                                  ? Relation()(left.ToText(format), right.ToText(format))
                                  : Relation()(left.ToNumber(format), right.ToNumber(format)));
}

template <typename Operation>
ScriptValue Bitwise(const ScriptValue& left, const ScriptValue& right, const NumberFormat& format) {
  const std::int32_t leftBits = ToInt32(left.ToNumber(format));
  const std::int32_t bits = Operation()(leftBits, ToInt32(right.ToNumber(format)));
  // True is -1, which has all bits set, so one operation serves truth values and integers: True
  // and False gives False, while True and 3 gives the number 3.
  return BothAre(Type::Boolean, left, right) ? ScriptValue::Boolean(bits != 0) : ScriptValue(bits);
}

struct Equivalence {
  std::int32_t operator()(std::int32_t left, std::int32_t right) const { return ~(left ^ right); }
};

struct Implication {
  // A bit is clear only where `left` has it and `right` lacks it: -1 imp 0 is 0, and 0 imp any
  // integer is -1.
  std::int32_t operator()(std::int32_t left, std::int32_t right) const { return ~left | right; }
};

// Spellings must be in lower case to be found. The lexer tries signs singly or in pairs, so a
// longer sign would not be matched, and a word added here can no longer be a name.
constexpr BinaryOperator kBinaryOperators[] = {
    {u"^", Precedence::Power, Calculate<Power>, Opcode::Power},
    {u"*", Precedence::Product, Calculate<std::multiplies<>{}>, Opcode::Multiply},
    {u"/", Precedence::Product, Calculate<Divide>, Opcode::Divide},
    {u"\\", Precedence::Quotient, DivideIntegers<std::divides<>>},
    {u"mod", Precedence::Remainder, DivideIntegers<std::modulus<>>},
    {u"+", Precedence::Sum, AddOrJoin, Opcode::Add},
    {u"-", Precedence::Sum, Calculate<std::minus<>{}>, Opcode::Subtract},
    {u"&", Precedence::Join, Join},
    {u"=", Precedence::Comparison, Compare<std::equal_to<>>},
    {u"<>", Precedence::Comparison, Compare<std::not_equal_to<>>},
    {u"<", Precedence::Comparison, Compare<std::less<>>},
    {u">", Precedence::Comparison, Compare<std::greater<>>},
    {u"<=", Precedence::Comparison, Compare<std::less_equal<>>},
    {u">=", Precedence::Comparison, Compare<std::greater_equal<>>},
    {u"and", Precedence::And, Bitwise<std::bit_and<>>},
    {u"or", Precedence::Or, Bitwise<std::bit_or<>>},
    {u"xor", Precedence::Xor, Bitwise<std::bit_xor<>>},
    {u"eqv", Precedence::Eqv, Bitwise<Equivalence>},
    {u"imp", Precedence::Imp, Bitwise<Implication>},
};

}  // namespace

const BinaryOperator* FindBinaryOperator(QStringView spelling) {
  const auto found = std::ranges::find(kBinaryOperators, spelling, &BinaryOperator::Spelling);
  return found == std::end(kBinaryOperators) ? nullptr : found;
}

ScriptValue Not(const ScriptValue& operand, const NumberFormat& format) {
  // Xor with -1 flips every bit: not 5 is -6. As True is a Boolean, a Boolean operand gives a
  // Boolean again.
  return Bitwise<std::bit_xor<>>(operand, ScriptValue::Boolean(true), format);
}

}  // namespace velquo::script
