#include "evaluator/core/plot_scale.h"

#include <cmath>
#include <string>

#include "platform/core/checked_math.h"

namespace velquo::evaluator {
namespace {

// In lengths of an axis.
constexpr double kFarthestShare = 10;

double UnitsPerPixel(Range range, double pixels) { return range.Max / pixels - range.Min / pixels; }

}  // namespace

double Range::At(double share) const { return std::lerp(Min, Max, share); }

double Range::ShareOf(double value) const {
  const double halfSpan = Max / 2 - Min / 2;
  return halfSpan == 0 ? 0 : (value / 2 - Min / 2) / halfSpan;
}

QRectF PlotScale::Area() const {
  return {kSideMargin, kTopMargin, surface_.width() - 2 * kSideMargin, surface_.height() - 2 * kTopMargin};
}

PlotScale PlotScale::ForDerivative() const {
  return PlotScale({.X = bounds_.X, .Y = bounds_.Derivative, .Derivative = bounds_.Derivative}, surface_);
}

QPointF PlotScale::ToSurface(QPointF point) const {
  const auto near = [](double share) { return std::clamp(share, -kFarthestShare, kFarthestShare); };
  const QRectF area = Area();
  return {area.left() + near(bounds_.X.ShareOf(point.x())) * area.width(),
          area.bottom() - near(bounds_.Y.ShareOf(point.y())) * area.height()};
}

QPointF PlotScale::ToPlot(QPointF onSurface) const {
  const QRectF area = Area();
  return {bounds_.X.At((onSurface.x() - area.left()) / area.width()),
          bounds_.Y.At((area.bottom() - onSurface.y()) / area.height())};
}

double PlotScale::UnitsPerPixelX() const { return UnitsPerPixel(bounds_.X, Area().width()); }

double PlotScale::UnitsPerPixelY() const { return UnitsPerPixel(bounds_.Y, Area().height()); }

bool PlotScale::IsOutsideYRange(double y) const {
  const double slack = std::max(0.0, UnitsPerPixelY());
  return !(y >= bounds_.Y.Low() - slack && y <= bounds_.Y.High() + slack);
}

QString FormatPlotNumber(double value, int decimals, NumberFormat format) {
  // Anything larger could round to a text that cannot be read back.
  constexpr double kLargest = 1e308;
  if (value == 0 || std::isnan(value)) return "0";
  const double magnitude = std::abs(value);
  if (magnitude > 0.0001 && magnitude < 10000) return format.Text(RoundHalfEven(value, decimals));
  const std::string mantissa = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
  return format.Text(std::clamp(value, -kLargest, kLargest), mantissa + "e+00");
}

}  // namespace velquo::evaluator
