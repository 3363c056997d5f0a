#pragma once

#include <numbers>

#include <QString>

#include "platform/core/locale.h"

namespace velquo {

enum class AlarmState { NothingArmed, AlarmArmed, ShutdownArmed };

// Radians for one unit of angle.
inline constexpr double kDegreeFactor = std::numbers::pi / 180;
inline constexpr double kGradFactor = std::numbers::pi / 200;
inline constexpr double kRadianFactor = 1;

// What the tools share while the program runs, and forget when it ends.
struct Session {
  // Ends in "/".
  QString AppFolder;
  // Its language follows the setting at start-up and when the preferences are saved.
  Locale UserLocale;
  // The second and third parts of an error box's title. A tool sets the first when its window is made, and the second
  // before work that can fail.
  QString CurrentToolName;
  QString CurrentOperationName;
  double AngleUnitFactor = kDegreeFactor;
  AlarmState AlarmArmedState = AlarmState::NothingArmed;
  // While the program closes its windows to end: a window with unsaved work asks until it may go.
  bool IsShuttingDown = false;

  QString DataFolder() const { return AppFolder + "datos/"; }
  QString SoundFolder() const { return AppFolder + "mmedia/"; }
};

}  // namespace velquo
