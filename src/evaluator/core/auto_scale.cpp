#include "evaluator/core/auto_scale.h"

#include <cmath>
#include <utility>

namespace velquo::evaluator {
namespace {

void Include(std::optional<Range>& range, double value) {
  range = range ? Range{std::min(range->Min, value), std::max(range->Max, value)} : Range{value, value};
}

}  // namespace

DataBounds MeasureTable(const ValuesTable& table, AutoScaleMode mode, int derivativeOrder) {
  DataBounds bounds;
  std::optional<double> previousX;
  bool descends = true;
  for (int row = 0; row < table.RowCount(); ++row) {
    const std::optional<double> x = table.Number(row, Column::X);
    if (!x) continue;
    const auto include = [&](std::optional<Range>& range, Column column) {
      const std::optional<double> y = table.Number(row, column);
      if (y) Include(range, *y);
      return y.has_value();
    };
    if (derivativeOrder > 0) include(bounds.Derivative, DerivativeColumn(derivativeOrder));
    const bool hasF = mode != AutoScaleMode::G && include(bounds.Y, table.FColumn());
    const bool hasG = mode != AutoScaleMode::F && include(bounds.Y, Column::G);
    if (!hasF && !hasG) continue;
    Include(bounds.X, *x);
    descends = descends && *x <= previousX.value_or(*x);
    previousX = x;
  }
  if (bounds.X && descends) std::swap(bounds.X->Min, bounds.X->Max);
  return bounds;
}

void IncludeBarBase(DataBounds& bounds) {
  if (bounds.Y) Include(bounds.Y, 0);
}

Range RangeAround(double value) {
  // From here on a difference of 1 is lost in a number's text.
  constexpr double kHuge = 1e15;
  // Near the largest number the axis stops short of it, at ends with short texts that read back: a value beyond the
  // top lies within a pixel of it.
  constexpr Range kNearTheLargest{1.794e308, 1.797693e308};
  const double reach = std::abs(value) < kHuge ? 1 : std::abs(value) / 1000;
  if (value > kNearTheLargest.Max - reach) return kNearTheLargest;
  if (value < reach - kNearTheLargest.Max) return {-kNearTheLargest.Max, -kNearTheLargest.Min};
  return {value - reach, value + reach};
}

}  // namespace velquo::evaluator
