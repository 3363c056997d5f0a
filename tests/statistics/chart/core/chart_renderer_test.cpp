/*
 * Paints charts into an image in memory and checks both what the renderer reports and the pixels
 * it leaves. Pairs builds the two data columns, Paint passes them to PaintChart, and the returned
 * ChartPicture gives hit boxes, axes, value labels and the plot rectangle to measure against. The
 * image itself is scanned for what those do not show, such as statistic lines or ink beyond the
 * edge. Series count from 0 in the options and data columns but from 1 in the hits. The last two
 * tests call FitShownPairs and ChartCamera directly, without painting.
 */
#include "statistics/chart/core/chart_renderer.h"

#include <cmath>
#include <limits>
#include <map>
#include <ranges>
#include <string>

#include <QImage>

#include <gtest/gtest.h>

#include "statistics/chart/core/projection.h"

namespace velquo::statistics {
namespace {

const NumberFormat kNumbers('.');
const QRectF kArea(0, 0, 650, 414);

// The row count follows the first column and has to be read before that column is moved away. The
// second one may be shorter or empty.
ChartData Pairs(std::vector<double> x, std::vector<double> y) {
  ChartData data;
  data.RowCount = static_cast<int>(x.size());
  data.Columns = {std::move(x), std::move(y)};
  return data;
}

ChartPicture Paint(const ChartOptions& options, const ChartData& data, QImage* image = nullptr) {
  QImage canvas(kArea.size().toSize(), QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  ChartPicture picture = PaintChart(painter, kArea, options, data, kNumbers);
  // The painter has to finish before the canvas is handed out, since an image should not be copied
  // while it is still being painted on.
  painter.end();
  if (image) *image = canvas;
  return picture;
}

int Count(const ChartPicture& picture, ChartHit::Part part) {
  return static_cast<int>(std::ranges::count(picture.Hits, part, &ChartHit::What));
}

TEST(ChartRenderer, EveryTypeDrawsItsSeriesAndBothAxes) {
  const ChartData data = Pairs({1, 2, 4, 7, 9}, {3, -4, 9, 13, 20});
  for (const ChartType type : kChartTypes) {
    ChartOptions options;
    options.Type = type;
    const ChartPicture picture = Paint(options, data);
    EXPECT_GT(Count(picture, ChartHit::Part::Series) + Count(picture, ChartHit::Part::Point), 0) << int(type);
    EXPECT_EQ(Count(picture, ChartHit::Part::Axis), type == ChartType::Pie2d ? 0 : 2) << int(type);
  }
}

TEST(ChartRenderer, TheSmallerAreaLiesInFrontInItsOwnColour) {
  for (const ChartType type : {ChartType::Area2d, ChartType::Steps2d}) {
    ChartOptions options;
    options.Type = type;
    QImage image;
    const ChartPicture picture = Paint(options, Pairs({1, 2, 2, 1}, {10, 12, 12, 10}), &image);
    // The hits are taken in the order of the list, which ends with the series in front: Y,
    // reaching 12, comes first and X, reaching 2, is laid over it.
    std::vector<int> drawn;
    for (const ChartHit& hit : picture.Hits) {
      if (hit.What == ChartHit::Part::Series) drawn.push_back(hit.Series);
    }
    EXPECT_EQ(drawn, (std::vector<int>{2, 1})) << int(type);
    // Inside the X area, just above the axis, the red of X shows, hardly tinted by the green behind it.
    const ChartHit& front = picture.Hits[std::ranges::find(picture.Hits, 1, &ChartHit::Series) - picture.Hits.begin()];
    // The sample is taken three pixels above the lower edge of the box. Asking for twice as much
    // red as green also rules out the white canvas, where both are equal.
    const QColor inside = image.pixelColor(front.Box.center().toPoint().x(), static_cast<int>(front.Box.bottom()) - 3);
    EXPECT_GT(inside.red(), 2 * inside.green()) << int(type);
  }
}

TEST(ChartRenderer, ClicksFindThePartUnderThem) {
  ChartOptions options;
  options.Type = ChartType::Bars2d;
  // Hiding X does not renumber the rest: the bars of Y are still reported as series 2.
  options.Series[0].Shown = false;
  const ChartPicture bars = Paint(options, Pairs({1, 2, 3}, {3, 6, 9}));
  // The bars of the Y series alone, each from zero to its value.
  std::vector<const ChartHit*> series;
  for (const ChartHit& hit : bars.Hits) {
    if (hit.What == ChartHit::Part::Series) series.push_back(&hit);
  }
  ASSERT_EQ(series.size(), 3u);
  EXPECT_EQ(series[0]->Series, 2);
  // The values 9 and 3 stand on zero, so their heights have the ratio 3. The tolerance leaves room
  // for edges that fall between pixels.
  EXPECT_NEAR(series[2]->Box.height() / series[0]->Box.height(), 3, 0.05);
  const ChartHit* middle = bars.HitAt(series[1]->Box.center());
  ASSERT_NE(middle, nullptr);
  // Rows count from 0, so the middle one of three bars is row 1.
  EXPECT_EQ(middle->Row, 1);
  // Ten pixels from the left edge lies beside the plot, at the height of a bar, where the value
  // axis is.
  const ChartHit* axis = bars.HitAt({10, series[0]->Box.center().y()});
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->What, ChartHit::Part::Axis);

  options.Type = ChartType::Xy2d;
  options.Series[0].Shown = true;
  const ChartPicture points = Paint(options, Pairs({1, 2, 3}, {3, 6, 9}));
  // An XY chart draws one point for each pair, not one for each series, and reports them under
  // series 1.
  ASSERT_EQ(Count(points, ChartHit::Part::Point), 3);
  const ChartHit& last = points.Hits.back();
  EXPECT_EQ(points.HitAt(last.Box.center())->What, ChartHit::Part::Point);
  EXPECT_EQ(points.HitAt(last.Box.center())->Series, 1);
}

TEST(ChartRenderer, LeavesOutWhatCannotBeDrawn) {
  ChartOptions options;
  options.Of(Axis::Y).Type = ScaleType::Logarithmic;
  // A logarithmic axis has no place for -5 and 0, so two of the four pairs remain.
  EXPECT_EQ(Count(Paint(options, Pairs({1, 2, 3, 4}, {10, -5, 0, 100})), ChartHit::Part::Point), 2);

  options = {};
  options.Type = ChartType::Pie2d;
  options.Series[0].Shown = false;
  // Two zeros add up to nothing that could be shared out, so there is no slice. A negative value
  // beside a positive one still gives two.
  EXPECT_EQ(Count(Paint(options, Pairs({1, 2}, {0, 0})), ChartHit::Part::Series), 0);
  EXPECT_EQ(Count(Paint(options, Pairs({1, 2}, {-1, 3})), ChartHit::Part::Series), 2);

  // A 3D chart without a series shown still has its box and axes, in every view.
  for (const Projection view : {Projection::Perspective, Projection::Orthogonal, Projection::Oblique,
                                Projection::Frontal, Projection::Overhead}) {
    options = {.Type = ChartType::Bars3d, .View = view};
    options.Series[0].Shown = options.Series[1].Shown = false;
    const ChartPicture picture = Paint(options, Pairs({1, 2}, {3, 4}));
    EXPECT_EQ(Count(picture, ChartHit::Part::Series), 0) << int(view);
    EXPECT_EQ(Count(picture, ChartHit::Part::Axis), 2) << int(view);
  }
}

TEST(ChartRenderer, TheLargestNumbersStayOnTheChart) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // Both sets make plain arithmetic overflow: the first has a span of 2E308, the second a sum
  // beyond the largest double. Every box edge tested and every axis end must be finite all the
  // same.
  const ChartData sets[] = {Pairs({1E308, -1E308}, {-1E308, 1E308}), Pairs({kLargest, kLargest}, {kLargest, 1})};
  for (const ChartData& data : sets) {
    for (const ChartType type : kChartTypes) {
      for (const ScaleType scale : {ScaleType::Linear, ScaleType::Percent}) {
        ChartOptions options;
        options.Type = type;
        options.Of(Axis::Y).Type = scale;
        const ChartPicture picture = Paint(options, data);
        for (const ChartHit& hit : picture.Hits) {
          EXPECT_TRUE(std::isfinite(hit.Box.left()) && std::isfinite(hit.Box.bottom())) << int(type);
        }
        // Each pie shares out its two values.
        if (type == ChartType::Pie2d) {
          EXPECT_EQ(Count(picture, ChartHit::Part::Series), 4);
        }
        for (const ShownAxis& axis : picture.Axes)
          EXPECT_TRUE(std::isfinite(axis.Minimum) && std::isfinite(axis.Maximum));
      }
    }
  }
}

// The height in the picture at which a series' axis shows `value`, read from the labels drawn beside it, or else from
// those of the front axis, moved as its foot is moved against the front one's: along the grid of the walls.
double ReadingOf(const ChartPicture& picture, int series, double value) {
  std::vector<ChartPicture::ValueLabel> labels;
  for (const auto& label : picture.ValueLabels) {
    if (label.Series == series) labels.push_back(label);
  }
  double shift = 0;
  // A series without labels of its own borrows those of series 1. The shift is the height between
  // the feet of the two axes, as the scale itself is the same.
  if (labels.empty()) {
    for (const auto& label : picture.ValueLabels) {
      if (label.Series == 1) labels.push_back(label);
    }
    shift = picture.ValueAxes[series - 1].p1().y() - picture.ValueAxes[0].p1().y();
  }
  // With fewer than two labels the line below would divide by zero or have nothing to read from.
  EXPECT_GE(labels.size(), 2u);
  const auto& low = labels.front();
  const auto& high = labels.back();
  // Interpolates between the first and the last label. With 0 at height 300 and 20 at height 100,
  // the value 5 lies at 300 + 0.25 * -200 = 250, and a foot 12 pixels higher moves that to 238.
  return low.At.y() + (value - low.Value) / (high.Value - low.Value) * (high.At.y() - low.At.y()) + shift;
}

// Every bar of a 3D chart reaches its value on a labelled axis, in every view. Without a turn it stands on the foot
// of its series' axis, and its top face, as deep for every bar, lies above its value; in the frontal view and the one
// from above it reads its value on labels at its own height. Turned, a bar to the right stands lower on the floor,
// but a greater value still reaches higher.
TEST(ChartRenderer, ThreeDBarsReachTheirValueOnALabelledAxis) {
  // The rows are not sorted by value, so a greater bar is not simply the one further to the right.
  // The largest value, 20, is also the end of the axis.
  const ChartData data = Pairs({3, 6, 12, 1}, {5, 10, 20, 2});
  for (const ChartType type : {ChartType::Bars3d, ChartType::Combination3d}) {
    for (const Projection view : {Projection::Perspective, Projection::Orthogonal, Projection::Oblique,
                                  Projection::Frontal, Projection::Overhead}) {
      ChartOptions options;
      options.Type = type;
      options.View = view;
      const ChartPicture picture = Paint(options, data);
      const std::string name = std::to_string(int(type)) + " view " + std::to_string(int(view));
      EXPECT_EQ(picture.Axes[1].Minimum, 0) << name;
      EXPECT_EQ(picture.Axes[1].Maximum, 20) << name;
      // The back series' axis stands behind the front one's.
      EXPECT_GT(QLineF(picture.ValueAxes[1].p1(), picture.ValueAxes[0].p1()).length(), 5) << name;
      const bool turned = view == Projection::Perspective || view == Projection::Orthogonal;
      const bool readsAtItsHeight = view == Projection::Frontal || view == Projection::Overhead;
      std::vector<double> tops;
      std::map<double, double> reached;
      for (const ChartHit& hit : picture.Hits) {
        // In the combination chart the second series is left out, so the first one alone is
        // measured as bars.
        if (hit.What != ChartHit::Part::Series || (type == ChartType::Combination3d && hit.Series == 2)) continue;
        const double value = data.Columns[hit.Series - 1][hit.Row];
        const std::string bar = name + " series " + std::to_string(hit.Series) + " row " + std::to_string(hit.Row);
        if (turned) {
          // The key sorts by series first and by value second: 12 in series 1 becomes 112 and 5 in
          // series 2 becomes 205. This holds as long as the values stay below 100.
          reached[value + 100 * hit.Series] = hit.Box.top();
          continue;
        }
        EXPECT_NEAR(hit.Box.bottom(), ReadingOf(picture, hit.Series, 0), 1) << bar;
        // Records how far the top edge of the bar lies above the height of its value, which is the
        // visible depth of its top face. Heights in the picture grow downwards, hence the order of
        // the subtraction.
        tops.push_back(ReadingOf(picture, hit.Series, value) - hit.Box.top());
        if (readsAtItsHeight) {
          const bool ownLabels =
              std::ranges::any_of(picture.ValueLabels, [&](const auto& l) { return l.Series == hit.Series; });
          // A series may do without labels of its own if the foot of its axis is level with the
          // front one to within half a pixel, because the front labels then read correctly for it
          // too.
          EXPECT_TRUE(ownLabels ||
                      std::abs(picture.ValueAxes[hit.Series - 1].p1().y() - picture.ValueAxes[0].p1().y()) < 0.5)
              << bar;
        }
      }
      if (turned) {
        // Within a series, ordered by value, each bar's top stands higher than the last.
        double last = 1e9;
        int series = 0;
        for (const auto& [key, top] : reached) {
          // Dividing the key by 100 and cutting the fraction gives the series back. At each new
          // series the comparison starts again from a height below any picture, since bars of
          // different series are not compared.
          if (static_cast<int>(key / 100) != series) {
            last = 1e9;
            series = static_cast<int>(key / 100);
          }
          EXPECT_LT(top, last) << name;
          last = top;
        }
        // Four rows in two series make eight bars, or four where one series has bars. The count
        // would also fall short if two bars had shared a key.
        EXPECT_EQ(reached.size(), type == ChartType::Bars3d ? 8u : 4u) << name;
        continue;
      }
      ASSERT_EQ(tops.size(), type == ChartType::Bars3d ? 8u : 4u) << name;
      for (const double top : tops) {
        // Seen from the front the top face is edge-on and its depth is about 0, so a pixel of
        // rounding in either direction is allowed. The other views that get here must show at
        // least one pixel of it.
        EXPECT_GE(top, view == Projection::Frontal ? -1 : 1) << name;
        EXPECT_NEAR(top, tops.front(), 1) << name;
      }
      if (view == Projection::Frontal) {
        EXPECT_NEAR(tops.front(), 0, 1) << name;
      }
    }
  }
}

// Every label, title and mark stays inside the area given and clear of its edges, whatever the figures: long ones in
// exponent form, many rows, and an area of the window's size or the printout's.
TEST(ChartRenderer, NothingIsDrawnOutsideTheArea) {
  const NumberFormat numbers(',');
  std::vector<double> manyRows(1000);
  // The rows run from -2.5E15 to 9.9875E15 and pass zero at row 200, which brings long labels of
  // both signs.
  for (std::size_t i = 0; i < manyRows.size(); ++i) manyRows[i] = -2.5E+15 + 1.25E+13 * static_cast<double>(i);
  const ChartData sets[] = {
      Pairs({1E-7, 2E-7, 3E-7, 4E-7, 4.5E-7}, {1, 4, 9, 16, 20.25}),
      Pairs({-4.5E-7, -1E-7, 2E-7}, {3E+12, -1.25E+12, 7E+12}),
      Pairs({-123456789.5, 987654321.25, 1E+15}, {0.000123, 0.000456, 0.000789}),
      Pairs(manyRows, manyRows),
  };
  constexpr int kMargin = 60;
  constexpr int kClear = 3;
  for (const QSizeF size : {QSizeF(651, 414), QSizeF(651, 426), QSizeF(400, 260)}) {
    // The area is set 60 pixels into a larger canvas. Ink that strays over its edge then lands on
    // pixels that can be examined and is not cut off by the image.
    const QRectF area(QPointF(kMargin, kMargin), size);
    const QRectF inside = area.adjusted(kClear, kClear, -kClear, -kClear);
    for (const ChartData& data : sets) {
      for (const ChartType type : kChartTypes) {
        for (const SeriesKind kind : {SeriesKind::XY, SeriesKind::X, SeriesKind::Y}) {
          ChartOptions options;
          options.Type = type;
          options.Kind = kind;
          options.Series[0].Shown = kind != SeriesKind::Y;
          options.Series[1].Shown = kind != SeriesKind::X;
          QImage canvas((size + QSizeF(2 * kMargin, 2 * kMargin)).toSize(), QImage::Format_ARGB32_Premultiplied);
          // A transparent canvas makes each touched pixel recognisable by its alpha, whatever its
          // colour, even white.
          canvas.fill(Qt::transparent);
          QPainter painter(&canvas);
          PaintChart(painter, area, options, data, numbers);
          painter.end();
          int outside = 0;
          QPoint first;
          for (int y = 0; y < canvas.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
            for (int x = 0; x < canvas.width(); ++x) {
              // A pixel is judged by its centre. The permitted rectangle is three pixels smaller
              // than the area on each side, so ink that merely touches the edge counts as outside
              // too.
              if (qAlpha(line[x]) == 0 || inside.contains(QPointF(x + 0.5, y + 0.5))) continue;
              // The first stray pixel is kept for the message, where taking off the margin turns
              // it into coordinates of the area.
              if (outside++ == 0) first = {x, y};
            }
          }
          EXPECT_EQ(outside, 0) << "type " << int(type) << " kind " << int(kind) << " size " << size.width() << 'x'
                                << size.height() << " first at " << first.x() - kMargin << ',' << first.y() - kMargin
                                << " rows " << data.RowCount;
        }
      }
    }
  }
}

TEST(ChartRenderer, StackingPutsTheSecondSeriesOnTheFirst) {
  ChartOptions options;
  options.Type = ChartType::Bars2d;
  options.Stacked = true;
  const ChartPicture picture = Paint(options, Pairs({2, 2}, {3, 3}));
  std::vector<QRectF> boxes;
  for (const ChartHit& hit : picture.Hits) {
    if (hit.What == ChartHit::Part::Series) boxes.push_back(hit.Box);
  }
  ASSERT_EQ(boxes.size(), 4u);
  // The hits list both rows of X before those of Y, so boxes 0 and 2 are the same row. The Y bar
  // begins where the X bar ends, and the axis reaches 2 + 3 = 5.
  EXPECT_NEAR(boxes[2].bottom(), boxes[0].top(), 2.5);
  EXPECT_NEAR(boxes[2].left(), boxes[0].left(), 0.01);
  EXPECT_NEAR(picture.Axes[1].Maximum, 5, 1e-9);
}

TEST(ChartRenderer, StatisticLinesLieAtTheirValues) {
  ChartOptions options;
  options.Type = ChartType::Lines2d;
  // Y hidden, no markers and no joining line leave the blue statistic line as the one blue thing
  // to look for.
  options.Series[1].Shown = false;
  options.Series[0].Marker = MarkerStyle::None;
  options.Series[0].Joined = false;
  options.Series[0].Statistic = StatisticLine::Mean;
  options.Series[0].StatisticColour = QColor(0, 0, 255);
  options.AxisColour = Qt::black;
  QImage image;
  const ChartPicture picture = Paint(options, Pairs({2, 4, 12}, {}), &image);
  // The mean, 6, lies halfway up an axis from 0 to 12.
  ASSERT_NEAR(picture.Axes[1].Maximum, 12, 1e-9);
  int highest = -1;
  int lowest = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto isBlue = [&](int x) {
      const QColor colour = image.pixelColor(x, y);
      return colour.blue() > 150 && colour.red() < 120 && colour.green() < 120;
    };
    // The line is dotted.
    if (std::ranges::any_of(std::views::iota(300, 320), isBlue)) {
      if (highest < 0) highest = y;
      lowest = y;
    }
  }
  ASSERT_GE(highest, 0);
  // These figures repeat the layout of the plot: 414 - 40 - 28 - 19 = 327 pixels high, from 40 to
  // 367, with its middle at 203.5. They have to follow if the renderer changes its margins.
  const double top = 40;
  const double bottom = top + (kArea.height() - 40 - 2 * 14.0 - 19);
  EXPECT_NEAR((highest + lowest) / 2.0, (top + bottom) / 2, 12);
}

// The centres of the lines of that colour that cross the plot, as values of the axis they lie across.
struct FoundLines {
  std::vector<double> Upright;
  std::vector<double> Level;
};
// Marks the rows and columns of the plot that hold enough of the colour, joins neighbours into one
// line each, and turns the middle of each line into an axis value. The result is as fine as one
// pixel, and it holds for linear axes alone, since the conversion is proportional.
FoundLines LinesOfColour(const QImage& image, const ChartPicture& picture, QColor colour) {
  const QRect plot = picture.Plot.toRect();
  // Adds up the differences of the three channels, so a pixel slightly blended with its
  // surroundings still counts.
  const auto isColour = [&](int x, int y) {
    const QColor found = image.pixelColor(x, y);
    return std::abs(found.red() - colour.red()) + std::abs(found.green() - colour.green()) +
               std::abs(found.blue() - colour.blue()) <
           60;
  };
  // Runs of neighbouring rows or columns in which a dotted line shows, each taken at its middle.
  const auto centres = [](const std::vector<bool>& marked) {
    std::vector<double> found;
    for (std::size_t i = 0; i < marked.size(); ++i) {
      if (!marked[i]) continue;
      std::size_t end = i;
      while (end + 1 < marked.size() && marked[end + 1]) ++end;
      // A line two pixels wide in rows 10 and 11 is taken at 10.5. Setting the index to the end of
      // the run keeps the second row from being found as another line.
      found.push_back((i + end) / 2.0);
      i = end;
    }
    return found;
  };
  std::vector<bool> rows(plot.height() + 1);
  for (int y = 0; y <= plot.height(); ++y) {
    int count = 0;
    for (int x = plot.left(); x <= plot.right(); ++x) count += isColour(x, plot.top() + y);
    // A dotted line covers just a part of its row, so a sixth of the width is enough. An upright
    // line crossing the row adds a few pixels and stays below that.
    rows[y] = count > plot.width() / 6;
  }
  std::vector<bool> columns(plot.width() + 1);
  for (int x = 0; x <= plot.width(); ++x) {
    int count = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y) count += isColour(plot.left() + x, y);
    columns[x] = count > plot.height() / 6;
  }
  FoundLines lines;
  const ShownAxis& across = picture.Axes[0];
  const ShownAxis& up = picture.Axes[1];
  // The added half moves from the index of a pixel to its centre.
  for (const double x : centres(columns))
    lines.Upright.push_back(across.Minimum + (x + 0.5) / picture.Plot.width() * (across.Maximum - across.Minimum));
  // Rows count downwards from the maximum of the axis. In a plot 300 pixels high with an axis from
  // 0 to 10, row 149.5 gives 10 - 150 / 300 * 10 = 5.
  for (const double y : centres(rows))
    lines.Level.push_back(up.Maximum - (y + 0.5) / picture.Plot.height() * (up.Maximum - up.Minimum));
  return lines;
}

TEST(ChartRenderer, EachStatisticLineShowsItsOwnSeriesFigure) {
  // X = 1 2 3 4: mean 2.5, s = sqrt(5/3) = 1.2909944. Y = 2 4 6 9: mean 5.25, s = sqrt(26.75/3) = 2.9860788.
  struct Case {
    const char* Name;
    ChartType Type;
    SeriesKind Kind;
    // Counts from 0: column 0 is X and column 1 is Y.
    int Column;
    StatisticLine Line;
    std::vector<double> Upright;
    std::vector<double> Level;
  };
  const Case kCases[] = {
      {"XY chart, X's mean stands at the mean of X",
       ChartType::Xy2d,
       SeriesKind::XY,
       0,
       StatisticLine::Mean,
       {2.5},
       {}},
      {"XY chart, X's deviation lines",
       ChartType::Xy2d,
       SeriesKind::XY,
       0,
       StatisticLine::StandardDeviation,
       {1.2090056, 3.7909944},
       {}},
      {"XY chart, X's minimum", ChartType::Xy2d, SeriesKind::XY, 0, StatisticLine::Minimum, {1}, {}},
      {"XY chart, Y's mean", ChartType::Xy2d, SeriesKind::XY, 1, StatisticLine::Mean, {}, {5.25}},
      {"XY chart, Y's deviation lines",
       ChartType::Xy2d,
       SeriesKind::XY,
       1,
       StatisticLine::StandardDeviation,
       {},
       {2.2639212, 8.2360788}},
      {"XY chart, Y's maximum", ChartType::Xy2d, SeriesKind::XY, 1, StatisticLine::Maximum, {}, {9}},
      {"X against its rows, X's deviation lines",
       ChartType::Xy2d,
       SeriesKind::X,
       0,
       StatisticLine::StandardDeviation,
       {},
       {1.2090056, 3.7909944}},
      {"X against its rows, Y is not drawn", ChartType::Xy2d, SeriesKind::X, 1, StatisticLine::Mean, {}, {}},
      {"lines, X's mean", ChartType::Lines2d, SeriesKind::XY, 0, StatisticLine::Mean, {}, {2.5}},
      {"lines, Y's deviation lines",
       ChartType::Lines2d,
       SeriesKind::XY,
       1,
       StatisticLine::StandardDeviation,
       {},
       {2.2639212, 8.2360788}},
      {"lines of Y alone, Y's minimum", ChartType::Lines2d, SeriesKind::Y, 1, StatisticLine::Minimum, {}, {2}},
      {"an area keeps Y's mean", ChartType::Area2d, SeriesKind::XY, 1, StatisticLine::Mean, {}, {5.25}},
  };
  const QColor blue(0, 0, 255);
  for (const Case& c : kCases) {
    ChartOptions options;
    options.Type = c.Type;
    options.Kind = c.Kind;
    options.Series[0].Shown = c.Kind != SeriesKind::Y;
    options.Series[1].Shown = c.Kind != SeriesKind::X;
    // Y is given green so that none of its own drawing can pass for the blue line that is looked
    // for.
    options.Series[1].Fill = options.Series[1].MarkerFill = Qt::green;
    options.Series[c.Column].Statistic = c.Line;
    options.Series[c.Column].StatisticColour = blue;
    options.AxisColour = Qt::black;
    // Fixed axes from 0 to 10 make the size of a pixel the same in each case, which is what lets
    // one tolerance of 0.04 serve throughout.
    for (AxisOptions& axis : options.Axes) {
      axis.Auto = false;
      axis.Minimum = 0;
      axis.Maximum = 10;
    }
    QImage image;
    // When X is drawn alone, Y has one row fewer. X's figures must still come from its four rows:
    // taken from the first three, the mean would be 2 and s would be 1, with lines at 1 and 3
    // instead of about 1.21 and 3.79.
    const ChartPicture picture = Paint(
        options,
        Pairs({1, 2, 3, 4}, c.Kind == SeriesKind::X ? std::vector<double>{2, 4, 6} : std::vector<double>{2, 4, 6, 9}),
        &image);
    const FoundLines found = LinesOfColour(image, picture, blue);
    EXPECT_EQ(found.Upright.size(), c.Upright.size()) << c.Name;
    EXPECT_EQ(found.Level.size(), c.Level.size()) << c.Name;
    // The loops below index both lists alike, so a case with a wrong count is reported above and
    // then left.
    if (found.Upright.size() != c.Upright.size() || found.Level.size() != c.Level.size()) continue;
    for (std::size_t i = 0; i < c.Upright.size(); ++i) EXPECT_NEAR(found.Upright[i], c.Upright[i], 0.04) << c.Name;
    // Rows are found from the top down.
    for (std::size_t i = 0; i < c.Level.size(); ++i)
      EXPECT_NEAR(found.Level[i], c.Level[c.Level.size() - 1 - i], 0.04) << c.Name;
  }
}

TEST(ChartRenderer, ADeviationBeyondTheLargestNumberDrawsNoLine) {
  // s = 1.7E308 · √2 has no double, while the two values themselves are drawn.
  for (const ChartType type : {ChartType::Lines2d, ChartType::Xy2d}) {
    ChartOptions options;
    options.Type = type;
    for (SeriesOptions& series : options.Series) series.Statistic = StatisticLine::StandardDeviation;
    ChartPicture picture;
    // The assignment stands inside the macro so that the picture of the same call can be examined
    // afterwards.
    EXPECT_NO_THROW(picture = Paint(options, Pairs({1.7e308, -1.7e308}, {-1.7e308, 1.7e308}))) << int(type);
    EXPECT_GE(Count(picture, ChartHit::Part::Point), 2) << int(type);
  }
}

TEST(ChartFit, FitsWhatTheChartShows) {
  const ChartData data = Pairs({1, 2, 4, 7, 9}, {3, 4, 9, 13, 20});
  const auto pairs = FitShownPairs(SeriesKind::XY, data);
  ASSERT_TRUE(pairs);
  // The slope by least squares: the products of the deviations add up to 92.6 and the squares of
  // those of X to 45.2, and 92.6 / 45.2 = 2.04867.
  EXPECT_NEAR(pairs->RegressionA, 2.04867, 5e-6);
  const auto rows = FitShownPairs(SeriesKind::X, Pairs({2, 4, 6}, {}));
  ASSERT_TRUE(rows);
  // X alone is fitted against its row numbers counted from 1: 2, 4, 6 over 1, 2, 3 has slope 2 and
  // passes through zero. Counted from 0 the intercept would be 2.
  EXPECT_NEAR(rows->RegressionA, 2, 1e-12);
  EXPECT_NEAR(rows->RegressionB, 0, 1e-12);
  // Two equal X values give no slope, so the result is empty and has to be tested before it is
  // read.
  EXPECT_FALSE(FitShownPairs(SeriesKind::XY, Pairs({5, 5}, {1, 2})));
}

TEST(ChartCamera, SeesTheFrontAndTopButNotTheBack) {
  for (const Projection projection : {Projection::Perspective, Projection::Orthogonal, Projection::Oblique,
                                      Projection::Frontal, Projection::Overhead}) {
    // The box measures 2 by 1 by 1, with its front at z = 0 and its back at z = 1. FitInto comes
    // before any call of Project, since the scale of the picture depends on the area.
    ChartCamera camera(projection, 40, {2, 1, 1});
    camera.FitInto(kArea);
    const Point3 centre{1, 0.5, 0.5};
    // IsFacing takes a point on a face and the direction pointing out of it, so the front looks
    // towards -z.
    EXPECT_TRUE(camera.IsFacing({1, 0.5, 0}, {0, 0, -1})) << int(projection);
    EXPECT_FALSE(camera.IsFacing({1, 0.5, 1}, {0, 0, 1})) << int(projection);
    // From the front the top is seen edge-on, and the right side instead.
    EXPECT_EQ(camera.IsFacing({1, 1, 0.5}, {0, 1, 0}), projection != Projection::Frontal) << int(projection);
    if (projection == Projection::Frontal) {
      EXPECT_TRUE(camera.IsFacing({2, 0.5, 0.5}, {1, 0, 0}));
    }
    // A smaller depth is nearer to the viewer.
    EXPECT_LT(camera.Depth({1, 0.5, 0}), camera.Depth({1, 0.5, 1})) << int(projection);
    // Higher points lie higher in the picture, and the box fills the area without leaving it.
    EXPECT_LT(camera.Project({1, 1, 0.5}).y(), camera.Project(centre).y()) << int(projection);
    for (const double x : {0.0, 2.0}) {
      // Tests the four corners of the floor, with one pixel of slack for rounding.
      for (const double z : {0.0, 1.0}) EXPECT_TRUE(kArea.adjusted(-1, -1, 1, 1).contains(camera.Project({x, 0, z})));
    }
  }
}

}  // namespace
}  // namespace velquo::statistics
