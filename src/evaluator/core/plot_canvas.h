#pragma once

#include <QFont>

#include "evaluator/core/plot_options.h"
#include "evaluator/core/plot_scale.h"
#include "evaluator/core/values_table.h"

class QPainter;

namespace velquo::evaluator {

// Semicolour paper has its frame and curves in black.
enum class Medium { Screen, SemicolourPaper, ColourPaper };

enum class VerticalAxis { Y, Derivative };

// G(x) and the derivative are never shown together, and share the last row.
enum class LegendRow { First, Second, Third };

// Everything that decides how a plot looks, besides its data.
struct PlotView {
  PlotScale Scale;
  PlotOptions Options;
  PlotColours Colours;
  NumberFormat Numbers;
  Medium Target = Medium::Screen;
  // Of the texts that stand for numbers, as the one for a result beyond the range.
  Language TextLanguage = Language::Spanish;
};

// The plot's letters in true points on paper, for a painter scaled to twips: the pixels of a printed drawing are too
// coarse for most sizes.
QFont PaperFont(double points);

// What one drawing pass draws on, on the screen or on paper. Points are in plot coordinates unless they are said to be
// on the surface, which `PlotScale` measures in design pixels.
class PlotCanvas {
 public:
  // The whole surface goes onto `frame`, in the painter's own coordinates.
  PlotCanvas(QPainter& painter, const QRectF& frame, const PlotView& view);

  const PlotScale& Scale() const { return view_.Scale; }
  const PlotOptions& Options() const { return view_.Options; }
  bool IsPaper() const { return view_.Target != Medium::Screen; }
  QString FormatPlotNumber(double value) const;

  // On paper a colour too light to see on white is darkened.
  QColor Colour(PlotColorElement element) const;
  // The same, but black on semicolour paper.
  QColor Ink(PlotColorElement element) const;
  // For the rest of the pass, in 1/600 inch. The screen's lines do not change.
  void SetPrintLineWidth(int width) { view_.Options.PrintLineWidth = width; }

  void DrawLine(QPointF from, QPointF to, const QColor& colour);
  void DrawSurfaceLine(QPointF from, QPointF to, const QColor& colour);
  // An outline; on the screen it is filled as the bars are.
  void DrawBox(QPointF corner, QPointF opposite, const QColor& colour);

  // These leave out what lies outside the bounds. Points have the chosen size, and dots are always the smallest.
  void DrawPoints(const Curve& curve, const QColor& colour, VerticalAxis axis = VerticalAxis::Y);
  void DrawDots(const Curve& curve, const QColor& colour);
  // Drops a segment that leaves the bounds and, with the pole guard on, one that spans nearly the whole height.
  void JoinPoints(const Curve& curve, const QColor& colour, VerticalAxis axis = VerticalAxis::Y);

  // `alignment` tells which edges of the text lie at that point of the surface. A text that is wider than `room` is set
  // smaller, and shortened if that is not enough.
  struct TextStyle {
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
    std::optional<double> Room;
    double Points = 9;
  };
  void DrawText(QPointF onSurface, const QString& text, const TextStyle& style);
  void DrawText(QPointF onSurface, const QString& text) { DrawText(onSurface, text, {}); }

  // Nothing while the legends are off.
  void DrawLegend(LegendRow row, const QColor& colour, const QString& name);
  // The line, its ticks and its title; Y at the left and the derivative at the right. Paper also gets the two bounds.
  void DrawVerticalAxis(VerticalAxis axis, const QColor& colour, const QString& title);
  void DrawHorizontalAxis(const QColor& colour, const QString& title);
  void DrawGrid();

 private:
  PlotScale ScaleOf(VerticalAxis axis) const;
  QPointF ToDevice(QPointF onSurface) const;
  QPointF Snapped(QPointF onDevice) const;
  double LineWidth() const;
  QBrush Fill() const;
  // The size of a pixel of the letters, in those of the surface.
  double LetterUnit() const;
  QFont FontOf(double points) const;
  QPolygonF VisiblePoints(const Curve& curve, const PlotScale& scale) const;
  void PaintDots(const QPolygonF& dots, const QColor& colour);
  void PaintLines(const std::vector<QPolygonF>& lines, const QColor& colour);

  QPainter& painter_;
  PlotView view_;
  QPointF origin_;
  QSizeF zoom_;
  double pixelRatio_;
};

}  // namespace velquo::evaluator
