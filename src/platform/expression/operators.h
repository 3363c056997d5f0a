#pragma once

#include "platform/expression/code.h"

namespace velquo::script {

// From the loosest to the tightest.
enum class Precedence {
  Imp,
  Eqv,
  Xor,
  Or,
  And,
  Comparison,
  Join,
  Sum,
  Remainder,
  Quotient,
  Product,
  Power,
  Operand,
};

struct BinaryOperator {
  QStringView Spelling;
  Precedence Level;
  Opcode Op;
  Combiner Combine = nullptr;
};

// `spelling` is in lower case. Null when there is no such operator.
const BinaryOperator* FindBinaryOperator(QStringView spelling);

ScriptValue Join(const ScriptValue& left, const ScriptValue& right, const NumberFormat& format);
ScriptValue Not(const ScriptValue& operand, const NumberFormat& format);

inline bool BothAre(ScriptValue::Type type, const ScriptValue& left, const ScriptValue& right) {
  return left.Is(type) && right.Is(type);
}

}  // namespace velquo::script
