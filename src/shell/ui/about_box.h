#pragma once

#include "shell/ui/tool_window.h"

namespace velquo {

// The product's name and version, and the ways to reach its maker. A click with Ctrl held opens the service console.
class AboutBox : public ToolWindow {
 public:
  explicit AboutBox(Shell& shell);

 private:
  Label* AddCaption(const QString& name, TwipRect place, const QString& text, const QFont& font, const QColor& colour);
  void AddContactLink();
  Button* AddButton(const QString& name, int top, Phrase caption, Phrase tip, std::function<void()> action);
  void OfferLanguageErrorReport();
};

}  // namespace velquo
