#pragma once

#include "evaluator/core/table_sheets.h"
#include "evaluator/ui/plot/plot_panel.h"

namespace velquo {
class Grid;
}

namespace velquo::plot_analysis {

// The movable panel in which the searches and the regression list their findings: a title and a grid of four columns,
// whose header row each tool writes itself. A right click on the grid offers to print it.
class ResultsPanel : public evaluator::PlotPanel {
 public:
  ResultsPanel(evaluator::PlotHost& host, std::function<void()> onCloseBox);

  // Shows the findings, with an empty row after the last.
  void Show(const evaluator::ResultsTable& results);
  void Clear();
  const evaluator::ResultsTable& Results() const { return results_; }

 private:
  void FitToResults();

  evaluator::PlotHost& host_;
  evaluator::ResultsTable results_;
  Grid* grid_;
};

}  // namespace velquo::plot_analysis
