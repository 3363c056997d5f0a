#pragma once

#include <array>
#include <functional>

#include "shell/ui/tool_window.h"
#include "units_elements/core/elements/periodic_system.h"

namespace velquo::elements {

// The element buttons, the headings of their groups and the legend.
class TableView {
 public:
  TableView(ToolWindow& window, const std::function<void(int z)>& pickElement);

 private:
  void AddElementButtons(const std::function<void(int z)>& pickElement);
  void AddGroupHeadings();
  void AddLegend();
  void ShowGroupHeadings();

  ToolWindow& window_;
  std::array<Label*, kGroupCount> groupHeadings_{};
  bool showsOldNames_ = false;
};

}  // namespace velquo::elements
