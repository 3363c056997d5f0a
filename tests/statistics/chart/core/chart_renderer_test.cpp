#include "statistics/chart/core/chart_renderer.h"

#include <cmath>
#include <limits>
#include <ranges>

#include <QImage>

#include <gtest/gtest.h>

#include "statistics/chart/core/projection.h"

namespace velquo::statistics {
namespace {

const NumberFormat kNumbers('.');
const QRectF kArea(0, 0, 650, 414);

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
    std::vector<int> drawn;
    for (const ChartHit& hit : picture.Hits) {
      if (hit.What == ChartHit::Part::Series) drawn.push_back(hit.Series);
    }
    EXPECT_EQ(drawn, (std::vector<int>{2, 1})) << int(type);
    // Inside the X area, just above the axis, the red of X shows, hardly tinted by the green behind it.
    const ChartHit& front = picture.Hits[std::ranges::find(picture.Hits, 1, &ChartHit::Series) - picture.Hits.begin()];
    const QColor inside = image.pixelColor(front.Box.center().toPoint().x(), static_cast<int>(front.Box.bottom()) - 3);
    EXPECT_GT(inside.red(), 2 * inside.green()) << int(type);
  }
}

TEST(ChartRenderer, ClicksFindThePartUnderThem) {
  ChartOptions options;
  options.Type = ChartType::Bars2d;
  options.Series[0].Shown = false;
  const ChartPicture bars = Paint(options, Pairs({1, 2, 3}, {3, 6, 9}));
  // The bars of the Y series alone, each from zero to its value.
  std::vector<const ChartHit*> series;
  for (const ChartHit& hit : bars.Hits) {
    if (hit.What == ChartHit::Part::Series) series.push_back(&hit);
  }
  ASSERT_EQ(series.size(), 3u);
  EXPECT_EQ(series[0]->Series, 2);
  EXPECT_NEAR(series[2]->Box.height() / series[0]->Box.height(), 3, 0.05);
  const ChartHit* middle = bars.HitAt(series[1]->Box.center());
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->Row, 1);
  const ChartHit* axis = bars.HitAt({10, series[0]->Box.center().y()});
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->What, ChartHit::Part::Axis);

  options.Type = ChartType::Xy2d;
  options.Series[0].Shown = true;
  const ChartPicture points = Paint(options, Pairs({1, 2, 3}, {3, 6, 9}));
  ASSERT_EQ(Count(points, ChartHit::Part::Point), 3);
  const ChartHit& last = points.Hits.back();
  EXPECT_EQ(points.HitAt(last.Box.center())->What, ChartHit::Part::Point);
  EXPECT_EQ(points.HitAt(last.Box.center())->Series, 1);
}

TEST(ChartRenderer, LeavesOutWhatCannotBeDrawn) {
  ChartOptions options;
  options.Of(Axis::Y).Type = ScaleType::Logarithmic;
  EXPECT_EQ(Count(Paint(options, Pairs({1, 2, 3, 4}, {10, -5, 0, 100})), ChartHit::Part::Point), 2);

  options = {};
  options.Type = ChartType::Pie2d;
  options.Series[0].Shown = false;
  EXPECT_EQ(Count(Paint(options, Pairs({1, 2}, {0, 0})), ChartHit::Part::Series), 0);
  EXPECT_EQ(Count(Paint(options, Pairs({1, 2}, {-1, 3})), ChartHit::Part::Series), 2);
}

TEST(ChartRenderer, TheLargestNumbersStayOnTheChart) {
  constexpr double kLargest = std::numeric_limits<double>::max();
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
  EXPECT_NEAR(boxes[2].bottom(), boxes[0].top(), 2.5);
  EXPECT_NEAR(boxes[2].left(), boxes[0].left(), 0.01);
  EXPECT_NEAR(picture.Axes[1].Maximum, 5, 1e-9);
}

TEST(ChartRenderer, StatisticLinesLieAtTheirValues) {
  ChartOptions options;
  options.Type = ChartType::Lines2d;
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
  const double top = 40;
  const double bottom = top + (kArea.height() - 40 - 2 * 14.0 - 19);
  EXPECT_NEAR((highest + lowest) / 2.0, (top + bottom) / 2, 12);
}

TEST(ChartFit, FitsWhatTheChartShows) {
  const ChartData data = Pairs({1, 2, 4, 7, 9}, {3, 4, 9, 13, 20});
  const auto pairs = FitShownPairs(SeriesKind::XY, data);
  ASSERT_TRUE(pairs);
  EXPECT_NEAR(pairs->RegressionA, 2.04867, 5e-6);
  const auto rows = FitShownPairs(SeriesKind::X, Pairs({2, 4, 6}, {}));
  ASSERT_TRUE(rows);
  EXPECT_NEAR(rows->RegressionA, 2, 1e-12);
  EXPECT_NEAR(rows->RegressionB, 0, 1e-12);
  EXPECT_FALSE(FitShownPairs(SeriesKind::XY, Pairs({5, 5}, {1, 2})));
}

TEST(ChartCamera, SeesTheFrontAndTopButNotTheBack) {
  for (const Projection projection : {Projection::Perspective, Projection::Orthogonal, Projection::Oblique,
                                      Projection::Frontal, Projection::Overhead}) {
    ChartCamera camera(projection, 40, {2, 1, 1});
    camera.FitInto(kArea);
    const Point3 centre{1, 0.5, 0.5};
    EXPECT_TRUE(camera.IsFacing({1, 0.5, 0}, {0, 0, -1})) << int(projection);
    EXPECT_FALSE(camera.IsFacing({1, 0.5, 1}, {0, 0, 1})) << int(projection);
    EXPECT_TRUE(camera.IsFacing({1, 1, 0.5}, {0, 1, 0})) << int(projection);
    EXPECT_LT(camera.Depth({1, 0.5, 0}), camera.Depth({1, 0.5, 1})) << int(projection);
    // Higher points lie higher in the picture, and the box fills the area without leaving it.
    EXPECT_LT(camera.Project({1, 1, 0.5}).y(), camera.Project(centre).y()) << int(projection);
    for (const double x : {0.0, 2.0}) {
      for (const double z : {0.0, 1.0}) EXPECT_TRUE(kArea.adjusted(-1, -1, 1, 1).contains(camera.Project({x, 0, z})));
    }
  }
}

}  // namespace
}  // namespace velquo::statistics
