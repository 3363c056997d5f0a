#pragma once

#include "calculator/core/engine.h"
#include "calculator/ui/colour_scheme.h"
#include "calculator/ui/displays.h"
#include "calculator/ui/keypad.h"
#include "calculator/ui/menu_bar.h"
#include "calculator/ui/panels.h"
#include "calculator/ui/register_calculator.h"
#include "shell/ui/tool_window.h"

namespace velquo::calculator {

// What the calculator's window offers to its plug-ins. It outlives them.
struct Socket {
  ToolWindow& Window;
  Shell& Services;
  calculator::Engine& Engine;
  Keypad& Keys;
  calculator::Displays& Displays;
  calculator::Panels& Panels;
  calculator::Menus& Menus;
  ColourScheme& Colours;
};

// A group of keys and panels. Its constructor binds the keys and fills the panels, and it lives as long as the window;
// choosing the other layout closes the window and makes a new one. While a text box that can be edited has the focus,
// the keyboard presses no key.
class PlugIn {
 public:
  virtual ~PlugIn() = default;

  virtual void OnActivated() {}
  virtual void OnEscapePressed() {}
  // The controls still exist.
  virtual void OnClosed() {}
};

// The factory of a plug-in that is made from the socket and `shared`, which must outlive the shell's windows.
template <typename SomePlugIn, typename... Shared>
PlugInFactory FactoryOf(Shared&... shared) {
  return [&shared...](Socket& calculator) { return std::make_unique<SomePlugIn>(calculator, shared...); };
}

}  // namespace velquo::calculator
