/*
 * Checks the plot from its numbers to its pixels: axis texts, the mapping between plot and
 * surface, automatic bounds, and what the renderer puts on screen or paper. Number and scale tests
 * compare random values with independent high-precision arithmetic, because the hard cases lie
 * near the largest double, where plain differences overflow. Renderer tests paint into a
 * transparent image and probe the colours near plot coordinates. The printout test paints on a
 * device that draws nothing and only records letter sizes.
 */
#include <boost/multiprecision/mpfr.hpp>
#include <cstdint>
#include <limits>
#include <map>
#include <mpfr.h>
#include <random>

#include <QPaintEngine>
#include <QPainter>

#include <gtest/gtest.h>

#include "evaluator/core/auto_scale.h"
#include "evaluator/core/plot_renderer.h"
#include "platform/sheet/sheet.h"
#include "shell/core/settings.h"
#include "support/oracle/decimal.h"
#include "texts/plotter.h"

namespace velquo::evaluator {
namespace {

// Stands for a coordinate without a number; a row that has one takes no part in the bounds and
// breaks the joined line.
constexpr double kNone = NAN;

// Builds a table with one row per point, in the given order, raising the row count after both
// cells of a row are set.
ValuesTable TableOf(const std::vector<QPointF>& points) {
  ValuesTable table;
  for (int row = 0; const QPointF point : points) {
    table.SetNumber(row, Column::X, point.x());
    table.SetNumber(row, Column::F, point.y());
    table.SetRowCount(++row);
  }
  return table;
}

// A plot between 0 and 10 on both axes.
struct Drawn {
  // The image starts with undefined pixels, so it must be cleared before painting; Marks relies on
  // untouched pixels having alpha 0. The canvas and then the painter are destroyed as the
  // constructor ends, so painting is finished before a test reads the image.
  Drawn(const ValuesTable& table, const PlotOptions& options, Medium target = Medium::Screen) {
    Image.fill(Qt::transparent);
    QPainter painter(&Image);
    PlotCanvas canvas(painter, Image.rect(), {Scale, options, Settings().PlotColorTable, NumberFormat(), target});
    PrintAnywhere(canvas, table, [] {});
  }

  // The strongest colour next to that point.
  QColor At(double x, double y) const {
    const QPoint centre = Scale.ToSurface({x, y}).toPoint();
    QColor found = Qt::transparent;
    // Walks the 3 by 3 block round the point: i = 5, for instance, gives the offset (1, 0). This
    // absorbs rounding to whole pixels and the soft edges of antialiased lines.
    for (int i = 0; i < 9; ++i) {
      const QColor colour = Image.pixelColor(centre + QPoint(i % 3 - 1, i / 3 - 1));
      if (colour.alpha() > found.alpha()) found = colour;
    }
    return found;
  }
  bool Marks(double x, double y) const { return At(x, y).alpha() > 0; }

  PlotScale Scale{{{0, 10}, {0, 10}}};
  QImage Image{PlotScale::kUsualSurface.toSize(), QImage::Format_ARGB32};
};

QColor Default(PlotColorElement element) { return ColourOf(Settings().PlotColorTable, element); }

TEST(PlotNumbers, AreRoundedOrInExponentForm) {
  // Both limits of the plain form are exclusive: 0.0001 takes an exponent and 0.00011 does not.
  // The form is chosen before rounding, so 9999.99999 still reads 10000. In the plain form halves
  // go to the even digit, 2.5 to 2 and 3.5 to 4, and a value that rounds to zero loses its sign.
  const std::tuple<double, int, const char*> kCases[] = {
      {0, 4, "0"},     {0.0001, 4, "1,0000e-04"}, {0.00011, 4, "0,0001"},  {-12345, 4, "-1,2345e+04"},
      {2.5, 4, "2,5"}, {9999.99999, 4, "10000"},  {2.5, 0, "2"},           {3.5, 0, "4"},
      {-0.2, 0, "0"},  {12345, 0, "1e+04"},       {1.79e308, 0, "1e+308"},
  };
  for (const auto& [value, decimals, text] : kCases)
    EXPECT_EQ(FormatPlotNumber(value, decimals, {.Numbers = NumberFormat(',')}), text);
  // Only a result beyond the range of a double is not finite, and it says so in the user's language.
  for (const double beyond : {INFINITY, -INFINITY, NAN}) {
    EXPECT_EQ(FormatPlotNumber(beyond, 4, {}), "Número Fuera de Rango.");
    EXPECT_EQ(FormatPlotNumber(beyond, 0, {.TextLanguage = Language::French, .Numbers = NumberFormat(',')}),
              "Nombre hors limites.");
  }
}

TEST(PlotNumbers, StopShortOfTheLargestNumberOnlyWhereRoundingWouldPassIt) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // The largest double is about 1.79769e308. Four decimals would round it up to 1.7977e+308, which
  // no double can hold, so the digits are cut to 1.7976 instead. 1.79765e308 meets the same limit,
  // while 9.99996e307 may still carry over into 1.0000e+308.
  const std::tuple<double, int, const char*> kCases[] = {
      {1.7e308, 4, "1.7000e+308"},     {1.79e308, 4, "1.7900e+308"},    {-1.79e308, 2, "-1.79e+308"},
      {1.79765e308, 4, "1.7976e+308"}, {1.79769e308, 4, "1.7976e+308"}, {kLargest, 4, "1.7976e+308"},
      {kLargest, 3, "1.797e+308"},     {-kLargest, 1, "-1.7e+308"},     {kLargest, 0, "1e+308"},
      {1.4e308, 0, "1e+308"},          {9.99996e307, 4, "1.0000e+308"}, {-0.0, 4, "0"},
  };
  for (const auto& [value, decimals, text] : kCases) {
    EXPECT_EQ(FormatPlotNumber(value, decimals, {}), text) << value;
    // The reason for the cut: a shown number must be readable again as a double.
    EXPECT_TRUE(NumberFormat().Parse(QString(text))) << text;
  }
}

// The plot's text of a value, worked with MPFR and integer arithmetic: in the plain form the 15 significant digits of
// its exact binary value rounded half to even to the decimals; in the exponent form its shortest decimal rounded once,
// half away from zero, and cut where rounding would pass the largest double.
std::string OraclePlotText(double value, int decimals) {
  if (value == 0) return "0";
  // Returns the leading count digits of the absolute value as an integer and sets exponent to the
  // power of ten of the first digit. 64 bits hold any double exactly, so the only rounding is the
  // one asked of mpfr_get_str. That function puts the point before the first digit, hence the
  // minus 1: for 2.5 it reports 1 and the exponent is 0.
  const auto digitsOf = [](double of, int count, mpfr_rnd_t rounding, long& exponent) {
    mpfr_t exact;
    mpfr_init2(exact, 64);
    mpfr_set_d(exact, std::abs(of), MPFR_RNDN);
    mpfr_exp_t first = 0;
    char* text = mpfr_get_str(nullptr, &first, 10, count, exact, rounding);
    const std::int64_t digits = std::stoll(text);
    mpfr_free_str(text);
    mpfr_clear(exact);
    exponent = first - 1;
    return digits;
  };
  // The largest power needed is 10^18, for a value just above 0.0001 shown without decimals, and
  // that still fits in 64 bits.
  const auto power = [](int exponent) {
    std::int64_t result = 1;
    while (exponent-- > 0) result *= 10;
    return result;
  };
  const std::string sign = value < 0 ? "-" : "";
  long exponent = 0;
  std::int64_t digits = digitsOf(value, 15, MPFR_RNDN, exponent);  // value = digits * 10^(exponent - 14)
  const double magnitude = std::abs(value);
  if (magnitude > 0.0001 && magnitude < 10000) {
    // Counts the digits to cut from the fifteen. For 2.5 without decimals the digits are
    // 250000000000000 and 14 are dropped.
    const int dropped = static_cast<int>(14 - exponent) - decimals;
    int shownDecimals = static_cast<int>(14 - exponent);
    if (dropped > 0) {
      const std::int64_t unit = power(dropped);
      const std::int64_t rest = digits % unit;
      digits /= unit;
      // For 2.5 the rest is exactly half a unit and the 2 is even, so it stays; for 3.5 the 3 is
      // odd and becomes 4.
      if (2 * rest > unit || (2 * rest == unit && digits % 2 == 1)) ++digits;
      shownDecimals = decimals;
    }
    // Strips zeros only while they stand behind the point, so 9999.99999 at four decimals goes
    // from 100000000 to 10000 and no further.
    while (shownDecimals > 0 && digits % 10 == 0) {
      digits /= 10;
      --shownDecimals;
    }
    // Must come before the sign is added, otherwise -0.2 without decimals would read -0.
    if (digits == 0) return "0";
    std::string text = std::to_string(digits);
    if (shownDecimals <= 0) return sign + text + std::string(-shownDecimals, '0');
    // Pads so that at least one digit stands before the point: 0.00011 leaves the digit 1 with
    // four decimals, which becomes 00001 and then 0.0001.
    text.insert(0, std::max<int>(0, shownDecimals + 1 - static_cast<int>(text.size())), '0');
    return sign + text.insert(text.size() - shownDecimals, ".");
  }
  // The exponent form starts from the shortest decimal and not from the fifteen digits above, so
  // that the value is rounded only once.
  const oracle::Decimal shortest = oracle::ShortestDecimal(value);
  exponent = shortest.HighestPlace();
  digits =
      oracle::RoundedHalfAway(shortest.Value() / oracle::PowerOfTen(exponent - decimals)).convert_to<std::int64_t>();
  // Rounding up may add a digit: 9.99996e307 at four decimals gives 100000, which is brought back
  // to 10000 with the exponent raised to 308.
  if (digits == power(decimals + 1)) {
    digits /= 10;
    ++exponent;
  }
  const std::string mantissa = std::to_string(digits);
  // The rounded text may lie beyond the largest double, so it is held in an MPFR number, whose
  // exponent range is far wider, and compared there. Parsing it as a double would only give
  // infinity.
  mpfr_t shown;
  mpfr_init2(shown, 256);
  mpfr_set_str(shown, (mantissa + "e" + std::to_string(exponent - decimals)).c_str(), 10, MPFR_RNDN);
  if (mpfr_cmp_d(shown, std::numeric_limits<double>::max()) > 0) {
    // Rounding toward zero gives the leading digits of the largest double, 17976 for four
    // decimals; the sign is put back at the end.
    digits = digitsOf(std::numeric_limits<double>::max(), decimals + 1, MPFR_RNDZ, exponent);
  }
  mpfr_clear(shown);
  std::string text = std::to_string(digits);
  if (decimals > 0) text.insert(1, ".");
  const std::string exponentDigits = std::to_string(std::abs(exponent));
  // The exponent has at least two digits: 4 is shown as 04, 308 stays as it is.
  return sign + text + (exponent < 0 ? "e-" : "e+") + std::string(exponentDigits.size() < 2, '0') + exponentDigits;
}

TEST(PlotNumbers, ShowTheValueRoundedToItsDecimalsAtEveryScale) {
  // The fixed seed repeats the same numbers on each run, so a failure can be reproduced.
  std::mt19937_64 random(1911);
  const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
  const auto integer = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  constexpr double kLargest = std::numeric_limits<double>::max();
  for (int trial = 0; trial < 30000; ++trial) {
    const int decimals = integer(0, 4);
    double value = 0;
    switch (trial % 5) {
      case 0:  // from 1E-300 to the largest double
        value = std::pow(10.0, uniform(-300, 308.25));
        break;
      case 1:  // where the plain form begins and ends
        value = std::pow(10.0, uniform(-4.5, 4.5));
        break;
      case 2: {  // a half, or the next double to it, at the decimal to round
        // Builds decimals such as 0.71235 whose last digit is a 5, then steps to the neighbouring
        // double on either side, where a wrong rounding direction would show. Half of the trials
        // are replaced below by the decimal itself, near the range of the plain form.
        const std::string digits = std::to_string(integer(1, 9)) + std::to_string(integer(0, 99999)) + "5";
        const int exponent = integer(-300, 307);
        value = std::nextafter(std::strtod(("0." + digits + "e" + std::to_string(exponent)).c_str(), nullptr),
                               integer(0, 1) ? 0.0 : kLargest);
        if (integer(0, 1)) value = std::strtod(("0." + digits + "e" + std::to_string(integer(-3, 4))).c_str(), nullptr);
        break;
      }
      case 3:  // near the largest double
        // 2^971 is the distance between doubles just below the largest one, so this steps down
        // from it by up to about a million neighbours.
        value = integer(0, 1) ? uniform(1.7975e308, kLargest) : kLargest - integer(0, 1 << 20) * std::ldexp(1.0, 971);
        break;
      case 4:  // an axis of a few pixels near it
        value = kLargest - uniform(0, 1e-3) * kLargest;
        break;
    }
    if (integer(0, 1)) value = -value;
    const QString text = FormatPlotNumber(value, decimals, {});
    ASSERT_EQ(text.toStdString(), OraclePlotText(value, decimals)) << std::setprecision(17) << value << ' ' << decimals;
    ASSERT_TRUE(NumberFormat().Parse(text)) << text.toStdString();
  }
}

TEST(PlotScale, PutsTheBoundsInsideItsMarginsInEitherDirection) {
  // X runs backwards and the span of Y, 2e308, does not fit in a double. The expected points put
  // the drawing area at 80 to 280 across and 70 to 170 down, so a pixel is worth (0 - 5) / 200 =
  // -0.025 in X.
  const PlotScale scale({.X = {5, 0}, .Y = {-1e308, 1e308}, .Derivative = {2, 4}}, {360, 240});
  EXPECT_EQ(scale.ToSurface({5, 1e308}), QPointF(80, 70));
  EXPECT_EQ(scale.ToSurface({0, 0}), QPointF(280, 120));
  EXPECT_EQ(scale.ToPlot({180, 120}), QPointF(2.5, 0));
  EXPECT_EQ(scale.ForDerivative().ToSurface({5, 2}), QPointF(80, 170));
  EXPECT_DOUBLE_EQ(scale.UnitsPerPixelX(), -0.025);
  // A point far outside is still placed at a moderate coordinate, not at the 1e301 or so that the
  // plain proportion would give.
  EXPECT_LT(scale.ToSurface({-1e300, 0}).x(), 1e4);
  EXPECT_FALSE(scale.IsOutsideXRange(2));
  EXPECT_TRUE(scale.IsOutsideXRange(5.001));
}

// Between any two ends, from 1E-300 to the largest double and of either sign, every point inside them lies where the
// exact share of the axis puts it, and the pixel has the exact share of the axis's length.
TEST(PlotScale, PlacesPointsAtEveryScale) {
  using Wide = boost::multiprecision::mpfr_float_100;
  std::mt19937_64 random(1917);
  const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
  const auto anyScale = [&] { return (uniform(0, 1) < 0.5 ? -1 : 1) * std::pow(10.0, uniform(-300, 308.25)); };
  const auto anyRange = [&](int kind) {
    // The extra factor of 1e-290 pushes some starts down among the subnormal numbers and even to
    // zero.
    const double start = kind % 4 == 3 ? anyScale() * 1e-290 : anyScale();
    switch (kind % 4) {
      case 0:
        return Range{start, anyScale()};
      case 1:
        return Range{start, -start};
      default:  // narrow, also among the smallest numbers
        return Range{start, start * (1 + std::pow(10.0, uniform(-14, -1)))};
    }
  };
  // With 100 digits and a wide exponent range, neither nearly equal ends nor ends of opposite sign
  // near the largest double spoil the difference.
  const auto shareOf = [](double value, Range range) {
    return static_cast<double>((Wide(value) - Wide(range.Min)) / (Wide(range.Max) - Wide(range.Min)));
  };
  const auto inside = [&](Range range) {
    const Wide share = uniform(0, 1);
    return static_cast<double>(Wide(range.Min) + (Wide(range.Max) - Wide(range.Min)) * share);
  };
  for (int trial = 0; trial < 20000; ++trial) {
    const Range x = anyRange(trial);
    // Dividing by 4 makes the kind for Y change only after X has gone through its four kinds, so
    // the sixteen pairs all occur.
    const Range y = anyRange(trial / 4);
    // A widened end can overflow, and a tiny interval can collapse onto a single double; neither
    // is a usable axis.
    if (!std::isfinite(x.Max) || !std::isfinite(y.Max) || x.Min == x.Max || y.Min == y.Max) continue;
    const PlotScale scale({.X = x, .Y = y});
    const QRectF area = scale.Area();
    const QPointF point(inside(x), inside(y));
    const QPointF placed = scale.ToSurface(point);
    ASSERT_NEAR(placed.x(), area.left() + shareOf(point.x(), x) * area.width(), 1e-9) << x.Min << ' ' << x.Max;
    ASSERT_NEAR(placed.y(), area.bottom() - shareOf(point.y(), y) * area.height(), 1e-9) << y.Min << ' ' << y.Max;
    ASSERT_TRUE(scale.Shows(point));
    const double pixel = static_cast<double>((Wide(x.Max) - Wide(x.Min)) / area.width());
    // A relative tolerance vanishes among the subnormals, so two of their smallest steps, about
    // 1e-323, are allowed as well.
    ASSERT_NEAR(scale.UnitsPerPixelX(), pixel, std::abs(pixel) * 1e-15 + 1e-323);
    const QPointF back = scale.ToPlot(placed);
    // The way back is compared as a share of the axis, because an error in plot units would mean
    // nothing across such different ranges.
    ASSERT_LE(std::abs(shareOf(back.x(), x) - shareOf(point.x(), x)), 1e-12);
    ASSERT_LE(std::abs(shareOf(back.y(), y) - shareOf(point.y(), y)), 1e-12);
  }
}

// On this surface the area is 100 pixels high, so one unit is one pixel: 100.9 lies within the
// slack and 101.1 beyond it. With the axis upside down even 100.1 is outside.
TEST(PlotScale, OnlyAnUprightYAxisHasAPixelOfSlack) {
  EXPECT_FALSE(PlotScale({.Y = {0, 100}}, {360, 240}).IsOutsideYRange(100.9));
  EXPECT_TRUE(PlotScale({.Y = {0, 100}}, {360, 240}).IsOutsideYRange(101.1));
  EXPECT_TRUE(PlotScale({.Y = {100, 0}}, {360, 240}).IsOutsideYRange(100.1));
}

TEST(AutoScale, CoversTheUsableRows) {
  // The X range keeps the direction of the rows, from 5 down to 0. Unordered rows still give their
  // extremes, 1 and 9. A row that lacks either number is skipped whole, so neither its Y of 0 nor
  // its X of 3 widens the bounds.
  const std::tuple<std::vector<QPointF>, Range, Range> kCases[] = {
      {{{5, 1}, {3, 7}, {0, 2}}, {5, 0}, {1, 7}},
      {{{3, 1}, {1, 2}, {9, 3}, {4, 4}}, {1, 9}, {1, 4}},
      {{{kNone, 0}, {1, 5}, {2, 6}, {3, kNone}}, {1, 2}, {5, 6}},
  };
  for (const auto& [points, x, y] : kCases) {
    const DataBounds bounds = MeasureTable(TableOf(points), AutoScaleMode::F, 0);
    EXPECT_EQ(bounds.X, x);
    EXPECT_EQ(bounds.Y, y);
  }
}

TEST(AutoScale, WidensAConstantWithinTheRangeOfDoubles) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // The margin is 1 for small values and a thousandth for large ones: 1e17 gets 1e14 on each side.
  // Near the largest double the outer end stops at 1.797693e308, so it stays finite.
  const std::pair<double, Range> kCases[] = {
      {5, {4, 6}},
      {1e17, {9.99e16, 1.001e17}},
      {1.79e308, {1.78821e308, 1.79179e308}},
      {1.7976e308, {1.794e308, 1.797693e308}},
      {kLargest, {1.794e308, 1.797693e308}},
      {-kLargest, {-1.797693e308, -1.794e308}},
  };
  for (const auto& [value, range] : kCases) {
    EXPECT_DOUBLE_EQ(RangeAround(value).Min, range.Min) << value;
    EXPECT_DOUBLE_EQ(RangeAround(value).Max, range.Max) << value;
  }
}

TEST(AutoScale, LetsEveryBarRiseFromZero) {
  const std::tuple<std::vector<QPointF>, Range> kCases[] = {
      {{{1, 141}, {2, 189}, {3, 160}}, {0, 189}},
      {{{1, -8}, {2, -2}}, {-8, 0}},
      {{{1, -3}, {2, 8}}, {-3, 8}},
  };
  for (const auto& [points, y] : kCases) {
    DataBounds bounds = MeasureTable(TableOf(points), AutoScaleMode::F, 0);
    IncludeBarBase(bounds);
    EXPECT_EQ(bounds.Y, y);
  }
  // Without data there are no bounds to stretch, and including the base must not invent any.
  DataBounds none;
  IncludeBarBase(none);
  EXPECT_FALSE(none.Y);
}

TEST(PlotRenderer, JoinsOnlyNeighboursThatAreInsideAndNoPole) {
  // The row from 0.2 to 9.8 climbs nearly the whole axis and counts as a pole, while the slightly
  // shorter fall from 9.8 to 0.4 is drawn. The 20 lies outside the plot and the missing value at 6
  // breaks the line, so neither is joined to its neighbours.
  const ValuesTable table = TableOf({{1, 0.2}, {2, 9.8}, {3, 0.4}, {4, 20}, {5, 4}, {6, kNone}, {7, 4}, {9, 4}});
  const Drawn guarded(table, {.JoinsF = true});
  EXPECT_FALSE(guarded.Marks(1.5, 5));
  EXPECT_TRUE(guarded.Marks(2.5, 5.1));
  EXPECT_FALSE(guarded.Marks(3.25, 5.3));
  EXPECT_FALSE(guarded.Marks(6, 4));
  EXPECT_TRUE(guarded.Marks(5, 4) && guarded.Marks(8, 4));
  EXPECT_TRUE(Drawn(table, {.JoinsF = true, .GuardsPoles = false}).Marks(1.5, 5));
  EXPECT_FALSE(Drawn(table, {}).Marks(8, 4));
}

TEST(PlotRenderer, BarsAreCutAtTheBoundsAndFilledOnlyOnTheScreen) {
  // 1e300 tests the cut: the bar must reach 9.9 and leave no mark at 10.3. The bar at 8 goes below
  // the axis, so on paper only its edge along zero can be probed.
  const ValuesTable table = TableOf({{2, 5}, {5, 1e300}, {8, -3}});
  const PlotOptions options = {.BarFill = Qt::SolidPattern, .ShowsBars = true};
  const Drawn screen(table, options);
  EXPECT_EQ(screen.At(2.8, 3), Default(PlotColorElement::BarFill));
  EXPECT_FALSE(screen.Marks(3.5, 3) || screen.Marks(2, 6) || screen.Marks(5, 10.3));
  EXPECT_TRUE(screen.Marks(5, 9.9));
  const Drawn paper(table, options, Medium::SemicolourPaper);
  EXPECT_FALSE(paper.Marks(2.5, 3));
  // Only the hue is compared, with a little room, since shade and opacity of a thin printed edge
  // may differ from the table's colour.
  EXPECT_NEAR(paper.At(2.5, 5).hue(), Default(PlotColorElement::PositiveBars).hue(), 2);
  EXPECT_NEAR(paper.At(8.5, 0).hue(), Default(PlotColorElement::NegativeBars).hue(), 2);
}

TEST(PlotRenderer, SemicolourPaperHasBlackCurvesOnAColouredGrid) {
  const ValuesTable table = TableOf({{1, 5.5}, {9, 5.5}});
  // The wide line gives the probed spot at least one fully covered pixel, so the colour can be
  // compared exactly.
  const PlotOptions options = {.PrintLineWidth = 15, .ShowsGrid = true, .JoinsF = true};
  EXPECT_EQ(Drawn(table, options, Medium::SemicolourPaper).At(4.5, 5.5), Qt::black);
  EXPECT_EQ(Drawn(table, options, Medium::SemicolourPaper).At(10, 2.5), Default(PlotColorElement::Grid));
}

// A screen of double density shows every point size as a plain one does, at twice as many pixels.
TEST(PlotRenderer, PointsKeepTheirSizeOnADenseScreen) {
  const ValuesTable table = TableOf({{5, 5}});
  const PlotScale scale{{{0, 10}, {0, 10}}};
  // The pixels' worth of ink, counting the edges that antialiasing softens by their share.
  const auto inkOf = [&](int pointSize, double ratio) {
    QImage image((PlotScale::kUsualSurface * ratio).toSize(), QImage::Format_ARGB32);
    // The density is set before the painter is created, so the same logical rectangle covers twice
    // as many pixels each way.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const PlotOptions options = {.PointSize = pointSize, .ShowsLegends = false};
    PlotCanvas canvas(painter, QRectF(QPointF(), PlotScale::kUsualSurface),
                      {scale, options, Settings().PlotColorTable, NumberFormat(), Medium::Screen});
    canvas.DrawPoints(table.Points(Column::F), Qt::yellow);
    // Painting must be finished before the pixels are read.
    painter.end();
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) ink += image.pixelColor(x, y).alphaF();
    }
    return ink;
  };
  for (const int pointSize : {0, 2, 4}) {
    const double plain = inkOf(pointSize, 1);
    EXPECT_GE(plain, 3.5) << pointSize;
    // Twice the density means four times the pixels for the same apparent size; the tolerance of 1
    // leaves room for rounding at the edges.
    EXPECT_NEAR(inkOf(pointSize, 2) / plain, 4, 1) << pointSize;
  }
}

// Relative luminance, from the sRGB definition.
double LuminanceOf(const QColor& colour) {
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

TEST(PlotRenderer, ColourPaperDarkensOnlyWhatWouldBeFaintOnWhite) {
  const ValuesTable table = TableOf({{1, 5.5}, {9, 5.5}});
  const PlotOptions options = {.PrintLineWidth = 15, .ShowsGrid = true, .JoinsF = true};
  const QColor yellow = Default(PlotColorElement::F);
  EXPECT_GT(LuminanceOf(Drawn(table, options).At(4.5, 5.5)), 0.7);

  const Drawn paper(table, options, Medium::ColourPaper);
  const QColor printed = paper.At(4.5, 5.5);
  EXPECT_NEAR(printed.hue(), yellow.hue(), 2);
  // A contrast of at least 4.4 means a luminance of at most 1.05 / 4.4 - 0.05, about 0.19, against
  // more than 0.7 on the screen.
  EXPECT_GE(1.05 / (LuminanceOf(printed) + 0.05), 4.4);  // the contrast with white paper
  EXPECT_EQ(paper.At(10, 2.5), Default(PlotColorElement::Grid));
}

// Paper of 96 dots per inch that keeps the size in points of each text set on it.
class LetterSizes final : public QPaintDevice, public QPaintEngine {
 public:
  LetterSizes() : QPaintEngine(AllFeatures) {}

  // One object is both device and engine. This function is const in QPaintDevice but must hand out
  // a mutable engine, hence the cast; the caller does not own the result.
  QPaintEngine* paintEngine() const override { return const_cast<LetterSizes*>(this); }
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override {
    // The transform is taken only when flagged as changed and kept for the texts that follow.
    if (state.state() & DirtyTransform) transform_ = state.transform();
  }
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTextItem(const QPointF&, const QTextItem& item) override {
    // Converts the font's pixels to points through the vertical scale: 12 pixels at scale 1 and 96
    // per inch are 12 * 72 / 96 = 9 points. This needs fonts set in pixels, since pixelSize gives
    // -1 for others. A text drawn twice keeps its last size.
    Points[item.text()] = item.font().pixelSize() * transform_.m22() * 72 / kSheetPixelsPerInch;
  }
  Type type() const override { return User; }

  std::map<QString, double> Points;

 protected:
  // The sizes agree with each other: 794 pixels at 96 per inch are 210 mm. The pixel ratios need
  // their own answers, as the default branch replies with the resolution.
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return 794;
      case PdmHeight:
        return 1123;
      case PdmWidthMM:
        return 210;
      case PdmHeightMM:
        return 297;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return std::numeric_limits<int>::max();
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return kSheetPixelsPerInch;
    }
  }

 private:
  QTransform transform_;
};

TEST(GraphPrintout, SetsItsLettersInTruePoints) {
  ValuesTable table = TableOf({{1, 5.5}, {9, 5.5}});
  table.Titles.GraphTitle = "F(x) = 5.5";
  const PlotView view = {
      PlotScale{{{0, 10}, {0, 10}}}, {}, Settings().PlotColorTable, NumberFormat(), Medium::ColourPaper};
  // The drawing runs only when the sheet is painted below, and it holds the table by reference, so
  // the table must live until then.
  const Sheet sheet = GraphSheet(Locale(), view, [&table](PlotCanvas& canvas) {
    PrintAnywhere(canvas, table, [] {});
    canvas.DrawText({100, 100}, "note", {.Points = 8});
  });
  LetterSizes paper;
  QPainter painter(&paper);
  std::get<Sheet::FixedDrawing>(sheet.Blocks().at(0)).Paint(painter, {794, 1123});
  // The at call throws if a text was never drawn, so a missing banner, title or note fails the
  // test as well as a wrong size.
  EXPECT_DOUBLE_EQ(paper.Points.at(Locale().Text(Txt::PlotBanner)), 7);
  EXPECT_DOUBLE_EQ(paper.Points.at("F(x) = 5.5"), 9);
  EXPECT_DOUBLE_EQ(paper.Points.at("note"), 8);
}

}  // namespace
}  // namespace velquo::evaluator
