/*
 * Takes a complex number over two presses of one key and lists it in polar and rectangular form.
 * The first press clears both lists, keeps its operand in `first_` and stores the key's code in
 * the panels' EntryStep; the second takes the other operand, sets the step back to 0 and computes
 * the other form. An Entry describes each key by its operands, their lists and the function that
 * finishes the entry, so Press serves both.
 */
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
  calculator.Keys.Bind(Key::ComplexPolar, [this] { Press(kPolarEntry); });
  calculator.Keys.Bind(Key::ComplexRectangular, [this] { Press(kRectangularEntry); });
}

// Polar values go to the Results list and rectangular ones to Operands, whichever form was typed,
// so each list matches the heading that Press gives it.
const ComplexKeys::Entry ComplexKeys::kPolarEntry = {PolarStep,
                                                     {"m", &calculator::Panels::Results},
                                                     {"Ø", &calculator::Panels::Results, " °"},
                                                     &ComplexKeys::ShowRectangular};
const ComplexKeys::Entry ComplexKeys::kRectangularEntry = {RectangularStep,
                                                           {"x", &calculator::Panels::Operands},
                                                           {"y", &calculator::Panels::Operands, " i"},
                                                           &ComplexKeys::ShowPolar};

void ComplexKeys::Press(const Entry& entry) {
  calculator::Panels& panels = calculator_.Panels;
  panels.ShowAuxiliaryPanel(calculator::PanelId::Auxiliary);
  // 0 means that no entry is open. The keys use -1 and 1, so pressing one while the other waits
  // for its second operand takes no number and leaves that entry open.
  const int step = panels.EntryStep;
  if (step == 0 || step == entry.Own) {
    if (step == 0) {
      panels.Operands.Clear();
      panels.Results.Clear();
      panels.Operands.Add(calculator_.Window.Text(Txt::SciRectangularCoordinates));
      panels.Results.Add(calculator_.Window.Text(Txt::SciPolarCoordinates));
    }
    // Both conversions work in degrees, so the unit indicator is switched to match the angles
    // listed.
    angles_.SetUnit(AngleUnit::Degrees);
    engine_.Attempt([&] {
      if (step == 0) {
        first_ = TakeOperand(entry.First);
        // Set only once the operand is taken: if the display holds no number, TakeOperand throws
        // and the next press still counts as the first.
        panels.EntryStep = entry.Own;
      } else {
        const double second = TakeOperand(entry.Second);
        // A number that overflows ends the entry without a result.
        panels.EntryStep = 0;
        (this->*entry.Show)(second);
      }
    });
  }
  EndStepPress(engine_);
}

// The value is read first, so a display without a number throws before anything is logged or
// listed.
double ComplexKeys::TakeOperand(const Operand& operand) {
  const double value = engine_.DisplayValue();
  engine_.LogOperation(calculator_.Window.WithColon(Txt::SciComplexNumber) + ' ' + operand.Name + "   (^)");
  (calculator_.Panels.*operand.List).Add(QString(operand.Name) + " = " + engine_.Display() + operand.Unit);
  return value;
}

void ComplexKeys::ShowRectangular(double degrees) {
  const Rectangular number = FromPolar(first_, degrees);
  ShowResult("x", number.X, calculator_.Panels.Operands);
  ShowResult("y", number.Y, calculator_.Panels.Operands, " i");
}

void ComplexKeys::ShowPolar(double y) {
  calculator::Panels& panels = calculator_.Panels;
  // With x = 1 and y = -1 the modulus is about 1.41421356, and the angle is listed as 315 and then
  // as -45.
  const Polar number = FromRectangular(first_, y);
  ShowResult("m", number.Modulus, panels.Results);
  // In the fourth quadrant the angle is negative: it is listed as the positive one too.
  if (y < 0 && first_ > 0) ShowResult("Ø", number.Degrees + 360, panels.Results, " °");
  ShowResult("Ø", number.Degrees, panels.Results, " °");
}

// Each call overwrites the display, so a finished entry leaves its last value there: y after a
// polar entry, the unshifted angle after a rectangular one.
void ComplexKeys::ShowResult(const char* name, double value, calculator::LineList& list, const char* unit) {
  engine_.LogOperation(calculator_.Window.WithColon(Txt::SciComplexNumber) + ' ' + name);
  engine_.SetDisplay(engine_.UserLocale().Numbers.Text(value));
  list.Add(QString(name) + " = " + ListedNumber(value, engine_.UserLocale().Numbers) + unit);
}

}  // namespace velquo::scientific
