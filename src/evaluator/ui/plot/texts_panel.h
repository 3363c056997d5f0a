#pragma once

#include <array>

#include "evaluator/ui/plot/plot_panel.h"

class QLineEdit;

namespace velquo::evaluator {

// Edits the titles of the graph.
class TextsPanel : public PlotPanel {
 public:
  // The check box writes `showsLegends` at once, to show at the next redraw.
  TextsPanel(PlotHost& host, bool& showsLegends);

  void OpenOrCancel();

 private:
  void AddRow(int index);
  GraphTexts Typed() const;
  void ApplyGraphTexts(const GraphTexts& texts);
  void CloseWith(const GraphTexts& texts);

  PlotHost& host_;
  std::array<QLineEdit*, 4> boxes_{};
  GraphTexts atOpening_;
};

}  // namespace velquo::evaluator
