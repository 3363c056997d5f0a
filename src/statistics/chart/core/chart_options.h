#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QColor>
#include <QString>

namespace velquo::statistics {

// The values are the indices of the chart-type menu; 8 is its separator.
enum class ChartType {
  Area2d = 1,
  Bars2d,
  Combination2d,
  Lines2d,
  Pie2d,
  Steps2d,
  Xy2d,
  Area3d = 9,
  Bars3d,
  Combination3d,
  Lines3d,
  Steps3d,
};
inline constexpr ChartType kChartTypes[] = {
    ChartType::Area2d, ChartType::Bars2d,        ChartType::Combination2d, ChartType::Lines2d,
    ChartType::Pie2d,  ChartType::Steps2d,       ChartType::Xy2d,          ChartType::Area3d,
    ChartType::Bars3d, ChartType::Combination3d, ChartType::Lines3d,       ChartType::Steps3d,
};
constexpr bool IsThreeD(ChartType type) { return static_cast<int>(type) > 8; }
// Its 2D twin, for a 3D type.
constexpr ChartType FlatShape(ChartType type) {
  return IsThreeD(type) ? static_cast<ChartType>(static_cast<int>(type) - (type == ChartType::Steps3d ? 7 : 8)) : type;
}

// The series shown: X against Y, or one list against its row numbers.
enum class SeriesKind { XY, X, Y };

enum class ScaleType { Linear, Logarithmic, Percent };
enum class TickStyle { None, Centred, Inside, Outside };
enum class Projection { Perspective, Orthogonal, Oblique, Frontal, Overhead };

// In the order of the marker menus.
enum class MarkerStyle {
  None,
  Ball,
  Circle,
  FilledCircle,
  Square,
  FilledSquare,
  Triangle,
  FilledTriangle,
  DownTriangle,
  FilledDownTriangle,
  Diamond,
  FilledDiamond,
  Star,
  Plus,
  Cross,
  Dash,
  Dot,
};
inline constexpr int kMarkerStyleCount = 17;
// "Dot" always has this size.
inline constexpr int kDotSize = 50;

// In the order of the statistics menus.
enum class StatisticLine { None, Minimum, Maximum, Mean, StandardDeviation, Regression };

enum class Axis { X, Y };

struct AxisOptions {
  // Otherwise the range is `Minimum` to `Maximum`.
  bool Auto = true;
  double Minimum = 0;
  double Maximum = 1;
  // Chosen by the chart while there are none.
  std::optional<int> Divisions;
  ScaleType Type = ScaleType::Linear;
  TickStyle Ticks = TickStyle::Centred;
  QString Title;

  bool operator==(const AxisOptions&) const = default;
};
inline constexpr int kFewestDivisions = 1;
inline constexpr int kMostDivisions = 100;

struct SeriesOptions {
  bool Shown = true;
  MarkerStyle Marker = MarkerStyle::Ball;
  // In twips.
  int MarkerSize = 150;
  bool GuideLines = false;
  bool Joined = true;
  StatisticLine Statistic = StatisticLine::None;
  QColor Fill = Qt::red;
  QColor MarkerFill = Qt::red;
  QColor StatisticColour = QColor(192, 0, 0);

  bool operator==(const SeriesOptions&) const = default;
};

// Everything that decides how the chart looks, but its data.
struct ChartOptions {
  ChartType Type = ChartType::Xy2d;
  SeriesKind Kind = SeriesKind::XY;
  bool Stacked = false;
  // Between bars, in bar widths.
  double BarGap = 1;
  // Of the slab under a 3D chart, in twips.
  int BaseHeight = 200;
  Projection View = Projection::Perspective;
  double Elevation = 40;
  std::array<AxisOptions, 2> Axes;
  std::array<SeriesOptions, 2> Series;
  QColor AxisColour = Qt::blue;
  QColor GridColour = QColor(224, 224, 224);

  AxisOptions& Of(Axis axis) { return Axes[static_cast<int>(axis)]; }
  const AxisOptions& Of(Axis axis) const { return Axes[static_cast<int>(axis)]; }
  bool operator==(const ChartOptions&) const = default;
};

// The two columns of the chart: series 1 the X values, series 2 the Y values, a row for each index. A column that the
// series kind leaves out may be shorter, or empty.
struct ChartData {
  std::array<std::vector<double>, 2> Columns;
  int RowCount = 0;
};

}  // namespace velquo::statistics
