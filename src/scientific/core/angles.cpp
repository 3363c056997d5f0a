/*
 * Converts angles between degrees, grads and radians, reads and writes degrees, minutes and
 * seconds, and converts temperatures. Units and scales are looked up in tables by their enum
 * value, so names, factors and the cycling to the next one depend on the tables and enums having
 * the same order. Computed results pass through Checked before they are returned or rounded.
 */
#include "scientific/core/angles.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/core/checked_math.h"
#include "shell/core/error_catalogue.h"

namespace velquo::scientific {
namespace {

struct UnitRow {
  const char* Name;
  double Factor;
  double FullTurn;
};

// In the order of `AngleUnit`.
constexpr std::array<UnitRow, 3> kUnits = {{
    {"deg", std::numbers::pi / 180, 360},
    {"gra", std::numbers::pi / 200, 400},
    {"rad", 1, 2 * std::numbers::pi},
}};

// In the order of TemperatureScale, whose values index it.
constexpr std::array<const char*, 3> kScales = {"Celsius", "Kelvin", "Fahrenheit"};

const UnitRow& RowOf(AngleUnit unit) { return kUnits[static_cast<int>(unit)]; }

constexpr double kZeroCelsius = 273.15;
constexpr double kZeroFahrenheit = 459.67;

double ToKelvin(double temperature, TemperatureScale from) {
  switch (from) {
    case TemperatureScale::Celsius:
      return temperature + kZeroCelsius;
    case TemperatureScale::Fahrenheit:
      // 32 °F gives 491.67 · 5 / 9 = 273.15 K.
      return (temperature + kZeroFahrenheit) * 5 / 9;
    case TemperatureScale::Kelvin:
      break;
  }
  return temperature;
}

// The number at the start of what follows `mark`, or 0.
double FieldAfter(const QString& text, const QString& mark) {
  const auto at = text.indexOf(mark);
  return at < 0 ? 0 : LeadingNumber(QStringView(text).mid(at + mark.size()));
}

}  // namespace

QString NameOf(AngleUnit unit) { return RowOf(unit).Name; }

// The match is exact, capitals included; an unknown name gives nothing.
std::optional<AngleUnit> AngleUnitNamed(const QString& name) {
  for (int index = 0; index < static_cast<int>(kUnits.size()); ++index) {
    if (name == kUnits[index].Name) return static_cast<AngleUnit>(index);
  }
  return std::nullopt;
}

double FactorOf(AngleUnit unit) { return RowOf(unit).Factor; }

double FullTurn(AngleUnit unit) { return RowOf(unit).FullTurn; }

AngleUnit NextAngleUnit(AngleUnit unit) {
  // The remainder wraps the last unit round to the first: 2 + 1 = 3 becomes 0.
  return static_cast<AngleUnit>((static_cast<int>(unit) + 1) % static_cast<int>(kUnits.size()));
}

double ConvertAngle(double angle, AngleUnit from, AngleUnit to) {
  if (from == to) return angle;
  if (to == AngleUnit::Radians) return Checked(angle * FactorOf(from));
  if (from == AngleUnit::Radians) return Checked(angle * (FullTurn(to) / 2) / std::numbers::pi);
  // Between degrees and grads π is not needed, so its rounding stays out: 90 degrees give 90 · 400
  // / 360 = 100 grads.
  return Checked(angle * FullTurn(to) / FullTurn(from));
}

double ReadSexagesimal(const QString& text, AngleUnit unit) {
  const double parts = unit == AngleUnit::Grads ? 100 : 60;
  // The sign is dropped here and taken from the text at the end, because a number cannot carry it
  // reliably in -0°30', which must give -0.5.
  const double degrees = std::abs(LeadingNumber(text));
  const double minutes = FieldAfter(text, "°");
  const double seconds = FieldAfter(text, "'");
  // 30°15'20'' gives 30 + (15 + 20 / 60) / 60, about 30.2556; in grads it gives 30 + (15 + 0.2) /
  // 100 = 30.152.
  const double angle = degrees + (minutes + seconds / parts) / parts;
  return text.trimmed().startsWith(u'-') ? -angle : angle;
}

Sexagesimal SplitSexagesimal(double degrees) {
  // Rounding the total before splitting it carries into minutes and degrees, so 60 seconds never
  // appear: 29.99999 becomes 108000 seconds, which is 30, 0, 0.
  const double seconds = std::nearbyint(std::abs(Checked(degrees)) * 3600);
  const double whole = std::floor(seconds / 3600);
  const double minutes = std::floor((seconds - whole * 3600) / 60);
  Sexagesimal split{whole, minutes, seconds - whole * 3600 - minutes * 60};
  if (degrees < 0) {
    // A zero field stays a plain 0, so that no negative zero is left: -0.5 gives 0, -30, 0.
    for (double* field : {&split.Degrees, &split.Minutes, &split.Seconds}) *field = *field == 0 ? 0 : -*field;
  }
  return split;
}

QString SexagesimalText(const Sexagesimal& angle, const NumberFormat& numbers) {
  return numbers.Text(angle.Degrees) + "°  " + numbers.Text(angle.Minutes) + "'  " + numbers.Text(angle.Seconds, "00") +
         "''  (deg)";
}

double ReduceToFirstTurn(double degrees) {
  // Written as a negation so that NaN is refused too. Infinity passes and is left to Checked.
  if (!(degrees >= 360)) throw MathWarning{ErrorCode::AngleBelowFullTurn};
  return std::fmod(Checked(degrees), 360);
}

QString NameOf(TemperatureScale scale) { return kScales[static_cast<int>(scale)]; }

std::optional<TemperatureScale> TemperatureScaleNamed(const QString& name) {
  for (int index = 0; index < static_cast<int>(kScales.size()); ++index) {
    if (name == kScales[index]) return static_cast<TemperatureScale>(index);
  }
  return std::nullopt;
}

TemperatureScale NextTemperatureScale(TemperatureScale scale) {
  return static_cast<TemperatureScale>((static_cast<int>(scale) + 1) % static_cast<int>(kScales.size()));
}

double ConvertTemperature(double temperature, TemperatureScale from, TemperatureScale to) {
  // The same scale returns the value as it came, without rounding to hundredths.
  if (from == to) return temperature;
  // Straight from one scale to the other, so that no rounding of an intermediate Kelvin value shows.
  if (from == TemperatureScale::Celsius && to == TemperatureScale::Fahrenheit) {
    return RoundHalfEven(Checked(temperature * 9 / 5 + 32), 2);
  }
  if (from == TemperatureScale::Fahrenheit && to == TemperatureScale::Celsius) {
    return RoundHalfEven(Checked((temperature - 32) * 5 / 9), 2);
  }
  // The pairs left all have Kelvin on one side, so one of the two steps changes nothing.
  const double kelvin = ToKelvin(temperature, from);
  switch (to) {
    case TemperatureScale::Celsius:
      return RoundHalfEven(Checked(kelvin - kZeroCelsius), 2);
    case TemperatureScale::Fahrenheit:
      return RoundHalfEven(Checked(kelvin * 9 / 5 - kZeroFahrenheit), 2);
    case TemperatureScale::Kelvin:
      break;
  }
  return RoundHalfEven(Checked(kelvin), 2);
}

}  // namespace velquo::scientific
