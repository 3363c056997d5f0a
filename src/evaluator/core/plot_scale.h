#pragma once

#include <algorithm>

#include <QRectF>
#include <QString>

#include "platform/core/locale.h"

namespace velquo::evaluator {

// The two ends of an axis. `Min` names the left or bottom end: when it is the greater one, the axis is reversed.
struct Range {
  double Min = 0;
  double Max = 1;

  double Low() const { return std::min(Min, Max); }
  double High() const { return std::max(Min, Max); }
  bool Contains(double value) const { return value >= Low() && value <= High(); }
  // (Max - Min) / divisor, also where the difference itself would pass the largest double.
  double SpanOver(double divisor) const;
  // The value that lies `share` of the way from `Min` to `Max`, and back. Neither overflows between huge ends.
  double At(double share) const;
  double ShareOf(double value) const;

  bool operator==(const Range&) const = default;
};

struct PlotBounds {
  Range X;
  Range Y;
  Range Derivative;
};

// Places plot coordinates on a surface. The surface is measured in design pixels, with Y downwards; all its offsets
// and margins are in these, on the screen and on paper.
class PlotScale {
 public:
  static constexpr double kSideMargin = 80;
  static constexpr double kTopMargin = 70;
  static constexpr QSizeF kUsualSurface{531, 427};

  explicit PlotScale(const PlotBounds& bounds = {}, QSizeF surface = kUsualSurface)
      : bounds_(bounds), surface_(surface) {}

  const PlotBounds& Bounds() const { return bounds_; }
  QSizeF SurfaceSize() const { return surface_; }
  // The part of the surface between the bounds.
  QRectF Area() const;
  // The same surface with the derivative's bounds in the place of those of Y.
  PlotScale ForDerivative() const;

  // A point far outside the surface is brought near it, so that painters and widgets can take it.
  QPointF ToSurface(QPointF point) const;
  QPointF ToPlot(QPointF onSurface) const;
  // Both are positive unless their axis is reversed.
  double UnitsPerPixelX() const;
  double UnitsPerPixelY() const;

  bool IsOutsideXRange(double x) const { return !bounds_.X.Contains(x); }
  // An upright Y axis is taken one pixel longer at both ends, since its bounds are rounded.
  bool IsOutsideYRange(double y) const;
  bool Shows(QPointF point) const { return !IsOutsideXRange(point.x()) && !IsOutsideYRange(point.y()); }
  double ClampToYRange(double y) const { return std::clamp(y, bounds_.Y.Low(), bounds_.Y.High()); }

 private:
  PlotBounds bounds_;
  QSizeF surface_;
};

// The text of every number on the plot: in exponent form up to 0.0001 and from 10000 on, otherwise rounded. A value
// that is not finite, which only a result beyond the range of a double gives, is the message that says so.
QString FormatPlotNumber(double value, int decimals, const Locale& locale);

}  // namespace velquo::evaluator
