#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "statistics/chart/core/chart_parts.h"
#include "statistics/chart/core/projection.h"

namespace velquo::statistics::chart_parts {
namespace {

// The chart's box, in its own units.
constexpr double kBoxWidth = 1.7;
constexpr double kBoxHeight = 1;
// The depth of a series' row, which follows the width of a row of data within these bounds.
constexpr double kDeepestRow = 0.34;
constexpr double kShallowestRow = 0.14;
// Seen from above, a row this deep covers more of the picture than its value axis and the top of a solid together, so
// that the axes of the rows, each with its labels, stand one above the other, and no solid hides the front of one
// behind it.
constexpr double kOverheadRow = 0.48;
constexpr double kOverheadSolid = 0.12;
// The base height in twips that makes a slab of this share of the box's height.
constexpr double kBaseTwipsPerHeight = 2400;
constexpr double kLineThickness = 0.035;
constexpr double kFewestPixelsPerSolid = 2;

struct Face {
  std::array<QPointF, 4> Outline;
  QColor Fill;
  double Depth = 0;
};

// One thing of the data, whose faces are drawn together: a bar, a stretch of an area or of a line. A viewer sees at
// most three faces of such a prism.
struct Solid {
  std::array<Face, 6> Faces;
  int FaceCount = 0;
  double Depth = 0;
  int Series = 0;
  int Row = -1;

  bool IsEmpty() const { return FaceCount == 0; }
  std::span<Face> Shown() { return {Faces.data(), static_cast<std::size_t>(FaceCount)}; }
};

Point3 Normal(Point3 a, Point3 b, Point3 c) {
  const Point3 u{b.X - a.X, b.Y - a.Y, b.Z - a.Z};
  const Point3 v{c.X - a.X, c.Y - a.Y, c.Z - a.Z};
  Point3 n{u.Y * v.Z - u.Z * v.Y, u.Z * v.X - u.X * v.Z, u.X * v.Y - u.Y * v.X};
  const double length = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
  if (length == 0) return {0, 1, 0};
  return {n.X / length, n.Y / length, n.Z / length};
}

class DepthScene {
 public:
  DepthScene(Context& context, const ChartCamera& camera) : context_(context), camera_(camera) {}

  // A face whose corners go round anticlockwise when seen from outside, so that its normal points out.
  void AddFace(Solid& solid, std::array<Point3, 4> corners, const QColor& colour) const {
    Point3 centre{};
    for (const Point3& p : corners) {
      centre.X += p.X / 4;
      centre.Y += p.Y / 4;
      centre.Z += p.Z / 4;
    }
    const Point3 normal = Normal(corners[0], corners[1], corners[2]);
    if (solid.FaceCount == static_cast<int>(solid.Faces.size()) || !camera_.IsFacing(centre, normal)) return;
    Face& face = solid.Faces[solid.FaceCount++];
    for (int i = 0; i < 4; ++i) face.Outline[i] = camera_.Project(corners[i]);
    face.Fill = Shaded(colour, camera_.Light(normal));
    face.Depth = camera_.Depth(centre);
  }

  void AddBox(Solid& solid, Point3 low, Point3 high, const QColor& colour) const {
    const double x0 = low.X, y0 = low.Y, z0 = low.Z, x1 = high.X, y1 = high.Y, z1 = high.Z;
    AddFace(solid, {{{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}}, colour);  // front
    AddFace(solid, {{{x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}}}, colour);  // back
    AddFace(solid, {{{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}}}, colour);  // top
    AddFace(solid, {{{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}}, colour);  // bottom
    AddFace(solid, {{{x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}}}, colour);  // left
    AddFace(solid, {{{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}}, colour);  // right
    solid.Depth = FloorDepth((x0 + x1) / 2, (z0 + z1) / 2);
  }

  // The stretch between two rows of an area or a line: a slanted prism from `bottom` to `top` at each end.
  void AddStretch(Solid& solid, double x0, double x1, std::pair<double, double> start, std::pair<double, double> end,
                  double z0, double z1, const QColor& colour, bool closesLeft, bool closesRight) const {
    const auto [b0, t0] = start;
    const auto [b1, t1] = end;
    AddFace(solid, {{{x0, b0, z0}, {x0, t0, z0}, {x1, t1, z0}, {x1, b1, z0}}}, colour);
    AddFace(solid, {{{x1, b1, z1}, {x1, t1, z1}, {x0, t0, z1}, {x0, b0, z1}}}, colour);
    AddFace(solid, {{{x0, t0, z0}, {x0, t0, z1}, {x1, t1, z1}, {x1, t1, z0}}}, colour);
    AddFace(solid, {{{x0, b0, z0}, {x1, b1, z0}, {x1, b1, z1}, {x0, b0, z1}}}, colour);
    if (closesLeft) AddFace(solid, {{{x0, b0, z1}, {x0, t0, z1}, {x0, t0, z0}, {x0, b0, z0}}}, colour);
    if (closesRight) AddFace(solid, {{{x1, b1, z0}, {x1, t1, z0}, {x1, t1, z1}, {x1, b1, z1}}}, colour);
    solid.Depth = FloorDepth((x0 + x1) / 2, (z0 + z1) / 2);
  }

  // Things that stand on a floor are ordered by where they stand, whatever their height.
  double FloorDepth(double x, double z) const { return camera_.Depth({x, 0, z}); }

  static QColor Shaded(const QColor& colour, double light) {
    const double factor = 0.42 + 0.7 * light;
    const auto channel = [&](int value) { return std::clamp(static_cast<int>(value * factor + 18 * light), 0, 255); };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
  }

  void Paint(std::vector<Solid>& solids, bool outlined) const {
    std::ranges::sort(solids, [](const Solid& a, const Solid& b) { return a.Depth > b.Depth; });
    QPainter& painter = context_.Painter;
    for (Solid& solid : solids) {
      std::ranges::sort(solid.Shown(), [](const Face& a, const Face& b) { return a.Depth > b.Depth; });
      QPolygonF picked;
      QRectF box;
      for (const Face& face : solid.Shown()) {
        painter.setBrush(face.Fill);
        // Thick faces get a darker edge to tell them apart; thin ones one of their own colour, which closes the gaps.
        painter.setPen(outlined ? QPen(face.Fill.darker(135), 0.8) : QPen(face.Fill, 0));
        painter.drawConvexPolygon(face.Outline.data(), 4);
        const QPolygonF outline(QList<QPointF>(face.Outline.begin(), face.Outline.end()));
        box |= outline.boundingRect();
        // Only a few solids are large enough for their outline to matter when picking.
        if (outlined) picked = picked.united(outline);
      }
      context_.AddHit(
          {.What = ChartHit::Part::Series, .Series = solid.Series, .Row = solid.Row, .Box = box, .Shape = picked});
    }
  }

 private:
  Context& context_;
  const ChartCamera& camera_;
};

}  // namespace

void PaintDepth(Context& context) {
  QPainter& painter = context.Painter;
  const ChartOptions& options = context.Options;
  const ChartType shape = FlatShape(options.Type);
  const bool stacked = context.IsStacked();
  const int lanes = std::max(1, stacked ? 1 : static_cast<int>(context.Shown.size()));
  const bool overhead = options.View == Projection::Overhead;
  const double rowDepth =
      overhead ? kOverheadRow : std::clamp(1.3 * kBoxWidth / std::max(context.Rows, 1), kShallowestRow, kDeepestRow);
  const double depth = rowDepth * lanes;
  const double base = kBoxHeight * std::clamp(options.BaseHeight, 0, 1000) / kBaseTwipsPerHeight;
  const double line = context.Metrics.height();

  const auto scaleFor = [&](double axisPixels) {
    return ScaleAxis(ValueRange(context), options.Of(Axis::Y), DivisionsFor(axisPixels, 2.6 * line), context.Numbers,
                     true);
  };
  AxisScale scale = scaleFor(context.Area.height() * 0.6);
  double widest = 0;
  for (const QString& label : scale.Labels) widest = std::max(widest, context.Metrics.horizontalAdvance(label));

  // The box stands on its base, below y = 0.
  ChartCamera camera(options.View, options.Elevation, {kBoxWidth, kBoxHeight + base, depth});
  const QRectF inner = context.Area.adjusted(line + 12 + widest + 10, kTopMargin, -kSideMargin, -(2.6 * line + 12));
  camera.FitInto(inner);
  const auto at = [&](double x, double y, double z) { return camera.Project({x, y + base, z}); };
  // Seen from above the axes are short: their labels are as many as fit.
  if (overhead) scale = scaleFor(QLineF(at(0, 0, 0), at(0, kBoxHeight, 0)).length());
  context.Picture.Axes[1] = {scale.Minimum, scale.Maximum, scale.Divisions};
  const auto height = [&](double value) {
    if (scale.IsLogarithmic && value <= 0) return 0.0;
    return std::clamp(scale.Fraction(value), 0.0, 1.0) * kBoxHeight;
  };
  const double zero = scale.IsLogarithmic ? 0 : height(std::clamp(0.0, scale.Minimum, scale.Maximum));
  const int rows = std::max(context.Rows, 1);
  const double slot = kBoxWidth / rows;
  const auto centreOf = [&](int row) { return (row + 0.5) * slot; };

  // Walls, floor and base.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  DepthScene scene(context, camera);
  Solid slab;
  if (base > 0) scene.AddBox(slab, {0, 0, 0}, {kBoxWidth, base, depth}, QColor(190, 190, 200));
  for (const Face& face : slab.Shown()) {
    painter.setBrush(face.Fill);
    painter.setPen(QPen(face.Fill.darker(125), 0.8));
    painter.drawConvexPolygon(face.Outline.data(), 4);
  }
  const QColor wall(246, 246, 250);
  const auto quad = [&](QPointF a, QPointF b, QPointF c, QPointF d, const QColor& fill) {
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(170, 170, 185), 0.8));
    painter.drawPolygon(QPolygonF({a, b, c, d}));
  };
  quad(at(0, 0, depth), at(0, kBoxHeight, depth), at(kBoxWidth, kBoxHeight, depth), at(kBoxWidth, 0, depth), wall);
  // From the front the left wall is only the depth, and the axes behind the front one stand level with it.
  const bool frontal = options.View == Projection::Frontal;
  const bool seesLeftWall = !frontal && camera.IsFacing({0, kBoxHeight / 2 + base, depth / 2}, {1, 0, 0});
  if (seesLeftWall)
    quad(at(0, 0, 0), at(0, kBoxHeight, 0), at(0, kBoxHeight, depth), at(0, 0, depth), wall.darker(104));
  quad(at(0, 0, 0), at(0, 0, depth), at(kBoxWidth, 0, depth), at(kBoxWidth, 0, 0), wall.darker(108));

  // Each row of series stands on a floor of its own, tinted with its colour, at the foot of a value axis of its own.
  const auto laneFront = [&](std::size_t lane) { return stacked ? 0.0 : static_cast<double>(lane) * rowDepth; };
  const std::size_t rowsInDepth = stacked ? 1 : context.Shown.size();
  for (std::size_t lane = 0; lane < rowsInDepth; ++lane) {
    const int column = context.Shown[lane];
    const double z0 = laneFront(lane);
    const double z1 = z0 + rowDepth;
    const QColor ground = wall.darker(112);
    const QColor tint = context.SeriesOf(column).Fill;
    const auto mix = [](int a, int b) { return static_cast<int>(std::lround(a * 0.84 + b * 0.16)); };
    const QColor floor(mix(ground.red(), tint.red()), mix(ground.green(), tint.green()),
                       mix(ground.blue(), tint.blue()));
    quad(at(0, 0, z0), at(0, 0, z1), at(kBoxWidth, 0, z1), at(kBoxWidth, 0, z0), floor);
  }
  painter.setPen(QPen(options.GridColour.darker(108), 1));
  for (const double tick : scale.Ticks) {
    const double y = height(tick);
    painter.drawLine(at(0, y, depth), at(kBoxWidth, y, depth));
    if (seesLeftWall || frontal) painter.drawLine(at(0, y, 0), at(0, y, depth));
  }
  for (std::size_t lane = 0; lane < context.Shown.size(); ++lane) {
    const double z0 = laneFront(lane);
    const QLineF axis(at(0, 0, z0), at(0, kBoxHeight, z0));
    context.Picture.ValueAxes[context.Shown[lane]] = axis;
    if (lane >= rowsInDepth || (frontal && lane > 0)) continue;
    painter.setPen(QPen(options.AxisColour, lane == 0 ? 1.5 : 1));
    painter.drawLine(axis);
    if (lane == 0 || options.Of(Axis::Y).Ticks == TickStyle::None) continue;
    for (const double tick : scale.Ticks) {
      const QPointF p = at(0, height(tick), z0);
      painter.drawLine(p, p - QPointF(kTickLength - 1, 0));
    }
  }
  painter.setPen(QPen(options.AxisColour, 1.5));
  painter.drawLine(at(0, 0, 0), at(kBoxWidth, 0, 0));
  painter.restore();

  // The data, from the back to the front. Rows narrower than a pixel or two are drawn in groups, each as high as its
  // highest and as low as its lowest: thinner solids would leave gaps, and cost time without showing more.
  const QPointF floorLeft = camera.Project({0, 0, 0});
  const QPointF floorRight = camera.Project({kBoxWidth, 0, 0});
  const double slotPixels = std::hypot(floorRight.x() - floorLeft.x(), floorRight.y() - floorLeft.y()) / rows;
  const int group = std::max(1, static_cast<int>(std::ceil(kFewestPixelsPerSolid / std::max(slotPixels, 1e-9))));
  const int groups = (context.Rows + group - 1) / group;
  const double groupWidth = slot * group;
  const auto groupCentre = [&](int index) {
    return (index * group + std::min(group, context.Rows - index * group) / 2.0) * slot;
  };

  std::vector<Solid> solids;
  solids.reserve(static_cast<std::size_t>(groups) * context.Shown.size() + 1);
  const double share = 1 / (1 + 0.6 * std::max(0.0, options.BarGap));
  for (std::size_t lane = 0; lane < context.Shown.size(); ++lane) {
    const int column = context.Shown[lane];
    const QColor colour = context.SeriesOf(column).Fill;
    const double z0 = laneFront(lane);
    const double z1 = z0 + rowDepth;
    // Where a solid of this row ends at the back: seen from above, all are shallow.
    const auto backOf = [&](double usual) { return overhead ? z0 + kOverheadSolid : usual; };
    const bool asLine = shape == ChartType::Lines2d || (shape == ChartType::Combination2d && column == 1);
    const bool asBar = shape == ChartType::Bars2d || (shape == ChartType::Combination2d && column == 0);
    // Of a group: where it starts (zero, or the series below), and the lowest and highest value.
    struct Levels {
      double From, Low, High;
    };
    std::vector<Levels> levels(groups, {zero, 1e300, -1e300});
    for (int row = 0; row < context.Rows; ++row) {
      Levels& level = levels[row / group];
      const double from = context.Base(column, row);
      const double value = height(from + context.Plotted(column, row));
      if (from != 0) level.From = height(from);
      level.Low = std::min(level.Low, value);
      level.High = std::max(level.High, value);
    }
    for (int index = 0; index < groups; ++index) {
      Solid solid;
      solid.Series = column + 1;
      solid.Row = index * group;
      const Levels& level = levels[index];
      if (asBar || shape == ChartType::Steps2d) {
        const double half = groupWidth * (asBar && group == 1 ? share : 1) / 2;
        // Bars keep a gap behind them, so that the rows stay apart; their fronts stand on their axis.
        const double gap = asBar ? rowDepth * 0.36 : 0;
        const double low = std::min(level.From, level.Low);
        const double high = std::max(level.From, level.High);
        scene.AddBox(solid, {groupCentre(index) - half, low + base, z0},
                     {groupCentre(index) + half, high + base, backOf(z1 - gap)}, colour);
      } else if (index + 1 < groups) {
        const Levels& next = levels[index + 1];
        const bool first = index == 0;
        const bool last = index + 2 == groups;
        if (asLine) {
          // A group's line covers the values between its lowest and its highest.
          const double half = kLineThickness / 2;
          scene.AddStretch(
              solid, groupCentre(index), groupCentre(index + 1), {level.Low - half + base, level.High + half + base},
              {next.Low - half + base, next.High + half + base}, z0, backOf(z1 - rowDepth * 0.4), colour, first, last);
        } else {
          // Values below zero hang from it.
          const auto span = [&](const Levels& l) {
            return std::pair(std::min(l.From, l.Low) + base, std::max(l.From, l.High) + base);
          };
          scene.AddStretch(solid, groupCentre(index), groupCentre(index + 1), span(level), span(next), z0, backOf(z1),
                           colour, first, last);
        }
      }
      if (!solid.IsEmpty()) solids.push_back(solid);
    }
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, groups <= 300);
  scene.Paint(solids, slotPixels * group >= 6);
  painter.restore();

  // Labels on the front edges; seen from above, where the rows stand one above the other, on every row's axis.
  painter.save();
  painter.setFont(context.LabelFont);
  std::vector<QRectF> taken;
  for (std::size_t lane = 0; lane < (overhead ? rowsInDepth : 1); ++lane) {
    for (std::size_t i = 0; i < scale.Ticks.size(); ++i) {
      const QPointF p = at(0, height(scale.Ticks[i]), laneFront(lane));
      painter.setPen(QPen(options.AxisColour, 1));
      if (options.Of(Axis::Y).Ticks != TickStyle::None) painter.drawLine(p, p - QPointF(kTickLength, 0));
      painter.setPen(QColor(30, 30, 30));
      const QRectF box(p.x() - 300 - kTickLength - 3, p.y() - line / 2, 300, line);
      if (DrawFreeText(painter, taken, box, Qt::AlignRight | Qt::AlignVCenter, scale.Labels[i])) {
        if (lane < context.Shown.size()) {
          context.Picture.ValueLabels.push_back({.Series = context.Shown[lane] + 1, .Value = scale.Ticks[i], .At = p});
        }
      }
    }
  }
  const int step = RowLabelStep(context, slotPixels);
  for (int number = step; number <= context.Rows; number += step) {
    const QPointF p = camera.Project({centreOf(number - 1), 0, 0});
    DrawFreeText(painter, taken, QRectF(p.x() - 150, p.y() + 4, 300, line), Qt::AlignHCenter | Qt::AlignTop,
                 QString::number(number));
  }
  painter.restore();

  QRectF drawn(camera.Project({0, 0, 0}), QSizeF());
  for (const double x : {0.0, kBoxWidth}) {
    for (const double y : {0.0, kBoxHeight + base}) {
      for (const double z : {0.0, depth}) drawn |= QRectF(camera.Project({x, y, z}), QSizeF(0.01, 0.01));
    }
  }
  DrawAxisTitle(context, options.Of(Axis::X).Title,
                {drawn.center().x(), std::min(drawn.bottom() + line * 1.9, context.Area.bottom() - line / 2)}, false);
  DrawAxisTitle(context, options.Of(Axis::Y).Title, {context.Area.left() + line / 2 + 4, drawn.center().y()}, true);
  const QPointF top = at(0, kBoxHeight, overhead && rowsInDepth > 0 ? laneFront(rowsInDepth - 1) : 0);
  context.Picture.Hits.insert(
      context.Picture.Hits.begin(),
      {ChartHit{.What = ChartHit::Part::Axis,
                .Box = QRectF(context.Area.left(), top.y() - 6, floorLeft.x() - context.Area.left() + 6,
                              floorLeft.y() - top.y() + 12)},
       ChartHit{
           .What = ChartHit::Part::Axis,
           .Box = QRectF(floorLeft.x() - 6, std::min(floorLeft.y(), floorRight.y()) - 4,
                         floorRight.x() - floorLeft.x() + 12, std::abs(floorRight.y() - floorLeft.y()) + line + 10)}});
}

}  // namespace velquo::statistics::chart_parts
