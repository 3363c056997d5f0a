/*
 * Paints a whole chart and holds the helpers that its painters share. PaintChart builds a context
 * around the painter, the options, the data and an empty picture, lets one of three painters work
 * through it, and returns the picture for later hit tests. The context settles which columns are
 * shown and how many rows they have in common, and the value helpers build on that. The pairs for
 * X against Y and their regression line are worked out from the data alone, without a context.
 */
#include "statistics/chart/core/chart_renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/typeface.h"
#include "statistics/chart/core/chart_parts.h"

namespace velquo::statistics {

// The box rules out most places cheaply. The outline decides only where there is one, as for a pie
// slice, whose box also covers parts of its neighbours.
bool ChartHit::Contains(QPointF point) const {
  if (!Box.contains(point)) return false;
  return Shape.isEmpty() || Shape.containsPoint(point, Qt::OddEvenFill);
}

// Searches backwards because later parts cover earlier ones. The pointer leads into `Hits`, so it
// must not be used once that list changes or the picture is gone.
const ChartHit* ChartPicture::HitAt(QPointF point) const {
  for (auto hit = Hits.rbegin(); hit != Hits.rend(); ++hit) {
    if (hit->Contains(point)) return &*hit;
  }
  return nullptr;
}

ChartPairs PairsShown(SeriesKind kind, const ChartData& data) {
  ChartPairs pairs;
  const auto& values = data.Columns[kind == SeriesKind::Y ? 1 : 0];
  const int rows = std::min<int>(data.RowCount, static_cast<int>(values.size()));
  if (kind == SeriesKind::XY) {
    // Cuts to the shorter column: 5 X values and 3 Y values make 3 pairs.
    const int paired = std::min<int>(rows, static_cast<int>(data.Columns[1].size()));
    pairs.X.assign(values.begin(), values.begin() + paired);
    pairs.Y.assign(data.Columns[1].begin(), data.Columns[1].begin() + paired);
    return pairs;
  }
  for (int row = 0; row < rows; ++row) {
    pairs.X.push_back(row + 1);
    pairs.Y.push_back(values[row]);
  }
  return pairs;
}

std::optional<Regression> FitShownPairs(SeriesKind kind, const ChartData& data) {
  const ChartPairs pairs = PairsShown(kind, data);
  std::optional<Regression> fit = ComputeRegression(pairs.X, pairs.Y, RegressionModel::Linear);
  // A line whose figures a double cannot hold is not drawn, and its boxes stay empty.
  if (fit && fit->IsBeyondRange()) return std::nullopt;
  return fit;
}

namespace chart_parts {

// Stacking needs both series, and goes by the flat twin, so that 3D bars, areas and steps count
// too.
bool Context::IsStacked() const {
  const ChartType shape = FlatShape(Options.Type);
  return Options.Stacked && Shown.size() == 2 &&
         (shape == ChartType::Bars2d || shape == ChartType::Area2d || shape == ChartType::Steps2d);
}

// A row past the end of its column counts as 0. On a percent axis the sign survives: 30 and -10
// give a halved total of 20, hence 75 and -25.
double Context::Plotted(int column, int row) const {
  const auto& values = Data.Columns[column];
  const double value = row < std::ssize(values) ? values[row] : 0;
  if (Options.Of(Axis::Y).Type != ScaleType::Percent) return value;
  // In halves, so that two of the largest numbers still make a total.
  double total = 0;
  for (const int shown : Shown) {
    if (row < std::ssize(Data.Columns[shown])) total += std::abs(Data.Columns[shown][row]) / 2;
  }
  return total == 0 ? 0 : 100 * (value / 2 / total);
}

// Only the last shown series is raised. On 3, a 2 runs from 3 to 5, while a -2 runs from 0 down to
// -2.
double Context::Base(int column, int row) const {
  if (!IsStacked() || column != Shown.back()) return 0;
  const double below = Plotted(Shown.front(), row);
  const double value = Plotted(column, row);
  // A value of the other sign starts at zero, where the other series does not cover it.
  return (below >= 0) == (value >= 0) ? below : 0;
}

// The context keeps references to the painter, options, data, number format and picture, so all of
// them must outlive it.
Context MakeContext(QPainter& painter, const QRectF& area, const ChartOptions& options, const ChartData& data,
                    const NumberFormat& numbers, ChartPicture& picture) {
  QFont labels(FamilyName(Typeface::Sans));
  labels.setPixelSize(static_cast<int>(kLabelPixels));
  QFont titles = labels;
  titles.setBold(true);
  titles.setPixelSize(static_cast<int>(kLabelPixels + 1));
  Context context{
      painter, area, options, data, numbers, picture, labels, titles, QFontMetricsF(labels, painter.device())};
  for (const int column : {0, 1}) {
    // An empty column is left out here, as it would otherwise bring the common row count down to
    // 0.
    if (options.Series[column].Shown && !data.Columns[column].empty()) context.Shown.push_back(column);
  }
  context.Rows = data.RowCount;
  // With the shortest shown column as the limit, painters can index each shown column up to `Rows`
  // without a check.
  for (const int column : context.Shown) context.Rows = std::min<int>(context.Rows, std::ssize(data.Columns[column]));
  return context;
}

AxisData ValueRange(const Context& context) {
  AxisData range;
  for (const int column : context.Shown) {
    for (int row = 0; row < context.Rows; ++row) {
      const double base = context.Base(column, row);
      range.Add(base + context.Plotted(column, row));
      // A base of zero is not added, so that unstacked values alone decide the range.
      if (base != 0) range.Add(base);
    }
  }
  return range;
}

int DivisionsFor(double pixels, double labelPixels) {
  return std::clamp(static_cast<int>(pixels / std::max(labelPixels, 1.0)), 1, 10);
}

// Measures the widest label by the last row number. If that needs 31 pixels and a slot has 4,
// steps 1, 2 and 5 give 4, 8 and 20, and step 10 is the first to fit.
int RowLabelStep(const Context& context, double slotPixels) {
  const double needed = context.Metrics.horizontalAdvance(QString::number(context.Rows)) + 10;
  for (int step = 1;; step *= 10) {
    for (const int factor : {1, 2, 5}) {
      if (slotPixels * step * factor >= needed) return step * factor;
    }
    // Ends the search when the slots have no width, where no step would ever fit.
    if (step > 1000000) return step;
  }
}

void DrawAxisTitle(const Context& context, const QString& title, QPointF centre, bool upright) {
  if (title.isEmpty()) return;
  QPainter& painter = context.Painter;
  painter.save();
  painter.setFont(context.TitleFont);
  painter.setPen(QColor(40, 40, 60));
  // The origin moves to the centre first, so that an upright title turns about its own middle and
  // reads upwards.
  painter.translate(centre);
  if (upright) painter.rotate(-90);
  painter.drawText(QRectF(-400, -12, 800, 24), Qt::AlignCenter, title);
  painter.restore();
}

// Tests the space the text really fills, plus 2 pixels at each side, not the whole `box`. The
// first text to claim a place keeps it, so callers should offer the important ones first, with the
// font already set on the painter.
bool DrawFreeText(QPainter& painter, std::vector<QRectF>& taken, const QRectF& box, int flags, const QString& text) {
  const QRectF needed = painter.boundingRect(box, flags, text).adjusted(-2, 0, 2, 0);
  if (std::ranges::any_of(taken, [&](const QRectF& other) { return other.intersects(needed); })) return false;
  taken.push_back(needed);
  painter.drawText(box, flags, text);
  return true;
}

}  // namespace chart_parts

ChartPicture PaintChart(QPainter& painter, const QRectF& area, const ChartOptions& options, const ChartData& data,
                        const NumberFormat& numbers) {
  ChartPicture picture;
  chart_parts::Context context = chart_parts::MakeContext(painter, area, options, data, numbers, picture);
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (options.Type == ChartType::Pie2d) {
    chart_parts::PaintPies(context);
  } else if (IsThreeD(options.Type)) {
    chart_parts::PaintDepth(context);
  } else {
    chart_parts::PaintFlat(context);
  }
  painter.restore();
  return picture;
}

}  // namespace velquo::statistics
