#pragma once

#include "calculator/core/engine.h"

namespace velquo::scientific {

// How every press of a key of several steps ends: the display at "0" and the number entry over. A message that the
// press showed stays in view, since writing the display would take it off the result line.
inline void EndStepPress(calculator::Engine& engine) {
  if (!engine.ShowsMessage() && engine.Display() != "0") engine.SetDisplay("0");
  engine.EndNumberEntry();
}

}  // namespace velquo::scientific
