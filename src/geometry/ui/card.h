#pragma once

#include "shell/ui/tool_window.h"

namespace velquo::geometry {

inline constexpr QColor kValueInk{0, 0, 200};
inline constexpr QColor kLilac{192, 192, 255};

// One of the window's four framed areas. Its controls are placed from its own corner.
class Card : public Panel {
 protected:
  static constexpr int kPadding = 144;

  Card(ToolWindow& window, QWidget* parent);

  QString Text(Phrase phrase) const { return window_.Text(phrase); }

  Label* AddHeading(const QString& name);
  // A small number, green on dark green.
  Label* AddCounter(const QString& name, TwipRect place);

  ToolWindow& window_;
};

}  // namespace velquo::geometry
