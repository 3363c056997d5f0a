#pragma once

#include <array>

#include "plot_analysis/core/smoothing.h"
#include "plot_analysis/ui/analysis_context.h"

namespace velquo::plot_analysis {

// Puts a smoothed copy of F(x) in the place of F(x) for the plot and for every analysis, until it is switched off.
class SmoothingOverlay : public PlotOverlay {
 public:
  explicit SmoothingOverlay(AnalysisContext& context);

  void AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) override;
  void Refresh() override { ShowState(); }
  void OnTableReplaced() override;

  void ChooseMethod(SmoothingMethod method);
  // Back to F(x) as tabulated, scaled and drawn again.
  void SwitchOff();

 private:
  void ShowState();
  std::optional<int> AskForN(SmoothingMethod method, int rows);
  void Smooth(SmoothingMethod method, int n);

  AnalysisContext& context_;
  std::array<QAction*, 2> methods_{};
  QAction* showOriginal_ = nullptr;
  std::optional<SmoothingMethod> inForce_;
  bool showsOriginal_ = false;
};

}  // namespace velquo::plot_analysis
