/*
 * Pairs four of the shell's tools with the window classes that serve them, as factories, so that
 * no window is made before its tool is loaded.
 */
#include "shell/ui/shell_windows.h"

#include "shell/ui/about_box.h"
#include "shell/ui/control_centre.h"
#include "shell/ui/preferences/preferences_window.h"
#include "shell/ui/report_viewer.h"

namespace velquo {

void RegisterShellWindows(Shell& shell) {
  RegisterWindow<ControlCentre>(shell, Tool::ControlCentre);
  RegisterWindow<preferences::PreferencesWindow>(shell, Tool::Preferences);
  RegisterWindow<AboutBox>(shell, Tool::About);
  RegisterWindow<ReportViewer>(shell, Tool::ReportViewer);
}

}  // namespace velquo
