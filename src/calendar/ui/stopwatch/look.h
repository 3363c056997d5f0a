/*
 * Sets the twip measures, colours and surfaces with which the parts of the stopwatch window lay
 * themselves out, several of them derived from the plain size so that they move with it.
 */
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/metrics.h"

// The measures and colours that the window's parts share.

namespace velquo::stopwatch {

inline constexpr TwipSize kPlainSize{2760, 4455};
// Only the width grows, by 2280, so nothing in the plain part has to move.
inline constexpr TwipSize kSizeWithWarning{5040, kPlainSize.Height};

inline constexpr int kMargin = 120;
inline constexpr int kGap = 60;
// 2760 less a margin of 120 on both sides leaves 2520.
inline constexpr int kColumnWidth = kPlainSize.Width - 2 * kMargin;
inline constexpr int kDisplayLeft = 480;
inline constexpr int kDisplayWidth = 1800;
// Everything below the stopwatch's keys.
inline constexpr TwipRect kLowerPart{0, 1176, kPlainSize.Width, kPlainSize.Height - 1176};

inline constexpr QColor kTimingDigits{0, 255, 255};
inline constexpr QColor kTimingGround{0, 56, 40};
inline constexpr QColor kAlarmDigits{255, 84, 72};
inline constexpr QColor kAlarmGround{64, 0, 0};

inline constexpr Surface kCard{.Fill = {255, 255, 255, 150}, .Border = Theme::kOutline, .Radius = 5};
inline constexpr ButtonColours kKeyColours{.Face = {240, 242, 253}};

}  // namespace velquo::stopwatch
