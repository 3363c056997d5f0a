#pragma once

#include <QFont>
#include <QRect>

#include "platform/core/typeface.h"

namespace velquo {

// Windows are designed in twips, and this header is the one place that turns them into logical pixels.
struct TwipSize {
  int Width = 0;
  int Height = 0;
};

struct TwipRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

inline constexpr int kTwipsPerPixel = 12;
// Pixel measures and font sizes of the design grow by this much on the screen.
inline constexpr double kDesignScale = 1.25;
inline constexpr int kTwipsPerDesignPixel = 15;
inline constexpr double kStandardPoints = 8.25;

constexpr int ToPixels(double twips) { return qRound(twips / kTwipsPerPixel); }
constexpr QSize ToPixels(TwipSize size) { return {ToPixels(size.Width), ToPixels(size.Height)}; }
constexpr int ScalePixels(double designPixels) { return qRound(designPixels * kDesignScale); }

QFont ScreenFont(double points = kStandardPoints, Typeface typeface = Typeface::Sans);
QFont BoldScreenFont(double points = kStandardPoints, Typeface typeface = Typeface::Sans);

// The height in logical pixels of a font of that many design points.
int FontPixels(double points);

}  // namespace velquo
