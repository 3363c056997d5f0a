#pragma once

#include <array>

#include "evaluator/core/values_table.h"
#include "plot_analysis/ui/analysis_context.h"

namespace velquo::plot_analysis {

// A least-squares curve through F(x), fitted again at every drawing, with its figures in the results panel.
class RegressionOverlay : public PlotOverlay {
 public:
  explicit RegressionOverlay(AnalysisContext& context) : context_(context) {}

  void AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) override;
  void Refresh() override;
  void Draw(PlotCanvas& canvas) const override;

  void ChooseModel(int model);

 private:
  void ShowState();
  void Abandon();

  AnalysisContext& context_;
  std::array<QAction*, 3> models_{};
  bool warningShown_ = false;
  evaluator::Curve curve_;
};

// The Lagrange polynomial through every point of F(x), worked out at the places of an overlay curve.
class LagrangeOverlay : public PlotOverlay {
 public:
  explicit LagrangeOverlay(AnalysisContext& context) : context_(context) {}

  void AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) override;
  void Refresh() override;
  void Draw(PlotCanvas& canvas) const override;
  bool WantsFewPoints() const override { return isOn_; }

  void Switch();

 private:
  AnalysisContext& context_;
  QAction* item_ = nullptr;
  bool isOn_ = false;
  evaluator::Curve curve_;
};

}  // namespace velquo::plot_analysis
