/*
 * Fills a scope with built-in functions from two tables. Entries of the first map one double to
 * one double and carry only a `RealFunction`, which the compiler emits as `CallReal` and the
 * arithmetic short cut can run. The second holds those that need another argument count or result
 * type. An argument out of range is thrown as a `ScriptError`.
 */
#include "platform/expression/built_ins.h"

#include <cmath>

#include <QRandomGenerator>

namespace velquo::script {
namespace {

double SquareRoot(double x) {
  if (x < 0) throw ScriptError(ScriptFault::InvalidArgument);
  return std::sqrt(x);
}

double Logarithm(double x) {
  // Zero is refused too, as its logarithm is not finite.
  if (x <= 0) throw ScriptError(ScriptFault::InvalidArgument);
  return std::log(x);
}

ScriptValue Round(const ScriptArguments& arguments) {
  const double x = arguments.Number(0);
  const int decimals = arguments.Count() > 1 ? ToInt32(arguments.Number(1)) : 0;
  if (decimals < 0) throw ScriptError(ScriptFault::InvalidArgument);
  return RoundHalfEven(x, decimals);
}

// These must have no side effects: when the short cut gives up midway, the machine works out the
// whole formula again. Int and Fix differ below zero: -2.5 gives -3 and -2. Sgn subtracts two
// comparisons, so -2.5 gives 0 - 1 = -1.
constexpr struct {
  const char* Name;
  RealFunction Real;
} kRealFunctions[] = {
    {"Sin", [](double x) { return std::sin(x); }},
    {"Cos", [](double x) { return std::cos(x); }},
    {"Tan", [](double x) { return std::tan(x); }},
    {"Atn", [](double x) { return std::atan(x); }},
    {"Exp", [](double x) { return std::exp(x); }},
    {"Log", Logarithm},
    {"Sqr", SquareRoot},
    {"Abs", [](double x) { return std::abs(x); }},
    {"Sgn", [](double x) -> double { return (x > 0) - (x < 0); }},
    {"Int", [](double x) { return std::floor(x); }},
    {"Fix", [](double x) { return std::trunc(x); }},
    {"CInt", [](double x) -> double { return ToInt16(x); }},
    {"CLng", [](double x) -> double { return ToInt32(x); }},
    {"CDbl", [](double x) { return x; }},
};

constexpr struct {
  const char* Name;
  Arity Takes;
  ScriptValue (*Body)(const ScriptArguments&);
} kOtherFunctions[] = {
    {"Round", {1, 2}, Round},
    {"Rnd", 0, [](const ScriptArguments&) { return ScriptValue(QRandomGenerator::global()->generateDouble()); }},
    {"CSng", 1, [](const ScriptArguments& x) { return ScriptValue::Single(ToSingle(x.Number(0))); }},
    {"CBool", 1, [](const ScriptArguments& x) { return ScriptValue::Boolean(x.Number(0) != 0); }},
    {"CStr", 1, [](const ScriptArguments& x) { return ScriptValue(x.Text(0)); }},
    {"Hex", 1, [](const ScriptArguments& x) { return ScriptValue(HexText(ToInt32(x.Number(0)))); }},
    {"Oct", 1, [](const ScriptArguments& x) { return ScriptValue(OctalText(ToInt32(x.Number(0)))); }},
};

}  // namespace

void AddBuiltIns(Scope& scope) {
  // The compiler tests `Real` before it emits a `Call`, so the null body is not used there.
  for (const auto& [name, real] : kRealFunctions) scope.AddFunction({{name, 1, nullptr}, real});
  for (const auto& [name, takes, body] : kOtherFunctions) scope.AddFunction({{name, takes, body}});
}

}  // namespace velquo::script
