/*
 * Paints two small pictures, the moon at a given age and a zodiac sign on a badge. The setters
 * only store a number and ask for a repaint; all shapes are worked out anew in `paintEvent`. The
 * moon is a dark disc with the outline from `LitPart` filled over it.
 */
#include "calendar/ui/calendar/sky_pictures.h"

#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>

#include "calendar/core/calendar/day_facts.h"
#include "platform/core/typeface.h"

namespace velquo::calendar {
namespace {

// The signs from Capricorn on: ♑ ♒ ♓ ♈ ♉ ♊ ♋ ♌ ♍ ♎ ♏ ♐.
constexpr char16_t kSignSymbols[] = u"\u2651\u2652\u2653\u2648\u2649\u264A\u264B\u264C\u264D\u264E\u264F\u2650";

// The lit part of a disc of radius 1 around the origin, `phase` 0 new to 1 new again.
QPainterPath LitPart(double phase) {
  constexpr int kSteps = 48;
  // The terminator is a half ellipse whose width follows the cosine of the phase angle.
  const double width = std::cos(phase * 2 * std::numbers::pi);
  // The lit edge is on the right while waxing and on the left while waning.
  const bool isWaxing = phase < 0.5;
  QPainterPath path;
  // Down the outer edge from top to bottom, as y grows downwards in Qt.
  for (int step = 0; step <= kSteps; ++step) {
    const double angle = std::numbers::pi * step / kSteps - std::numbers::pi / 2;
    const QPointF point(std::cos(angle) * (isWaxing ? 1 : -1), std::sin(angle));
    step == 0 ? path.moveTo(point) : path.lineTo(point);
  }
  // Back up along the terminator. At phase 0 the width is 1 and both edges coincide, leaving no
  // area; at 0.25 it is 0, a straight line and half a disc; at 0.5 it is -1, the full disc.
  for (int step = kSteps; step >= 0; --step) {
    const double angle = std::numbers::pi * step / kSteps - std::numbers::pi / 2;
    path.lineTo(std::cos(angle) * width * (isWaxing ? 1 : -1), std::sin(angle));
  }
  path.closeSubpath();
  return path;
}

}  // namespace

void MoonPicture::SetAge(int days) {
  age_ = days;
  update();
}

void MoonPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), QColor(18, 24, 56));
  const double radius = std::min(width(), height()) / 2.0 - 3;
  painter.translate(width() / 2.0, height() / 2.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(58, 64, 92));
  painter.drawEllipse(QPointF(), radius, radius);
  // `LitPart` works with radius 1, so the painter is scaled to the disc just drawn.
  painter.scale(radius, radius);
  painter.setBrush(QColor(250, 240, 196));
  painter.drawPath(LitPart(age_ / kSynodicMonth));
}

void ZodiacPicture::SetSign(int sign) {
  sign_ = sign;
  update();
}

void ZodiacPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF badge = QRectF(rect()).adjusted(1, 1, -1, -1);
  painter.setPen(QPen(QColor(120, 70, 20), 1.2));
  painter.setBrush(QColor(255, 236, 196));
  painter.drawRoundedRect(badge, badge.height() / 2, badge.height() / 2);
  QFont font(FamilyName(Typeface::Signs));
  font.setPixelSize(qRound(badge.height() * 0.72));
  painter.setFont(font);
  painter.setPen(QColor(150, 40, 20));
  // The sign must be 0 to 11, as it indexes the table directly; 3 gives ♈.
  painter.drawText(badge, Qt::AlignCenter, QString(QChar(kSignSymbols[sign_])));
}

}  // namespace velquo::calendar
