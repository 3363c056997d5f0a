/*
 * Draws a read-only line edit by hand, choosing the font size anew at every paint. The setters
 * only store what is to be shown and have it repainted; FitText then turns the text and the
 * field's rectangle into the font and flags that drawText uses.
 */
#include "calculator/ui/display_field.h"

#include <optional>

#include <QPainter>

#include "platform/ui/theme.h"

namespace velquo::calculator {
namespace {

constexpr int kSmallestPixels = 9;

// Goes down pixel by pixel from the font's own size and returns the first that fits, or nothing if
// even 9 is too large. The font must be sized in pixels: for one sized in points pixelSize() is
// -1, and no size would be tried.
std::optional<QFont> LargestThatFits(QFont font, const QString& text, const QRect& room, int flags) {
  for (int size = font.pixelSize(); size >= kSmallestPixels; --size) {
    font.setPixelSize(size);
    const QSize needed = QFontMetrics(font).boundingRect(room, flags, text).size();
    if (needed.width() <= room.width() && needed.height() <= room.height()) return font;
  }
  return std::nullopt;
}

}  // namespace

DisplayField::DisplayField(Qt::Alignment alignment, Lines lines, QWidget* parent) : QLineEdit(parent), lines_(lines) {
  setReadOnly(true);
  setFrame(false);
  setAlignment(alignment | Qt::AlignVCenter);
  setFocusPolicy(Qt::NoFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  setCursor(Qt::ArrowCursor);
}

void DisplayField::SetText(const QString& shown) {
  if (shown != text()) setText(shown);
}

void DisplayField::SetHighlight(const QColor& colour) {
  highlight_ = colour;
  update();
}

void DisplayField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintSurface(painter, rect(), {.Fill = highlight_});
  // Blank lines would cost height and so shrink the font.
  const QString shown = text().replace("\n\n", "\n");
  const auto [font, flags] = FitText(shown);
  painter.setFont(font);
  painter.setPen(highlight_.isValid() ? Theme::kPaper : palette().color(QPalette::Text));
  painter.drawText(rect(), flags, shown);
}

DisplayField::Fit DisplayField::FitText(const QString& shown) const {
  const int aligned = alignment().toInt();
  const int preferred = aligned | (lines_ == Lines::One ? Qt::TextSingleLine : Qt::TextWordWrap);
  if (const auto fitted = LargestThatFits(font(), shown, rect(), preferred)) return {*fitted, preferred};

  // A long run of digits has no blank to break at. What is too long even then shows its beginning.
  QFont smallest = font();
  smallest.setPixelSize(kSmallestPixels);
  if (lines_ == Lines::One) return {smallest, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine};
  const int anywhere = aligned | Qt::TextWrapAnywhere;
  if (const auto fitted = LargestThatFits(font(), shown, rect(), anywhere)) return {*fitted, anywhere};
  return {smallest, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap};
}

}  // namespace velquo::calculator
