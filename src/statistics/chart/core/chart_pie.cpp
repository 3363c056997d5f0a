/*
 * Draws a pie for each shown column, side by side in equal cells, with slices sized by the
 * absolute values of the rows. PaintPies divides the area and hands each cell to PaintPie, which
 * scales the values, then walks the rows clockwise from the top. Each slice drawn is also recorded
 * as a hit in the context's picture, so that a click can be traced back to its series and row.
 * Labels compete for room in row order.
 */
#include <cmath>
#include <numbers>

#include "statistics/chart/core/chart_parts.h"

namespace velquo::statistics::chart_parts {
namespace {

constexpr double kGoldenAngle = 137.508;
constexpr int kManyHues = 60;
// Slices smaller than this share of the pie get no label.
constexpr double kSmallestLabelledShare = 0.025;

// Few slices get hues far apart; many go round the colour circle, so that the pie still reads as a whole.
QColor SliceColour(const QColor& seriesColour, int row, int rows) {
  // Up to 60 rows, neighbours lie about 138 degrees apart. Beyond that the hues span 300 degrees,
  // not 360, so that the last slice does not meet the first in the same hue.
  const double turn = rows > kManyHues ? 300.0 * row / rows : row * kGoldenAngle;
  // A grey series colour has hue -1 in Qt, which counts as 0 here. With red, row 3 turns by 412.5
  // degrees, rounded to 413, and gets hue 53.
  const int hue = (std::max(seriesColour.hsvHue(), 0) + static_cast<int>(std::lround(turn))) % 360;
  if (rows > kManyHues) return QColor::fromHsv(hue, 165, 228).toRgb();
  return QColor::fromHsv(hue, row % 2 == 0 ? 170 : 120, row % 3 == 0 ? 235 : 215).toRgb();
}

void PaintPie(Context& context, int column, const QRectF& cell, const QString& name) {
  QPainter& painter = context.Painter;
  const auto& values = context.Data.Columns[column];
  // Measured against the largest value, the total stays finite whatever the values.
  double largest = 0;
  // std::max passes over a NaN here, but the total below then becomes NaN and the pie is not
  // drawn. The same happens with an infinite value.
  for (int row = 0; row < context.Rows; ++row) largest = std::max(largest, std::abs(values[row]));
  double total = 0;
  // The values 1 and -3 give 1/3 + 1 = 1.33, hence shares of 0.25 and 0.75.
  for (int row = 0; row < context.Rows; ++row) total += largest > 0 ? std::abs(values[row]) / largest : 0;
  // Nothing to share out.
  if (!(total > 0) || !std::isfinite(total)) return;

  const double line = context.Metrics.height();
  // Keeps 4.5 text lines free at the sides and 2.2 above and below for the labels. In a tiny cell
  // the radius stays at 10, even if the pie then leaves its cell.
  const double radius = std::max(10.0, std::min(cell.width() / 2 - 4.5 * line, cell.height() / 2 - 2.2 * line));
  const QPointF centre = cell.center() + QPointF(0, line * 0.6);
  const QRectF disc(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
  const bool outlined = context.Rows <= 120;

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, outlined);
  // A shadow under the pie.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 40));
  painter.drawEllipse(disc.translated(3, 4));

  std::vector<QRectF> taken;
  // Qt counts angles counter-clockwise from three o'clock, so 90 is the top and a negative sweep
  // runs clockwise.
  double start = 90;
  for (int row = 0; row < context.Rows; ++row) {
    const double share = std::abs(values[row]) / largest / total;
    const double sweep = -360 * share;
    // A zero gets no slice, hit or label, yet its row still counts for the numbers and colours of
    // the others.
    if (share > 0) {
      const QColor colour = SliceColour(context.SeriesOf(column).Fill, row, context.Rows);
      // Thousands of thin slices would leave the ground showing between them.
      painter.setPen(outlined ? QPen(Qt::white, 1) : QPen(colour, 0));
      painter.setBrush(colour);

      // Thin slices are drawn, and every slice picked, by its arc in steps of a few degrees.
      QPolygonF shape;
      shape << centre;
      // A quarter of the pie, 90 degrees, takes 23 steps. One step at least keeps the thinnest
      // slice a triangle that can be hit.
      const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 4)));
      for (int step = 0; step <= steps; ++step) {
        const double angle = (start + sweep * step / steps) * std::numbers::pi / 180;
        shape << centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
      }
      if (outlined) {
        // drawPie takes sixteenths of a degree: a quarter is -1440.
        painter.drawPie(disc, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(sweep * 16)));
      } else {
        painter.drawConvexPolygon(shape);
      }
      context.AddHit({.What = ChartHit::Part::Series,
                      .Series = column + 1,
                      .Row = row,
                      .Box = shape.boundingRect(),
                      .Shape = shape});

      if (share >= kSmallestLabelledShare) {
        const double middle = (start + sweep / 2) * std::numbers::pi / 180;
        const QPointF direction(std::cos(middle), -std::sin(middle));
        const QPointF anchor = centre + direction * (radius + 6);
        const QString text =
            QString::number(row + 1) + "  (" + TickLabel(100 * share, share >= 0.1 ? 1 : 0.1, context.Numbers) + " %)";
        const double width = context.Metrics.horizontalAdvance(text) + 4;
        // On the right half the text starts at the anchor, on the left it ends there. The vertical
        // shift puts a label at the very top wholly above its anchor, and one at the bottom wholly
        // below.
        const QRectF box(direction.x() >= 0 ? anchor.x() : anchor.x() - width,
                         anchor.y() - line / 2 + direction.y() * line / 2, width, line);
        painter.setFont(context.LabelFont);
        painter.setPen(QColor(30, 30, 30));
        // The short line to the rim is drawn only for a label that found room.
        if (DrawFreeText(painter, taken, box, Qt::AlignVCenter | (direction.x() >= 0 ? Qt::AlignLeft : Qt::AlignRight),
                         text)) {
          painter.setPen(QPen(QColor(90, 90, 90), 1));
          painter.drawLine(centre + direction * (radius - 3), centre + direction * (radius + 4));
        }
      }
    }
    start += sweep;
  }
  if (!outlined) {
    // Smooths the rim that the quick slices leave.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(70, 70, 80, 150), 1));
    painter.drawEllipse(disc);
  }
  painter.restore();
  DrawAxisTitle(context, name, {cell.center().x(), cell.top() + line * 0.7}, false);
}

}  // namespace

void PaintPies(Context& context) {
  // Also keeps the division by the number of pies below from meeting zero.
  if (context.Shown.empty() || context.Rows == 0) return;
  const QRectF area = context.Area.adjusted(kSideMargin, kTopMargin - 6, -kSideMargin, -6);
  const double width = area.width() / static_cast<double>(context.Shown.size());
  for (std::size_t i = 0; i < context.Shown.size(); ++i) {
    const int column = context.Shown[i];
    const QRectF cell(area.left() + i * width, area.top(), width, area.height());
    PaintPie(context, column, cell, context.Shown.size() > 1 ? QString(column == 0 ? "X" : "Y") : QString());
  }
}

}  // namespace velquo::statistics::chart_parts
