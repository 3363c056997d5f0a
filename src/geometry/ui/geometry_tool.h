#pragma once

namespace velquo {

class Shell;

// The window of perimeters, areas and volumes.
void RegisterGeometry(Shell& shell);

}  // namespace velquo
