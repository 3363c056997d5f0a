// The figures whose values turn on an angle or on Heron's product, against high precision, compared as shown.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "geometry/core/figure_table.h"
#include "platform/core/checked_math.h"
#include "platform/core/number_format.h"
#include "support/oracle/shown_text.h"

namespace velquo::geometry {
namespace {

using oracle::Exact;

const NumberFormat kComma(',');

Figure Named(const QString& name) {
  for (const Figure& figure : FigureTable()) {
    if (figure.Name.In({}) == name) return figure;
  }
  throw std::runtime_error("No figure is called " + name.toStdString());
}

// The angle as the user typed it: the shortest decimal that reads back to the double, which is what the figures turn.
Exact Typed(double angle) {
  char digits[32];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), angle, std::chars_format::scientific).ptr;
  return Exact(std::string(digits, end));
}

Exact Radians(const Exact& degrees) { return degrees * oracle::Pi() / 180; }

// Taken from the angle's remainder of a turn, so that a whole number of half turns, where the sine is 0, does not
// leave the rounding of π behind.
Exact SineOfDegrees(const Exact& degrees) {
  const Exact remainder = fmod(degrees, Exact(360));
  return fmod(remainder, Exact(180)) == 0 ? Exact(0) : sin(Radians(remainder));
}

testing::AssertionResult ShownAs(const Outcome& outcome, int slot, const Exact& exact, double roundings) {
  if (!outcome.Values[slot]) return testing::AssertionFailure() << "no value in slot " << slot;
  return oracle::ShownWithin(kComma.Text(*outcome.Values[slot]), exact, roundings, kComma) << " in slot " << slot;
}

// A mantissa of up to 15 digits at a random scale, of either sign when asked.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : random_(seed) {}

  double Scaled(int lowestExponent, int highestExponent, bool eitherSign = false) {
    const double mantissa = std::uniform_real_distribution<double>(1, 10)(random_);
    const int exponent = std::uniform_int_distribution<int>(lowestExponent, highestExponent)(random_);
    const double value = kComma.Read(kComma.Text(mantissa * std::pow(10.0, exponent)));
    return eitherSign && Chance(2) ? -value : value;
  }
  // An angle in degrees: small, ordinary, a whole number of right angles give or take a little, or huge.
  double Angle() {
    switch (std::uniform_int_distribution<int>(0, 3)(random_)) {
      case 0:
        return Scaled(-14, 0, true);
      case 1:
        return Scaled(0, 2, true);
      case 2: {
        const double quadrants = std::uniform_int_distribution<int>(-8, 8)(random_) * 90.0;
        return Chance(2) ? quadrants : quadrants + Scaled(-10, -1, true);
      }
      default:
        return Scaled(3, 300, true);
    }
  }
  bool Chance(int in) { return std::uniform_int_distribution<int>(1, in)(random_) == 1; }
  double Between(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random_); }

 private:
  std::mt19937_64 random_;
};

constexpr int kDrawsPerFigure = 4000;
constexpr double kLargest = 1e300;
constexpr double kSmallest = 1e-300;

bool InRange(const Exact& value) { return value == 0 || (abs(value) < kLargest && abs(value) > kSmallest); }

TEST(FigureOracle, AQuadrilateralsAreaAtAnyAngle) {
  Draws draws(27001);
  const Figure quadrilateral = Named("Cuadrilátero");
  for (int k = 0; k < kDrawsPerFigure; ++k) {
    const double a = draws.Scaled(-100, 100), b = draws.Scaled(-100, 100), n = draws.Angle();
    const Exact area = Exact(a) * b / 2 * SineOfDegrees(Typed(n));
    if (!InRange(area)) continue;
    EXPECT_TRUE(ShownAs(ComputeFigure(quadrilateral, {a, b, n}), 1, area, 4)) << a << " " << b << " at " << n;
  }
}

TEST(FigureOracle, ACircularSegmentAtAnyAngle) {
  Draws draws(27002);
  const Figure segment = Named("Segmento Circular");
  for (int k = 0; k < kDrawsPerFigure; ++k) {
    const double r = draws.Scaled(-100, 100), n = draws.Angle();
    const Exact t = Radians(Typed(n));
    const Exact perimeter = r * (t + 2 * abs(SineOfDegrees(Typed(n) / 2)));
    const Exact area = Exact(r) * r / 2 * (t - SineOfDegrees(Typed(n)));
    if (!InRange(perimeter) || !InRange(area)) continue;
    const Outcome outcome = ComputeFigure(segment, {r, n});
    EXPECT_TRUE(ShownAs(outcome, 0, perimeter, 8)) << r << " at " << n;
    EXPECT_TRUE(ShownAs(outcome, 1, area, 8)) << r << " at " << n;
  }
}

// Triangles of every size and shape, down to those whose longest side falls short of the sum of the others by a
// millionth of a millionth of the shortest.
TEST(FigureOracle, HeronsAreaAtEveryScale) {
  Draws draws(27003);
  const Figure triangle = Named("Triángulo 2");
  for (int k = 0; k < kDrawsPerFigure; ++k) {
    const double scale = draws.Scaled(-150, 300);
    const double a = kComma.Read(kComma.Text(scale * draws.Between(0.5, 1)));
    const double b = kComma.Read(kComma.Text(scale * draws.Between(0.5, 1)));
    const double margin = std::min(a, b) * std::pow(10.0, -draws.Between(1, 12));
    const double shortest = std::abs(a - b) + margin, longest = a + b - margin;
    const double c = kComma.Read(kComma.Text(draws.Chance(3)   ? draws.Between(shortest, longest)
                                             : draws.Chance(2) ? shortest
                                                               : longest));
    const Exact ea(a), eb(b), ec(c);
    const Exact area = sqrt((ea + eb + ec) * (eb + ec - ea) * (ea + ec - eb) * (ea + eb - ec)) / 4;
    const Outcome outcome = ComputeFigure(triangle, {a, b, c});
    if (area > std::numeric_limits<double>::max()) {
      EXPECT_TRUE(outcome.Failure.has_value()) << a << " " << b << " " << c;
      continue;
    }
    if (!InRange(area)) continue;
    EXPECT_TRUE(ShownAs(outcome, 0, ea + eb + ec, 2)) << a << " " << b << " " << c;
    EXPECT_TRUE(ShownAs(outcome, 1, area, 16)) << a << " " << b << " " << c;
  }
}

TEST(FigureOracle, KnownFiguresAtTheEdges) {
  struct Case {
    const char* Figure;
    ParameterValues Given;
    int Slot;
    const char* Shown;
  };
  const Case kCases[] = {
      {"Cuadrilátero", {100000000, 100000000, 180}, 1, "0"},
      {"Cuadrilátero", {100000000, 100000000, 360}, 1, "0"},
      {"Cuadrilátero", {10, 10, 180}, 1, "0"},
      {"Cuadrilátero", {10, 10, -540}, 1, "0"},
      {"Cuadrilátero", {2, 3, 1e22}, 1, "-2,95442325903662"},  // 10^22 ≡ 280 (mod 360).
      {"Cuadrilátero", {2, 3, 150}, 1, "1,5"},
      {"Segmento Circular", {1000, 0.01}, 0, "0,349065850177342"},
      {"Segmento Circular", {1e9, 1e-9}, 0, "0,0349065850398866"},
      {"Segmento Circular", {1e9, 1e-9}, 1, "4,43048077850649E-16"},
      {"Segmento Circular", {1, 180}, 0, "5,14159265358979"},
      {"Segmento Circular", {1, 180}, 1, "1,5707963267949"},
      {"Triángulo 2", {3e200, 4e200, 5e200}, 1, "no value"},  // Beyond the range of a double.
      {"Triángulo 2", {3e150, 4e150, 5e150}, 1, "6E+300"},
      {"Triángulo 2", {3e-150, 4e-150, 5e-150}, 1, "6E-300"},
  };
  for (const Case& c : kCases) {
    const Outcome outcome = ComputeFigure(Named(c.Figure), c.Given);
    const QString shown = outcome.Values[c.Slot] ? kComma.Text(*outcome.Values[c.Slot]) : "no value";
    EXPECT_EQ(shown, c.Shown) << c.Figure << " " << c.Given[0] << " " << c.Given[1] << " " << c.Given[2];
  }
}

// The rounding box rounds the kept value once: against the exact 2π r h and π r², rounded half to even at the chosen
// place, wherever the value's own rounding cannot have moved it across a half there. The few values that the display
// shows in full as such a half are the half that they show.
TEST(FigureOracle, TheRoundingBoxRoundsTheExactValueOnce) {
  const Figure cylinder = Named("Cilindro");
  const Figure circle = Named("Círculo");
  std::mt19937_64 random(20261229);
  const auto integer = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  int compared = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    const double r = integer(1, 99999);
    const double h = integer(1, 999);
    const bool isCylinder = trial % 2 == 0;
    const Outcome outcome = ComputeFigure(isCylinder ? cylinder : circle, {r, h});
    const double value = *outcome.Values[isCylinder ? 0 : 1];
    const Exact exact = isCylinder ? 2 * oracle::Pi() * r * h : oracle::Pi() * r * r;
    const int decimals = std::min(integer(0, 6), 14 - static_cast<int>(std::floor(std::log10(value))));
    const Exact step = pow(Exact(10), -decimals);
    const Exact steps = exact / step;
    const Exact whole = floor(steps);
    // Within two roundings of the value of a half, either side may be right.
    if (abs(steps - whole - Exact(0.5)) * step < 2 * oracle::kRoundoff * exact) continue;
    const Exact rounded = (steps - whole > Exact(0.5) ? whole + 1 : whole) * step;
    ASSERT_EQ(kComma.Text(RoundHalfEven(value, decimals)), kComma.Text(static_cast<double>(rounded)))
        << (isCylinder ? "cylinder " : "circle ") << r << " " << h << " to " << decimals;
    ++compared;
  }
  EXPECT_GT(compared, 19000);
}

}  // namespace
}  // namespace velquo::geometry
