#pragma once

#include <functional>
#include <vector>

#include "geometry/core/figure_table.h"
#include "geometry/ui/card.h"

class QComboBox;
class QProgressBar;

namespace velquo::geometry {

// Shows one figure's name and drawing, and lets the user go to another.
class FigureCard : public Card {
 public:
  FigureCard(ToolWindow& window, QWidget* parent);

  const Figure& CurrentFigure() const { return figures_[current_]; }
  // By its position in the table, from 0. Beyond either end it shows the figure at that end.
  void ShowFigure(int position);
  void LoadTexts();

  // Runs whenever a figure is shown, even the same one again.
  std::function<void()> OnFigureShown;

 private:
  int LastPosition() const { return static_cast<int>(figures_.size()) - 1; }
  void AddNameAndDrawing();
  void AddNavigation();
  void AddList();
  void ShowName();

  const std::vector<Figure> figures_ = FigureTable();
  int current_ = 0;

  Label* name_ = nullptr;
  Picture* drawing_ = nullptr;
  Label* number_ = nullptr;
  std::vector<Button*> keys_;
  QProgressBar* progress_ = nullptr;
  QComboBox* list_ = nullptr;
};

}  // namespace velquo::geometry
