#pragma once

namespace velquo {

class Shell;

// The clock, stopwatch and alarm window.
void RegisterStopwatch(Shell& shell);

}  // namespace velquo
