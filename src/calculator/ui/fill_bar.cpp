/*
 * Paints a rounded track with a red fill over it; both setters only store a value and ask for a
 * repaint, and paintEvent does the drawing.
 */
#include "calculator/ui/fill_bar.h"

#include <algorithm>

#include <QPainter>

#include "platform/ui/theme.h"

namespace velquo::calculator {

void FillBar::SetGround(const QColor& colour) {
  ground_ = colour;
  update();
}

void FillBar::SetShare(double share) {
  share_ = std::clamp(share, 0.0, 1.0);
  update();
}

void FillBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const double radius = std::min(width(), height()) / 2.0;
  PaintSurface(painter, rect(), {.Fill = ground_, .Radius = radius});
  const bool isUpright = height() > width();
  // The clip cuts the full-size red shape, so its rounded ends keep their form at small shares.
  painter.setClipRect(QRectF(0, 0, width() * (isUpright ? 1 : share_), height() * (isUpright ? share_ : 1)));
  PaintSurface(painter, rect(), {.Fill = Qt::red, .Radius = radius});
}

}  // namespace velquo::calculator
