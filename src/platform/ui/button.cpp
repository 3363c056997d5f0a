/*
 * Paints the program's buttons and decides when they show hover, pressed and focus states.
 * paintEvent lays down the face through the virtual PaintFace, then the picture, then the caption,
 * so a subclass can change the face and keep the rest. PictureArea and CaptionArea divide the
 * space from the current size, text and picture at each call, so nothing needs to be laid out
 * again after a change.
 */
#include "platform/ui/button.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>

#include "platform/ui/events.h"
#include "platform/ui/pictures.h"

namespace velquo {
namespace {

constexpr double kCornerRadius = 5;
constexpr int kCaptionMargin = 3;
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextHideMnemonic;
constexpr double kDisabledOpacity = 0.55;

}  // namespace

Button::Button(QWidget* parent) : Button({}, {}, parent) {}

Button::Button(const QString& caption, QWidget* parent) : Button(caption, {}, parent) {}

Button::Button(const QString& caption, const ButtonColours& colours, QWidget* parent)
    : QAbstractButton(parent), colours_(colours) {
  setText(caption);
  // Makes Qt repaint when the mouse enters or leaves. Without it the hover colours could appear
  // late or stay behind.
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::StrongFocus);
}

void Button::SetColours(const ButtonColours& colours) {
  colours_ = colours;
  update();
}

void Button::SetPicture(const QString& name, const QString& description) {
  picture_ = name;
  setToolTip(description);
  setAccessibleName(description);
  update();
}

// The picture adds a square as wide as the padded caption is high: a caption of 60 by 16 gives 80
// by 26, and 106 by 26 with a picture.
QSize Button::sizeHint() const {
  const QSize caption = fontMetrics().size(Qt::TextHideMnemonic, text()) + QSize(20, 10);
  return caption + QSize(picture_.isEmpty() ? 0 : caption.height(), 0);
}

void Button::PaintFace(QPainter& painter) const {
  QColor face = colours_.Face;
  if (IsHovered()) face = colours_.HoverFace.isValid() ? colours_.HoverFace : Blend(face, Qt::white, 0.3);
  const bool isSunken = isDown() || isChecked();
  QLinearGradient sheen(0, 0, 0, height());
  sheen.setColorAt(0, isSunken ? Blend(face, Qt::black, 0.22) : Blend(face, Qt::white, 0.22));
  sheen.setColorAt(1, isSunken ? Blend(face, Qt::black, 0.06) : Blend(face, Qt::black, 0.04));
  painter.setBrush(sheen);
  // The outline is mixed from the plain face, not the hovered one, so it keeps its colour under
  // the mouse.
  painter.setPen(Blend(colours_.Face, Theme::kInk, isSunken ? 0.7 : 0.4));
  // Half a pixel inwards puts the one-pixel outline on pixel centres, where antialiasing keeps it
  // sharp.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
  PaintFocusRing(painter, face.lightness() > 110 ? Theme::kAccent : Theme::kPaper);
}

// A ninth of the shorter side, but at least 2: a button of 120 by 36 gets 4.
int Button::PictureMargin() const { return std::max(2, std::min(width(), height()) / 9); }

void Button::PaintFocusRing(QPainter& painter, const QColor& colour) const {
  if (!hasFocus() || !reachedByKeyboard_) return;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, 2));
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kCornerRadius - 1, kCornerRadius - 1);
}

void Button::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) painter.setOpacity(kDisabledOpacity);
  PaintFace(painter);

  // Comes after the face, so that only the picture and caption sink by a pixel.
  if (isDown()) painter.translate(0, 1);
  if (!picture_.isEmpty()) {
    painter.drawPixmap(PictureArea().topLeft(), PicturePixmap(picture_, PictureArea().size(), devicePixelRatioF()));
  }
  painter.setPen(IsHovered() && colours_.HoverText.isValid() ? colours_.HoverText : colours_.Text);
  painter.setFont(CaptionFont().Font);
  painter.drawText(CaptionArea(), kCaptionFlags | Qt::TextDontClip, text());
}

void Button::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return QAbstractButton::keyPressEvent(event);
  // Holding Enter down clicks once; the repeats are swallowed.
  if (!event->isAutoRepeat()) click();
}

void Button::focusInEvent(QFocusEvent* event) {
  // Coming back from another window or a popup leaves the flag as it was, so a ring that was
  // showing returns.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
    const bool byTabKey = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    reachedByKeyboard_ = byTabKey && window()->testAttribute(Qt::WA_KeyboardFocusChange);
  }
  QAbstractButton::focusInEvent(event);
}

QRect Button::PictureArea() const {
  const int margin = PictureMargin();
  QRect area = rect().adjusted(margin, margin, -margin, -margin);
  // Beside a caption the picture is a square at the left. At 120 by 36 the margin is 4, so it
  // starts at x 7 and is 28 wide; the caption then starts at 37.
  if (!text().isEmpty()) area = QRect(margin + kCaptionMargin, margin, area.height(), area.height());
  return area;
}

QRect Button::CaptionArea() const {
  QRect area = rect().adjusted(kCaptionMargin, 1, -kCaptionMargin, -1);
  if (!picture_.isEmpty()) area.setLeft(PictureArea().right() + kCaptionMargin);
  return area;
}

FittedFont Button::CaptionFont() const {
  // Measures with the flags that paintEvent draws with, so that lines wrap alike in both.
  return FitFont(font(), text(), CaptionArea().size(), kCaptionFlags, devicePixelRatioF());
}

PictureButton::PictureButton(const QString& picture, const QString& description, QWidget* parent) : Button(parent) {
  SetPicture(picture, description);
  // Replaces the base class's policy: a click no longer takes the focus from where the user was
  // working.
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
}

void PictureButton::PaintFace(QPainter& painter) const {
  if (IsHovered() || isChecked()) PaintSurface(painter, rect(), {.Fill = QColor(255, 255, 255, 80)});
  PaintFocusRing(painter, Theme::kAccent);
}

void OnClick(QAbstractButton* button, std::function<void()> action) {
  // Enter ends in click(), which emits the same signal, so the action serves mouse and keyboard.
  Connect(button, &QAbstractButton::clicked, button, std::move(action));
}

}  // namespace velquo
