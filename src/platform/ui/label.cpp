/*
 * Paints text, pictures and plain grounds in paintEvent without calling the base class, so nothing
 * that QLabel would draw appears. A label's text, alignment and wrapping still live in QLabel and
 * are read afresh at each paint.
 */
#include "platform/ui/label.h"

#include <QPainter>

#include "platform/ui/pictures.h"

namespace velquo {

Label::Label(const QString& text, QWidget* parent) : Label(text, Qt::AlignLeft, parent) {}

Label::Label(const QString& text, Qt::Alignment alignment, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setText(text);
  // AlignLeft alone becomes left and vertically centred; an alignment that names a vertical part
  // stays as given.
  setAlignment(alignment & Qt::AlignVertical_Mask ? alignment : alignment | Qt::AlignVCenter);
}

void Label::SetSurface(const Surface& surface) {
  surface_ = surface;
  // The margin keeps the letters off the border. It also narrows contentsRect, so the fitted font
  // may become smaller.
  const int padding = surface.Border.isValid() ? 3 : 0;
  setContentsMargins(padding, 0, padding, 0);
  update();
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintSurface(painter, rect(), surface_);
  // Qt sets this attribute when the focus moves by keyboard, so a mouse click alone brings up no
  // focus frame.
  if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
    PaintSurface(painter, rect(), {.Border = Theme::kAccent});
  }
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(TextFont().Font);
  painter.drawText(contentsRect(), TextFlags() | Qt::TextDontClip, text());
}

int Label::TextFlags() const { return alignment().toInt() | Qt::TextExpandTabs | (wordWrap() ? Qt::TextWordWrap : 0); }

// Uses the same rectangle and flags as paintEvent, so IsClipped judges the text as it is painted.
FittedFont Label::TextFont() const {
  return FitFont(font(), text(), contentsRect().size(), TextFlags(), devicePixelRatioF());
}

void Picture::SetPicture(const QString& name) {
  name_ = name;
  update();
}

void Picture::paintEvent(QPaintEvent*) {
  if (!name_.isEmpty()) QPainter(this).drawPixmap(0, 0, PicturePixmap(name_, size(), devicePixelRatioF()));
}

void Panel::SetSurface(const Surface& surface) {
  surface_ = surface;
  update();
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintSurface(painter, rect(), surface_);
}

}  // namespace velquo
