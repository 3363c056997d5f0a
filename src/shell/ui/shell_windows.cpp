#include "shell/ui/shell_windows.h"

#include "shell/ui/control_centre.h"
#include "shell/ui/report_viewer.h"

namespace velquo {

void RegisterShellWindows(Shell& shell) {
  RegisterWindow<ControlCentre>(shell, Tool::ControlCentre);
  RegisterWindow<ReportViewer>(shell, Tool::ReportViewer);
}

}  // namespace velquo
