#pragma once

#include <functional>
#include <vector>

#include <QColor>

#include "shell/core/settings.h"

class QWidget;

namespace velquo::calculator {

// The three colours that the user chooses in the options menu, and the controls that follow them.
class ColourScheme {
 public:
  explicit ColourScheme(const Settings& settings) : settings_(settings) {}

  QColor DisplayBack() const { return ToColour(settings_.DisplayBackColor); }
  QColor DisplayText() const { return ToColour(settings_.DisplayTextColor); }
  QColor WindowBack() const { return ToColour(settings_.WindowBackColor); }
  // Dark or light, whichever reads on the window's background.
  QColor WindowText() const;

  // Runs `paint` now and after every change of a colour.
  void Follow(std::function<void()> paint);
  // Gives a text box, list, grid, label or check box the colours of the displays, now and from now on.
  void PaintAsDisplay(QWidget* control);

  void Repaint() const;

 private:
  const Settings& settings_;
  std::vector<std::function<void()>> painters_;
};

}  // namespace velquo::calculator
