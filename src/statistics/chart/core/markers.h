#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>

#include "statistics/chart/core/chart_options.h"

namespace velquo::statistics {

// Draws one marker centred on `at`, `size` pixels across.
void DrawMarker(QPainter& painter, MarkerStyle style, QPointF at, double size, const QColor& fill);

// Many markers of one look: on the screen each is a copy of one picture, on paper each is drawn.
class MarkerStamp {
 public:
  MarkerStamp(const QPainter& painter, MarkerStyle style, double size, const QColor& fill);

  void Stamp(QPainter& painter, QPointF at) const;
  double Size() const { return size_; }
  bool IsVisible() const { return style_ != MarkerStyle::None && size_ > 0; }

 private:
  MarkerStyle style_;
  double size_;
  QColor fill_;
  QPixmap picture_;
};

}  // namespace velquo::statistics
