#include <algorithm>
#include <cmath>

#include "statistics/chart/core/chart_parts.h"
#include "statistics/chart/core/projection.h"

namespace velquo::statistics::chart_parts {
namespace {

// The chart's box, in its own units.
constexpr double kBoxWidth = 1.7;
constexpr double kBoxHeight = 1;
constexpr double kRowDepth = 0.34;
// The base height in twips that makes a slab of this share of the box's height.
constexpr double kBaseTwipsPerHeight = 2400;
constexpr double kLineThickness = 0.035;

struct Face {
  QPolygonF Outline;
  QColor Fill;
  double Depth = 0;
};

// One thing of the data, whose faces are drawn together: a bar, a stretch of an area or of a line.
struct Solid {
  std::vector<Face> Faces;
  double Depth = 0;
  int Series = 0;
  int Row = -1;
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
  void AddFace(Solid& solid, std::initializer_list<Point3> corners, const QColor& colour) const {
    const std::vector<Point3> points(corners);
    Point3 centre{};
    for (const Point3& p : points) {
      centre.X += p.X / points.size();
      centre.Y += p.Y / points.size();
      centre.Z += p.Z / points.size();
    }
    const Point3 normal = Normal(points[0], points[1], points[2]);
    if (!camera_.IsFacing(centre, normal)) return;
    Face face;
    for (const Point3& p : points) face.Outline << camera_.Project(p);
    const double light = camera_.Light(normal);
    face.Fill = Shaded(colour, light);
    face.Depth = camera_.Depth(centre);
    solid.Faces.push_back(std::move(face));
  }

  void AddBox(Solid& solid, Point3 low, Point3 high, const QColor& colour) const {
    const double x0 = low.X, y0 = low.Y, z0 = low.Z, x1 = high.X, y1 = high.Y, z1 = high.Z;
    AddFace(solid, {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}, colour);  // front
    AddFace(solid, {{x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}}, colour);  // back
    AddFace(solid, {{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}}, colour);  // top
    AddFace(solid, {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, colour);  // bottom
    AddFace(solid, {{x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}}, colour);  // left
    AddFace(solid, {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, colour);  // right
    solid.Depth = FloorDepth((x0 + x1) / 2, (z0 + z1) / 2);
  }

  // The stretch between two rows of an area or a line: a slanted prism from `bottom` to `top` at each end.
  void AddStretch(Solid& solid, double x0, double x1, std::pair<double, double> start, std::pair<double, double> end,
                  double z0, double z1, const QColor& colour, bool closesLeft, bool closesRight) const {
    const auto [b0, t0] = start;
    const auto [b1, t1] = end;
    AddFace(solid, {{x0, b0, z0}, {x0, t0, z0}, {x1, t1, z0}, {x1, b1, z0}}, colour);
    AddFace(solid, {{x1, b1, z1}, {x1, t1, z1}, {x0, t0, z1}, {x0, b0, z1}}, colour);
    AddFace(solid, {{x0, t0, z0}, {x0, t0, z1}, {x1, t1, z1}, {x1, t1, z0}}, colour);
    AddFace(solid, {{x0, b0, z0}, {x1, b1, z0}, {x1, b1, z1}, {x0, b0, z1}}, colour);
    if (closesLeft) AddFace(solid, {{x0, b0, z1}, {x0, t0, z1}, {x0, t0, z0}, {x0, b0, z0}}, colour);
    if (closesRight) AddFace(solid, {{x1, b1, z0}, {x1, t1, z0}, {x1, t1, z1}, {x1, b1, z1}}, colour);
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
      std::ranges::sort(solid.Faces, [](const Face& a, const Face& b) { return a.Depth > b.Depth; });
      for (const Face& face : solid.Faces) {
        painter.setBrush(face.Fill);
        // Without an edge of their own colour, faces that meet leave a hairline of the background between them.
        painter.setPen(outlined ? QPen(face.Fill.darker(135), 0.8) : QPen(face.Fill, 0.8));
        painter.drawPolygon(face.Outline);
        context_.AddHit({.What = ChartHit::Part::Series,
                         .Series = solid.Series,
                         .Row = solid.Row,
                         .Box = face.Outline.boundingRect(),
                         .Shape = face.Outline});
      }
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
  const double depth = kRowDepth * lanes;
  const double base = kBoxHeight * std::clamp(options.BaseHeight, 0, 1000) / kBaseTwipsPerHeight;
  const double line = context.Metrics.height();

  const AxisScale scale = ScaleAxis(ValueRange(context), options.Of(Axis::Y),
                                    DivisionsFor(context.Area.height() * 0.6, 2.6 * line), context.Numbers, true);
  context.Picture.Axes[1] = {scale.Minimum, scale.Maximum, std::max(1, static_cast<int>(scale.Ticks.size()) - 1)};
  double widest = 0;
  for (const QString& label : scale.Labels) widest = std::max(widest, context.Metrics.horizontalAdvance(label));

  // The box stands on its base, below y = 0.
  ChartCamera camera(options.View, options.Elevation, {kBoxWidth, kBoxHeight + base, depth});
  const QRectF inner = context.Area.adjusted(line + 12 + widest + 10, kTopMargin, -kSideMargin, -(2.6 * line + 12));
  camera.FitInto(inner);
  const auto at = [&](double x, double y, double z) { return camera.Project({x, y + base, z}); };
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
  std::vector<Solid> backdrop(1);
  if (base > 0) scene.AddBox(backdrop[0], {0, 0, 0}, {kBoxWidth, base, depth}, QColor(190, 190, 200));
  for (const Face& face : backdrop[0].Faces) {
    painter.setBrush(face.Fill);
    painter.setPen(QPen(face.Fill.darker(125), 0.8));
    painter.drawPolygon(face.Outline);
  }
  const QColor wall(246, 246, 250);
  const auto quad = [&](QPointF a, QPointF b, QPointF c, QPointF d, const QColor& fill) {
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(170, 170, 185), 0.8));
    painter.drawPolygon(QPolygonF({a, b, c, d}));
  };
  quad(at(0, 0, depth), at(0, kBoxHeight, depth), at(kBoxWidth, kBoxHeight, depth), at(kBoxWidth, 0, depth), wall);
  const bool seesLeftWall = camera.IsFacing({0, kBoxHeight / 2 + base, depth / 2}, {1, 0, 0});
  if (seesLeftWall)
    quad(at(0, 0, 0), at(0, kBoxHeight, 0), at(0, kBoxHeight, depth), at(0, 0, depth), wall.darker(104));
  quad(at(0, 0, 0), at(0, 0, depth), at(kBoxWidth, 0, depth), at(kBoxWidth, 0, 0), wall.darker(108));

  painter.setPen(QPen(options.GridColour.darker(108), 1));
  for (const double tick : scale.Ticks) {
    const double y = height(tick);
    painter.drawLine(at(0, y, depth), at(kBoxWidth, y, depth));
    if (seesLeftWall) painter.drawLine(at(0, y, 0), at(0, y, depth));
  }
  painter.setPen(QPen(options.AxisColour, 1.5));
  painter.drawLine(at(0, 0, 0), at(0, kBoxHeight, 0));
  painter.drawLine(at(0, 0, 0), at(kBoxWidth, 0, 0));
  painter.restore();

  // The data, from the back to the front.
  std::vector<Solid> solids;
  solids.reserve(static_cast<std::size_t>(context.Rows) * context.Shown.size() + 1);
  const double share = 1 / (1 + 0.6 * std::max(0.0, options.BarGap));
  for (std::size_t lane = 0; lane < context.Shown.size(); ++lane) {
    const int column = context.Shown[lane];
    const QColor colour = context.SeriesOf(column).Fill;
    const double z0 = (stacked ? 0 : static_cast<double>(lane)) * kRowDepth;
    const double z1 = z0 + kRowDepth;
    const bool asLine = shape == ChartType::Lines2d || (shape == ChartType::Combination2d && column == 1);
    const bool asBar = shape == ChartType::Bars2d || (shape == ChartType::Combination2d && column == 0);
    const auto levels = [&](int row) {
      const double from = context.Base(column, row);
      const double value = from + context.Plotted(column, row);
      const double low = from == 0 ? zero : height(from);
      return std::pair(std::min(low, height(value)), std::max(low, height(value)));
    };
    for (int row = 0; row < context.Rows; ++row) {
      Solid solid;
      solid.Series = column + 1;
      solid.Row = row;
      const auto [low, high] = levels(row);
      if (asBar || shape == ChartType::Steps2d) {
        const double half = slot * (asBar ? share : 1) / 2;
        const double inset = asBar ? kRowDepth * 0.18 : 0;
        scene.AddBox(solid, {centreOf(row) - half, low + base, z0 + inset},
                     {centreOf(row) + half, high + base, z1 - inset}, colour);
      } else if (row + 1 < context.Rows) {
        const auto [nextLow, nextHigh] = levels(row + 1);
        const double value = height(context.Base(column, row) + context.Plotted(column, row));
        const double next = height(context.Base(column, row + 1) + context.Plotted(column, row + 1));
        const bool first = row == 0;
        const bool last = row + 2 == context.Rows;
        if (asLine) {
          const double half = kLineThickness / 2;
          scene.AddStretch(solid, centreOf(row), centreOf(row + 1), {value - half + base, value + half + base},
                           {next - half + base, next + half + base}, z0 + kRowDepth * 0.2, z1 - kRowDepth * 0.2, colour,
                           first, last);
        } else {
          // An area stands on zero, or on the series below it.
          const double from = context.Base(column, row) == 0 ? zero : low;
          const double nextFrom = context.Base(column, row + 1) == 0 ? zero : nextLow;
          scene.AddStretch(solid, centreOf(row), centreOf(row + 1), {from + base, value + base},
                           {nextFrom + base, next + base}, z0, z1, colour, first, last);
        }
        (void)high;
        (void)nextHigh;
      }
      if (!solid.Faces.empty()) solids.push_back(std::move(solid));
    }
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, context.Rows <= 300);
  const QPointF a = at(0, 0, 0);
  const QPointF b = at(slot, 0, 0);
  scene.Paint(solids, std::hypot(b.x() - a.x(), b.y() - a.y()) >= 6);
  painter.restore();

  // Labels on the front edges.
  painter.save();
  painter.setFont(context.LabelFont);
  std::vector<QRectF> taken;
  for (std::size_t i = 0; i < scale.Ticks.size(); ++i) {
    const QPointF p = at(0, height(scale.Ticks[i]), 0);
    painter.setPen(QPen(options.AxisColour, 1));
    if (options.Of(Axis::Y).Ticks != TickStyle::None) painter.drawLine(p, p - QPointF(kTickLength, 0));
    painter.setPen(QColor(30, 30, 30));
    DrawFreeText(painter, taken, QRectF(p.x() - 300 - kTickLength - 3, p.y() - line / 2, 300, line),
                 Qt::AlignRight | Qt::AlignVCenter, scale.Labels[i]);
  }
  const QPointF floorLeft = camera.Project({0, 0, 0});
  const QPointF floorRight = camera.Project({kBoxWidth, 0, 0});
  const double slotPixels = std::hypot(floorRight.x() - floorLeft.x(), floorRight.y() - floorLeft.y()) / rows;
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
  const QPointF top = at(0, kBoxHeight, 0);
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
