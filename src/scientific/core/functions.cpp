/*
 * Evaluates one-operand real functions on doubles and lays a value out in scientific notation.
 * Operand limits go through Require, which throws before the standard library is called, so a
 * refused operand gives no result. The direct trigonometric functions also pass their results
 * through Circular, while the inverse ones turn radians into the unit by dividing by FactorOf.
 * Nothing is kept between calls.
 */
#include "scientific/core/functions.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/circular.h"
#include "platform/core/factorial.h"
#include "scientific/core/angles.h"
#include "scientific/core/combinatorics.h"
#include "shell/core/error_catalogue.h"

namespace velquo::scientific {
namespace {

constexpr double kLargestTrigonometricResult = 1E15;
constexpr double kSmallestTrigonometricResult = 1E-15;
constexpr double kLargestHyperbolicArgument = 705;
// The hyperbolic tangent already rounds to 1 in a double from about 20, so this cut changes no
// result.
constexpr double kTangentIsOneFrom = 700;

void Require(bool holds, ErrorCode otherwise) {
  // An ordered comparison with NaN is false, so callers that state the allowed range, such as x >
  // 0, refuse NaN as well.
  if (!holds) throw MathWarning{otherwise};
}

double Circular(double result) {
  Require(std::abs(result) <= kLargestTrigonometricResult, ErrorCode::InfiniteResult);
  return std::abs(result) < kSmallestTrigonometricResult ? 0 : result;
}

}  // namespace

double DecimalLog(double x) {
  Require(x > 0, ErrorCode::NegativeOrZero);
  return std::log10(x);
}

double PowerOfTen(double x) {
  // 10^308 still fits a double, whose largest value is about 1.8E308.
  Require(x <= 308, ErrorCode::OutOfRange);
  return std::pow(10.0, x);
}

double NaturalLog(double x) {
  Require(x > 0, ErrorCode::NegativeOrZero);
  return std::log(x);
}

double PowerOfE(double x) {
  Require(x <= 709, ErrorCode::OutOfRange);
  return std::exp(x);
}

double Reciprocal(double x) {
  Require(x != 0, ErrorCode::DivisionByZero);
  return 1 / x;
}

double SquareRoot(double x) {
  Require(x >= 0, ErrorCode::NegativeNumber);
  return std::sqrt(x);
}

double Square(double x) {
  // 1E154 squared is 1E308, just inside the range of a double.
  Require(std::abs(x) <= 1E154, ErrorCode::OutOfRange);
  return x * x;
}

double CubeRoot(double x) { return std::cbrt(x); }

double Cube(double x) {
  Require(std::abs(x) <= 5E102, ErrorCode::OutOfRange);
  return x * x * x;
}

double Factorial(double n) {
  // This test comes before the sign, so -2.5 is reported as a decimal number. All the limits must
  // hold before the cast, as converting a double beyond the range of int is undefined.
  Require(std::floor(n) == n, ErrorCode::DecimalNumber);
  Require(n >= 0, ErrorCode::NegativeNumber);
  Require(n <= kLargestFactorial, ErrorCode::OutOfRange);
  return ComputeFactorial(static_cast<int>(n));
}

double Sine(double angle, AngleUnit unit) {
  return Circular(CircularOf(CircularFunction::Sine, angle, FactorOf(unit)));
}

double Cosine(double angle, AngleUnit unit) {
  return Circular(CircularOf(CircularFunction::Cosine, angle, FactorOf(unit)));
}

double Tangent(double angle, AngleUnit unit) {
  return Circular(CircularOf(CircularFunction::Tangent, angle, FactorOf(unit)));
}

double ArcSine(double x, AngleUnit unit) {
  Require(std::abs(x) <= 1, ErrorCode::MagnitudeAboveOne);
  // The sign of x picks the side. Dividing a rounded π/2 by the factor could miss the exact angle.
  if (std::abs(x) == 1) return x * FullTurn(unit) / 4;
  return std::asin(x) / FactorOf(unit);
}

double ArcCosine(double x, AngleUnit unit) {
  Require(std::abs(x) <= 1, ErrorCode::MagnitudeAboveOne);
  if (x == 1) return 0;
  if (x == -1) return FullTurn(unit) / 2;
  return std::acos(x) / FactorOf(unit);
}

double ArcTangent(double x, AngleUnit unit) { return std::atan(x) / FactorOf(unit); }

double HyperbolicSine(double x) {
  Require(x <= kLargestHyperbolicArgument, ErrorCode::InfiniteResult);
  return std::sinh(x);
}

double HyperbolicCosine(double x) {
  Require(x <= kLargestHyperbolicArgument, ErrorCode::InfiniteResult);
  return std::cosh(x);
}

double HyperbolicTangent(double x) { return x > kTangentIsOneFrom ? 1 : std::tanh(x); }

double HyperbolicArcSine(double x) { return std::asinh(x); }

double HyperbolicArcCosine(double x) {
  Require(x >= 1, ErrorCode::BelowOne);
  return std::acosh(x);
}

double HyperbolicArcTangent(double x) {
  Require(std::abs(x) < 1, ErrorCode::MagnitudeNotBelowOne);
  return std::atanh(x);
}

QString ScientificNotationText(double value, const NumberFormat& numbers) {
  // Without the sign, a minus is not counted and the test for a leading zero works; the final text
  // uses the signed value.
  const double magnitude = std::abs(value);
  const QString text = numbers.Text(magnitude);
  const int fullLength = static_cast<int>(text.size());
  int length = text.contains(u'E') ? static_cast<int>(text.indexOf(u'E')) : fullLength;

  // Zeros between the separator and the first significant digit do not count.
  const QString zeroAndSeparator = QString(u'0') + numbers.DecimalSeparator();
  if (text.startsWith(zeroAndSeparator)) {
    // "0,00123" has 7 characters: 2 go here and 2 more for its zeros, which leaves 3.
    length -= 2;
    int zeros = 0;
    while (2 + zeros < text.size() && text[2 + zeros] == u'0') ++zeros;
    length -= zeros;
  }
  // Nor do the trailing zeros of a whole number. Every power up to the text's length is tried.
  for (int power = 1; power <= fullLength; ++power) {
    // 1200 gives 120 and 12, both whole, then 1.2, so its four digits count as two.
    const double share = magnitude / std::pow(10.0, power);
    if (share == std::floor(share)) --length;
  }

  constexpr int kMostShownDigits = 9;
  constexpr int kDecimalsOfLongNumbers = 10;
  // One digit stands before the separator, so a length of 3 to 9 gives 2 to 8 decimals.
  const int decimals = length < 3 ? 2 : length > kMostShownDigits ? kDecimalsOfLongNumbers : length - 1;
  return numbers.Text(value, "0." + std::string(decimals, '0') + "e+00");
}

}  // namespace velquo::scientific
