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
  // The second and third parts of an error box's title while an `OperationScope` is open. Without one, a box names the
  // window that the user works in, and no operation.
  QString CurrentToolName;
  QString CurrentOperationName;
  double AngleUnitFactor = kDegreeFactor;
  AlarmState AlarmArmedState = AlarmState::NothingArmed;
  // While the program closes its windows to end: a window with unsaved work asks until it may go.
  bool IsShuttingDown = false;

  QString DataFolder() const { return AppFolder + "datos/"; }
  QString SoundFolder() const { return AppFolder + "mmedia/"; }
};

// Names the tool and the operation in the titles of the error boxes that are raised while it lives, and puts the
// previous names back when it ends, so that no box can name a finished operation. An empty tool name leaves the one in
// place.
class [[nodiscard]] OperationScope {
 public:
  OperationScope(Session& session, const QString& toolName, const QString& operationName)
      : session_(session), previousTool_(session.CurrentToolName), previousOperation_(session.CurrentOperationName) {
    if (!toolName.isEmpty()) session.CurrentToolName = toolName;
    session.CurrentOperationName = operationName;
  }
  ~OperationScope() {
    session_.CurrentToolName = previousTool_;
    session_.CurrentOperationName = previousOperation_;
  }
  OperationScope(const OperationScope&) = delete;
  OperationScope& operator=(const OperationScope&) = delete;

 private:
  Session& session_;
  QString previousTool_;
  QString previousOperation_;
};

}  // namespace velquo
