#pragma once

namespace velquo {

class Shell;

// Asks for one maintenance command and carries it out. An unknown word does nothing.
void ServiceConsole(Shell& shell);

}  // namespace velquo
