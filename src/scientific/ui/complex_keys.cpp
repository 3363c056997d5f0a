#include "scientific/ui/complex_keys.h"

#include "scientific/core/complex_numbers.h"
#include "scientific/core/listed_numbers.h"
#include "scientific/ui/step_keys.h"
#include "texts/scientific.h"

namespace velquo::scientific {
namespace {

using calculator::Key;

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
  EndStepPress(engine_);
}

double ComplexKeys::TakeOperand(const char* name, calculator::LineList& list, const char* unit) {
  const double value = engine_.DisplayValue();
  engine_.LogOperation(calculator_.Window.Text(Txt::SciComplexNumber) + ": " + name + "   (^)");
  list.Add(QString(name) + " = " + engine_.Display() + unit);
  return value;
}

void ComplexKeys::TakeModulus() {
  first_ = TakeOperand("m", calculator_.Panels.Results);
  calculator_.Panels.EntryStep = PolarStep;
}

void ComplexKeys::ShowRectangular() {
  calculator::Panels& panels = calculator_.Panels;
  const double degrees = TakeOperand("Ø", panels.Results, " °");
  // A number that overflows ends the entry without a result.
  panels.EntryStep = 0;
  const Rectangular number = FromPolar(first_, degrees);
  ShowResult("x", number.X, panels.Operands);
  ShowResult("y", number.Y, panels.Operands, " i");
}

void ComplexKeys::TakeX() {
  first_ = TakeOperand("x", calculator_.Panels.Operands);
  calculator_.Panels.EntryStep = RectangularStep;
}

void ComplexKeys::ShowPolar() {
  calculator::Panels& panels = calculator_.Panels;
  const double y = TakeOperand("y", panels.Operands, " i");
  panels.EntryStep = 0;
  const Polar number = FromRectangular(first_, y);
  ShowResult("m", number.Modulus, panels.Results);
  // In the fourth quadrant the angle is negative: it is listed as the positive one too.
  if (y < 0 && first_ > 0) ShowResult("Ø", number.Degrees + 360, panels.Results, " °");
  ShowResult("Ø", number.Degrees, panels.Results, " °");
}

void ComplexKeys::ShowResult(const char* name, double value, calculator::LineList& list, const char* unit) {
  engine_.LogOperation(calculator_.Window.Text(Txt::SciComplexNumber) + ": " + name);
  engine_.SetDisplay(engine_.UserLocale().Numbers.Text(value));
  list.Add(QString(name) + " = " + ListedNumber(value, engine_.UserLocale().Numbers) + unit);
}

}  // namespace velquo::scientific
