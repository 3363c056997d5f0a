#pragma once

#include "calculator/ui/plug_in.h"
#include "scientific/ui/angle_keys.h"

namespace velquo::scientific {

// A complex number typed in two presses, in polar or rectangular form, and listed in both in the auxiliary display.
class ComplexKeys {
 public:
  ComplexKeys(calculator::Socket& calculator, AngleKeys& angles);

 private:
  enum Step { PolarStep = -1, RectangularStep = 1 };

  // One of the display's values, as it is listed in the auxiliary display.
  struct Operand {
    const char* Name;
    calculator::LineList calculator::Panels::*List;
    const char* Unit = "";
  };
  // Each form is typed as two operands; the second press shows the number in the other form.
  struct Entry {
    Step Own;
    Operand First;
    Operand Second;
    void (ComplexKeys::*Show)(double second);
  };
  static const Entry kPolarEntry;
  static const Entry kRectangularEntry;

  void Press(const Entry& entry);
  // The display's value, listed as typed. Throws MathError when the display holds no number.
  double TakeOperand(const Operand& operand);
  void ShowRectangular(double degrees);
  void ShowPolar(double y);
  // In the display, and listed to 8 decimals.
  void ShowResult(const char* name, double value, calculator::LineList& list, const char* unit = "");

  calculator::Socket& calculator_;
  calculator::Engine& engine_;
  AngleKeys& angles_;
  double first_ = 0;
};

}  // namespace velquo::scientific
