#pragma once

#include <QString>

#include "platform/core/number_format.h"

namespace velquo {

// The keys that a numeric text box takes besides the digits.
enum class FieldClass {
  General,     // Minus, separator, exponent, Backspace and Enter.
  Unsigned,    // Separator, exponent and Backspace.
  Decimal,     // Minus, separator and Backspace.
  Whole,       // Backspace.
  DigitsOnly,  // None.
};

// What `key` types: itself, the user's separator for "," and ".", or the null character when it is dropped.
// Backspace is '\b' and Enter '\r'. It looks at the key alone, so the whole value is still to be checked.
QChar FilterNumericKey(QChar key, FieldClass fieldClass, NumberFormat format);

enum class TextSide { Start, End };

// The longest number at one side of `text`, such as "-3" or "7" of "-3;7". Empty when there is none.
QString ExtractNumberPart(QStringView text, TextSide side, NumberFormat format);

}  // namespace velquo
