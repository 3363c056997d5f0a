/*
 * Shrinks a font one pixel at a time until the text, measured under the same drawing flags, fits
 * its room.
 */
#include "platform/ui/text_fit.h"

#include <algorithm>
#include <cmath>

#include <QFontInfo>
#include <QFontMetrics>

namespace velquo {
namespace {

// In the screen's own pixels.
constexpr int kSmallestReadablePixels = 10;
constexpr double kSmallestShare = 0.6;

bool Fits(const QFont& font, const QString& text, QSize room, int flags) {
  const QFontMetrics metrics(font);
  const QSize needed = metrics.boundingRect(QRect({}, room), flags, text).size();
  // A line's height includes room for accents and leading that a tight box may do without.
  const int spareHeight = metrics.height() - QFontInfo(font).pixelSize();
  return needed.width() <= room.width() && needed.height() - spareHeight <= room.height();
}

}  // namespace

FittedFont FitFont(const QFont& font, const QString& text, QSize room, int flags, double devicePixelRatio) {
  if (text.isEmpty() || Fits(font, text, room, flags)) return {font};
  const int fullSize = QFontInfo(font).pixelSize();
  const int smallestReadable = static_cast<int>(std::ceil(kSmallestReadablePixels / std::max(devicePixelRatio, 1.0)));
  // The stricter floor wins: 20-pixel letters at ratio 1 stop at 12, not 10.
  const int smallest = std::max(smallestReadable, qRound(fullSize * kSmallestShare));
  QFont smaller = font;
  for (int size = fullSize - 1; size >= smallest; --size) {
    smaller.setPixelSize(size);
    if (Fits(smaller, text, room, flags)) return {smaller};
  }
  // The smallest font tried, or the given one if there was no smaller size to try.
  return {smaller, false};
}

}  // namespace velquo
