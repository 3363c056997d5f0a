#pragma once

#include <array>

#include "shell/ui/tool_window.h"
#include "units_elements/core/units/converter.h"

namespace velquo::units {

// The upper half of the window: a table's name and dimension, and a button for each of its units.
class UnitBoard {
 public:
  UnitBoard(ToolWindow& window, const Converter& converter, const std::function<void(int index)>& onUnitClick);

  void Refresh();

 private:
  void AddHeading();
  void AddLegend();
  QString ProvincesTip(const UnitEntry& unit) const;

  ToolWindow& window_;
  const Converter& converter_;
  std::array<Button*, kMaxUnitsInTable> unitButtons_{};
  Label* magnitude_ = nullptr;
  Label* dimension_ = nullptr;
  Button* moreInfo_ = nullptr;
};

}  // namespace velquo::units
