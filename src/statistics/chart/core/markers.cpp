/*
 * Draws the markers of data points, either directly or as copies of a picture made once.
 * DrawMarker paints one marker with ordinary painter calls. MarkerStamp uses it at construction to
 * fill a pixmap when the target is a screen or an image, and Stamp then copies that pixmap to each
 * point. Without a pixmap, Stamp calls DrawMarker every time.
 */
#include "statistics/chart/core/markers.h"

#include <cmath>
#include <numbers>

#include <QPainterPath>
#include <QRadialGradient>

namespace velquo::statistics {
namespace {

// The corners run counter-clockwise from `firstAngle`; the sine is negated because y grows
// downwards. Three corners from pi / 2 give a triangle pointing up.
QPolygonF RegularPolygon(QPointF at, double radius, int corners, double firstAngle) {
  QPolygonF polygon;
  for (int i = 0; i < corners; ++i) {
    const double angle = firstAngle + 2 * std::numbers::pi * i / corners;
    polygon << at + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
  }
  return polygon;
}

// Ten corners, 36 degrees apart and starting at the top, alternate between the tips and the
// notches at 0.42 of the radius.
QPolygonF Star(QPointF at, double radius) {
  QPolygonF polygon;
  for (int i = 0; i < 10; ++i) {
    const double angle = std::numbers::pi / 2 + std::numbers::pi * i / 5;
    const double length = i % 2 == 0 ? radius : radius * 0.42;
    polygon << at + QPointF(length * std::cos(angle), -length * std::sin(angle));
  }
  return polygon;
}

}  // namespace

// `at` is the centre and `size` the full width, in the painter's units. The painter's state is
// restored afterwards.
void DrawMarker(QPainter& painter, MarkerStyle style, QPointF at, double size, const QColor& fill) {
  if (style == MarkerStyle::None || size <= 0) return;
  const double r = size / 2;
  const QColor edge = fill.darker(170);
  const QPen outline(edge, std::max(1.0, size / 10));
  const QPen stroke(fill.darker(120), std::max(1.5, size / 7), Qt::SolidLine, Qt::RoundCap);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Sets pen and brush before `draw` runs. Filled markers get a darker edge, hollow ones a
  // somewhat thicker line close to the fill colour, as the line is all that shows.
  const auto shape = [&](bool filled, const auto& draw) {
    painter.setPen(filled ? outline : QPen(fill.darker(110), std::max(1.2, size / 8)));
    painter.setBrush(filled ? QBrush(fill) : Qt::NoBrush);
    draw();
  };
  const QRectF box(at.x() - r, at.y() - r, size, size);
  switch (style) {
    case MarkerStyle::None:
      break;
    case MarkerStyle::Ball: {
      // The light sits up and left of the centre, which makes the disc look round.
      QRadialGradient light(at + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
      light.setColorAt(0, fill.lighter(190));
      light.setColorAt(0.45, fill);
      light.setColorAt(1, fill.darker(220));
      painter.setPen(Qt::NoPen);
      painter.setBrush(light);
      painter.drawEllipse(box);
      break;
    }
    case MarkerStyle::Circle:
    case MarkerStyle::FilledCircle:
    case MarkerStyle::Dot:
      shape(style != MarkerStyle::Circle, [&] { painter.drawEllipse(box); });
      break;
    case MarkerStyle::Square:
    case MarkerStyle::FilledSquare:
      shape(style == MarkerStyle::FilledSquare,
            [&] { painter.drawRect(box.adjusted(r * 0.1, r * 0.1, -r * 0.1, -r * 0.1)); });
      break;
    case MarkerStyle::Triangle:
    case MarkerStyle::FilledTriangle:
      // A triangle reaches r above its centre but only r / 2 below. Moving it down by 0.15 r evens
      // this out to 0.85 r and 0.65 r.
      shape(style == MarkerStyle::FilledTriangle,
            [&] { painter.drawPolygon(RegularPolygon(at + QPointF(0, r * 0.15), r, 3, std::numbers::pi / 2)); });
      break;
    case MarkerStyle::DownTriangle:
    case MarkerStyle::FilledDownTriangle:
      shape(style == MarkerStyle::FilledDownTriangle,
            [&] { painter.drawPolygon(RegularPolygon(at - QPointF(0, r * 0.15), r, 3, -std::numbers::pi / 2)); });
      break;
    case MarkerStyle::Diamond:
    case MarkerStyle::FilledDiamond:
      shape(style == MarkerStyle::FilledDiamond, [&] { painter.drawPolygon(RegularPolygon(at, r, 4, 0)); });
      break;
    case MarkerStyle::Star:
      shape(true, [&] { painter.drawPolygon(Star(at, r)); });
      break;
    case MarkerStyle::Plus:
      painter.setPen(stroke);
      painter.drawLine(at - QPointF(r, 0), at + QPointF(r, 0));
      painter.drawLine(at - QPointF(0, r), at + QPointF(0, r));
      break;
    case MarkerStyle::Cross:
      painter.setPen(stroke);
      // Arms of 0.8 r each way are about 1.13 r long on the diagonal, close to those of the plus.
      painter.drawLine(at - QPointF(r * 0.8, r * 0.8), at + QPointF(r * 0.8, r * 0.8));
      painter.drawLine(at - QPointF(r * 0.8, -r * 0.8), at + QPointF(r * 0.8, -r * 0.8));
      break;
    case MarkerStyle::Dash:
      painter.setPen(stroke);
      painter.drawLine(at - QPointF(r, 0), at + QPointF(r, 0));
      break;
  }
  painter.restore();
}

// The scale is taken from the painter now, so the stamp should be made after its transform is set.
// Style, size and fill are kept in any case, for Stamp to draw from when there is no picture.
MarkerStamp::MarkerStamp(const QPainter& painter, MarkerStyle style, double size, const QColor& fill)
    : style_(style), size_(size), fill_(fill) {
  // A printer gets every marker drawn; the screen a copy of one picture, which is far quicker for thousands.
  const QPaintDevice* device = painter.device();
  if (!IsVisible() || !device) return;
  const int type = device->devType();
  if (type != QInternal::Image && type != QInternal::Pixmap && type != QInternal::Widget) return;
  // Makes the picture as fine as the target: a screen ratio of 2 under a painter scaled by 1.5
  // gives 3 pixels per unit.
  const double ratio = std::max(1.0, device->devicePixelRatioF()) * painter.transform().m11();
  // The 4 extra units leave 2 on each side for the outline. Size 10 at ratio 2 takes 28 pixels.
  const int side = static_cast<int>(std::ceil((size + 4) * ratio));
  picture_ = QPixmap(side, side);
  picture_.fill(Qt::transparent);
  // Must come before the painter opens, so that it draws in logical units.
  picture_.setDevicePixelRatio(ratio);
  QPainter stamp(&picture_);
  // Centred by the rounded-up side, not by `size`, to agree with the half width that Stamp
  // subtracts.
  DrawMarker(stamp, style, QPointF(side / ratio / 2, side / ratio / 2), size, fill);
}

void MarkerStamp::Stamp(QPainter& painter, QPointF at) const {
  if (!IsVisible()) return;
  // A null picture is the sign that the device wants real drawing.
  if (picture_.isNull()) return DrawMarker(painter, style_, at, size_, fill_);
  const double half = picture_.width() / picture_.devicePixelRatio() / 2;
  painter.drawPixmap(at - QPointF(half, half), picture_);
}

}  // namespace velquo::statistics
