#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace velquo {

class Shell;

namespace calculator {

class PlugIn;
struct Socket;

// Called each time the window is made. See plug_in.h.
using PlugInFactory = std::function<std::unique_ptr<PlugIn>(Socket&)>;

}  // namespace calculator

// The calculator's window, and the links by which other tools reach it.
void RegisterCalculator(Shell& shell, std::vector<calculator::PlugInFactory> plugIns);

}  // namespace velquo
