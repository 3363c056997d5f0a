/*
 * Converts between plot values, shares of an axis and design pixels, and writes the plot's
 * numbers. `Range` does the arithmetic along one axis, and `PlotScale` applies it to the area
 * inside the margins, turning Y over because the surface counts downwards. Spans fall back on
 * halved ends where a plain difference would overflow, so that bounds near the limits of a double
 * still work.
 */
#include "evaluator/core/plot_scale.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/checked_math.h"
#include "texts/errors.h"

namespace velquo::evaluator {
namespace {

// In lengths of an axis.
constexpr double kFarthestShare = 10;

// The largest double with its mantissa cut to `decimals` decimals in exponent form. A greater value has the same text,
// or one that rounds past the largest double and reads as no number.
double LargestReadable(int decimals) {
  constexpr double kLargestExponent = 1e308;
  const double unit = std::pow(10.0, decimals);
  // With 2 decimals 1.7976... is cut to 1.79, giving 1.79e308. Rounding would give 1.80e308, which
  // no double holds.
  return std::floor(std::numeric_limits<double>::max() / kLargestExponent * unit) / unit * kLargestExponent;
}

}  // namespace

double Range::SpanOver(double divisor) const {
  const double span = Max - Min;
  // Halving both ends is exact, but not for the smallest numbers.
  return std::isfinite(span) ? span / divisor : (Max / 2 - Min / 2) / divisor * 2;
}

double Range::At(double share) const { return std::lerp(Min, Max, share); }

double Range::ShareOf(double value) const {
  const double span = Max - Min;
  // On an axis without length every value lies at its start.
  if (span == 0) return 0;
  return std::isfinite(span) ? (value - Min) / span : (value / 2 - Min / 2) / (Max / 2 - Min / 2);
}

QRectF PlotScale::Area() const {
  return {kSideMargin, kTopMargin, surface_.width() - 2 * kSideMargin, surface_.height() - 2 * kTopMargin};
}

PlotScale PlotScale::ForDerivative() const {
  return PlotScale({.X = bounds_.X, .Y = bounds_.Derivative, .Derivative = bounds_.Derivative}, surface_);
}

QPointF PlotScale::ToSurface(QPointF point) const {
  // Ten lengths of the usual area, 371 wide, keep X on the surface between -3630 and 3790.
  // `ToPlot` does not undo this limit.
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

double PlotScale::UnitsPerPixelX() const { return bounds_.X.SpanOver(Area().width()); }

double PlotScale::UnitsPerPixelY() const { return bounds_.Y.SpanOver(Area().height()); }

bool PlotScale::IsOutsideYRange(double y) const {
  // A reversed axis has a negative unit here and so gets no slack.
  const double slack = std::max(0.0, UnitsPerPixelY());
  // Written as a negation so that NaN counts as outside.
  return !(y >= bounds_.Y.Low() - slack && y <= bounds_.Y.High() + slack);
}

QString FormatPlotNumber(double value, int decimals, const Locale& locale) {
  if (!std::isfinite(value)) return locale.Text(Txt::ErrOutOfRange);
  if (value == 0) return "0";
  const double magnitude = std::abs(value);
  // The unrounded magnitude decides, so 9999.99996 with 4 decimals stays in plain form although it
  // rounds to 10000.
  if (magnitude > 0.0001 && magnitude < 10000) return locale.Numbers.Text(RoundHalfEven(value, decimals));
  const std::string mantissa = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
  const double largest = LargestReadable(decimals);
  return locale.Numbers.Text(std::clamp(value, -largest, largest), mantissa + "e+00");
}

}  // namespace velquo::evaluator
