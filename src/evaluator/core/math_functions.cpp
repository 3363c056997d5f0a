/*
 * Defines the functions that formulas can call and adds them to a script engine. AddMathFunctions
 * joins the table of one-argument functions with those that need other handling. A body refuses an
 * argument by throwing MathWarning, which Guarded catches, reports through the context and
 * replaces by a fixed value. Errors in functions not wrapped in Guarded pass on to the evaluation.
 */
#include "evaluator/core/math_functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/circular.h"
#include "platform/core/factorial.h"

namespace velquo::evaluator {
namespace {

constexpr double kLargestReciprocal = 9999.999999;
constexpr double kLargestAngle = 1e15;
constexpr double kSmallestAngle = 1e-15;
constexpr double kLargestHyperbolicArgument = 705;
// From 2^53 on, not every whole number has a double of its own, so digits may already be lost.
constexpr double kFirstInexactWhole = 0x1p53;

// `x` itself, if it meets the condition.
double Require(bool condition, ErrorCode refusal, double x) {
  // A NaN fails each comparison passed in here, so it is refused as well.
  if (!condition) throw MathWarning{refusal};
  return x;
}

// The divisor is held in single precision, and a pole gives a large number instead of a failure.
double LimitedQuotient(double dividend, double divisor) {
  // A tiny divisor such as 1e-60 becomes 0 as a float, and the infinite quotient is then clamped.
  // The test below looks at the unrounded divisor, so only an exact 0 skips the division.
  const float rounded = static_cast<float>(divisor);
  if (divisor == 0) return kLargestReciprocal;
  return std::clamp(dividend / rounded, -kLargestReciprocal, kLargestReciprocal);
}

double Positive(double x) { return Require(x > 0, ErrorCode::LogarithmNotPositive, x); }

// The hyperbolic sine and cosine pass the largest double near 710, so this bound keeps them
// finite.
double Moderate(double x) { return Require(std::abs(x) <= kLargestHyperbolicArgument, ErrorCode::OutOfRange, x); }

double Circular(CircularFunction function, double angle, double unit) {
  Require(std::abs(angle) <= kLargestAngle, ErrorCode::CannotEvaluate, angle);
  if (std::abs(angle) < kSmallestAngle) angle = 0;
  const double value = CircularOf(function, angle, unit);
  // At a pole the tangent keeps the large finite value of the rounded right angle, so that a table across the pole
  // goes on past it.
  return std::isinf(value) ? std::tan(angle * unit) : value;
}

double Factorial(int n) {
  if (n < 0) throw MathWarning{ErrorCode::NegativeNumber};
  if (n > kLargestFactorial) throw MathWarning{ErrorCode::OutOfRange};
  return FactorialOf(n);
}

// `angleUnit` is the number of radians in one unit of angle, so the inverse functions divide by
// it. With pi / 180, asin(1) is (pi / 2) / (pi / 180) = 90.
struct UnaryFunction {
  const char* Name;
  double (*Of)(double x, double angleUnit);
};

// AddMathFunctions keeps references to these entries, so the table must outlive the functions made
// from it. Sec, Csc and Cot ignore the unit and take radians.
constexpr UnaryFunction kUnaryFunctions[] = {
    {"Sec", [](double x, double) { return LimitedQuotient(1, std::cos(x)); }},
    {"Csc", [](double x, double) { return LimitedQuotient(1, std::sin(x)); }},
    {"Cot", [](double x, double) { return LimitedQuotient(std::cos(x), std::sin(x)); }},
    {"ln", [](double x, double) { return std::log(Positive(x)); }},
    {"lg", [](double x, double) { return std::log10(Positive(x)); }},
    {"asin",
     [](double x, double unit) { return std::asin(Require(std::abs(x) <= 1, ErrorCode::ArcsineDomain, x)) / unit; }},
    {"acos",
     [](double x, double unit) { return std::acos(Require(std::abs(x) <= 1, ErrorCode::ArccosineDomain, x)) / unit; }},
    {"atan", [](double x, double unit) { return std::atan(x) / unit; }},
    {"hsin", [](double x, double) { return std::sinh(Moderate(x)); }},
    {"hcos", [](double x, double) { return std::cosh(Moderate(x)); }},
    {"htan", [](double x, double) { return std::tanh(x); }},
    {"asinh", [](double x, double) { return std::asinh(x); }},
    {"acosh", [](double x, double) { return std::acosh(Require(x >= 1, ErrorCode::HyperbolicArccosineDomain, x)); }},
    {"atanh",
     [](double x, double) { return std::atanh(Require(std::abs(x) < 1, ErrorCode::HyperbolicArctangentDomain, x)); }},
    {"sinf", [](double x, double unit) { return Circular(CircularFunction::Sine, x, unit); }},
    {"cosf", [](double x, double unit) { return Circular(CircularFunction::Cosine, x, unit); }},
    {"tanf", [](double x, double unit) { return Circular(CircularFunction::Tangent, x, unit); }},
    {"fac", [](double x, double) { return Factorial(ToInt16(x)); }},
};

// Each partial result goes through Checked, not just the last. Suma(2, 3) goes 0, 2, 5; with no
// arguments the starting value is the result.
template <typename Operation>
ScriptValue Fold(const ScriptArguments& arguments, double value, Operation operation) {
  for (int i = 0; i < arguments.Count(); ++i) value = Checked(operation(value, arguments.Number(i)));
  return value;
}

// Rounds both arguments as well as the result. Resta(16777217, 1) gives 16777215, because the
// nearest single to 16777217 is 16777216.
template <typename Operation>
ScriptValue InSinglePrecision(const ScriptArguments& arguments, Operation operation) {
  return ScriptValue::Single(ToSingle(operation(ToSingle(arguments.Number(0)), ToSingle(arguments.Number(1)))));
}

ScriptValue BinaryDigits(const ScriptArguments& arguments) {
  const double number = arguments.Number(0);
  try {
    return ConvertDecimalToBinary(number);
  } catch (const MathError&) {
    // Translated to the type that Guarded catches, so that the user is told and the evaluation can
    // go on.
    throw MathWarning{ErrorCode::NumberTooLarge};
  }
}

ScriptValue FromBinaryDigits(const ScriptArguments& arguments) {
  // Text is read character by character whatever its length; only a number must stay below 2^53.
  if (arguments[0].Is(ScriptValue::Type::Text)) return BinaryTextToDecimal(arguments.Text(0));
  const double number = arguments.Number(0);
  if (std::abs(number) >= kFirstInexactWhole) throw MathWarning{ErrorCode::NumberTooLarge};
  // The general form would put sixteen digits in exponent form.
  return BinaryTextToDecimal(number == std::trunc(number) ? QString::number(static_cast<qint64>(number))
                                                          : arguments.Text(0));
}

// Reports a refusal of `body`, and then gives `standIn`.
template <typename Body>
auto Guarded(const MathContext& context, const ScriptValue& standIn, Body body) {
  // The context is captured by reference, to be read at the time of the call, and the rest by
  // copy. OnDomainError may throw, as the one from RunPass does on cancelling; then no value is
  // returned.
  return [&context, standIn, body](const ScriptArguments& arguments) -> ScriptValue {
    try {
      return body(arguments);
    } catch (const MathWarning& warning) {
      context.OnDomainError(warning.Code);
      return standIn;
    }
  };
}

}  // namespace

void AddMathFunctions(ScriptEngine& engine, const MathContext& context) {
  using Arguments = const ScriptArguments&;
  std::vector<ScriptFunction> functions = {
      {"Pi", 0, [](Arguments) { return std::numbers::pi; }},
      {"pow", 2, [](Arguments given) { return Power(given.Number(0), given.Number(1)); }},
      {"Suma", kAnyArity, [](Arguments given) { return Fold(given, 0, std::plus()); }},
      {"Producto", kAnyArity, [](Arguments given) { return Fold(given, 1, std::multiplies()); }},
      {"Division", 2, [](Arguments given) { return InSinglePrecision(given, Divide); }},
      {"Resta", 2, [](Arguments given) { return InSinglePrecision(given, std::minus<double>()); }},
      {"BIN", 1, Guarded(context, QString(), BinaryDigits)},
      {"BTD", 1, Guarded(context, 0.0, FromBinaryDigits)},
  };
  for (const UnaryFunction& unary : kUnaryFunctions) {
    const auto body = [&context, &unary](Arguments given) {
      return unary.Of(given.Number(0), context.AngleUnitFactor);
    };
    functions.push_back({unary.Name, 1, Guarded(context, 0.0, body)});
  }
  for (ScriptFunction& function : functions) engine.AddFunction(std::move(function), "MathFunction");
}

double BinaryTextToDecimal(QStringView text) {
  double value = 0;
  // "101" goes 1, 2, 5. A minus sign counts as a leading 0, so "-101" gives 5 too.
  for (const QChar digit : text) value = 2 * value + (digit == u'1' ? 1 : 0);
  return value;
}

}  // namespace velquo::evaluator
