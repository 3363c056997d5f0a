#pragma once

#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "statistics/chart/core/axis_scale.h"
#include "statistics/chart/core/chart_renderer.h"

// The pieces that the flat, the 3D and the pie charts share.
namespace velquo::statistics::chart_parts {

inline constexpr double kTwipsPerPixel = 12;
inline constexpr double kLabelPixels = 12;
inline constexpr double kTopMargin = 40;
inline constexpr double kSideMargin = 14;
inline constexpr double kTickLength = 5;

struct Context {
  QPainter& Painter;
  QRectF Area;
  const ChartOptions& Options;
  const ChartData& Data;
  const NumberFormat& Numbers;
  ChartPicture& Picture;
  QFont LabelFont;
  QFont TitleFont;
  QFontMetricsF Metrics;
  // The series drawn, 0 for the X column and 1 for the Y column, and their rows.
  std::vector<int> Shown;
  int Rows = 0;

  const SeriesOptions& SeriesOf(int column) const { return Options.Series[column]; }
  // The value that the value axis shows for a row: the data, or its share of the row's total on a percent axis.
  double Plotted(int column, int row) const;
  // Where a stacked value starts.
  double Base(int column, int row) const;
  bool IsStacked() const;
  void AddHit(ChartHit hit) { Picture.Hits.push_back(std::move(hit)); }
};

Context MakeContext(QPainter& painter, const QRectF& area, const ChartOptions& options, const ChartData& data,
                    const NumberFormat& numbers, ChartPicture& picture);

// The range of what a category chart shows.
AxisData ValueRange(const Context& context);
// How many divisions fit into that many pixels for labels of that height or width.
int DivisionsFor(double pixels, double labelPixels);

// The row labels, 1 upwards, that fit into slots that wide: every one, every second, fifth, tenth...
int RowLabelStep(const Context& context, double slotPixels);

void DrawAxisTitle(const Context& context, const QString& title, QPointF centre, bool upright);
// Draws `text` unless it would cover what `taken` already holds.
bool DrawFreeText(QPainter& painter, std::vector<QRectF>& taken, const QRectF& box, int flags, const QString& text);

void PaintFlat(Context& context);
void PaintDepth(Context& context);
void PaintPies(Context& context);

}  // namespace velquo::statistics::chart_parts
