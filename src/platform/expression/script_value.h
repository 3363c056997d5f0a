#pragma once

#include <cmath>

#include <QString>

#include "platform/core/number_format.h"
#include "platform/expression/script_error.h"

namespace velquo {

// The most characters in a source text or a text value.
inline constexpr int kLongestScriptText = 32767;

// What an expression gives. A number is always finite and a text never too long: making any other throws ScriptError.
class ScriptValue {
 public:
  enum class Type { Double, Single, Boolean, Text };

  ScriptValue() = default;
  ScriptValue(double number) : number_(number) {
    if (!std::isfinite(number)) ThrowOverflow();
  }
  ScriptValue(QString text);
  static ScriptValue Single(float number);
  static ScriptValue Boolean(bool truth);

  bool Is(Type type) const { return type_ == type; }

  // The same as assigning ScriptValue(number), only quicker: for a variable that is set at every point of a table.
  void SetNumber(double number) {
    if (!std::isfinite(number)) ThrowOverflow();
    type_ = Type::Double;
    number_ = number;
    if (!text_.isNull()) text_ = QString();
  }

  // True is -1. A text that is no number in `format` throws ScriptError.
  double ToNumber(const NumberFormat& format) const { return Is(Type::Text) ? TextAsNumber(format) : number_; }
  // A number in the general form, "True" or "False", or the text itself.
  QString ToText(const NumberFormat& format) const;

 private:
  [[noreturn]] static void ThrowOverflow();
  double TextAsNumber(const NumberFormat& format) const;

  Type type_ = Type::Double;
  double number_ = 0;
  QString text_;
};

}  // namespace velquo
