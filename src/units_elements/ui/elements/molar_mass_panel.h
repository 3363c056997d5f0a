/*
 * Declares the panel that holds a formula under construction and shows its mass. The window opens
 * it and passes on picked elements; the panel's own keys do the rest.
 */
#pragma once

#include "shell/ui/tool_window.h"
#include "units_elements/core/elements/formula.h"

class QLineEdit;

namespace velquo::elements {

// Adds up the elements that the user picks while it is open.
class MolarMassPanel {
 public:
  explicit MolarMassPanel(ToolWindow& window);

  void Open() { panel_->show(); }
  // Asks about the panel's own state. isVisible would also be false while the window itself is not
  // shown.
  bool IsOpen() const { return !panel_->isHidden(); }
  void AddElement(const QString& symbol, double weight);

 private:
  void AddHeading(const QString& name, TwipRect place, Phrase text, const QColor& colour);
  QLineEdit* AddDisplay(const QString& name, TwipRect place);
  void AddKeys();
  Button* AddKey(const QString& name, TwipRect place, const QString& caption, const QColor& face,
                 std::function<void()> action);

  void TypeDigit(int digit);
  void ApplyMultiplier();
  void Clear();
  void Close();
  void ShowFormula();

  ToolWindow& window_;
  QWidget* panel_;
  QLineEdit* formulaText_ = nullptr;
  QLineEdit* mass_ = nullptr;
  QLineEdit* multiplier_ = nullptr;
  // The displays are redrawn from this, never read back into it.
  Formula formula_;
};

}  // namespace velquo::elements
