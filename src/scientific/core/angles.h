#pragma once

#include <optional>

#include <QString>

#include "scientific/core/functions.h"

namespace velquo::scientific {

// Its name in the indicator beside the display: "deg", "gra" or "rad".
QString NameOf(AngleUnit unit);
std::optional<AngleUnit> AngleUnitNamed(const QString& name);
// Radians per unit.
double FactorOf(AngleUnit unit);
// 360, 400 or 2π.
double FullTurn(AngleUnit unit);
// The unit that the angle key chooses next: degrees, grads, radians and degrees again.
AngleUnit NextAngleUnit(AngleUnit unit);
double ConvertAngle(double angle, AngleUnit from, AngleUnit to);

// A text such as 30°15'20'': degrees, minutes and seconds, each field optional. In grads, minutes and seconds are
// hundredths. A leading minus makes the whole angle negative.
double ReadSexagesimal(const QString& text, AngleUnit unit);

// Degrees, minutes and seconds, the seconds rounded to whole ones. A negative angle has negative fields.
struct Sexagesimal {
  double Degrees = 0;
  double Minutes = 0;
  double Seconds = 0;
};
Sexagesimal SplitSexagesimal(double degrees);
// "30°  15'  20''  (deg)", the seconds with two digits at least.
QString SexagesimalText(const Sexagesimal& angle, const NumberFormat& numbers);

// The same angle from 0 up to 360 degrees; an angle below 360 throws MathWarning.
double ReduceToFirstTurn(double degrees);

enum class TemperatureScale { Celsius, Kelvin, Fahrenheit };

// "Celsius", "Kelvin" or "Fahrenheit".
QString NameOf(TemperatureScale scale);
std::optional<TemperatureScale> TemperatureScaleNamed(const QString& name);
TemperatureScale NextTemperatureScale(TemperatureScale scale);
// Rounded to hundredths, halves to the even digit.
double ConvertTemperature(double temperature, TemperatureScale from, TemperatureScale to);

}  // namespace velquo::scientific
