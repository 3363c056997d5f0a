/*
 * Makes the kinds of value that are more than a plain number, and converts values to text and
 * texts to numbers.
 */
#include "platform/expression/script_value.h"

namespace velquo {

ScriptValue::ScriptValue(QString text) : type_(Type::Text), text_(std::move(text)) {
  // The member is measured, since the parameter has been moved from.
  if (text_.size() > kLongestScriptText) throw ScriptError(ScriptFault::TextTooLong);
}

ScriptValue ScriptValue::Single(float number) {
  ScriptValue value(number);
  // The constructor has checked that the number is finite and marked it Double; the new mark makes
  // ToText write it as a Single.
  value.type_ = Type::Single;
  return value;
}

ScriptValue ScriptValue::Boolean(bool truth) {
  // As an integer, -1 has every bit set, which the bitwise operators rely on.
  ScriptValue value(truth ? -1 : 0);
  value.type_ = Type::Boolean;
  return value;
}

QString ScriptValue::ToText(const NumberFormat& format) const {
  if (Is(Type::Text)) return text_;
  if (Is(Type::Boolean)) return number_ != 0 ? "True" : "False";
  return Is(Type::Single) ? format.SingleText(number_) : format.Text(number_);
}

void ScriptValue::ThrowOverflow() { throw ScriptError(ScriptFault::Overflow); }

double ScriptValue::TextAsNumber(const NumberFormat& format) const {
  const std::optional<double> number = format.Parse(text_);
  if (!number) throw ScriptError(ScriptFault::NotANumber);
  return *number;
}

}  // namespace velquo
