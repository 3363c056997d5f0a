#pragma once

#include "calculator/ui/plug_in.h"
#include "scientific/core/angles.h"

namespace velquo::scientific {

// The angle unit and the temperature scale beside the display, angles in degrees, minutes and seconds, and the keys
// that convert the display between units and scales.
class AngleKeys {
 public:
  explicit AngleKeys(calculator::Socket& calculator);

  // The unit of the indicator.
  AngleUnit Unit() const;
  // Sets the indicator and the factor that the other tools read.
  void SetUnit(AngleUnit unit);

  // Turns a display such as 30°15'20'' into decimal degrees or grads. False, with the message shown, when it cannot.
  bool ConvertDmsToDegrees();

 private:
  void CycleAngleUnit();
  void AppendDmsSeparator();
  // False when a sexagesimal display could not be read first.
  bool ConvertAngleUnit(AngleUnit target);
  void ConvertToDms();
  void ReduceAngleToFirstTurn();
  void CycleTemperatureScale();
  void ConvertTemperature(calculator::Key key, TemperatureScale target);
  void Close();

  calculator::Socket& calculator_;
  calculator::Engine& engine_;
  // The last angle that a conversion showed, in the number text of its target unit.
  QString lastAngle_ = "0";
};

}  // namespace velquo::scientific
