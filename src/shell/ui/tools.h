#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/window.h"

namespace velquo {

enum class Tool {
  ControlCentre,
  Preferences,
  About,
  ReportViewer,
  Calculator,
  Evaluator,
  Plotter,
  Chart,
  CsvConverter,
  UnitConverter,
  PeriodicTable,
  Banking,
  Lottery,
  Calendar,
  Stopwatch,
  Geometry,
};

// Owns the program's windows, one at most for each tool. A window is made on first use and destroyed after it closes.
class Tools {
 public:
  using Factory = std::function<std::unique_ptr<Window>()>;

  ~Tools() { DestroyAllWindows(); }

  void Register(Tool tool, Factory factory);
  bool IsRegistered(Tool tool) const { return factories_.contains(tool); }

  // Does nothing for a tool that is not registered, as in a test of another tool.
  void Open(Tool tool);
  // False when the window refuses.
  bool Close(Tool tool);
  // Closes every window but `spared`, the newest first, and stops at one that refuses.
  bool CloseAllBut(Tool spared);

  // The window of a registered tool; it is made, hidden, when there is none.
  template <typename ToolsWindow = Window>
  ToolsWindow& Load(Tool tool) {
    return dynamic_cast<ToolsWindow&>(LoadWindow(tool));
  }
  // Null unless the window is loaded.
  template <typename ToolsWindow = Window>
  ToolsWindow* Find(Tool tool) const {
    return dynamic_cast<ToolsWindow*>(FindWindow(tool));
  }
  bool IsShown(Tool tool) const;

  // Runs before a window is made.
  std::function<void(Tool)> BeforeLoading = [](Tool) {};

  // Only to be called when no handler is running: one that waits in a box may belong to a window closed meanwhile.
  void DestroyClosedWindows();
  void DestroyAllWindows();

 private:
  struct LoadedWindow {
    Tool Of;
    std::unique_ptr<Window> Instance;
  };

  Window& LoadWindow(Tool tool);
  Window* FindWindow(Tool tool) const;

  std::map<Tool, Factory> factories_;
  std::vector<LoadedWindow> windows_;  // The oldest first.
};

}  // namespace velquo
