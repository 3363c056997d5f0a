#pragma once

#include <array>

#include "plot_analysis/ui/analysis_context.h"

namespace velquo::plot_analysis {

// Draws the first, second or third derivative of F(x) on a vertical scale of its own, at the right of the plot.
class DerivativeOverlay : public PlotOverlay {
 public:
  explicit DerivativeOverlay(AnalysisContext& context) : context_(context) {}

  void AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) override;
  void Refresh() override;
  void Draw(PlotCanvas& canvas) const override;
  void OnShownCurvesChanged() override { ShowState(); }

  void ChooseOrder(int order);

 private:
  void ShowState();
  QString Title() const;

  AnalysisContext& context_;
  std::array<QAction*, 3> orders_{};
  QAction* join_ = nullptr;
  bool joins_ = false;
  // The order last chosen, which names the derivative.
  int primes_ = 1;
};

}  // namespace velquo::plot_analysis
