#pragma once

namespace velquo {

class Shell;

// The control centre, the preferences, the about box and the report viewer.
void RegisterShellWindows(Shell& shell);

}  // namespace velquo
