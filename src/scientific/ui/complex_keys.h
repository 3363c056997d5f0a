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

  void Press(Step own, void (ComplexKeys::*firstStep)(), void (ComplexKeys::*secondStep)());
  // The display's value, listed as typed. Throws MathError when the display holds no number.
  double TakeOperand(const char* name, calculator::LineList& list, const char* unit = "");
  void TakeModulus();
  void ShowRectangular();
  void TakeX();
  void ShowPolar();
  // In the display, and listed to 8 decimals.
  void ShowResult(const char* name, double value, calculator::LineList& list, const char* unit = "");

  calculator::Socket& calculator_;
  calculator::Engine& engine_;
  AngleKeys& angles_;
  double first_ = 0;
};

}  // namespace velquo::scientific
