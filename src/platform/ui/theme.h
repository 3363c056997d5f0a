#pragma once

#include <QColor>

class QPainter;
class QRectF;
class QWidget;

namespace velquo {

// The colours for whatever has none of its own.
namespace Theme {
inline constexpr QColor kInk{28, 32, 48};
inline constexpr QColor kPaper{255, 255, 255};
inline constexpr QColor kWindow{236, 238, 246};
inline constexpr QColor kKey{226, 230, 242};
inline constexpr QColor kAccent{64, 84, 190};
// Translucent, so that it suits any background.
inline constexpr QColor kOutline{20, 24, 60, 90};
}  // namespace Theme

// Gives the application its style, palette and font, whatever the desktop's are.
void ApplyTheme();

// Works on every control, also on those inside `widget` that have no colour of their own.
void SetTextColour(QWidget* widget, const QColor& text);

// The colours of a text box, list, combo box or grid.
void SetColours(QWidget* widget, const QColor& text, const QColor& background);

// `share` 0 gives `from`, and 1 gives `to`.
QColor Blend(const QColor& from, const QColor& to, double share);

// The background of a label or a panel. An invalid colour is not painted.
struct Surface {
  QColor Fill;
  QColor Border;
  double Radius = 4;
};

void PaintSurface(QPainter& painter, const QRectF& area, const Surface& surface);

}  // namespace velquo
