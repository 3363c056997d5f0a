#pragma once

#include <vector>

#include "plot_analysis/core/integrals.h"
#include "plot_analysis/ui/analysis_context.h"

namespace velquo::plot_analysis {

// The definite integral of F(x) over the interval of integration: the bars of the graphic integral with their sums,
// and the report of the three rules. It also keeps the interval and its panel in step with the plot.
class IntegralOverlay : public PlotOverlay {
 public:
  explicit IntegralOverlay(AnalysisContext& context);

  void AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) override;
  void Refresh() override;
  void Draw(PlotCanvas& canvas) const override;
  void OnActivated() override { context_.IsActivating = true; }
  void OnShownCurvesChanged() override;
  void OnBoundsValidated(Range shownX) override;
  void OnXBoundChanged() override;
  void OnResized() override;

  void SwitchGraphicIntegral();
  void ReportTheoreticalIntegral();

 private:
  void ShowState();

  AnalysisContext& context_;
  QAction* graphic_ = nullptr;
  QAction* corrected_ = nullptr;
  bool isOn_ = false;
  bool isCorrected_ = false;
  std::optional<GraphicIntegral> drawn_;
};

// Marks how much F(x) falls from one point to another: two segments, and the value as an annotation beside them.
class OrdinateDifferences : public PlotOverlay {
 public:
  explicit OrdinateDifferences(AnalysisContext& context);

  void AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) override;
  void Refresh() override;
  void Draw(PlotCanvas& canvas) const override;
  void OnXBoundEntered() override;

  void MakeDifferencePair(int firstRow, int secondRow);

 private:
  struct Pair {
    int FirstRow;
    int SecondRow;
    int Annotation;
  };

  AnalysisContext& context_;
  std::vector<Pair> pairs_;
};

}  // namespace velquo::plot_analysis
