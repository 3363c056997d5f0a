#pragma once

#include <QString>

#include "platform/core/number_format.h"

namespace velquo::scientific {

// The one-operand keys. Each throws MathWarning for an operand outside its domain, and a result that is not finite
// is left for the caller to refuse.
double DecimalLog(double x);
double PowerOfTen(double x);
double NaturalLog(double x);
double PowerOfE(double x);
double Reciprocal(double x);
double SquareRoot(double x);
double Square(double x);
double CubeRoot(double x);
double Cube(double x);
// n! for a whole n from 0 to 170.
double Factorial(double n);

enum class AngleUnit { Degrees, Grads, Radians };

// sin, cos and tan of an angle in `unit`. A result above 10^15 in magnitude is infinite, and one below 10^-15 is 0.
double Sine(double angle, AngleUnit unit);
double Cosine(double angle, AngleUnit unit);
double Tangent(double angle, AngleUnit unit);
// Their inverses, in `unit`; ±1 give exact right and straight angles.
double ArcSine(double x, AngleUnit unit);
double ArcCosine(double x, AngleUnit unit);
double ArcTangent(double x, AngleUnit unit);

double HyperbolicSine(double x);
double HyperbolicCosine(double x);
double HyperbolicTangent(double x);
double HyperbolicArcSine(double x);
double HyperbolicArcCosine(double x);
double HyperbolicArcTangent(double x);

// The value with one digit before the separator and an exponent of two digits or more: "1,23e+05". The mantissa shows
// from 2 to 8 decimals, or 10, by the significant digits of the value's text.
QString ScientificNotationText(double value, const NumberFormat& numbers);

}  // namespace velquo::scientific
