#pragma once

#include <array>
#include <functional>
#include <optional>

#include "geometry/core/figure.h"
#include "geometry/ui/card.h"

class QLineEdit;

namespace velquo::geometry {

// The boxes for a figure's measures, and the notes on them. What was typed stays from one figure to the next.
class ParameterCard : public Card {
 public:
  ParameterCard(ToolWindow& window, QWidget* parent);

  void ShowParametersOf(const Figure& figure);
  void LoadTexts();
  void Clear();

  // Asks about each box that holds no number, and writes 0 into it. Nothing when the user cancels.
  std::optional<ParameterValues> ReadValues(const Figure& figure);

  // What the tool's own calculator shows.
  std::function<QString()> CalculatorAnswer;

 private:
  struct Row {
    Label* Letter;
    QLineEdit* Box;
  };

  Row AddRow(int index);
  void AddCopyMenu();
  void CopyUnlessZero(const QString& text);

  Label* heading_;
  std::array<Row, kMostParameters> rows_{};
  Label* notes_ = nullptr;
  QMenu* copyMenu_ = nullptr;
  QAction* copyAnswer_ = nullptr;
  QAction* copyDisplay_ = nullptr;
  QLineEdit* parameterCopyTarget_ = nullptr;
};

}  // namespace velquo::geometry
