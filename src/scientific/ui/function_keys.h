#pragma once

#include "calculator/ui/plug_in.h"
#include "scientific/ui/angle_keys.h"

namespace velquo::scientific {

// Logarithms and powers, roots, π, the trigonometric and hyperbolic functions, the factorial and the scientific
// notation.
class FunctionKeys {
 public:
  FunctionKeys(calculator::Socket& calculator, AngleKeys& angles);

 private:
  void ApplyTrigFunction(calculator::Key key, double (*circular)(double, AngleUnit), double (*hyperbolic)(double),
                         bool isInverse);
  void ShowConstant(const QString& name, double value, const QString& result);
  void ShowScientificNotation();
  void SwitchHyperbolic(bool isOn);

  calculator::Socket& calculator_;
  calculator::Engine& engine_;
  AngleKeys& angles_;
  // Serves one trigonometric key.
  bool isHyperbolic_ = false;
};

}  // namespace velquo::scientific
