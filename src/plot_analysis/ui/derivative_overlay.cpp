/*
 * Draws the derivative of F(x) with its own axis and legend, and keeps its menu entries in step.
 * The order shown lives in the host's options, with 0 for none; this class adds whether the points
 * are joined and how many primes the title has. ChooseOrder changes the order, Refresh gives it up
 * once the table has too few rows, and Draw reads the samples afresh from the table.
 */
#include "plot_analysis/ui/derivative_overlay.h"

#include "shell/core/help_topics.h"
#include "texts/common.h"
#include "texts/plot_analysis.h"

namespace velquo::plot_analysis {
namespace {

// In printer dots, as the chosen stroke is.
constexpr int kPrintedDerivativeWidth = 2;

}  // namespace

void DerivativeOverlay::AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) {
  if (place == evaluator::MenuPlace::JoinedPoints) {
    join_ = AddTickEntry(menu, "menuuderiv", ' ' + context_.Text(Txt::AnalysisDerivativeOfF),
                         context_.Explaining(Topic::kPlotCurves, [this] {
                           joins_ = !joins_;
                           ShowState();
                           context_.Host.RedrawPlot();
                         }));
    // Registered with this entry alone, as ShowState serves the entries of both menus.
    context_.StateShowers.push_back([this] { ShowState(); });
    return ShowState();
  }
  if (place != evaluator::MenuPlace::Derivatives) return;
  constexpr Qt::Key kKeys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3};
  for (int order = 1; order <= evaluator::kHighestDerivative; ++order) {
    const QString caption = ' ' + context_.Text(Txt::Show) + ' ' + context_.Ordinal(order) + ' ' +
                            context_.Text(Txt::AnalysisDerivative) + ' ' + context_.Text(Txt::AnalysisOf) + " F(x)";
    orders_[order - 1] = AddTickEntry(menu, ElementName("menumderiv", order), caption,
                                      context_.Explaining(Topic::kPlotCurves, [this, order] { ChooseOrder(order); }),
                                      Qt::SHIFT | kKeys[order - 1]);
  }
}

void DerivativeOverlay::ShowState() {
  const int shown = context_.Host.Options().DerivativeOrder;
  for (int order = 1; order <= evaluator::kHighestDerivative; ++order) {
    // The entries are made for different menu places, so ShowState can run while some of them are
    // still null.
    if (orders_[order - 1]) orders_[order - 1]->setChecked(order == shown);
  }
  if (join_) {
    // Without a derivative there is nothing to join; the tick still shows the choice, which holds
    // for the next order shown.
    join_->setEnabled(shown > 0);
    join_->setChecked(joins_);
  }
}

void DerivativeOverlay::ChooseOrder(int order) {
  // Read before ShowDerivative changes the option, so that choosing the order already shown hides
  // it.
  const bool wasShown = context_.Host.Options().DerivativeOrder == order;
  // Order n is made from n + 1 rows: order 3 is refused with 3 rows and accepted with 4.
  if (context_.Table().RowCount() < order + 1) {
    // Dropped before the box opens, so that a Refresh behind the box finds order 0 and does not
    // refuse again.
    context_.Host.ShowDerivative(0);
    ShowState();
    context_.ShowRefusal(context_.ErrorText(ErrorCode::CannotShowDerivative) + QString::number(order) +
                             context_.Text(Txt::AnalysisDerivativeNeedsPoints) + ' ' + QString::number(order + 1) +
                             ' ' + context_.Text(Txt::AnalysisPoints) + '.',
                         "Velquo Orbena  -  DerarIvir");
    // The window can be closed while the box is open; the host is then left alone.
    if (context_.Window().IsClosed()) return;
  } else {
    context_.Host.ShowDerivative(wasShown ? 0 : order);
    primes_ = order;
    context_.Host.AutoScalePlot(evaluator::AutoScaleMode::F);
  }
  ShowState();
  context_.Host.DrawingSurface()->setFocus();
}

void DerivativeOverlay::Refresh() {
  const int order = context_.Host.Options().DerivativeOrder;
  // The table can shrink while a derivative is shown. ChooseOrder makes the same test, so it takes
  // its refusing branch, which sets the order to 0.
  if (order > 0 && context_.Table().RowCount() < order + 1) ChooseOrder(order);
  ShowState();
}

// Order 2 gives F''(x).
QString DerivativeOverlay::Title() const { return "F" + QString(primes_, '\'') + "(x)"; }

void DerivativeOverlay::Draw(PlotCanvas& canvas) const {
  const int order = canvas.Options().DerivativeOrder;
  if (order == 0) return;
  const QColor ink = canvas.Ink(PlotColorElement::Derivative);
  canvas.DrawVerticalAxis(evaluator::VerticalAxis::Derivative, ink, Title());
  canvas.DrawLegend(evaluator::LegendRow::Third, canvas.Colour(PlotColorElement::Derivative), Title());
  // A row made from a failed row of F(x) has no point, and so breaks the joined line.
  const Samples samples = ReadDerivativeSamples(context_.Table(), order);
  // One entry for each table row, all empty at first. Each sample goes to its own row, so samples
  // from rows 0, 1 and 3 leave entry 2 empty as a gap.
  evaluator::Curve curve(context_.Table().RowCount());
  for (int i = 0; i < samples.Count(); ++i) curve[samples.Rows[i]] = QPointF(samples.X[i], samples.Y[i]);
  // On paper the derivative's points and lines are two printer dots wide, whatever stroke is chosen for the rest.
  const int chosenWidth = canvas.Options().PrintLineWidth;
  if (canvas.IsPaper()) canvas.SetPrintLineWidth(kPrintedDerivativeWidth);
  canvas.DrawPoints(curve, ink, evaluator::VerticalAxis::Derivative);
  if (joins_) canvas.JoinPoints(curve, ink, evaluator::VerticalAxis::Derivative);
  // Put back for whatever is drawn next; off paper this sets the width that was already chosen.
  canvas.SetPrintLineWidth(chosenWidth);
}

}  // namespace velquo::plot_analysis
