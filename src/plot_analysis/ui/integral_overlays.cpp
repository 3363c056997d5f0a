/*
 * Integrates F(x) over a chosen X interval and marks the difference between two ordinates, both as
 * overlays on the plot. The interval lives in the shared context: it follows the plot's X bounds
 * as they are validated, and the interval panel writes it when the user applies one. The panel
 * reaches these tools through callbacks that the constructors store in the context. Refresh
 * recomputes or prunes what is kept, and Draw paints from that state without changing it, so
 * Refresh has to run first.
 */
#include "plot_analysis/ui/integral_overlays.h"

#include <numeric>

#include "evaluator/ui/plot/annotations.h"
#include "plot_analysis/core/integral_report.h"
#include "plot_analysis/ui/interval_panel.h"
#include "shell/core/help_topics.h"
#include "texts/plot_analysis.h"

namespace velquo::plot_analysis {
namespace {

// The three lines of the graphic integral stand above the plot, this far over the top of its area.
constexpr double kTextLines[] = {60, 45, 30};

}  // namespace

IntegralOverlay::IntegralOverlay(AnalysisContext& context) : context_(context) {
  // The interval panel calls these through the context: it asks whether the graphic integral is
  // on, and switches it on after storing a new interval. Both capture this overlay, so they must
  // not be called once it is gone.
  context.SwitchGraphicIntegral = [this] { SwitchGraphicIntegral(); };
  context.IsGraphicIntegralOn = [this] { return isOn_; };
}

void IntegralOverlay::AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) {
  if (place != evaluator::MenuPlace::Integral) return;
  QMenu* integral = AddMenu(menu, "menucalintegr", ' ' + context_.Text(Txt::AnalysisDefiniteIntegral));
  AddEntry(integral, "integRange", ' ' + context_.Text(Txt::AnalysisChooseInterval),
           context_.Explaining(Topic::kIntegralsAndDifferences, [this] {
             context_.Host.HideG();
             context_.Host.RedrawPlot();
             context_.Interval->OpenOrClose(IntervalMode::Integral);
           }));
  graphic_ = AddTickEntry(integral, "integralGRAF", ' ' + context_.Text(Txt::AnalysisGraphicIntegral),
                          context_.Explaining(Topic::kIntegralsAndDifferences, [this] { SwitchGraphicIntegral(); }),
                          Qt::CTRL | Qt::Key_I);
  AddEntry(integral, "integralTEO", ' ' + context_.Text(Txt::AnalysisTheoreticalIntegral),
           context_.Explaining(Topic::kIntegralsAndDifferences, [this] { ReportTheoreticalIntegral(); }));
  integral->addSeparator()->setObjectName("menusep1b");
  corrected_ = AddTickEntry(integral, "Icorrection", ' ' + context_.Text(Txt::AnalysisCorrectedIntegrals),
                            context_.Explaining(Topic::kIntegralsAndDifferences, [this] {
                              // A change of the correction has to become visible: with the
                              // integral on, a redraw is enough, otherwise the graphic integral is
                              // switched on. Unticking the entry while the integral is off
                              // therefore brings the bars up too.
                              isCorrected_ = !isCorrected_;
                              ShowState();
                              isOn_ ? context_.Host.RedrawPlot() : SwitchGraphicIntegral();
                            }));
  context_.StateShowers.push_back([this] { ShowState(); });
}

void IntegralOverlay::ShowState() {
  // The entries exist once the Integral menu has been built; until then there is nothing to tick.
  // They are created together, so one test serves for both.
  if (!graphic_) return;
  graphic_->setChecked(isOn_);
  corrected_->setChecked(isCorrected_);
}

void IntegralOverlay::SwitchGraphicIntegral() {
  // With too few rows the call changes nothing, in either direction, and shows no error.
  if (context_.Table().RowCount() < kFewestPointsToIntegrate) return;
  isOn_ = !isOn_;
  ShowState();
  context_.Host.ShowOriginAxes();
  // OnShownCurvesChanged turns the integral off while a derivative or G is shown, so both are
  // taken away before the redraw.
  context_.Host.ShowDerivative(0);
  context_.Host.HideG();
  context_.Host.RedrawPlot();
}

void IntegralOverlay::OnShownCurvesChanged() {
  const evaluator::PlotOptions& options = context_.Host.Options();
  // The graphic integral gives way to a derivative or to G. Draw tests isOn_, so the bars are not
  // painted again even though drawn_ may still hold them.
  if (options.DerivativeOrder > 0 || options.ShowsG) {
    isOn_ = false;
    ShowState();
  }
}

// The activation flag is used up by one validation, whatever the bounds are. Say 0 to 10 is shown
// and 2 to 5 is chosen: a validation of 0 to 10 after an activation keeps 2 to 5, while the next
// one without an activation sets the interval back to 0 to 10.
void IntegralOverlay::OnBoundsValidated(Range shownX) {
  // A message box, or a visit to another program, brings an activation and its auto-scale: the interval outlives it.
  const bool keeps = std::exchange(context_.IsActivating, false) && context_.LastShownX == shownX;
  // Stored after the comparison, which needs the earlier bounds. The interval panel also reads it,
  // to accept ends that lie within it.
  context_.LastShownX = shownX;
  if (!keeps) context_.IntegrationInterval = shownX;
}

void IntegralOverlay::OnXBoundChanged() {
  // The user is typing the bound, and keeps the focus.
  if (context_.Interval->isVisible()) context_.Interval->Hide();
}

void IntegralOverlay::OnResized() { context_.Interval->Arrange(); }

void IntegralOverlay::Refresh() {
  // Cleared first, so that leaving early keeps no stale bars.
  drawn_.reset();
  if (!isOn_) return;
  const OperationScope scope = context_.BeginOperation(context_.Text(Txt::AnalysisIntegration));
  const Samples f = context_.F();
  drawn_ = ComputeGraphicIntegral(f.X, f.Y, context_.IntegrationInterval, isCorrected_);
  if (drawn_) return;
  // The tool is turned off before the message appears, so a redraw while the message is up has
  // nothing to compute and raises no second error.
  isOn_ = false;
  ShowState();
  context_.ShowError(ErrorCode::IntegralNeedsTwoPoints);
}

void IntegralOverlay::Draw(PlotCanvas& canvas) const {
  if (!isOn_ || !drawn_) return;
  const evaluator::PlotScale& scale = canvas.Scale();
  for (const IntegralBar& bar : drawn_->Bars) {
    // A bar with either edge outside the shown X range is left out whole, whereas its height is
    // cut to the Y range: with Y from -1 to 1, a bar from 0 to 3 is drawn from 0 to 1. The sums
    // written below come from drawn_ and do not depend on what was painted.
    if (scale.IsOutsideXRange(bar.Left) || scale.IsOutsideXRange(bar.Right)) continue;
    const QColor colour =
        canvas.Colour(bar.IsPositive ? PlotColorElement::PositiveIntegral : PlotColorElement::NegativeIntegral);
    canvas.DrawBox({bar.Left, scale.ClampToYRange(bar.Base)}, {bar.Right, scale.ClampToYRange(bar.Top)}, colour);
  }
  const evaluator::PlotBounds& bounds = scale.Bounds();
  canvas.DrawLine({bounds.X.Min, bounds.Y.Min}, {bounds.X.Min, bounds.Y.Max}, canvas.Ink(PlotColorElement::Text));

  const auto number = [&](double value) { return canvas.FormatPlotNumber(value); };
  const QString lines[] = {
      context_.Text(Txt::AnalysisXStartIs) + ' ' + number(drawn_->FirstX) + "   " + context_.Text(Txt::AnalysisXEndIs) +
          ' ' + number(drawn_->LastX),
      context_.Text(Txt::AnalysisArea) + " + = " + number(drawn_->PositiveArea) + "   " +
          context_.Text(Txt::AnalysisArea) + " - = " + number(drawn_->NegativeArea),
      context_.Text(isCorrected_ ? Txt::AnalysisCorrectedIntegralIs : Txt::AnalysisIntegralIs) + ' ' +
          number(drawn_->Integral) + ' ' + context_.Text(Txt::AnalysisApprox) + "  (" +
          QString::number(drawn_->Inside.Count) + ' ' + context_.Text(Txt::AnalysisPoints) + ')',
  };
  const QRectF area = scale.Area();
  // The count must match both the texts above and the entries of kTextLines.
  for (int line = 0; line < 3; ++line) {
    canvas.DrawText({area.left() - evaluator::PlotScale::kSideMargin + 5, area.top() - kTextLines[line]}, lines[line],
                    {.Points = 8});
  }
}

// Works whether or not the graphic integral is on, and leaves drawn_ and the stored interval as
// they are.
void IntegralOverlay::ReportTheoreticalIntegral() {
  const OperationScope scope = context_.BeginOperation(context_.Text(Txt::AnalysisIntegration));
  const Samples f = context_.F();
  const std::optional<TheoreticalIntegral> integral =
      ComputeTheoreticalIntegral(f.X, f.Y, context_.IntegrationInterval);
  if (!integral) return context_.ShowError(ErrorCode::IntegralNeedsTwoPoints);
  // Inside holds indices into the samples. The panel's boxes and the report get the X of the first
  // and last points used, which may differ from the ends of the interval.
  const double first = f.X[integral->Inside.First];
  const double last = f.X[integral->Inside.Last];
  context_.Interval->ShowInterval(context_.Host.FormatPlotNumber(first), context_.Host.FormatPlotNumber(last));
  const Locale& locale = context_.Window().UserLocale();
  context_.Window().Services().Boxes.ShowPrintableMessage(
      {.Text = IntegralReportText(locale, {.GraphTitle = context_.Table().Titles.GraphTitle,
                                           .Integral = *integral,
                                           .FirstX = first,
                                           .LastX = last,
                                           .PlotDecimals = context_.Host.Options().PlotDecimals}),
       .Title = IntegralReportTitle(locale),
       .Style = BoxStyle::Information,
       .Icon = BoxIcon::Information,
       .MessageSoundId = Sound::Info});
}

OrdinateDifferences::OrdinateDifferences(AnalysisContext& context) : context_(context) {
  context.MakeDifferencePair = [this](int first, int second) { MakeDifferencePair(first, second); };
}

void OrdinateDifferences::AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) {
  if (place != evaluator::MenuPlace::OtherCalculations) return;
  QMenu* other = AddMenu(menu, "masOpera", ' ' + context_.Text(Txt::AnalysisOtherCalculations));
  AddEntry(other, "DiffYs", ' ' + context_.Text(Txt::AnalysisOrdinateDifference),
           context_.Explaining(Topic::kIntegralsAndDifferences,
                               [this] { context_.Interval->OpenOrClose(IntervalMode::OrdinateDifference); }));
}

// The value is first minus second, so a fall is positive: from F = 5 to F = 2 the annotation shows
// 3. It is placed five pixels from the second X and halfway between the two ordinates, here at
// 3.5. If either F or the second X is missing, nothing is added.
void OrdinateDifferences::MakeDifferencePair(int firstRow, int secondRow) {
  const ValuesTable& table = context_.Table();
  const std::optional<double> first = table.Number(firstRow, table.FColumn());
  const std::optional<double> second = table.Number(secondRow, table.FColumn());
  const std::optional<double> x = table.Number(secondRow, Column::X);
  if (!first || !second || !x) return;
  const QPointF corner(*x + 5 * context_.Host.Scale().UnitsPerPixelX(), std::midpoint(*first, *second));
  const int annotation =
      context_.Host.Notes().PlaceAnnotation(context_.Host.FormatPlotNumber(*first - *second), corner);
  // The annotation's number is kept so that the pair and its text can be removed together. Rows
  // are kept instead of coordinates, and Draw reads their cells anew.
  pairs_.push_back({firstRow, secondRow, annotation});
  context_.Host.RedrawPlot();
}

void OrdinateDifferences::Refresh() {
  // A pair ends with its annotation, or with either of its rows.
  std::erase_if(pairs_, [this](const Pair& pair) {
    // Rows count from zero, so with ten rows a pair that names row 10 has lost a point.
    const bool isGone = std::max(pair.FirstRow, pair.SecondRow) >= context_.Table().RowCount();
    if (isGone) context_.Host.Notes().Remove(pair.Annotation);
    return isGone || !context_.Host.Notes().Exists(pair.Annotation);
  });
}

void OrdinateDifferences::OnXBoundEntered() {
  // The annotations go first, while the pairs still hold their numbers.
  for (const Pair& pair : pairs_) context_.Host.Notes().Remove(pair.Annotation);
  pairs_.clear();
}

void OrdinateDifferences::Draw(PlotCanvas& canvas) const {
  const ValuesTable& table = context_.Table();
  const evaluator::PlotScale& scale = canvas.Scale();
  const QColor ink = canvas.Ink(PlotColorElement::Text);
  for (const Pair& pair : pairs_) {
    const std::optional<double> x1 = table.Number(pair.FirstRow, Column::X);
    const std::optional<double> x2 = table.Number(pair.SecondRow, Column::X);
    const std::optional<double> y1 = table.Number(pair.FirstRow, table.FColumn());
    const std::optional<double> y2 = table.Number(pair.SecondRow, table.FColumn());
    // A pair with an empty cell is passed over but kept, and is drawn again once the cell holds a
    // number.
    if (!x1 || !x2 || !y1 || !y2) continue;
    // The first segment runs at the first point's height to the second X, the other from there to
    // the second point: (1, 5) and (4, 2) give (1, 5) to (4, 5), then (4, 5) to (4, 2). Heights
    // are clamped, so an end beyond the Y range stops at its edge.
    const double top = scale.ClampToYRange(*y1);
    canvas.DrawLine({*x1, top}, {*x2, top}, ink);
    canvas.DrawLine({*x2, top}, {*x2, scale.ClampToYRange(*y2)}, ink);
  }
}

}  // namespace velquo::plot_analysis
