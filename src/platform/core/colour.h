#pragma once

#include <cstdint>

#include <QColor>

namespace velquo {

// A colour as files hold it: red + 256 * green + 65536 * blue.
using ColourNumber = std::int32_t;

// Stands for the system's colour of button text.
inline constexpr ColourNumber kButtonTextColour = -2147483630;

constexpr QColor ToColour(ColourNumber number) {
  if (number < 0) return QColor(0, 0, 0);
  return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

inline ColourNumber ToColourNumber(const QColor& colour) {
  return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

}  // namespace velquo
