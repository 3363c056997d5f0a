#pragma once

#include <algorithm>
#include <array>
#include <numbers>

#include "units_elements/core/units/unit_table.h"

// What the tables are written with.

namespace velquo::units {

// In metres.
inline constexpr double kAstronomicalUnit = 149598000000;
inline constexpr double kNauticalMile = 1852;
inline constexpr double kMile = 1609.344;
inline constexpr double kRod = 5.0292;
inline constexpr double kYard = 0.9144;
inline constexpr double kFoot = 0.3048;
inline constexpr double kInch = kFoot / 12;
inline constexpr double kVara = 0.835905;      // Of Castile.
inline constexpr double kRoyalCubit = 0.5229;  // Of Egypt.

// In radians.
inline constexpr double kTurn = 2 * std::numbers::pi;
inline constexpr double kEighthTurn = kTurn / 8;
inline constexpr double kDegree = kEighthTurn / 45;

inline constexpr double kPound = 0.45359237;               // kg
inline constexpr double kImperialGallon = 0.004546089984;  // m³
inline constexpr double kGravity = 9.80665;                // m/s²

// The wider type keeps the steps from adding rounding errors of their own.
constexpr double Raised(double base, int exponent) {
  long double power = 1;
  for (int step = 0; step < exponent; ++step) power *= base;
  return static_cast<double>(power);
}

template <std::size_t FirstCount, std::size_t SecondCount>
constexpr auto Joined(const UnitEntry (&first)[FirstCount], const UnitEntry (&second)[SecondCount]) {
  std::array<UnitEntry, FirstCount + SecondCount> both;
  std::ranges::copy(second, std::ranges::copy(first, both.begin()).out);
  return both;
}

}  // namespace velquo::units
