#include "platform/ui/metrics.h"

#include <algorithm>

namespace velquo {

int FontPixels(double points) {
  constexpr double kTwipsPerPoint = 20;
  return std::max(1, static_cast<int>(points * kTwipsPerPoint / kTwipsPerPixel));
}

QFont ScreenFont(double points, Typeface typeface) {
  QFont font(FamilyName(typeface));
  font.setPixelSize(FontPixels(points));
  font.setBold(false);  // Said outright, or a bold parent would pass its weight on.
  return font;
}

QFont BoldScreenFont(double points, Typeface typeface) {
  QFont font = ScreenFont(points, typeface);
  font.setBold(true);
  return font;
}

}  // namespace velquo
