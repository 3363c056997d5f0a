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
  Combiner Combine;
  Opcode Op = Opcode::OtherBinary;
};

// `spelling` is in lower case. Null when there is no such operator.
const BinaryOperator* FindBinaryOperator(QStringView spelling);

ScriptValue Not(const ScriptValue& operand, const NumberFormat& format);

}  // namespace velquo::script
