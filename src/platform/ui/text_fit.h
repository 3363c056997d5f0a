#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace velquo {

// A caption has one place for four languages, so one that is too long for it is drawn a little smaller.
struct FittedFont {
  QFont Font;
  bool Fits = true;
};

// `flags` are those of QPainter::drawText. How small a font stays readable depends on the screen's pixels per unit,
// `devicePixelRatio`: on a high-density screen a caption may shrink further.
FittedFont FitFont(const QFont& font, const QString& text, QSize room, int flags, double devicePixelRatio = 1);

}  // namespace velquo
