#pragma once

#include <functional>

#include <QAbstractButton>

#include "platform/ui/text_fit.h"
#include "platform/ui/theme.h"

namespace velquo {

// A hover colour that is not given follows from the plain one.
struct ButtonColours {
  QColor Face = Theme::kKey;
  QColor Text = Theme::kInk;
  QColor HoverFace;
  QColor HoverText;
};

// The program's key: a caption or a picture on a coloured face. It may be checkable, and Enter presses it when it has
// the focus.
class Button : public QAbstractButton {
 public:
  explicit Button(QWidget* parent = nullptr);
  Button(const QString& caption, QWidget* parent);
  Button(const QString& caption, const ButtonColours& colours, QWidget* parent);

  void SetColours(const ButtonColours& colours);
  const ButtonColours& Colours() const { return colours_; }
  // Shown alone, or to the left of the caption. `description` becomes the tooltip and the accessible name.
  void SetPicture(const QString& name, const QString& description);

  bool IsClipped() const { return !CaptionFont().Fits; }
  QSize sizeHint() const override;

 protected:
  virtual void PaintFace(QPainter& painter) const;
  virtual int PictureMargin() const;
  bool IsHovered() const { return isEnabled() && underMouse(); }
  // Only for those who work by keyboard: after a click the ring would just be noise.
  void PaintFocusRing(QPainter& painter, const QColor& colour) const;

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  QRect PictureArea() const;
  QRect CaptionArea() const;
  FittedFont CaptionFont() const;

  ButtonColours colours_;
  QString picture_;
  bool reachedByKeyboard_ = false;
};

// A picture that can be clicked; it shows a face only under the mouse.
class PictureButton : public Button {
 public:
  PictureButton(const QString& picture, const QString& description, QWidget* parent);

 protected:
  void PaintFace(QPainter& painter) const override;
  int PictureMargin() const override { return 1; }
};

void OnClick(QAbstractButton* button, std::function<void()> action);

}  // namespace velquo
