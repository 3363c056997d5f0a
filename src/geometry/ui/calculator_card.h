#pragma once

#include "geometry/ui/card.h"

class QLineEdit;
class QPlainTextEdit;

namespace velquo::geometry {

// A small expression calculator, to work out a parameter without leaving the tool.
class CalculatorCard : public Card {
 public:
  CalculatorCard(ToolWindow& window, QWidget* parent);

  QString Answer() const;
  void LoadTexts();

 private:
  void Evaluate();
  void ShowHelp();

  Label* heading_;
  QPlainTextEdit* expression_;
  QLineEdit* answer_;
  Button* help_;
};

}  // namespace velquo::geometry
