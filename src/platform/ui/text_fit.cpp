#include "platform/ui/text_fit.h"

#include <algorithm>

#include <QFontInfo>
#include <QFontMetrics>

namespace velquo {
namespace {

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

FittedFont FitFont(const QFont& font, const QString& text, QSize room, int flags) {
  if (text.isEmpty() || Fits(font, text, room, flags)) return {font};
  const int fullSize = QFontInfo(font).pixelSize();
  const int smallest = std::max(kSmallestReadablePixels, qRound(fullSize * kSmallestShare));
  QFont smaller = font;
  for (int size = fullSize - 1; size >= smallest; --size) {
    smaller.setPixelSize(size);
    if (Fits(smaller, text, room, flags)) return {smaller};
  }
  return {smaller, false};
}

}  // namespace velquo
