/*
 * Keeps each widget's design place in twips as a property of the widget, and the current stretch
 * as a property of its window. Pixel geometry is always worked out from these two, so repeated
 * stretching adds up no rounding errors.
 */
#include "platform/ui/placement.h"

#include <algorithm>

#include <QVariant>

namespace velquo {
namespace {

constexpr char kPlace[] = "designPlace";
constexpr char kStretch[] = "stretch";
constexpr char kDesignFontPixels[] = "designFontPixels";
constexpr char kStretchedFontPixels[] = "stretchedFontPixels";

// Edges are rounded, not sizes, so that neighbours that touch in the design still touch.
void SetGeometry(QWidget* widget, TwipRect place, QSizeF stretch) {
  // Two neighbours 100 twips wide, at 0 and 100, get edges at 0, 8 and 17 pixels and so widths of
  // 8 and 9. Rounding the widths would give 8 twice and leave a gap.
  const int left = ToPixels(place.Left * stretch.width());
  const int top = ToPixels(place.Top * stretch.height());
  widget->setGeometry(left, top, ToPixels((place.Left + place.Width) * stretch.width()) - left,
                      ToPixels((place.Top + place.Height) * stretch.height()) - top);
}

void StretchFont(QWidget* widget, double factor) {
  QFont font = widget->font();
  // An inherited size already follows the parent's font; setting it here would cut that link.
  const bool hasOwnSize = widget->testAttribute(Qt::WA_SetFont) && (font.resolveMask() & QFont::SizeResolved);
  if (!hasOwnSize || font.pixelSize() <= 0) return;
  // A design size of 13 stretched by 1.5 becomes 19. At the next stretch, by 2, the font still has
  // 19, so the result is 26, from 13. Any other size found here was set by code meanwhile and
  // becomes the new design size.
  const bool setSinceLastStretch = widget->property(kStretchedFontPixels).toInt() != font.pixelSize();
  if (setSinceLastStretch) widget->setProperty(kDesignFontPixels, font.pixelSize());
  font.setPixelSize(std::max(1, static_cast<int>(widget->property(kDesignFontPixels).toInt() * factor)));
  widget->setProperty(kStretchedFontPixels, font.pixelSize());
  widget->setFont(font);
}

void StretchTree(QWidget* widget, QSizeF stretch) {
  StretchFont(widget, std::min(stretch.width(), stretch.height()));
  if (widget->property(kPlace).isValid()) SetGeometry(widget, PlaceOf(widget), stretch);
  for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // A child window has a stretch of its own.
    if (!child->isWindow()) StretchTree(child, stretch);
  }
}

}  // namespace

void Place(QWidget* widget, TwipRect place) {
  widget->setProperty(kPlace, QRect(place.Left, place.Top, place.Width, place.Height));
  SetGeometry(widget, place, StretchOf(widget));
}

TwipRect PlaceOf(const QWidget* widget) {
  const QRect place = widget->property(kPlace).toRect();
  return {place.left(), place.top(), place.width(), place.height()};
}

void MoveTo(QWidget* widget, QPoint topLeft) {
  widget->move(topLeft);
  if (!widget->property(kPlace).isValid()) return;
  const QSizeF stretch = StretchOf(widget);
  QRect place = widget->property(kPlace).toRect();
  // The reverse of SetGeometry: 150 pixels at a stretch of 1.25 are 1440 twips.
  place.moveTo(qRound(topLeft.x() * kTwipsPerPixel / stretch.width()),
               qRound(topLeft.y() * kTwipsPerPixel / stretch.height()));
  widget->setProperty(kPlace, place);
}

QString ElementName(const QString& array, int index) { return array + '(' + QString::number(index) + ')'; }

QSizeF StretchOf(const QWidget* widget) {
  const QVariant stretch = widget->window()->property(kStretch);
  return stretch.isValid() ? stretch.toSizeF() : QSizeF(1, 1);
}

void ApplyStretch(QWidget* area, QSizeF stretch) {
  // Recorded before the walk, because resizing a grid makes it ask StretchOf for the new value.
  area->window()->setProperty(kStretch, stretch);
  StretchTree(area, stretch);
}

}  // namespace velquo
