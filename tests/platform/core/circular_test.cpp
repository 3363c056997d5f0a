#include "platform/core/circular.h"

#include <cmath>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

#include "platform/core/number_format.h"
#include "support/oracle/exact.h"

namespace velquo {
namespace {

using oracle::Exact;

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kGrad = std::numbers::pi / 200;

// The function of the typed angle, reduced to the first turn without rounding.
Exact Expected(CircularFunction function, double angle, double fullTurn) {
  const Exact turns = floor(Exact(angle) / fullTurn);
  const Exact radians = (Exact(angle) - turns * fullTurn) * 2 * oracle::Pi() / fullTurn;
  switch (function) {
    case CircularFunction::Sine:
      return sin(radians);
    case CircularFunction::Cosine:
      return cos(radians);
    case CircularFunction::Tangent:
      break;
  }
  return tan(radians);
}

TEST(Circular, KeepsEveryDigitNearTheAxes) {
  const struct {
    CircularFunction Function;
    double Angle, Unit;
    const char* Shown;
  } kCases[] = {
      {CircularFunction::Sine, 359.9999, kDegree, "-1.74532925155533E-06"},
      {CircularFunction::Tangent, 90.00001, kDegree, "-5729577.94948953"},
      {CircularFunction::Sine, 30, kDegree, "0.5"},
      {CircularFunction::Cosine, 300, kGrad, "0"},
      {CircularFunction::Sine, -270, kDegree, "1"},
      {CircularFunction::Cosine, 1E10, kDegree, "0.17364817766693"},
      {CircularFunction::Sine, 1E308, kDegree, "-0.898794046299167"},
      {CircularFunction::Sine, 1, 1, "0.841470984807897"},
  };
  for (const auto& row : kCases) {
    EXPECT_EQ(NumberFormat().Text(CircularOf(row.Function, row.Angle, row.Unit)), row.Shown) << row.Angle;
  }
  EXPECT_TRUE(std::isinf(CircularOf(CircularFunction::Tangent, 270, kDegree)));
  EXPECT_TRUE(std::isinf(CircularOf(CircularFunction::Tangent, -100, kGrad)));
}

TEST(Circular, AgreesWithTheExactValueAtEveryScale) {
  std::mt19937_64 random(20261229);
  std::uniform_real_distribution<double> uniform(0, 1);
  const auto powerOfTen = [&](double from, double to) { return std::pow(10.0, from + (to - from) * uniform(random)); };
  int tried = 0;
  for (const auto& [unit, fullTurn] : {std::pair{kDegree, 360.0}, std::pair{kGrad, 400.0}}) {
    for (int i = 0; i < 3000; ++i) {
      const double sign = uniform(random) < 0.5 ? -1 : 1;
      double angle = 0;
      if (i % 3 == 2) {
        // Huge angles, up to the largest doubles.
        angle = sign * powerOfTen(0, 308);
      } else {
        // Just off an axis, within a few turns or many.
        const double axes = std::floor(uniform(random) * (i % 3 == 0 ? 16 : 1E9)) - (i % 3 == 0 ? 8 : 0);
        angle = axes * fullTurn / 4 + sign * powerOfTen(-12, 1.5);
      }
      for (const CircularFunction function :
           {CircularFunction::Sine, CircularFunction::Cosine, CircularFunction::Tangent}) {
        const double computed = CircularOf(function, angle, unit);
        const Exact expected = Expected(function, angle, fullTurn);
        if (std::isinf(computed)) continue;
        ++tried;
        EXPECT_TRUE(oracle::WithinRoundings(computed, expected, 4))
            << angle << " in a turn of " << fullTurn << ": " << computed << " for " << expected;
      }
    }
  }
  EXPECT_GT(tried, 17000);
}

}  // namespace
}  // namespace velquo
