#pragma once

#include <algorithm>
#include <array>
#include <numbers>

#include "units_elements/core/units/unit_table.h"

// What the tables are written with.

namespace velquo::units {

// The wider type keeps the steps from adding rounding errors of their own.
constexpr double Raised(double base, int exponent) {
  long double power = 1;
  for (int step = 0; step < exponent; ++step) power *= base;
  return static_cast<double>(power);
}

// Each figure is that of the unit's definition in force: the SI's, the international yard and pound, the IAU's
// astronomical unit and parsec, the thermochemical and International Table calories and British thermal units.

inline constexpr double kSpeedOfLight = 299792458;            // m/s
inline constexpr double kElementaryCharge = 1.602176634e-19;  // C

// In metres.
inline constexpr double kAstronomicalUnit = 149597870700;
inline constexpr double kJulianYear = 31557600;  // s
inline constexpr double kLightYear = kSpeedOfLight * kJulianYear;
inline constexpr double kParsec = kAstronomicalUnit * 648000 / std::numbers::pi;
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

inline constexpr double kPound = 0.45359237;              // kg
inline constexpr double kGravity = 9.80665;               // m/s²
inline constexpr double kPoundForce = kPound * kGravity;  // N
inline constexpr double kPoundal = kPound * kFoot;        // N

// In cubic metres.
inline constexpr double kImperialGallon = 0.00454609;
inline constexpr double kUsGallon = Raised(kInch, 3) * 231;
inline constexpr double kUsBushel = Raised(kInch, 3) * 2150.42;

// In joules.
inline constexpr double kThermochemicalCalorie = 4.184;
inline constexpr double kInternationalTableCalorie = 4.1868;
// The heat that warms a pound of water by one degree Fahrenheit, in either calorie.
inline constexpr double kThermochemicalBtu = kThermochemicalCalorie * 453.59237 * 5 / 9;
inline constexpr double kInternationalTableBtu = 1055.05585262;
inline constexpr double kFootPound = kFoot * kPoundForce;
inline constexpr double kHorsepower = 550 * kFootPound;     // W
inline constexpr double kMetricHorsepower = 75 * kGravity;  // W

template <std::size_t FirstCount, std::size_t SecondCount>
constexpr auto Joined(const UnitEntry (&first)[FirstCount], const UnitEntry (&second)[SecondCount]) {
  std::array<UnitEntry, FirstCount + SecondCount> both;
  std::ranges::copy(second, std::ranges::copy(first, both.begin()).out);
  return both;
}

}  // namespace velquo::units
