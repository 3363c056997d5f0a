#pragma once

#include <QLabel>

#include "platform/ui/text_fit.h"
#include "platform/ui/theme.h"

namespace velquo {

// Shows plain text, never HTML and without mnemonics, a little smaller where it would not fit otherwise.
class Label : public QLabel {
 public:
  explicit Label(QWidget* parent = nullptr) : Label({}, parent) {}
  Label(const QString& text, QWidget* parent);
  Label(const QString& text, Qt::Alignment alignment, QWidget* parent);

  void SetSurface(const Surface& surface);
  const Surface& CurrentSurface() const { return surface_; }

  bool IsClipped() const { return !TextFont().Fits; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int TextFlags() const;
  FittedFont TextFont() const;

  Surface surface_;
};

// Shows one of the program's pictures; an empty name shows nothing.
class Picture : public QLabel {
 public:
  explicit Picture(QWidget* parent = nullptr) : QLabel(parent) {}
  Picture(const QString& name, QWidget* parent) : QLabel(parent), name_(name) {}

  void SetPicture(const QString& name);
  const QString& PictureName() const { return name_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString name_;
};

// A plain ground for other controls.
class Panel : public QWidget {
 public:
  explicit Panel(QWidget* parent = nullptr) : QWidget(parent) {}
  Panel(const Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {}

  void SetSurface(const Surface& surface);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Surface surface_;
};

}  // namespace velquo
