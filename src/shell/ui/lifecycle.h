#pragma once

namespace velquo {

class Shell;

// Reads the settings, greets the user and opens the control centre.
void StartUp(Shell& shell);

// Writes the settings, closes the tools and ends the program. False when a tool stays open to keep unsaved work.
bool ShutDown(Shell& shell);

}  // namespace velquo
