/*
 * Builds the analysis tools of a plot together with the state they share. The hub creates the
 * context first, then the two panels and the ESC button that work with it, and each tool receives
 * a reference to that same context. A click on the button and the ESC key both end in OnEscape,
 * which leaves a request in the context for the running work to notice.
 */
#include "plot_analysis/ui/plot_analysis.h"

#include "platform/ui/button.h"
#include "plot_analysis/ui/curve_overlays.h"
#include "plot_analysis/ui/derivative_overlay.h"
#include "plot_analysis/ui/integral_overlays.h"
#include "plot_analysis/ui/interval_panel.h"
#include "plot_analysis/ui/results_panel.h"
#include "plot_analysis/ui/search_overlays.h"
#include "plot_analysis/ui/smoothing_overlay.h"
#include "texts/common.h"

namespace velquo::plot_analysis {
namespace {

// Owns what the tools share, and stops their long work on ESC.
class AnalysisHub : public PlotOverlay {
 public:
  explicit AnalysisHub(PlotHost& host) : context_(std::make_unique<AnalysisContext>(host)) {
    QWidget* surface = host.DrawingSurface();
    context_->Results = new ResultsPanel(host, [context = context_.get()] { context->CloseResultsPanel(); });
    context_->Interval = new IntervalPanel(*context_);
    Button* escape = Add<Button>(surface, "Command1", {150, 120, 2400, 285}, host.Frame().Text(Txt::PressEscToCancel));
    escape->hide();
    OnClick(escape, [this] { OnEscape(); });
    context_->EscapeButton = escape;
  }

  AnalysisContext& Context() { return *context_; }
  void OnEscape() override {
    // Without this test, an ESC pressed while idle would leave a request behind.
    if (context_->IsWorking) context_->StopRequested = true;
  }
  void Refresh() override { context_->ShowStates(); }

 private:
  std::unique_ptr<AnalysisContext> context_;
};

}  // namespace

evaluator::PlotOverlays MakePlotAnalysis(PlotHost& host) {
  auto hub = std::make_unique<AnalysisHub>(host);
  // The context is held by pointer inside the hub, so this reference stays valid when the hub is
  // moved into the list below.
  AnalysisContext& context = hub->Context();
  evaluator::PlotOverlays overlays;
  overlays.push_back(std::make_unique<LagrangeOverlay>(context));
  overlays.push_back(std::make_unique<RegressionOverlay>(context));
  overlays.push_back(std::make_unique<ExtremumSearch>(context));
  overlays.push_back(std::make_unique<ZeroSearch>(context));
  overlays.push_back(std::make_unique<DerivativeOverlay>(context));
  overlays.push_back(std::make_unique<IntegralOverlay>(context));
  overlays.push_back(std::make_unique<OrdinateDifferences>(context));
  overlays.push_back(std::make_unique<SmoothingOverlay>(context));
  // Last, so that what the others share outlives them.
  overlays.push_back(std::move(hub));
  return overlays;
}

}  // namespace velquo::plot_analysis
