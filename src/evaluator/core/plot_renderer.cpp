/*
 * Paints a graph in layers, so that a later one can cover those before it: grid, axes, titles,
 * curves, the caller's overlays, bars and the axes through the origin. The options come from the
 * canvas and the numbers from the table, whose F(x) points are read once for both curves and bars.
 * For print, a sheet keeps a page callback that writes a signature and then hands the caller a
 * canvas on the middle of the page.
 */
#include "evaluator/core/plot_renderer.h"

#include <cmath>

#include <QPainter>

#include "evaluator/core/auto_scale.h"
#include "texts/plotter.h"

namespace velquo::evaluator {
namespace {

using enum PlotColorElement;

void DrawTitles(PlotCanvas& canvas, const GraphTexts& titles, bool withG) {
  const QRectF area = canvas.Scale().Area();
  // The legend's first row lies above the titles, and its others beside them.
  const bool meetsLegend = withG || canvas.Options().ShowsUnsmoothedF;
  // On the usual surface, 531 wide, the area is 371 wide. A title then has 366 beside the legend,
  // or 436 without it, which ends 15 short of the surface's right edge.
  const double room = area.width() + (meetsLegend ? -5 : PlotScale::kSideMargin - 15);
  const auto draw = [&](double below, const QString& title) {
    canvas.DrawText(area.bottomLeft() + QPointF(0, below), title, {.Room = room});
  };
  draw(withG ? 34 : 36, titles.GraphTitle);
  if (withG) draw(48, titles.GraphTitleG);
}

void DrawCurves(PlotCanvas& canvas, const ValuesTable& table, const Curve& f, bool withG) {
  const PlotOptions& options = canvas.Options();
  const QColor inkOfF = canvas.Ink(table.IsSmoothed() ? SmoothedF : F);
  canvas.DrawLegend(LegendRow::First, inkOfF, table.IsSmoothed() ? "Smooth" : "F(x)");
  canvas.DrawPoints(f, inkOfF);
  if (table.IsSmoothed() && options.ShowsUnsmoothedF) {
    canvas.DrawLegend(LegendRow::Second, canvas.Colour(F), "F(x)");
    canvas.DrawPoints(table.Points(Column::F), canvas.Ink(F));
  }
  // Without G the curve stays empty, so the point and join calls below need no test of their own.
  const Curve g = withG ? table.Points(Column::G) : Curve();
  if (withG) canvas.DrawLegend(LegendRow::Third, canvas.Colour(G), "G(x)");
  canvas.DrawPoints(g, canvas.Ink(G));
  if (options.JoinsF) canvas.JoinPoints(f, inkOfF);
  if (options.JoinsG) canvas.JoinPoints(g, canvas.Ink(G));
}

// Half the mean spacing of the rows, less a pixel.
double HalfBarWidth(const ValuesTable& table, const PlotScale& scale) {
  Range data = MeasureTable(table, AutoScaleMode::F, 0).X.value_or(Range());
  if (data.Min == data.Max) data = RangeAround(data.Min);
  // Halving before subtracting keeps the span of huge ends finite. With X from 0 to 10 in 11 rows,
  // on an axis of those bounds and the usual surface, this is 5 / 11 - 10 / 371, about 0.43. Rows
  // too dense for the pixels give 0.
  return std::max(0.0, (data.High() / 2 - data.Low() / 2) / table.RowCount() - std::abs(scale.UnitsPerPixelX()));
}

void DrawBars(PlotCanvas& canvas, const ValuesTable& table, const Curve& f) {
  const PlotScale& scale = canvas.Scale();
  const double half = HalfBarWidth(table, scale);
  // With Y from 2 to 5 the bars stand on 2, since 0 lies outside.
  const double base = scale.ClampToYRange(0);
  for (const std::optional<QPointF>& point : f) {
    if (!point || scale.IsOutsideXRange(point->x())) continue;
    canvas.DrawBox({point->x() - half, base}, {point->x() + half, scale.ClampToYRange(point->y())},
                   canvas.Colour(point->y() > 0 ? PositiveBars : NegativeBars));
  }
}

void DrawOriginAxes(PlotCanvas& canvas) {
  const PlotBounds& bounds = canvas.Scale().Bounds();
  if (!canvas.Scale().IsOutsideXRange(0)) canvas.DrawLine({0, bounds.Y.Min}, {0, bounds.Y.Max}, canvas.Ink(Axes));
  if (!canvas.Scale().IsOutsideYRange(0)) canvas.DrawLine({bounds.X.Min, 0}, {bounds.X.Max, 0}, canvas.Ink(Axes));
}

// It stands on the top edge of the page.
void DrawSignature(QPainter& painter, double left, const QString& text) {
  painter.save();
  // The move comes before the scaling, so `left` is in the page's units. After the scaling one
  // unit is a twip, as `PaperFont` needs.
  painter.translate(left, 0);
  painter.scale(1.0 / kTwipsPerSheetPixel, 1.0 / kTwipsPerSheetPixel);
  painter.setFont(PaperFont(7));
  painter.setPen(Qt::black);
  painter.drawText(QRectF(), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, text);
  painter.restore();
}

}  // namespace

void PrintAnywhere(PlotCanvas& canvas, const ValuesTable& table, const std::function<void()>& drawOverlays) {
  const PlotOptions& options = canvas.Options();
  const bool withG = options.ShowsG && table.HasG;
  const Curve f = table.Points(table.FColumn());
  if (options.ShowsGrid) canvas.DrawGrid();
  canvas.DrawHorizontalAxis(canvas.Ink(Text), table.Titles.GraphXTitle);
  canvas.DrawVerticalAxis(VerticalAxis::Y, canvas.Ink(Text), table.Titles.GraphYTitle);
  DrawTitles(canvas, table.Titles, withG);
  DrawCurves(canvas, table, f, withG);
  // A line width that the overlays set on the canvas stays in force for the bars and the origin's
  // axes.
  drawOverlays();
  if (options.ShowsBars) DrawBars(canvas, table, f);
  if (options.ShowsOriginAxes) DrawOriginAxes(canvas);
}

Sheet GraphSheet(const Locale& locale, PlotView view, std::function<void(PlotCanvas&)> draw) {
  constexpr double kSignatureShare = 170 / PlotScale::kUsualSurface.width();
  view.Scale = PlotScale(view.Scale.Bounds());
  Sheet sheet;
  sheet.SetOrientation(PageOrientation::AsLastChosen);
  // Everything is captured by value, the signature's text included, because the page may be drawn
  // after this function has returned. What `draw` itself refers to must live as long as the sheet.
  sheet.DrawOnPage([view, draw, signature = locale.Text(Txt::PlotBanner)](QPainter& painter, QSizeF page) {
    DrawSignature(painter, kSignatureShare * page.width(), signature);
    PlotCanvas canvas(painter, {0, page.height() / 4, page.width(), page.height() / 2}, view);
    draw(canvas);
  });
  return sheet;
}

}  // namespace velquo::evaluator
