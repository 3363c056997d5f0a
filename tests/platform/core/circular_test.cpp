/*
 * Compares CircularOf with the same function worked out in high-precision arithmetic, first on a
 * table of known angles, then on random ones near the axes and at every scale. The comparison is
 * on the text that NumberFormat shows, so two doubles that differ only beyond the shown digits
 * count as equal. The reference starts from the decimal text of the angle, not from its double, so
 * CircularOf has to treat a double as the decimal it was typed as. Read and Expected take the same
 * text, one for each side of the comparison.
 */
#include "platform/core/circular.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/number_format.h"
#include "support/oracle/exact.h"

namespace velquo {
namespace {

using oracle::Exact;

// Radians in one degree and in one grad. CircularOf takes such a factor as its unit, and 1 stands
// for radians.
constexpr double kDegree = std::numbers::pi / 180;
constexpr double kGrad = std::numbers::pi / 200;

constexpr CircularFunction kFunctions[] = {CircularFunction::Sine, CircularFunction::Cosine, CircularFunction::Tangent};

Exact Of(CircularFunction function, const Exact& radians) {
  switch (function) {
    case CircularFunction::Sine:
      return sin(radians);
    case CircularFunction::Cosine:
      return cos(radians);
    // Tangent leaves the switch for the return below it, so every path through the function
    // returns a value.
    case CircularFunction::Tangent:
      break;
  }
  return tan(radians);
}

// The function of the decimal typed, in a unit of which a turn holds `fullTurn` (0 for radians), reduced without
// rounding.
Exact Expected(CircularFunction function, const std::string& typed, double fullTurn) {
  // Built from the text: going through a double would bring in the very rounding that the tests
  // look for.
  const Exact angle(typed);
  if (fullTurn == 0) return Of(function, angle);
  // The floor leaves a remainder from 0 up to one turn for negative angles too: -270 in a turn of
  // 360 gives floor(-0.75) = -1, hence 90. Pi enters only after this reduction, so its rounding is
  // not multiplied by the number of turns.
  return Of(function, (angle - floor(angle / fullTurn) * fullTurn) * 2 * oracle::Pi() / fullTurn);
}

double Read(const std::string& typed) {
  double value = 0;
  std::from_chars(typed.data(), typed.data() + typed.size(), value);
  return value;
}

// Near a zero of the function the last typed digits decide the result. The double nearest
// 359.9999999999 may be off by 2.8E-14, which is 3 parts in 10,000 of the 1E-10 left to the full
// turn, so its binary value could spoil the sine from about the fourth digit.
TEST(Circular, ShowsTheFunctionOfTheDecimalTyped) {
  const struct {
    CircularFunction Function;
    double Angle, Unit;
    const char* Shown;
  } kCases[] = {
      {CircularFunction::Sine, 359.9999999999, kDegree, "-1.74532925199433E-12"},
      {CircularFunction::Sine, 180.0000001, kDegree, "-1.74532925199433E-09"},
      {CircularFunction::Sine, 359.9999, kDegree, "-1.74532925199344E-06"},
      {CircularFunction::Tangent, 90.00001, kDegree, "-5729577.95130817"},
      {CircularFunction::Cosine, 89.9999999999999, kDegree, "1.74532925199433E-15"},
      {CircularFunction::Cosine, 100.0000000001, kGrad, "-1.5707963267949E-12"},
      {CircularFunction::Tangent, -199.99999999, kGrad, "1.5707963267949E-10"},
      {CircularFunction::Sine, 3.14159265358979, 1, "3.23846264338328E-15"},
      {CircularFunction::Cosine, 1.5707963267949, 1, "-3.38076867830836E-15"},
      {CircularFunction::Sine, 30, kDegree, "0.5"},
      {CircularFunction::Cosine, 300, kGrad, "0"},
      {CircularFunction::Sine, -270, kDegree, "1"},
      {CircularFunction::Cosine, 1E10, kDegree, "0.17364817766693"},
      // 10^308 is 280° past a whole number of turns.
      {CircularFunction::Sine, 1E308, kDegree, "-0.984807753012208"},
      {CircularFunction::Sine, 1, 1, "0.841470984807897"},
      {CircularFunction::Sine, 1E20, 1, "-0.645251285265781"},
  };
  for (const auto& row : kCases) {
    EXPECT_EQ(NumberFormat().Text(CircularOf(row.Function, row.Angle, row.Unit)), row.Shown) << row.Angle;
  }
  // At a pole the result must be infinite, and either sign passes.
  EXPECT_TRUE(std::isinf(CircularOf(CircularFunction::Tangent, 270, kDegree)));
  EXPECT_TRUE(std::isinf(CircularOf(CircularFunction::Tangent, -100, kGrad)));
}

// Decimals of up to 15 digits a little off an axis, within a few turns or many, and in every unit: the text shown is
// that of the exact value.
TEST(Circular, AgreesWithTheExactValueOfTypedDecimalsNearEveryAxis) {
  std::mt19937_64 random(20261229);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_real_distribution<double> uniform(0, 1);
  int tried = 0;
  for (const auto& [unit, fullTurn] : {std::pair{kDegree, 360.0}, std::pair{kGrad, 400.0}, std::pair{1.0, 0.0}}) {
    for (int i = 0; i < 1500; ++i) {
      // Counts quarter turns: even rounds take -8 to 8, two turns either way, and odd rounds
      // -10000 to 9999, up to 2500 turns.
      const double axes = std::floor(uniform(random) * (i % 2 == 0 ? 17 : 2E4)) - (i % 2 == 0 ? 8 : 1E4);
      const int places = 1 + static_cast<int>(uniform(random) * 13);
      // The offset has a few digits at the given place.
      Exact offset = 0;
      // Gathers one to three digits as an integer. Digits 4, 0, 7 at 5 places become 0.00407 after
      // the division below; all zeros leave the angle on the axis.
      for (int d = 0, count = 1 + static_cast<int>(uniform(random) * 3); d < count; ++d) {
        offset = offset * 10 + digit(random);
      }
      offset = offset / pow(Exact(10), places) * (uniform(random) < 0.5 ? -1 : 1);
      const Exact axis = fullTurn == 0 ? axes * oracle::Pi() / 2 : Exact(axes * fullTurn / 4);
      // Written with at most 15 significant digits, as a user types it.
      const std::string typed = (axis + offset).str(14, std::ios_base::scientific);
      const double angle = Read(typed);
      for (const CircularFunction function : kFunctions) {
        const double computed = CircularOf(function, angle, unit);
        // An infinite tangent has no digits to compare, so it is left out of the count as well.
        if (std::isinf(computed)) continue;
        ++tried;
        const double expected = static_cast<double>(Expected(function, typed, fullTurn));
        ASSERT_EQ(NumberFormat().Text(computed), NumberFormat().Text(expected))
            << typed << " in a turn of " << fullTurn << ", function " << static_cast<int>(function);
      }
    }
  }
  // Three units, 1500 angles and three functions make 13500 comparisons, so the test fails if 500
  // or more are skipped.
  EXPECT_GT(tried, 13000);
}

// Angles of every size, up to the largest doubles, taken for their shortest decimals.
TEST(Circular, AgreesWithTheExactValueAtEveryScale) {
  std::mt19937_64 random(20261230);
  std::uniform_real_distribution<double> uniform(0, 1);
  for (const auto& [unit, fullTurn] : {std::pair{kDegree, 360.0}, std::pair{kGrad, 400.0}}) {
    for (int i = 0; i < 1000; ++i) {
      // The power runs from -20 to just under 308, which keeps the angle below the largest double.
      const double angle = (uniform(random) < 0.5 ? -1 : 1) * std::pow(10.0, -20 + 328 * uniform(random));
      char text[32];
      // Without a precision, to_chars writes the shortest digits that read back as the same
      // double. It adds no terminator, so the string is built from the end pointer it returns.
      const std::string typed(text, std::to_chars(text, std::end(text), angle, std::chars_format::scientific).ptr);
      for (const CircularFunction function : kFunctions) {
        const double computed = CircularOf(function, angle, unit);
        if (std::isinf(computed)) continue;
        const double expected = static_cast<double>(Expected(function, typed, fullTurn));
        ASSERT_EQ(NumberFormat().Text(computed), NumberFormat().Text(expected)) << typed << " in " << fullTurn;
      }
    }
  }
}

}  // namespace
}  // namespace velquo
