#include "app/suite/suite.h"

#include "calendar/ui/stopwatch/stopwatch_tool.h"
#include "shell/ui/shell_windows.h"

namespace velquo {

void RegisterTools(Shell& shell, [[maybe_unused]] SharedState& shared) {
  RegisterShellWindows(shell);
  // One line for each tool, the lowest layer first.
  RegisterStopwatch(shell);
}

}  // namespace velquo
