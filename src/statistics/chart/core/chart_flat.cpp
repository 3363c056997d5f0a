#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/checked_math.h"
#include "platform/core/typeface.h"
#include "statistics/chart/core/chart_parts.h"
#include "statistics/chart/core/markers.h"
#include "statistics/core/data/descriptive.h"

// The flat charts: bars, steps, areas, lines, the combination and XY, with their axes, guide and statistic lines.
namespace velquo::statistics::chart_parts {
namespace {

// The plot of a flat chart: where values and rows fall.
struct FlatFrame {
  QRectF Plot;
  AxisScale X;
  AxisScale Y;
  bool HasValueX = false;
  double Slot = 1;

  // Far outside the plot a place is only a direction, and it is kept finite.
  double PixelX(double value) const {
    return std::clamp(Plot.left() + X.Fraction(value) * Plot.width(), Plot.left() - kFar, Plot.right() + kFar);
  }
  double PixelY(double value) const {
    return std::clamp(Plot.bottom() - Y.Fraction(value) * Plot.height(), Plot.top() - kFar, Plot.bottom() + kFar);
  }
  static constexpr double kFar = 1e6;
  double RowCentre(int row) const { return Plot.left() + (row + 0.5) * Slot; }
  // Where bars and areas start: at zero, or at the edge nearest to it.
  double Baseline() const {
    if (Y.IsLogarithmic) return Plot.bottom();
    return PixelY(std::clamp(0.0, Y.Minimum, Y.Maximum));
  }
  double ClampedY(double value) const {
    if (Y.IsLogarithmic && value <= 0) return Plot.bottom();
    return std::clamp(PixelY(value), Plot.top() - 2, Plot.bottom() + 2);
  }
};

// The pairs of the XY chart; on a percent axis each value is its share of the largest magnitude.
ChartPairs XyPairs(const Context& context) {
  ChartPairs pairs = PairsShown(context.Options.Kind, context.Data);
  const auto toPercent = [](std::vector<double>& values) {
    double largest = 0;
    for (const double value : values) largest = std::max(largest, std::abs(value));
    for (double& value : values) value = largest == 0 ? 0 : 100 * value / largest;
  };
  if (context.Options.Of(Axis::X).Type == ScaleType::Percent) toPercent(pairs.X);
  if (context.Options.Of(Axis::Y).Type == ScaleType::Percent) toPercent(pairs.Y);
  return pairs;
}

double WidestLabel(const Context& context, const AxisScale& scale) {
  double widest = 0;
  for (const QString& label : scale.Labels) widest = std::max(widest, context.Metrics.horizontalAdvance(label));
  return widest;
}

// Narrows the plot until every label of the value X axis, centred below its tick, stands clear of the area's edges: a
// long last label, such as one in exponent form, would otherwise run off the chart.
QRectF KeepLabelsInside(const Context& context, QRectF plot, const AxisScale& scale) {
  constexpr double kEdgeGap = 6;
  const double leftmost = context.Area.left() + kEdgeGap;
  const double rightmost = context.Area.right() - kEdgeGap;
  // Each pass moves a side by what the worst label needs; a label between the ends moves less than its side.
  for (int pass = 0; pass < 3; ++pass) {
    double left = plot.left();
    double right = plot.right();
    for (std::size_t i = 0; i < scale.Ticks.size(); ++i) {
      const double share = std::clamp(scale.Fraction(scale.Ticks[i]), 0.0, 1.0);
      const double half = context.Metrics.horizontalAdvance(scale.Labels[i]) / 2 + 2;
      const double x = plot.left() + share * plot.width();
      if (x + half > rightmost && share > 0) right = std::min(right, plot.right() - (x + half - rightmost) / share);
      if (x - half < leftmost && share < 1) left = std::max(left, plot.left() + (leftmost - (x - half)) / (1 - share));
    }
    if (left == plot.left() && right == plot.right()) break;
    // A plot is never squeezed to nothing by its labels.
    right = std::max(right, left + plot.width() / 2);
    plot.setLeft(left);
    plot.setRight(right);
  }
  return plot;
}

FlatFrame LayOutFlat(const Context& context) {
  FlatFrame frame;
  const double line = context.Metrics.height();
  const bool isXy = context.Options.Type == ChartType::Xy2d;
  frame.HasValueX = isXy;
  const QRectF& area = context.Area;
  const double bottom = line + kTickLength + 4 + line + 10;
  const double plotHeight = area.height() - kTopMargin - bottom;

  AxisData yData;
  AxisData xData;
  if (isXy) {
    const ChartPairs pairs = XyPairs(context);
    for (double value : pairs.Y) yData.Add(value);
    for (double value : pairs.X) xData.Add(value);
  } else {
    yData = ValueRange(context);
  }
  frame.Y = ScaleAxis(yData, context.Options.Of(Axis::Y), DivisionsFor(plotHeight, 2.6 * line), context.Numbers, !isXy);
  const double left = line + 10 + WidestLabel(context, frame.Y) + kTickLength + 4;
  frame.Plot = QRectF(area.left() + left, area.top() + kTopMargin, area.width() - left - kSideMargin - 8, plotHeight);
  if (isXy) {
    const QRectF designed = frame.Plot;
    // Fewer divisions until the labels stand apart.
    int wanted = DivisionsFor(frame.Plot.width(), 70);
    for (int tries = 0; tries < 6; ++tries) {
      frame.X = ScaleAxis(xData, context.Options.Of(Axis::X), wanted, context.Numbers, false);
      frame.Plot = KeepLabelsInside(context, designed, frame.X);
      const double room = frame.Plot.width() / std::max<double>(1, frame.X.Ticks.size() - 1);
      if (WidestLabel(context, frame.X) + 12 <= room || wanted == 1) break;
      wanted = std::max(1, wanted * 2 / 3);
    }
  } else {
    frame.Slot = frame.Plot.width() / std::max(context.Rows, 1);
  }
  return frame;
}

QColor Translucent(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

void DrawTicks(QPainter& painter, TickStyle style, QPointF at, QPointF inward) {
  const QPointF length = inward * kTickLength;
  switch (style) {
    case TickStyle::None:
      return;
    case TickStyle::Centred:
      painter.drawLine(at - length, at + length);
      return;
    case TickStyle::Inside:
      painter.drawLine(at, at + length);
      return;
    case TickStyle::Outside:
      painter.drawLine(at, at - length);
      return;
  }
}

void DrawFlatAxes(Context& context, const FlatFrame& frame) {
  QPainter& painter = context.Painter;
  const QRectF& plot = frame.Plot;
  const double line = context.Metrics.height();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(plot, QColor(255, 255, 255, 235));
  painter.setPen(QPen(context.Options.GridColour, 1));
  for (const double tick : frame.Y.Ticks)
    painter.drawLine(QPointF(plot.left(), frame.PixelY(tick)), QPointF(plot.right(), frame.PixelY(tick)));
  if (frame.HasValueX) {
    for (const double tick : frame.X.Ticks)
      painter.drawLine(QPointF(frame.PixelX(tick), plot.top()), QPointF(frame.PixelX(tick), plot.bottom()));
  }
  // Zero, when the value axis crosses it inside the plot.
  if (!frame.Y.IsLogarithmic && frame.Y.Minimum < 0 && frame.Y.Maximum > 0) {
    painter.setPen(QPen(context.Options.AxisColour.lighter(150), 1));
    painter.drawLine(QPointF(plot.left(), frame.PixelY(0)), QPointF(plot.right(), frame.PixelY(0)));
  }

  painter.setPen(QPen(context.Options.AxisColour, 1.5));
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.setFont(context.LabelFont);
  const TickStyle yTicks = context.Options.Of(Axis::Y).Ticks;
  const TickStyle xTicks = context.Options.Of(Axis::X).Ticks;
  std::vector<QRectF> taken;
  for (std::size_t i = 0; i < frame.Y.Ticks.size(); ++i) {
    const double y = frame.PixelY(frame.Y.Ticks[i]);
    painter.setPen(QPen(context.Options.AxisColour, 1));
    DrawTicks(painter, yTicks, {plot.left(), y}, {1, 0});
    painter.setPen(QColor(30, 30, 30));
    DrawFreeText(painter, taken, QRectF(plot.left() - 300 - kTickLength - 3, y - line / 2, 300, line),
                 Qt::AlignRight | Qt::AlignVCenter, frame.Y.Labels[i]);
  }
  const double labelTop = plot.bottom() + kTickLength + 2;
  if (frame.HasValueX) {
    for (std::size_t i = 0; i < frame.X.Ticks.size(); ++i) {
      const double x = frame.PixelX(frame.X.Ticks[i]);
      painter.setPen(QPen(context.Options.AxisColour, 1));
      DrawTicks(painter, xTicks, {x, plot.bottom()}, {0, -1});
      painter.setPen(QColor(30, 30, 30));
      DrawFreeText(painter, taken, QRectF(x - 150, labelTop, 300, line), Qt::AlignHCenter | Qt::AlignTop,
                   frame.X.Labels[i]);
    }
  } else if (context.Rows > 0) {
    const int step = RowLabelStep(context, frame.Slot);
    for (int number = step; number <= context.Rows; number += step) {
      const double x = frame.RowCentre(number - 1);
      painter.setPen(QPen(context.Options.AxisColour, 1));
      DrawTicks(painter, xTicks, {x, plot.bottom()}, {0, -1});
      painter.setPen(QColor(30, 30, 30));
      DrawFreeText(painter, taken, QRectF(x - 150, labelTop, 300, line), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(number));
    }
  }
  painter.restore();
  DrawAxisTitle(context, context.Options.Of(Axis::X).Title, {plot.center().x(), labelTop + line * 1.6}, false);
  DrawAxisTitle(context, context.Options.Of(Axis::Y).Title, {context.Area.left() + line / 2 + 4, plot.center().y()},
                true);
  const double left = context.Area.left();
  context.AddHit(
      {.What = ChartHit::Part::Axis, .Box = QRectF(left, plot.top() - 6, plot.left() - left + 5, plot.height() + 12)});
  context.AddHit({.What = ChartHit::Part::Axis,
                  .Box = QRectF(plot.left() - 6, plot.bottom() - 5, plot.width() + 12,
                                context.Area.bottom() - plot.bottom() + 5)});
}

// Past this many points a chart is drawn with the quick forms: thin lines and pieces in place of whole outlines.
constexpr int kManyPoints = 600;

// A wide line through thousands of points costs far more than it shows.
QPen SeriesPen(const QColor& colour, double width, std::size_t points) {
  if (points > kManyPoints) return QPen(colour, 0);
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawBars(Context& context, const FlatFrame& frame, const std::vector<int>& columns, bool asSteps) {
  QPainter& painter = context.Painter;
  const double share = asSteps ? 1 : 1 / (1 + 0.6 * std::max(0.0, context.Options.BarGap));
  const double group = frame.Slot * share;
  const bool stacked = context.IsStacked();
  const int lanes = stacked ? 1 : static_cast<int>(columns.size());
  const double width = group / lanes;
  const bool outlined = width >= 4;
  for (std::size_t lane = 0; lane < columns.size(); ++lane) {
    const int column = columns[lane];
    const QColor fill = context.SeriesOf(column).Fill;
    painter.setPen(outlined ? QPen(fill.darker(160), 1) : Qt::NoPen);
    painter.setBrush(fill);
    const double offset = stacked ? 0 : static_cast<double>(lane) * width;
    for (int row = 0; row < context.Rows; ++row) {
      const double base = context.Base(column, row);
      const double value = base + context.Plotted(column, row);
      const double left = frame.RowCentre(row) - group / 2 + offset;
      const double from = base == 0 ? frame.Baseline() : frame.ClampedY(base);
      const QRectF bar = QRectF(QPointF(left, from), QPointF(left + width, frame.ClampedY(value))).normalized();
      painter.drawRect(outlined ? bar : bar.adjusted(0, 0, std::max(0.0, 1 - bar.width()), 0));
      context.AddHit(
          {.What = ChartHit::Part::Series, .Series = column + 1, .Row = row, .Box = bar.adjusted(0, -1, 0, 1)});
    }
  }
}

// The outline of a series through the centres of its rows, or along the tops of its steps.
QPolygonF SeriesOutline(const Context& context, const FlatFrame& frame, int column, bool asSteps, bool withBase) {
  QPolygonF outline;
  for (int row = 0; row < context.Rows; ++row) {
    const double y = frame.ClampedY(context.Base(column, row) + context.Plotted(column, row));
    if (asSteps) {
      outline << QPointF(frame.RowCentre(row) - frame.Slot / 2, y) << QPointF(frame.RowCentre(row) + frame.Slot / 2, y);
    } else {
      outline << QPointF(frame.RowCentre(row), y);
    }
  }
  if (!withBase) return outline;
  // Back along the base: zero, or the series below.
  for (int row = context.Rows - 1; row >= 0; --row) {
    const double base = context.Base(column, row);
    const double y = base == 0 ? frame.Baseline() : frame.ClampedY(base);
    if (asSteps) {
      outline << QPointF(frame.RowCentre(row) + frame.Slot / 2, y) << QPointF(frame.RowCentre(row) - frame.Slot / 2, y);
    } else {
      outline << QPointF(frame.RowCentre(row), y);
    }
  }
  return outline;
}

void DrawAreas(Context& context, const FlatFrame& frame, bool asSteps) {
  QPainter& painter = context.Painter;
  // Side by side, the series that covers more lies behind, so that the other keeps its own colour in front of it.
  std::vector<int> order = context.Shown;
  if (!context.IsStacked()) {
    const auto covered = [&](int column) {
      double sum = 0;
      for (int row = 0; row < context.Rows; ++row) sum += std::abs(context.Plotted(column, row));
      return sum;
    };
    std::ranges::stable_sort(order, std::greater<>(), covered);
  }
  for (const int column : order) {
    const QColor fill = context.SeriesOf(column).Fill;
    const QPolygonF area = SeriesOutline(context, frame, column, asSteps, true);
    const QPolygonF top = SeriesOutline(context, frame, column, asSteps, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Translucent(fill, column == order.back() ? 225 : 170));
    if (context.Rows <= kManyPoints) {
      painter.drawPolygon(area);
    } else {
      // A jagged outline of thousands of corners is slow to fill; its pieces down to the base are quick.
      const int count = static_cast<int>(top.size());
      for (int i = 0; i + 1 < count; ++i) {
        const QPointF piece[] = {top[i], top[i + 1], area[2 * count - 2 - i], area[2 * count - 1 - i]};
        painter.drawPolygon(piece, 4);
      }
    }
    context.AddHit({.What = ChartHit::Part::Series, .Series = column + 1, .Box = area.boundingRect(), .Shape = area});
  }
  // The tops after all fills, so that one series does not hide the outline of the other.
  for (const int column : context.Shown) {
    const QPolygonF top = SeriesOutline(context, frame, column, asSteps, false);
    painter.setPen(SeriesPen(context.SeriesOf(column).Fill.darker(150), 1.5, top.size()));
    painter.drawPolyline(top);
  }
}

// A band around a line, for picking it.
QPolygonF BandAround(const QPolygonF& line) {
  QPainterPath path;
  path.addPolygon(line);
  QPainterPathStroker stroker;
  stroker.setWidth(8);
  return stroker.createStroke(path).toFillPolygon();
}

// The part of a segment inside `area` (Liang and Barsky's method).
std::optional<QLineF> ClipSegment(const QLineF& line, const QRectF& area) {
  double enter = 0;
  double leave = 1;
  const double dx = line.dx();
  const double dy = line.dy();
  const std::pair<double, double> edges[] = {{-dx, line.x1() - area.left()},
                                             {dx, area.right() - line.x1()},
                                             {-dy, line.y1() - area.top()},
                                             {dy, area.bottom() - line.y1()}};
  for (const auto& [p, q] : edges) {
    if (p == 0) {
      if (q < 0) return std::nullopt;
      continue;
    }
    const double t = q / p;
    if (p < 0) enter = std::max(enter, t);
    if (p > 0) leave = std::min(leave, t);
    if (enter > leave) return std::nullopt;
  }
  return QLineF(line.pointAt(enter), line.pointAt(leave));
}

// A line through points that may lie far outside the plot, where the painter would spend long on them: what lies
// outside is cut off first.
void DrawClippedLine(QPainter& painter, const QPolygonF& line, const QRectF& area) {
  const QRectF safe = area.adjusted(-2000, -2000, 2000, 2000);
  if (std::ranges::all_of(line, [&](const QPointF& point) { return safe.contains(point); })) {
    return painter.drawPolyline(line);
  }
  std::vector<QLineF> pieces;
  for (qsizetype i = 0; i + 1 < line.size(); ++i) {
    if (const auto piece = ClipSegment({line[i], line[i + 1]}, area.adjusted(-4, -4, 4, 4))) pieces.push_back(*piece);
  }
  painter.drawLines(pieces.data(), static_cast<int>(pieces.size()));
}

void DrawGuideLines(QPainter& painter, const FlatFrame& frame, const std::vector<QPointF>& points,
                    const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Translucent(colour.darker(120), 150), 1, Qt::DashLine));
  const QRectF& plot = frame.Plot;
  for (const QPointF& point : points) {
    if (point.x() < plot.left() || point.x() > plot.right()) continue;
    painter.drawLine(QPointF(point.x(), std::clamp(point.y(), plot.top(), plot.bottom())),
                     QPointF(point.x(), plot.bottom()));
  }
  painter.restore();
}

void DrawPointSeries(Context& context, const FlatFrame& frame, int column, const std::vector<QPointF>& points,
                     int hitSeries) {
  QPainter& painter = context.Painter;
  const SeriesOptions& series = context.SeriesOf(column);
  if (series.GuideLines) DrawGuideLines(painter, frame, points, series.Fill);
  if (series.Joined && points.size() > 1) {
    const QPolygonF line(QList<QPointF>(points.begin(), points.end()));
    painter.setPen(SeriesPen(series.Fill, 2, points.size()));
    painter.setBrush(Qt::NoBrush);
    DrawClippedLine(painter, line, frame.Plot);
    // A band around thousands of points would cost more than it helps; their markers answer for them.
    const QRectF near = frame.Plot.adjusted(-2000, -2000, 2000, 2000);
    if (points.size() <= 400 &&
        std::ranges::all_of(points, [&](const QPointF& point) { return near.contains(point); })) {
      const QPolygonF band = BandAround(line);
      context.AddHit({.What = ChartHit::Part::Series, .Series = hitSeries, .Box = band.boundingRect(), .Shape = band});
    }
  }
  const double size = series.MarkerSize / kTwipsPerPixel;
  const MarkerStamp stamp(painter, series.Marker, size, series.MarkerFill);
  if (!stamp.IsVisible()) return;
  const double half = std::max(size / 2, 3.0);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!frame.Plot.adjusted(-1, -1, 1, 1).contains(points[i])) continue;
    stamp.Stamp(painter, points[i]);
    context.AddHit({.What = ChartHit::Part::Point,
                    .Series = hitSeries,
                    .Row = static_cast<int>(i),
                    .Box = QRectF(points[i] - QPointF(half, half), QSizeF(2 * half, 2 * half))});
  }
}

std::vector<QPointF> RowPoints(const Context& context, const FlatFrame& frame, int column) {
  std::vector<QPointF> points;
  points.reserve(context.Rows);
  for (int row = 0; row < context.Rows; ++row) {
    const double value = context.Plotted(column, row);
    if (frame.Y.IsLogarithmic && value <= 0) continue;
    points.emplace_back(frame.RowCentre(row), frame.PixelY(value));
  }
  return points;
}

std::vector<QPointF> PairPoints(const FlatFrame& frame, const ChartPairs& pairs) {
  std::vector<QPointF> points;
  points.reserve(pairs.X.size());
  for (std::size_t i = 0; i < pairs.X.size(); ++i) {
    if (!frame.X.Holds(pairs.X[i]) && frame.X.IsLogarithmic) continue;
    if (frame.Y.IsLogarithmic && pairs.Y[i] <= 0) continue;
    points.emplace_back(frame.PixelX(pairs.X[i]), frame.PixelY(pairs.Y[i]));
  }
  return points;
}

// The levels of a minimum, maximum, mean or mean ± one standard deviation; none where the values give no such figure.
std::vector<double> StatisticLevels(StatisticLine statistic, const std::vector<double>& values) {
  if (values.empty()) return {};
  try {
    switch (statistic) {
      case StatisticLine::Minimum:
        return {FindArrayExtreme(values, Extreme::Minimum)};
      case StatisticLine::Maximum:
        return {FindArrayExtreme(values, Extreme::Maximum)};
      case StatisticLine::Mean:
        return {Mean(values)};
      case StatisticLine::StandardDeviation: {
        if (values.size() < 2) return {};
        const double mean = Mean(values);
        const double deviation = SampleDeviation(values);
        return {mean - deviation, mean + deviation};
      }
      case StatisticLine::None:
      case StatisticLine::Regression:
        return {};
    }
  } catch (const MathError&) {
    // Figures beyond the largest number have no place on the chart.
  }
  return {};
}

void DrawRegressionLine(QPainter& painter, const FlatFrame& frame, const ChartPairs& pairs, bool isXy, int rows) {
  const auto fit = ComputeRegression(pairs.X, pairs.Y, RegressionModel::Linear);
  if (!fit || fit->IsBeyondRange()) return;
  const auto at = [&](double x) {
    const double y = fit->RegressionA * x + fit->RegressionB;
    return QPointF(isXy ? frame.PixelX(x) : frame.RowCentre(static_cast<int>(x) - 1), frame.PixelY(y));
  };
  const double first = isXy ? frame.X.Minimum : 1;
  const double last = isXy ? frame.X.Maximum : rows;
  if (!frame.Y.IsLogarithmic && !frame.X.IsLogarithmic) {
    // A line far outside the plot is cut where it crosses it.
    if (const auto drawn = ClipSegment({at(first), at(last)}, frame.Plot)) painter.drawLine(*drawn);
    return;
  }
  QPolygonF curve;
  for (int i = 0; i <= 200; ++i) {
    const double x = isXy && frame.X.IsLogarithmic
                         ? frame.X.Minimum * std::pow(frame.X.Maximum / frame.X.Minimum, i / 200.0)
                         : first + (last - first) * i / 200;
    const double y = fit->RegressionA * x + fit->RegressionB;
    if (y > 0 || !frame.Y.IsLogarithmic)
      curve << QPointF(isXy ? frame.PixelX(x) : frame.Plot.left() + (x - 0.5) * frame.Slot, frame.PixelY(y));
  }
  DrawClippedLine(painter, curve, frame.Plot);
}

// Each series' line is drawn from its own values, across the axis that they run along: on the XY chart of the two
// lists the X values lie along the horizontal axis, so X's lines stand upright; everywhere else a series' values rise
// up the value axis. The regression line is the fit of the points as drawn.
void DrawStatisticLines(Context& context, const FlatFrame& frame) {
  QPainter& painter = context.Painter;
  const bool isXy = context.Options.Type == ChartType::Xy2d;
  const SeriesKind kind = context.Options.Kind;
  const ChartPairs xyPairs = isXy ? XyPairs(context) : ChartPairs();
  for (const int column : context.Shown) {
    const SeriesOptions& series = context.SeriesOf(column);
    if (series.Statistic == StatisticLine::None) continue;
    const bool upright = isXy && kind == SeriesKind::XY && column == 0;
    ChartPairs pairs;
    if (isXy) {
      // The X list alone is drawn against its row numbers; the Y list is not drawn beside it.
      if (kind == SeriesKind::X && column != 0) continue;
      pairs = xyPairs;
    } else {
      for (int row = 0; row < context.Rows; ++row) {
        pairs.X.push_back(row + 1);
        pairs.Y.push_back(context.Plotted(column, row));
      }
    }
    painter.save();
    // A minimum or maximum often lies on the frame of the plot, and is drawn whole over it.
    painter.setClipRect(frame.Plot.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(series.StatisticColour, 1.5, Qt::DotLine));
    const AxisScale& across = upright ? frame.X : frame.Y;
    for (const double level : StatisticLevels(series.Statistic, upright ? pairs.X : pairs.Y)) {
      if (!across.Holds(level)) continue;
      if (upright) {
        painter.drawLine(QPointF(frame.PixelX(level), frame.Plot.top()),
                         QPointF(frame.PixelX(level), frame.Plot.bottom()));
      } else {
        painter.drawLine(QPointF(frame.Plot.left(), frame.PixelY(level)),
                         QPointF(frame.Plot.right(), frame.PixelY(level)));
      }
    }
    if (series.Statistic == StatisticLine::Regression) DrawRegressionLine(painter, frame, pairs, isXy, context.Rows);
    painter.restore();
  }
}

}  // namespace

void PaintFlat(Context& context) {
  const FlatFrame frame = LayOutFlat(context);
  const auto shown = [](const AxisScale& scale) { return ShownAxis{scale.Minimum, scale.Maximum, scale.Divisions}; };
  context.Picture.Plot = frame.Plot;
  if (frame.HasValueX) context.Picture.Axes[0] = shown(frame.X);
  context.Picture.Axes[1] = shown(frame.Y);
  DrawFlatAxes(context, frame);
  QPainter& painter = context.Painter;
  painter.save();
  painter.setClipRect(frame.Plot.adjusted(-8, -8, 8, 8));
  painter.setRenderHint(QPainter::Antialiasing, context.Rows < 1500);
  switch (context.Options.Type) {
    case ChartType::Bars2d:
      DrawBars(context, frame, context.Shown, false);
      break;
    case ChartType::Steps2d:
      DrawAreas(context, frame, true);
      break;
    case ChartType::Area2d:
      DrawAreas(context, frame, false);
      break;
    case ChartType::Combination2d: {
      if (std::ranges::find(context.Shown, 0) != context.Shown.end()) DrawBars(context, frame, {0}, false);
      if (std::ranges::find(context.Shown, 1) != context.Shown.end()) {
        DrawPointSeries(context, frame, 1, RowPoints(context, frame, 1), 2);
      }
      break;
    }
    case ChartType::Lines2d:
      for (const int column : context.Shown)
        DrawPointSeries(context, frame, column, RowPoints(context, frame, column), column + 1);
      break;
    case ChartType::Xy2d: {
      const ChartPairs pairs = XyPairs(context);
      DrawPointSeries(context, frame, 0, PairPoints(frame, pairs), 1);
      break;
    }
    default:
      break;
  }
  painter.restore();
  DrawStatisticLines(context, frame);
}

}  // namespace velquo::statistics::chart_parts
