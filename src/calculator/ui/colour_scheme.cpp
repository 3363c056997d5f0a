/*
 * Keeps a list of paint callbacks that read the colours from the settings afresh, each run once
 * when added and again, in order, at every Repaint.
 */
#include "calculator/ui/colour_scheme.h"

#include <QWidget>

#include "platform/ui/theme.h"

namespace velquo::calculator {

QColor ColourScheme::WindowText() const {
  constexpr int kDarkestForInk = 120;
  // A grey value of 120 gets ink, 119 gets paper.
  return qGray(WindowBack().rgb()) >= kDarkestForInk ? Theme::kInk : Theme::kPaper;
}

void ColourScheme::Follow(std::function<void()> paint) { painters_.emplace_back(std::move(paint))(); }

void ColourScheme::PaintAsDisplay(QWidget* control) {
  // The callback holds a bare pointer, so the control must still exist at every Repaint.
  Follow([this, control] {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, DisplayText());
    control->setPalette(palette);
    SetColours(control, DisplayText(), DisplayBack());
  });
}

void ColourScheme::Repaint() const {
  for (const auto& paint : painters_) paint();
}

}  // namespace velquo::calculator
