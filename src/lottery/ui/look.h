#pragma once

#include "platform/core/colour.h"
#include "platform/ui/button.h"
#include "platform/ui/metrics.h"

namespace velquo::lottery {

inline constexpr QColor kBoardFreeColor = ToColour(12640511);
inline constexpr QColor kBoardChosenColor = ToColour(50450);
inline constexpr QColor kLitText = ToColour(8454016);
inline constexpr QColor kPlainText = ToColour(16761024);

// Translucent, so that the window's gradient shows through.
inline constexpr Surface kFrame{.Fill = {0, 16, 24, 110}, .Border = {160, 230, 230, 90}, .Radius = 7};

inline constexpr ButtonColours kKeyColours{.Face = {196, 232, 232}};
inline constexpr ButtonColours kMainKeyColours{.Face = {255, 203, 69}};

// For the cancelling of a marking and of an analysis, which never happen at once.
inline constexpr TwipRect kCancelButtonPlace{4764, 5112, 1308, 288};

}  // namespace velquo::lottery
