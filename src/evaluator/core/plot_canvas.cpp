/*
 * Paints curves, axes, grid, legends and text with a QPainter, for the screen or for paper. A
 * point goes from graph values through a PlotScale to the surface, and from there through ToDevice
 * to the painter's coordinates; straight lines and boxes are also snapped to screen pixels.
 * Colours, line widths and letter sizes depend on the medium, which the drawing methods learn from
 * IsPaper and the view.
 */
#include "evaluator/core/plot_canvas.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "platform/core/typeface.h"
#include "platform/sheet/sheet.h"

namespace velquo::evaluator {
namespace {

constexpr int kAxisDivisions = 10;
constexpr double kPoleShare = 0.95;
constexpr double kPixelsPerPoint = 96.0 / 72;
constexpr double kPrintDotsPerInch = 600;
constexpr double kScreenCurveWidth = 1.5;
constexpr double kScreenDotWidth = 2;
constexpr double kBoundGap = 10;
constexpr double kTitleRoom = PlotScale::kSideMargin - kBoundGap;
constexpr double kSmallestFontShare = 0.7;

// A point this close to the one before it would add nothing to the picture, and long tables are full of them.
bool Coincide(QPointF a, QPointF b) { return (a - b).manhattanLength() < 0.5; }

double ShareOfTick(int tick) { return static_cast<double>(tick) / kAxisDivisions; }

// Adds up horizontal and vertical distances, which needs no square roots and gives at least the
// true length and at most about 1.41 times it.
double LengthOf(const std::vector<QPolygonF>& lines) {
  double length = 0;
  for (const QPolygonF& line : lines) {
    for (qsizetype i = 1; i < line.size(); ++i) length += (line[i] - line[i - 1]).manhattanLength();
  }
  return length;
}

// Many points to one pixel column paint what the first, the lowest, the highest and the last of them paint, so on
// screen a dense curve keeps only those. A column is half a pixel, for screens of double density.
QPolygonF ThinnedForScreen(const QPolygonF& line) {
  constexpr double kColumnsPerPixel = 2;
  QPolygonF kept;
  kept.reserve(line.size());
  for (qsizetype first = 0; first < line.size();) {
    // Points from x = 10 up to 10.5 share column 20, and those from 10.5 up to 11 share column 21.
    const double column = std::floor(line[first].x() * kColumnsPerPixel);
    qsizetype last = first;
    qsizetype lowest = first;
    qsizetype highest = first;
    while (last + 1 < line.size() && std::floor(line[last + 1].x() * kColumnsPerPixel) == column) {
      ++last;
      if (line[last].y() < line[lowest].y()) lowest = last;
      if (line[last].y() > line[highest].y()) highest = last;
    }
    // The extremes are taken in the order in which the curve meets them, so the line never doubles
    // back. An index may come up twice: for heights 5, 6, 7 the four picks are first, first, last,
    // last, and two points are kept.
    for (const qsizetype index : {first, std::min(lowest, highest), std::max(lowest, highest), last}) {
      if (kept.empty() || kept.back() != line[index]) kept << line[index];
    }
    first = last + 1;
  }
  return kept;
}

// The palette is made for a dark background. On white paper a colour lighter than this is darkened, keeping its hue,
// until it stands out from the paper as well as grey text does (a contrast of 4.5 to 1).
constexpr double kLightestOnPaper = 0.183;

// Undoes the sRGB transfer curve. Luminance is a weighted sum of light, so it must be taken from
// linear channels; Encoded is the way back.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Encoded(double linear) {
  return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

QColor LegibleOnPaper(const QColor& colour) {
  const double red = Linear(colour.redF());
  const double green = Linear(colour.greenF());
  const double blue = Linear(colour.blueF());
  const double luminance = 0.2126 * red + 0.7152 * green + 0.0722 * blue;
  // White has luminance 1, and the contrast at the limit is 1.05 / (0.183 + 0.05), about 4.5.
  if (luminance <= kLightestOnPaper) return colour;
  // One factor for the three linear channels keeps their proportions, and so the hue. Full yellow
  // has luminance 0.928 and share 0.197, so its red and green come out at about 0.48.
  const double share = kLightestOnPaper / luminance;
  return QColor::fromRgbF(static_cast<float>(Encoded(red * share)), static_cast<float>(Encoded(green * share)),
                          static_cast<float>(Encoded(blue * share)));
}

}  // namespace

QFont PaperFont(double points) {
  QFont font(FamilyName(Typeface::Sans));
  // 12 points are 16 pixels at 96 to the inch, here multiplied by kTwipsPerSheetPixel. Whoever
  // paints with this font must scale the painter down by the same factor, as DrawText does.
  font.setPixelSize(qRound(points * kPixelsPerPoint * kTwipsPerSheetPixel));
  return font;
}

// The surface is stretched to fill the frame, with a zoom of its own in each direction. The
// painter must already be active, since its device is asked for the pixel ratio.
PlotCanvas::PlotCanvas(QPainter& painter, const QRectF& frame, const PlotView& view)
    : painter_(painter),
      view_(view),
      origin_(frame.topLeft()),
      zoom_(frame.width() / view.Scale.SurfaceSize().width(), frame.height() / view.Scale.SurfaceSize().height()),
      pixelRatio_(painter.device()->devicePixelRatioF()) {
  painter_.setRenderHint(QPainter::Antialiasing);
}

QString PlotCanvas::FormatPlotNumber(double value) const {
  // The qualified name is needed, because the member hides the free function of the same name.
  return evaluator::FormatPlotNumber(value, Options().PlotDecimals,
                                     {.TextLanguage = view_.TextLanguage, .Numbers = view_.Numbers});
}

QColor PlotCanvas::Colour(PlotColorElement element) const {
  const QColor colour = ColourOf(view_.Colours, element);
  return IsPaper() ? LegibleOnPaper(colour) : colour;
}

// Differs from Colour on semicolour paper only, where whatever is drawn in ink turns black.
QColor PlotCanvas::Ink(PlotColorElement element) const {
  return view_.Target == Medium::SemicolourPaper ? Qt::black : Colour(element);
}

void PlotCanvas::DrawLine(QPointF from, QPointF to, const QColor& colour) {
  DrawSurfaceLine(Scale().ToSurface(from), Scale().ToSurface(to), colour);
}

void PlotCanvas::DrawSurfaceLine(QPointF from, QPointF to, const QColor& colour) {
  painter_.setPen(QPen(colour, LineWidth()));
  painter_.drawLine(Snapped(ToDevice(from)), Snapped(ToDevice(to)));
}

void PlotCanvas::DrawBox(QPointF corner, QPointF opposite, const QColor& colour) {
  const auto place = [this](QPointF point) { return Snapped(ToDevice(Scale().ToSurface(point))); };
  // Normalized because the corners may come in any order, and a negative width or height would
  // count as empty. A box without extent, such as a bar of height 0, is drawn as a line.
  const QRectF box = QRectF(place(corner), place(opposite)).normalized();
  painter_.setPen(QPen(colour, LineWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter_.setBrush(Fill());
  box.isEmpty() ? painter_.drawLine(box.topLeft(), box.bottomRight()) : painter_.drawRect(box);
}

void PlotCanvas::DrawPoints(const Curve& curve, const QColor& colour, VerticalAxis axis) {
  const QPolygonF points = VisiblePoints(curve, ScaleOf(axis));
  if (Options().PointSize == 0) return PaintDots(points, colour);
  // The horizontal zoom serves for both radii, so the marks stay round when the surface is
  // stretched unevenly.
  const double radius = Options().PointSize * zoom_.width();
  painter_.setPen(QPen(colour, LineWidth()));
  painter_.setBrush(Fill());
  for (const QPointF point : points) painter_.drawEllipse(point, radius, radius);
}

void PlotCanvas::DrawDots(const Curve& curve, const QColor& colour) {
  PaintDots(VisiblePoints(curve, Scale()), colour);
}

void PlotCanvas::JoinPoints(const Curve& curve, const QColor& colour, VerticalAxis axis) {
  const PlotScale scale = ScaleOf(axis);
  // A jump between neighbouring points of at least this height is taken for a pole. With an area
  // 400 high and no zoom, that is 380.
  const double pole = kPoleShare * scale.Area().height() * zoom_.height();
  std::vector<QPolygonF> lines;
  // The last point drawn, valid while `joined` holds: a gap or a pole starts a new line.
  QPointF previous;
  bool joined = false;
  for (const std::optional<QPointF>& point : curve) {
    if (!point || !scale.Shows(*point)) {
      joined = false;
      continue;
    }
    const QPointF place = ToDevice(scale.ToSurface(*point));
    if (!joined || (Options().GuardsPoles && std::abs(place.y() - previous.y()) >= pole)) lines.emplace_back();
    // There is a line to add to, since the first visible point finds `joined` false and starts
    // one.
    if (lines.back().empty() || !Coincide(lines.back().back(), place)) lines.back() << place;
    // Kept even if the point was left out as coinciding, so the next jump is measured from its
    // true neighbour.
    previous = place;
    joined = true;
  }
  PaintLines(lines, colour);
}

void PlotCanvas::DrawText(QPointF onSurface, const QString& text, const TextStyle& style) {
  const double unit = LetterUnit();
  QFont font = FontOf(style.Points);
  QString shown = text;
  if (style.Room) {
    // Brings the room from surface units to the units in which the font is measured.
    const double room = *style.Room * zoom_.width() * unit;
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > room)
      font.setPixelSize(static_cast<int>(font.pixelSize() * std::max(kSmallestFontShare, room / width)));
    // Measured again at the reduced size, and cut only if it exceeds the room by more than the
    // gap. For a room of 150, a text 200 wide shrinks to 0.75 and fits; one 300 wide stops at 0.7,
    // is still about 210 wide, and is cut.
    shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, room + kBoundGap * unit);
  }
  painter_.save();
  // Moved before scaling, so that the position itself is not divided by the letter unit.
  painter_.translate(ToDevice(onSurface));
  painter_.scale(1 / unit, 1 / unit);
  painter_.setFont(font);
  painter_.setPen(IsPaper() ? Qt::black : Colour(PlotColorElement::Text));
  // The rectangle is empty and lies at the anchor, so the alignment alone places the text:
  // right-aligned text ends there and centred text lies around it.
  painter_.drawText(QRectF(), style.Alignment.toInt() | Qt::TextDontClip | Qt::TextSingleLine, shown);
  painter_.restore();
}

void PlotCanvas::DrawLegend(LegendRow row, const QColor& colour, const QString& name) {
  if (!Options().ShowsLegends) return;
  // Rows lie 15 surface units apart, below the lower right corner of the plot area.
  const QPointF corner = Scale().Area().bottomRight() + QPointF(5, 25 + 15 * static_cast<int>(row));
  painter_.fillRect(QRectF(ToDevice(corner), ToDevice(corner + QPointF(17, 4))), colour);
  DrawText(corner + QPointF(25, -5), name);
}

void PlotCanvas::DrawVerticalAxis(VerticalAxis axis, const QColor& colour, const QString& title) {
  const QRectF area = Scale().Area();
  const bool isLeft = axis == VerticalAxis::Y;
  const double x = isLeft ? area.left() : area.right();
  DrawSurfaceLine({x, area.bottom()}, {x, area.top()}, colour);
  for (int tick = 0; tick <= kAxisDivisions; ++tick) {
    // Surface y grows downwards, so ticks are counted up from the bottom: in an area 400 high,
    // tick 3 lies 120 above it. Ten divisions make eleven ticks.
    const double y = area.bottom() - ShareOfTick(tick) * area.height();
    DrawSurfaceLine({x - 1, y}, {x + 2, y}, colour);
  }

  // The sign mirrors the title and the bounds, so they fall outside the area on either side.
  const double outwards = isLeft ? -1 : 1;
  DrawText({x + outwards * PlotScale::kSideMargin / 2, area.center().y()}, title, {Qt::AlignCenter, kTitleRoom});
  if (!IsPaper()) return;
  const Range bounds = ScaleOf(axis).Bounds().Y;
  const TextStyle beside = {(isLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter};
  DrawText({x + outwards * kBoundGap, area.bottom()}, FormatPlotNumber(bounds.Min), beside);
  DrawText({x + outwards * kBoundGap, area.top()}, FormatPlotNumber(bounds.Max), beside);
}

void PlotCanvas::DrawHorizontalAxis(const QColor& colour, const QString& title) {
  const QRectF area = Scale().Area();
  DrawSurfaceLine(area.bottomLeft(), area.bottomRight(), colour);
  for (int tick = 0; tick <= kAxisDivisions; ++tick) {
    const double x = area.left() + ShareOfTick(tick) * area.width();
    DrawSurfaceLine({x, area.bottom() + 1}, {x, area.bottom() - 2}, colour);
  }

  const double top = area.bottom() + kBoundGap;
  // The title gives up kTitleRoom at each end, which leaves space for the two bounds printed on
  // paper.
  DrawText({area.center().x(), top + 2}, title, {Qt::AlignHCenter | Qt::AlignTop, area.width() - 2 * kTitleRoom});
  if (!IsPaper()) return;
  DrawText({area.left(), top}, FormatPlotNumber(Scale().Bounds().X.Min));
  DrawText({area.right(), top}, FormatPlotNumber(Scale().Bounds().X.Max), {Qt::AlignRight | Qt::AlignTop});
}

void PlotCanvas::DrawGrid() {
  const QRectF area = Scale().Area();
  // Starts at 1, as tick 0 would fall on the left and bottom edges, where the axes run.
  for (int tick = 1; tick <= kAxisDivisions; ++tick) {
    const double x = area.left() + ShareOfTick(tick) * area.width();
    const double y = area.bottom() - ShareOfTick(tick) * area.height();
    DrawSurfaceLine({x, area.bottom()}, {x, area.top()}, Colour(PlotColorElement::Grid));
    DrawSurfaceLine({area.left(), y}, {area.right(), y}, Colour(PlotColorElement::Grid));
  }
}

PlotScale PlotCanvas::ScaleOf(VerticalAxis axis) const {
  return axis == VerticalAxis::Y ? Scale() : Scale().ForDerivative();
}

QPointF PlotCanvas::ToDevice(QPointF onSurface) const {
  return origin_ + QPointF(onSurface.x() * zoom_.width(), onSurface.y() * zoom_.height());
}

// Moves a point so that a level or upright line through it covers whole pixels of the screen.
QPointF PlotCanvas::Snapped(QPointF onDevice) const {
  if (IsPaper()) return onDevice;
  // The pen is centred on the line, hence the half width. With a ratio of 1, 10.3 becomes 10.5,
  // and a pen 1 wide covers exactly 10 to 11.
  const auto snap = [this](double value) { return std::floor(value * pixelRatio_) / pixelRatio_ + LineWidth() / 2; };
  return {snap(onDevice.x()), snap(onDevice.y())};
}

double PlotCanvas::LineWidth() const {
  // The option counts dots of 1/600 inch: a width of 3 is 0.005 inch, here turned into sheet
  // pixels.
  if (IsPaper()) return Options().PrintLineWidth / kPrintDotsPerInch * kSheetPixelsPerInch;
  // A whole number of device pixels, at least one: a ratio of 2 gives 2 pixels, and 1.5 gives 1.
  return std::max(1.0, std::floor(pixelRatio_)) / pixelRatio_;
}

QBrush PlotCanvas::Fill() const {
  // A default brush paints nothing, so on paper boxes and point marks are outlines.
  return IsPaper() ? QBrush() : QBrush(Colour(PlotColorElement::BarFill), Options().BarFill);
}

double PlotCanvas::LetterUnit() const { return IsPaper() ? kTwipsPerSheetPixel : 1; }

// The screen enlarges its letters with the surface; paper sets them in true points.
QFont PlotCanvas::FontOf(double points) const {
  QFont font = PaperFont(points);
  font.setBold(true);
  // Replaces the paper size set above: 9 points at zoom 2 become 24 pixels.
  if (!IsPaper()) font.setPixelSize(qRound(points * kPixelsPerPoint * zoom_.width()));
  return font;
}

// Hidden and missing points vanish without a trace of the gap, so the result suits separate marks;
// JoinPoints does its own walk to know where a line breaks.
QPolygonF PlotCanvas::VisiblePoints(const Curve& curve, const PlotScale& scale) const {
  QPolygonF points;
  for (const std::optional<QPointF>& point : curve) {
    if (!point || !scale.Shows(*point)) continue;
    const QPointF place = ToDevice(scale.ToSurface(*point));
    if (points.empty() || !Coincide(points.back(), place)) points << place;
  }
  return points;
}

void PlotCanvas::PaintDots(const QPolygonF& dots, const QColor& colour) {
  // The round cap makes a dot on paper a disc; the default cap gives a square on the screen.
  painter_.setPen(IsPaper() ? QPen(colour, LineWidth(), Qt::SolidLine, Qt::RoundCap) : QPen(colour, kScreenDotWidth));
  painter_.drawPoints(dots);
}

void PlotCanvas::PaintLines(const std::vector<QPolygonF>& lines, const QColor& colour) {
  // A wide pen takes far longer than a hairline, and a curve this long is a solid patch with either.
  constexpr double kLongestWideCurve = 20000;
  // The time to stroke a line grows faster than its length, so it goes in pieces.
  constexpr qsizetype kPieceSegments = 64;
  // Qt draws a pen of width 0 as a line one pixel wide, whatever the scale.
  const double screenWidth = LengthOf(lines) < kLongestWideCurve ? kScreenCurveWidth : 0;
  painter_.setPen(QPen(colour, IsPaper() ? LineWidth() : screenWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
  for (const QPolygonF& drawn : lines) {
    const QPolygonF line = IsPaper() ? drawn : ThinnedForScreen(drawn);
    // Neighbouring pieces share a point, so no segment is lost between them: 100 points go as 0 to
    // 64 and 64 to 99. A line of a single point has no segment and paints nothing.
    for (qsizetype first = 0; first + 1 < line.size(); first += kPieceSegments) {
      painter_.drawPolyline(line.data() + first, static_cast<int>(std::min(kPieceSegments + 1, line.size() - first)));
    }
  }
}

}  // namespace velquo::evaluator
