/*
 * Computes two curves over the plot of F(x): a regression, with its figures in the results panel,
 * and the Lagrange polynomial. The menu actions change the choice and have the host redraw;
 * Refresh then works out `curve_` from the current table and scale, and Draw only paints it. The
 * regression's choice is the owner and item held in the shared context, so another tool that takes
 * the panel ends it, while the polynomial has a switch of its own.
 */
#include "plot_analysis/ui/curve_overlays.h"

#include "platform/core/checked_math.h"
#include "platform/ui/button.h"
#include "plot_analysis/core/lagrange.h"
#include "plot_analysis/ui/results_panel.h"
#include "shell/core/help_topics.h"
#include "statistics/core/data/regression.h"
#include "texts/common.h"
#include "texts/plot_analysis.h"
#include "texts/plotter.h"

namespace velquo::plot_analysis {
namespace {

using statistics::RegressionModel;

// Indexed by the model number, which also picks the shortcut key and the model's name and is cast
// to RegressionModel; all of these must keep the same order.
constexpr Phrase kModelCaptions[] = {Txt::Linear, Txt::AnalysisPower, Txt::AnalysisExponential};

}  // namespace

void RegressionOverlay::AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) {
  if (place != evaluator::MenuPlace::Regression) return;
  QMenu* models = AddMenu(menu, "PlotTReg", ' ' + context_.Text(Txt::AnalysisRegressionMenu));
  constexpr Qt::Key kKeys[] = {Qt::Key_L, Qt::Key_P, Qt::Key_E};
  for (int model = 0; model < 3; ++model) {
    models_[model] = AddTickEntry(
        models, ElementName("PlotRegression", model), ' ' + context_.Text(kModelCaptions[model]),
        context_.Explaining(Topic::kPlotRegression, [this, model] { ChooseModel(model); }), Qt::CTRL | kKeys[model]);
  }
  // The context keeps this function, which holds `this`, so the overlay must still exist whenever
  // states are shown.
  context_.StateShowers.push_back([this] { ShowState(); });
}

void RegressionOverlay::ShowState() {
  // At most one model is ticked, and none while another tool owns the panel.
  for (int model = 0; model < 3; ++model) models_[model]->setChecked(context_.Owns(ResultsUser::Regression, model));
}

void RegressionOverlay::ChooseModel(int model) {
  if (context_.Table().RowCount() < 2) return;
  // Choosing the model already shown switches it off.
  if (context_.Owns(ResultsUser::Regression, model)) {
    context_.ReleaseResults();
  } else {
    context_.TakeResults(ResultsUser::Regression, model);
  }
  // A new choice may warn again; a mere redraw of the same choice does not.
  warningShown_ = false;
  context_.Host.RedrawPlot();
}

// Leaves the panel without an owner, so that the next Refresh returns before it fits anything.
void RegressionOverlay::Abandon() {
  curve_.clear();
  context_.ReleaseResults();
}

void RegressionOverlay::Refresh() {
  // Emptied before the early returns, so that Draw never paints the curve of an earlier choice.
  curve_.clear();
  if (context_.ResultsOwner != ResultsUser::Regression) return;
  const int modelIndex = context_.ResultsItem;
  const auto model = static_cast<RegressionModel>(modelIndex);
  const OperationScope scope = context_.BeginOperation(context_.Text(Txt::RegressionAnalysis));
  const Samples f = context_.F();
  const int usable = statistics::CountUsablePairs(f.X, f.Y, model);
  // The exchange sets the flag before the box opens, so a redraw behind the box does not open a
  // second one. While every pair is usable it is not reached, and the warning stays available for
  // a later table.
  if (usable < f.Count() && !std::exchange(warningShown_, true)) {
    const ErrorCode warning =
        model == RegressionModel::Power ? ErrorCode::RegressionXOrYNotPositive : ErrorCode::RegressionYNotPositive;
    const BoxAnswer answer =
        context_.Window().Services().Boxes.ShowErrorMessage(warning, {.Buttons = ButtonSet::ContinueCancel});
    if (context_.Window().IsClosed()) return;
    if (answer.MessageBoxResult == 1) return Abandon();
  }
  const std::optional<statistics::Regression> fit = statistics::ComputeRegression(f.X, f.Y, model);
  if (!fit || fit->IsBeyondRange()) {
    // Given up first, so that a redraw behind the box does not fit again.
    Abandon();
    if (fit) return context_.ShowError(ErrorCode::OutOfRange);
    // The count taken before the fit tells the two failures apart: too few usable pairs, or enough
    // of them but still no fit.
    return context_.ShowError(usable < statistics::kFewestPairsToFit ? ErrorCode::TooFewPairs
                                                                     : ErrorCode::RegressionIncompatible);
  }

  const QString caption = ' ' + context_.Text(kModelCaptions[modelIndex]);
  const NumberFormat numbers = context_.Numbers();
  context_.Results->Show(
      {.Title = (context_.Table().IsSmoothed() ? "Smooth F(x)  -  " : "F(x)  -  ") +
                context_.Text(Txt::RegressionAnalysis) + "  - " + caption,
       .Headings = {context_.Window().WithColon(Txt::PlotRegression) + caption,
                    statistics::RegressionModelNames[modelIndex],
                    QString::number(fit->RegressionPairCount) + ' ' + context_.Text(Txt::AnalysisPoints), ""},
       .Rows = {{"a", numbers.Text(fit->RegressionA)},
                {"b", numbers.Text(fit->RegressionB)},
                {"r²", fit->RegressionR2 ? numbers.Text(*fit->RegressionR2) : QString()}}});

  // Where the curve has no value, as a power of a negative x, it has no point.
  for (const double x : CurvePlaces(context_.Host.Scale().Bounds().X)) {
    try {
      curve_.emplace_back(QPointF(x, fit->EstimateY(x)));
    } catch (const MathError&) {
      // The empty entry keeps one entry for each place, so that only this place is missing and the
      // rest of the curve goes on.
      curve_.emplace_back();
    }
  }
}

void RegressionOverlay::Draw(PlotCanvas& canvas) const {
  canvas.DrawDots(curve_, canvas.Colour(PlotColorElement::Regression));
}

void LagrangeOverlay::AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) {
  if (place != evaluator::MenuPlace::Interpolation) return;
  QMenu* interpolation = AddMenu(menu, "menuinterpol", ' ' + context_.Text(Txt::AnalysisInterpolationMenu));
  item_ = AddTickEntry(interpolation, "menuIPLA", ' ' + context_.Text(Txt::AnalysisLagrange),
                       context_.Explaining(Topic::kPlotLagrange, [this] { Switch(); }));
  context_.StateShowers.push_back([this] { item_->setChecked(isOn_); });
}

void LagrangeOverlay::Switch() {
  if (context_.Table().RowCount() < 2) return;
  context_.Host.ValidateAxisBounds();
  // Flipped before the host is asked for anything more, so that WantsFewPoints and a Refresh
  // brought on by those calls see the new state.
  isOn_ = !isOn_;
  item_->setChecked(isOn_);
  if (isOn_) {
    // The polynomial runs through the points as tabulated.
    context_.EndSmoothing();
    // On true the redraw below is left out.
    if (context_.Host.RetabulateWithFewPoints()) return;
  }
  context_.Host.RedrawPlot();
}

void LagrangeOverlay::Refresh() {
  curve_.clear();
  if (!isOn_) return;
  // Fit reads through spans into these arrays. They belong to this call, so events that run during
  // the fit cannot change them.
  const Samples f = context_.F();
  const bool isLong = f.Count() > evaluator::kFewPoints;
  // The fit takes about n² steps, so only a table with more than kFewPoints samples brings up the
  // busy state and the ESC button.
  if (isLong) context_.BeginLongWork();
  const std::function<bool()> keepGoing = context_.KeepGoing();
  const std::optional<LagrangePolynomial> polynomial = LagrangePolynomial::Fit(f.X, f.Y, keepGoing);
  // Comes before the returns below, so that a stopped fit or a closed window also ends the busy
  // state.
  if (isLong) context_.EndLongWork();
  if (context_.Window().IsClosed()) return;
  if (!polynomial) {
    // A stopped fit switches the tool off; left on, the next redraw would start the same work
    // again.
    isOn_ = false;
    item_->setChecked(false);
    return;
  }
  for (const double x : CurvePlaces(context_.Host.Scale().Bounds().X)) {
    const std::optional<double> y = polynomial->ValueAt(x);
    // A place where the value is not finite gets an empty entry, as in the regression.
    curve_.push_back(y ? std::optional(QPointF(x, *y)) : std::nullopt);
  }
}

void LagrangeOverlay::Draw(PlotCanvas& canvas) const {
  canvas.DrawDots(curve_, canvas.Colour(PlotColorElement::Interpolation));
}

}  // namespace velquo::plot_analysis
