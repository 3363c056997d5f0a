#pragma once

#include "platform/core/locale.h"

namespace velquo::geometry {

inline constexpr char kExampleExpression[] = "2^2*3.5*(sin(0.25*pi)+cos(0.25*pi))";

// The text of an expression's value. It may use the language's own functions, `lg` and `pi`, and "," for the decimal
// point. Throws ScriptError.
QString EvaluateExpression(QString expression, NumberFormat numbers);

QString CalculatorHelpText(const Locale& locale);

}  // namespace velquo::geometry
