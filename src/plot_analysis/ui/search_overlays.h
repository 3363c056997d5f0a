#pragma once

#include <array>

#include "plot_analysis/ui/analysis_context.h"

namespace velquo::plot_analysis {

// The rows of the table where F(x), its derivative or G(x) is 0 or changes sign, listed in the results panel and
// searched again at every drawing while they are shown.
class ZeroSearch : public PlotOverlay {
 public:
  explicit ZeroSearch(AnalysisContext& context) : context_(context) {}

  void AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) override;
  void Refresh() override;

  void FindZeros(int item);

 private:
  void ShowState();

  AnalysisContext& context_;
  std::array<QAction*, 3> items_{};
};

// The rows that are higher, or lower, than their neighbours up to a chosen depth.
class ExtremumSearch : public PlotOverlay {
 public:
  explicit ExtremumSearch(AnalysisContext& context) : context_(context) {}

  void AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) override;
  void Refresh() override;

  void FindExtrema(int item);

 private:
  void ShowState();
  void Search(int item);

  AnalysisContext& context_;
  std::array<QAction*, 3> items_{};
  std::array<QAction*, 4> depths_{};
  int depth_ = 1;
};

}  // namespace velquo::plot_analysis
