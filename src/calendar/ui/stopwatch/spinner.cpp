/*
 * Replaces the scroll bar's own painting with two arrows on a key's surface, while the stepping is
 * left to QScrollBar.
 */
#include "calendar/ui/stopwatch/spinner.h"

#include <QPainter>

#include "calendar/ui/stopwatch/look.h"

namespace velquo::stopwatch {

Spinner::Spinner(const QString& description, QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  setAccessibleName(description);
  setPageStep(1);
  setFocusPolicy(Qt::TabFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  // A QScrollBar declares itself opaque; without that, Qt paints what lies behind it first.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Spinner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor face = underMouse() ? Theme::kPaper : kKeyColours.Face;
  PaintSurface(painter, rect(), {.Fill = face, .Border = hasFocus() ? Theme::kAccent : Theme::kOutline});

  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(hasFocus() ? Theme::kAccent : Theme::kInk);
  painter.translate(QRectF(rect()).center());
  // Side -1 puts the tip at y = -8 and so points up, side 1 points down.
  for (const double side : {-1.0, 1.0}) painter.drawPolygon(QPolygonF({{-4, 3 * side}, {4, 3 * side}, {0, 8 * side}}));
}

}  // namespace velquo::stopwatch
