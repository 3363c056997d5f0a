#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "evaluator/core/values_table.h"

namespace velquo {
class Shell;
}

namespace velquo::evaluator {

class PlotHost;
class PlotOverlay;

// In the order in which they draw.
using PlotOverlays = std::vector<std::unique_ptr<PlotOverlay>>;

// What the evaluator and the plot window share. It must outlive the shell's windows.
struct Workspace {
  ValuesTable Table;
  // Called for each new plot window, whose controls exist by then; its menus do not yet.
  std::function<PlotOverlays(PlotHost&)> MakeOverlays;
};

// Registers the two windows, and answers the shell's links to the evaluator.
void RegisterEvaluator(Shell& shell, Workspace& workspace);

}  // namespace velquo::evaluator
