/*
 * Evaluates the text of one expression and builds the help text that goes with it. Each evaluation
 * makes a script engine of its own and adds lg and pi to it before the text runs. The engine and
 * the help share one constant for pi, so the help shows the value that is really used.
 */
#include "geometry/core/pocket_calculator.h"

#include <cmath>
#include <numbers>

#include <QStringList>

#include "platform/expression/script_engine.h"
#include "texts/common.h"
#include "texts/geometry.h"

namespace velquo::geometry {
namespace {

// Exactly the digits that the help box shows.
constexpr double kScriptPi = 3.14159265358979;

ScriptValue DecimalLogarithm(const ScriptArguments& arguments) {
  const double x = arguments.Number(0);
  // std::log10 would give minus infinity for 0 and NaN below it, so both are refused here; lg(100)
  // gives 2.
  if (x <= 0) throw MathError(MathFault::InvalidArgument);
  return std::log10(x);
}

}  // namespace

QString EvaluateExpression(QString expression, NumberFormat numbers) {
  ScriptEngine engine(numbers);
  engine.AddFunction({"lg", 1, DecimalLogarithm});
  engine.SetVariable("pi", kScriptPi);
  // The parameter is a copy, so the caller's text keeps its commas: "3,5*2" runs as "3.5*2".
  return engine.Eval(expression.replace(',', '.')).ToText(numbers);
}

QString CalculatorHelpText(const Locale& locale) {
  const QStringList lines = {
      locale.Text(Txt::GeoHelpIntroduction),
      "",
      kExampleExpression,
      locale.Text(Txt::GeoHelpRadians),
      "",
      locale.Text(Txt::GeoHelpEnter),
      "",
      locale.Text(Txt::GeoHelpFunctions),
      "",
      locale.Text(Txt::GeoHelpDecimalSign),
      locale.WithColon(Txt::GeoHelpTrigonometric) + " sin( ), cos( ), tan( )",
      locale.WithColon(Txt::GeoHelpSquareRoot) + " sqr( )",
      locale.WithColon(Txt::Exponentiation) + " ^",
      locale.WithColon(Txt::GeoHelpDecimalLogarithm) + " lg( )",
      locale.WithColon(Txt::GeoHelpNaturalLogarithm) + " log( )",
      locale.WithColon(locale.Numbers.Text(kScriptPi)) + " pi",
      locale.Numbers.Text(std::numbers::e) + " :exp(1)",
      "...",
  };
  return lines.join('\n');
}

}  // namespace velquo::geometry
