#include "scientific/ui/complex_keys.h"

#include "platform/core/checked_math.h"
#include "scientific/core/complex_numbers.h"
#include "texts/scientific.h"

namespace velquo::scientific {
namespace {

using calculator::Key;

constexpr int kListedDecimals = 8;

}  // namespace

ComplexKeys::ComplexKeys(calculator::Socket& calculator, AngleKeys& angles)
    : calculator_(calculator), engine_(calculator.Engine), angles_(angles) {
  calculator.Keys.Bind(Key::ComplexPolar,
                       [this] { Press(PolarStep, &ComplexKeys::TakeModulus, &ComplexKeys::ShowRectangular); });
  calculator.Keys.Bind(Key::ComplexRectangular,
                       [this] { Press(RectangularStep, &ComplexKeys::TakeX, &ComplexKeys::ShowPolar); });
}

void ComplexKeys::Press(Step own, void (ComplexKeys::*firstStep)(), void (ComplexKeys::*secondStep)()) {
  calculator::Panels& panels = calculator_.Panels;
  panels.ShowAuxiliaryPanel(calculator::PanelId::Auxiliary);
  const int step = panels.EntryStep;
  if (step == 0 || step == own) {
    if (step == 0) {
      panels.Operands.Clear();
      panels.Results.Clear();
      panels.Operands.Add(calculator_.Window.Text(Txt::SciRectangularCoordinates));
      panels.Results.Add(calculator_.Window.Text(Txt::SciPolarCoordinates));
    }
    angles_.SetUnit(AngleUnit::Degrees);
    engine_.Attempt([&] { (this->*(step == 0 ? firstStep : secondStep))(); });
  }
  // The display is already "0" under a message, which must stay in view.
  if (!engine_.ShowsMessage()) engine_.SetDisplay("0");
  engine_.EndNumberEntry();
}

double ComplexKeys::TakeOperand(const char* name) {
  const double value = engine_.DisplayValue();
  engine_.LogOperation(calculator_.Window.Text(Txt::SciComplexNumber) + ": " + name + "   (^)");
  return value;
}

void ComplexKeys::TakeModulus() {
  first_ = TakeOperand("m");
  calculator_.Panels.Results.Add("m = " + engine_.Display());
  calculator_.Panels.EntryStep = PolarStep;
}

void ComplexKeys::ShowRectangular() {
  const double degrees = TakeOperand("Ø");
  calculator::Panels& panels = calculator_.Panels;
  panels.Results.Add("Ø = " + engine_.Display() + " °");
  // A number that overflows ends the entry without a result.
  panels.EntryStep = 0;
  const Rectangular number = FromPolar(first_, degrees);
  ShowResult("x", number.X);
  panels.Operands.Add("x = " + Listed(number.X));
  ShowResult("y", number.Y);
  panels.Operands.Add("y = " + Listed(number.Y) + " i");
}

void ComplexKeys::TakeX() {
  first_ = TakeOperand("x");
  calculator_.Panels.Operands.Add("x = " + engine_.Display());
  calculator_.Panels.EntryStep = RectangularStep;
}

void ComplexKeys::ShowPolar() {
  const double y = TakeOperand("y");
  calculator::Panels& panels = calculator_.Panels;
  panels.Operands.Add("y = " + engine_.Display() + " i");
  panels.EntryStep = 0;
  const Polar number = FromRectangular(first_, y);
  ShowResult("m", number.Modulus);
  panels.Results.Add("m = " + Listed(number.Modulus));
  // In the fourth quadrant the angle is negative: it is listed as the positive one too.
  if (y < 0 && first_ > 0) {
    ShowResult("Ø", number.Degrees + 360);
    panels.Results.Add("Ø = " + Listed(number.Degrees + 360) + " °");
  }
  ShowResult("Ø", number.Degrees);
  panels.Results.Add("Ø = " + Listed(number.Degrees) + " °");
}

void ComplexKeys::ShowResult(const char* name, double value) {
  engine_.LogOperation(calculator_.Window.Text(Txt::SciComplexNumber) + ": " + name);
  engine_.SetDisplay(engine_.UserLocale().Numbers.Text(value));
}

QString ComplexKeys::Listed(double value) const {
  return engine_.UserLocale().Numbers.Text(RoundHalfEven(value, kListedDecimals));
}

}  // namespace velquo::scientific
