#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>

#include "platform/core/number_format.h"
#include "statistics/chart/core/chart_options.h"
#include "statistics/core/data/regression.h"

namespace velquo::statistics {

// What lies under a place of the chart, for the clicks that pick a part of it.
struct ChartHit {
  enum class Part { Axis, Series, Point };
  Part What = Part::Series;
  // 1 or 2; 0 for an axis.
  int Series = 0;
  // From 0; none for a whole series or an axis.
  int Row = -1;
  QRectF Box;
  // When the part is not its box.
  QPolygonF Shape;

  bool Contains(QPointF point) const;
};

// The range that an axis showed, and the divisions it was cut into.
struct ShownAxis {
  double Minimum = 0;
  double Maximum = 1;
  int Divisions = 5;
};

// The parts drawn, the last one on top.
struct ChartPicture {
  std::vector<ChartHit> Hits;
  // Of the X and the Y axis.
  std::array<ShownAxis, 2> Axes;
  // Inside the axes of a flat chart, where the values fall.
  QRectF Plot;
  // Of a 3D chart: the value axis at whose foot each series stands, from the minimum up to the maximum; by series.
  std::array<QLineF, 2> ValueAxes;
  // Of a 3D chart: each label of a value axis, with the series whose axis it stands at and where it marks its value.
  struct ValueLabel {
    int Series = 1;
    double Value = 0;
    QPointF At;
  };
  std::vector<ValueLabel> ValueLabels;

  // The topmost part at that place.
  const ChartHit* HitAt(QPointF point) const;
};

// The pairs that the chart draws as X against Y: the two lists for the XY series, a list against its row numbers for
// the others.
struct ChartPairs {
  std::vector<double> X;
  std::vector<double> Y;
};
ChartPairs PairsShown(SeriesKind kind, const ChartData& data);

// The straight line through what the chart shows; nothing when it has none.
std::optional<Regression> FitShownPairs(SeriesKind kind, const ChartData& data);

// Paints the chart into `area`, in pixels of 1/96 inch: the window and the printout share it. Marker sizes and the base
// height are twips of the same scale.
ChartPicture PaintChart(QPainter& painter, const QRectF& area, const ChartOptions& options, const ChartData& data,
                        const NumberFormat& numbers);

}  // namespace velquo::statistics
