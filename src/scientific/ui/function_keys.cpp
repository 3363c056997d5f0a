/*
 * Binds the one-argument functions, the trigonometric keys, the two constants and the scientific
 * notation to the calculator's keypad. The plain functions go to the keypad as function pointers
 * from a table, while the trigonometric keys pass through ApplyTrigFunction, which chooses between
 * the circular and the hyperbolic form. That choice hangs on a switch which the hyperbolic key
 * flips and the next trigonometric key uses up. Angles with a degree sign are converted through
 * the shared AngleKeys before the function is applied.
 */
#include "scientific/ui/function_keys.h"

#include <numbers>

#include "scientific/core/functions.h"

namespace velquo::scientific {
namespace {

using calculator::Key;

struct UnaryKey {
  Key Id;
  // On the function line; without one, the key's face.
  const char* Name;
  double (*Apply)(double);
};

constexpr UnaryKey kUnaryKeys[] = {
    {Key::Log, nullptr, DecimalLog},      {Key::PowerOfTen, nullptr, PowerOfTen}, {Key::Ln, nullptr, NaturalLog},
    {Key::PowerOfE, nullptr, PowerOfE},   {Key::Reciprocal, nullptr, Reciprocal}, {Key::SquareRoot, "sqr", SquareRoot},
    {Key::Square, "x²", Square},          {Key::CubeRoot, "x¹/ ³", CubeRoot},     {Key::Cube, "x³", Cube},
    {Key::Factorial, nullptr, Factorial},
};

struct TrigonometricKey {
  Key Id;
  double (*Circular)(double, AngleUnit);
  double (*Hyperbolic)(double);
  bool IsInverse;
};

constexpr TrigonometricKey kTrigonometricKeys[] = {
    {Key::Sine, Sine, HyperbolicSine, false},
    {Key::Cosine, Cosine, HyperbolicCosine, false},
    {Key::Tangent, Tangent, HyperbolicTangent, false},
    {Key::ArcSine, ArcSine, HyperbolicArcSine, true},
    {Key::ArcCosine, ArcCosine, HyperbolicArcCosine, true},
    {Key::ArcTangent, ArcTangent, HyperbolicArcTangent, true},
};

}  // namespace

FunctionKeys::FunctionKeys(calculator::Socket& calculator, AngleKeys& angles)
    : calculator_(calculator), engine_(calculator.Engine), angles_(angles) {
  calculator::Keypad& keys = calculator.Keys;
  // A null Name falls back to the key's face, so SquareRoot is logged as "sqr" but Ln under its
  // own caption.
  for (const UnaryKey& key : kUnaryKeys) {
    keys.BindUnary(key.Id, key.Name ? QString(key.Name) : keys.Face(key.Id), key.Apply);
  }
  for (const TrigonometricKey& key : kTrigonometricKeys) {
    // Capturing `key` by reference is sound because it refers to an element of the constexpr
    // table, which outlives the loop.
    keys.Bind(key.Id, [this, &key] { ApplyTrigFunction(key.Id, key.Circular, key.Hyperbolic, key.IsInverse); });
  }
  keys.Bind(Key::Pi, [this] { ShowConstant("pi", std::numbers::pi, "Pi"); });
  keys.Bind(Key::TwoPi, [this] { ShowConstant("2 pi", 2 * std::numbers::pi, "2 Pi"); });
  keys.Bind(Key::Hyperbolic, [this] { SwitchHyperbolic(!isHyperbolic_); });
  keys.Bind(Key::ScientificNotation, [this] { ShowScientificNotation(); });
}

void FunctionKeys::ApplyTrigFunction(Key key, double (*circular)(double, AngleUnit), double (*hyperbolic)(double),
                                     bool isInverse) {
  // The switch is cleared before any check, so a press that is refused below uses it up too.
  const bool isHyperbolic = std::exchange(isHyperbolic_, false);
  calculator_.Displays.ShowHyperbolicSwitch(false);
  // A degree sign means an angle, which can be the argument of a sine but not of an arc sine.
  if (engine_.Display().contains(u'°')) {
    if (isInverse) {
      engine_.LogLastOperation();
      engine_.Warn(ErrorCode::ArgumentInAngleFormat);
      return engine_.EndNumberEntry();
    }
    // The conversion must come before DisplayValue is read below: 30°30' has to stand there as
    // 30.5.
    if (!angles_.ConvertDmsToDegrees()) return engine_.EndNumberEntry();
  }
  const QString name = calculator_.Keys.Face(key) + (isHyperbolic ? " H" : "");
  const AngleUnit unit = angles_.Unit();
  engine_.Calculate(name, [&] {
    const double x = engine_.DisplayValue();
    engine_.ShowValue(isHyperbolic ? hyperbolic(x) : circular(x, unit));
  });
}

void FunctionKeys::ShowConstant(const QString& name, double value, const QString& result) {
  engine_.LogOperation(name);
  engine_.SetDisplay(engine_.UserLocale().Numbers.Text(value));
  engine_.SetResult(result);
  engine_.EndNumberEntry();
}

void FunctionKeys::ShowScientificNotation() {
  engine_.LogOperation(calculator_.Keys.Tip(Key::ScientificNotation));
  engine_.Attempt([this] {
    engine_.SetResult(ScientificNotationText(engine_.DisplayValue(), engine_.UserLocale().Numbers));
    engine_.AppendHistoryLine(engine_.Result());
  });
  engine_.EndNumberEntry();
}

void FunctionKeys::SwitchHyperbolic(bool isOn) {
  isHyperbolic_ = isOn;
  calculator_.Displays.ShowHyperbolicSwitch(isOn);
}

}  // namespace velquo::scientific
