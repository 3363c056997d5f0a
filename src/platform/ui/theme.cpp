/*
 * Sets the look of the whole application once through its style, palette and font, and offers
 * helpers that recolour single widgets or paint a rounded surface. The widget helpers change a
 * copy of the widget's palette and set it back, so roles they don't name keep their colours.
 */
#include "platform/ui/theme.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

#include "platform/ui/metrics.h"
#include "platform/ui/placement.h"

namespace velquo {
namespace {

// Fusion, whose tick boxes and option buttons grow with a stretched window as its other controls do.
class StretchingStyle : public QProxyStyle {
 public:
  StretchingStyle() : QProxyStyle("Fusion") {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: {
        // Without a widget there is no stretch to look up, so the plain size stands.
        if (!widget) return size;
        const QSizeF stretch = StretchOf(widget);
        // The smaller factor keeps the box square and within its row: 13 pixels at a stretch of
        // 1.5 by 1.2 become 16.
        return qRound(size * std::min(stretch.width(), stretch.height()));
      }
      default:
        return size;
    }
  }
};

}  // namespace

void ApplyTheme() {
  QApplication::setStyle(new StretchingStyle);

  QPalette palette(Theme::kKey, Theme::kWindow);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
    palette.setColor(role, Theme::kInk);
    // Must follow the line above, which sets the role for every state, disabled included. Halfway
    // between ink and window gives (132, 135, 147).
    palette.setColor(QPalette::Disabled, role, Blend(Theme::kInk, Theme::kWindow, 0.5));
  }
  palette.setColor(QPalette::Base, Theme::kPaper);
  palette.setColor(QPalette::Highlight, Theme::kAccent);
  palette.setColor(QPalette::HighlightedText, Theme::kPaper);
  palette.setColor(QPalette::ToolTipBase, QColor(255, 252, 232));
  QApplication::setPalette(palette);
  // Tool tips keep a palette of their own, which the application's does not replace.
  QToolTip::setPalette(palette);

  QApplication::setFont(ScreenFont());
}

void SetTextColour(QWidget* widget, const QColor& text) {
  QPalette palette = widget->palette();
  QColor faded = text;
  // Fades through alpha, since the background behind the text is not known here.
  faded.setAlphaF(0.55F);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, text);
    palette.setColor(QPalette::Disabled, role, faded);
  }
  widget->setPalette(palette);
}

void SetColours(QWidget* widget, const QColor& text, const QColor& background) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Base, background);
  widget->setPalette(palette);
}

QColor Blend(const QColor& from, const QColor& to, double share) {
  // A share of 0.25 between 100 and 200 gives 125. Alpha is not mixed: the result is opaque.
  const auto mix = [share](int a, int b) { return qRound(a + (b - a) * share); };
  return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

void PaintSurface(QPainter& painter, const QRectF& area, const Surface& surface) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (surface.Fill.isValid()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(surface.Fill);
    painter.drawRoundedRect(area, surface.Radius, surface.Radius);
  }
  if (surface.Border.isValid()) {
    painter.setPen(surface.Border);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen is centred on its path, so half a pixel inwards puts the line on whole
    // pixels and inside the area.
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), surface.Radius, surface.Radius);
  }
  painter.restore();
}

}  // namespace velquo
