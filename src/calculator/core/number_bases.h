#pragma once

#include <optional>

#include <QString>

#include "platform/core/locale.h"

namespace velquo::calculator {

// The digits of the display's magnitude without its fraction. A display that is no number throws MathError, and one
// that the conversion could not take exactly MathWarning.
QString DigitsToConvertToBase(const QString& display, const NumberFormat& numbers);
QString DigitsToReadInBase(const QString& display, const NumberFormat& numbers);

// A whole number from 2 to 9. Another number throws MathWarning, and a text that is no number MathError.
int ReadBase(const QString& answer, const NumberFormat& numbers);

// At least two digits: 7 in base 8 is "07".
QString ConvertToBase(const QString& decimalDigits, int base);
// Nothing when a digit does not belong to the base.
std::optional<double> ConvertFromBase(const QString& digits, int base);

// The names of the control codes, and the characters of Windows-1252.
QString AsciiTable(const Locale& locale);

}  // namespace velquo::calculator
