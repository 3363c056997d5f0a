/*
 * Lists in the results panel the table rows where a chosen curve has a possible zero or extremum,
 * and keeps that list in step with the table. Both searches share the context's record of who owns
 * the results and for which curve; the menu ticks are derived from that record, not stored. A menu
 * click takes the results or, on the curve already listed, gives them up, while a redraw repeats
 * the search for the owner alone. Samples are read first, searched by index, and the hits turned
 * back into table rows for display.
 */
#include "plot_analysis/ui/search_overlays.h"

#include "platform/ui/long_work.h"
#include "plot_analysis/core/searches.h"
#include "plot_analysis/ui/results_panel.h"
#include "shell/core/help_topics.h"
#include "texts/plot_analysis.h"
#include "texts/plotter.h"

namespace velquo::plot_analysis {
namespace {

constexpr char kSearchTitle[] = "Velquo  -  DerarIvir";
// Indexed by the item number used throughout: 0 is F, 1 its derivative and 2 G. The HasG checks
// and CurveName test these same numbers, so the order here cannot change alone.
constexpr Phrase kCurveCaptions[] = {Txt::PlotFunctionF, Txt::AnalysisDerivativeOfF, Txt::PlotFunctionG};

// The samples to search, the column whose cells are listed for a hit, and the fewest samples that
// the search accepts.
struct Searched {
  Samples Values;
  Column Searched;
  int Needed;
};

// Equal values are compared as their cells show them.
Searched Read(const AnalysisContext& context, int item, int fewestRows) {
  const ValuesTable& table = context.Table();
  switch (static_cast<SearchedCurve>(item)) {
    case SearchedCurve::F:
      return {ReadSamples(table, table.FColumn(), true), table.FColumn(), fewestRows};
    case SearchedCurve::Derivative: {
      const int order = context.SearchedOrder();
      return {ReadDerivativeSamples(table, order, true), evaluator::DerivativeColumn(order), fewestRows};
    }
    case SearchedCurve::G:
      break;
  }
  // G is read here, outside the switch, so that every path returns a value.
  return {ReadSamples(table, Column::G, true), Column::G, fewestRows};
}

// "Función F(x)", with the order before a derivative and a note after a smoothed F.
QString CurveName(const AnalysisContext& context, int item, const QString& beforeOrder) {
  QString name = context.Text(kCurveCaptions[item]);
  if (item == 1) name = beforeOrder + context.Ordinal(context.SearchedOrder()) + ' ' + name;
  if (item == 0 && context.Table().IsSmoothed()) name += " (smooth)";
  return name;
}

// Keeps each entry in `items`, because ShowState later ticks and enables them by the same index.
// The item number is captured by value, since the loop has ended by the time of a click.
void AddItems(AnalysisContext& context, QMenu* menu, const QString& array, std::array<QAction*, 3>& items,
              std::function<void(int)> onClick) {
  for (int item = 0; item < 3; ++item) {
    items[item] = AddTickEntry(menu, ElementName(array, item), ' ' + context.Text(kCurveCaptions[item]),
                               context.Explaining(Topic::kZerosAndExtremes, [onClick, item] { onClick(item); }));
  }
}

// Fills the first two of the four cells and leaves the others empty. The zeros are listed that
// way; the extrema copy the pair to the left or right half of a row.
evaluator::ResultsTable::Row RowOf(const AnalysisContext& context, int row, Column column) {
  return {context.Table().Text(row, Column::X, context.Numbers()),
          context.Table().Text(row, column, context.Numbers())};
}

}  // namespace

void ZeroSearch::AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) {
  if (place != evaluator::MenuPlace::Zeros) return;
  QMenu* zeros = AddMenu(menu, "cerosfunc", ' ' + context_.Text(Txt::AnalysisPossibleZeros));
  AddItems(context_, zeros, "cerosfunc1", items_, [this](int item) { FindZeros(item); });
  context_.StateShowers.push_back([this] { ShowState(); });
}

// Needs the entries that AddMenuEntries creates, so it is registered as a state shower only after
// them.
void ZeroSearch::ShowState() {
  for (int item = 0; item < 3; ++item) {
    items_[item]->setChecked(context_.Owns(ResultsUser::Zeros, item));
    items_[item]->setEnabled(item != 2 || context_.Table().HasG);
  }
}

void ZeroSearch::Refresh() {
  if (context_.ResultsOwner != ResultsUser::Zeros) return;
  // The search toggles its item, so it is first let go.
  const int item = context_.ResultsItem;
  // A table without G(x) ends a list of its zeros.
  if (item == 2 && !context_.Table().HasG) return context_.ReleaseResults();
  context_.ResultsOwner = ResultsUser::None;
  FindZeros(item);
}

void ZeroSearch::FindZeros(int item) {
  if (item == 2 && !context_.Table().HasG) return;
  const OperationScope scope = context_.BeginOperation(context_.Text(Txt::AnalysisZeros));
  const QString name = ' ' + CurveName(context_, item, " ");
  const Searched searched = Read(context_, item, 2);
  // This test comes before the toggle below, so a listed curve that has lost its samples is
  // released and refused too.
  if (searched.Values.Count() < searched.Needed) {
    // Released first, so that a redraw behind the box does not search again.
    context_.ReleaseResults();
    context_.ShowRefusal(
        context_.ErrorText(ErrorCode::TooFewPointsToEstimate) + ' ' + context_.Text(Txt::AnalysisZerosOf) + ' ' + name,
        kSearchTitle);
    return context_.CloseResultsPanel();
  }
  // A second choice of the listed curve switches the list off. Refresh never ends here, because it
  // clears the owner first.
  if (context_.Owns(ResultsUser::Zeros, item)) {
    context_.ReleaseResults();
    return ShowState();
  }
  context_.TakeResults(ResultsUser::Zeros, item);
  BusyPointer busy;
  evaluator::ResultsTable results{.Title = name + "  -  " + context_.Text(Txt::AnalysisPossibleZeros),
                                  .Headings = {"Xo", "Yo", "", ""}};
  // The qualified name reaches the free function, which the member of the same name hides. It
  // returns sample indices, and Rows turns them into table rows: with Rows {0, 1, 4}, index 2 is
  // table row 4.
  for (const int zero : plot_analysis::FindZeros(searched.Values.Y)) {
    results.Rows.push_back(RowOf(context_, searched.Values.Rows[zero], searched.Searched));
  }
  context_.Results->Show(results);
  ShowState();
  context_.Host.DrawingSurface()->setFocus();
}

void ExtremumSearch::AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) {
  if (place != evaluator::MenuPlace::Extremes) return;
  QMenu* extremes = AddMenu(menu, "MaxyMin", ' ' + context_.Text(Txt::AnalysisExtremaMenu));
  AddItems(context_, extremes, "MaxyMin1", items_, [this](int item) { FindExtrema(item); });
  extremes->addSeparator()->setObjectName("menusep2k");
  QMenu* depths = AddMenu(extremes, "profundMym", ' ' + context_.Text(Txt::AnalysisSearchDepth));
  for (int depth = 1; depth <= kDeepestSearch; ++depth) {
    // Depths count from 1 and slots from 0, so kDeepestSearch cannot exceed the size of `depths_`.
    depths_[depth - 1] =
        AddTickEntry(depths, ElementName("MymNivel", depth),
                     ' ' + context_.Text(Txt::AnalysisLevel) + ' ' + QString::number(depth), [this, depth] {
                       depth_ = depth;
                       ShowState();
                       // The redraw leads to Refresh, which searches again at the new depth. With
                       // no extrema listed, only the tick moves.
                       if (context_.ResultsOwner == ResultsUser::Extremes) context_.Host.RedrawPlot();
                     });
  }
  context_.StateShowers.push_back([this] { ShowState(); });
  ShowState();
}

void ExtremumSearch::ShowState() {
  for (int item = 0; item < 3; ++item) {
    items_[item]->setChecked(context_.Owns(ResultsUser::Extremes, item));
    items_[item]->setEnabled(item != 2 || context_.Table().HasG);
  }
  for (int depth = 1; depth <= kDeepestSearch; ++depth) depths_[depth - 1]->setChecked(depth == depth_);
}

void ExtremumSearch::Refresh() {
  if (context_.ResultsOwner != ResultsUser::Extremes) return;
  if (context_.ResultsItem == 2 && !context_.Table().HasG) return context_.ReleaseResults();
  // Search does not toggle, so the ownership can stay as it is, unlike in ZeroSearch.
  Search(context_.ResultsItem);
}

void ExtremumSearch::FindExtrema(int item) {
  if (item == 2 && !context_.Table().HasG) return;
  if (context_.Owns(ResultsUser::Extremes, item)) {
    context_.ReleaseResults();
    return ShowState();
  }
  // Ownership is taken before the search, and Search gives it back if there are too few samples.
  context_.TakeResults(ResultsUser::Extremes, item);
  Search(item);
}

void ExtremumSearch::Search(int item) {
  const OperationScope scope = context_.BeginOperation(context_.Text(Txt::AnalysisMaximaAndMinima));
  const QString name = CurveName(context_, item, " ");
  // Three samples are the fewest in which one has a neighbour on each side.
  const Searched searched = Read(context_, item, 3);
  if (searched.Values.Count() < searched.Needed) {
    // Released before the box for the same reason as in FindZeros: Refresh then returns at once.
    context_.ReleaseResults();
    context_.ShowRefusal(context_.ErrorText(ErrorCode::TooFewPointsToEstimate) + ' ' +
                             context_.Text(Txt::AnalysisMaximaAndMinimaOf) + ' ' + (item == 1 ? "\n" : "") + name + '.',
                         kSearchTitle);
    return context_.CloseResultsPanel();
  }
  BusyPointer busy;
  evaluator::ResultsTable results{.Title = name + " - " + context_.Text(Txt::AnalysisPossibleExtrema) + " - " +
                                           context_.Text(Txt::AnalysisLevel) + ' ' + QString::number(depth_),
                                  .Headings = {context_.Text(Txt::AnalysisXMax), context_.Text(Txt::AnalysisYMax),
                                               context_.Text(Txt::AnalysisXMin), context_.Text(Txt::AnalysisYMin)}};
  const Extrema extrema = plot_analysis::FindExtrema(searched.Values.Y, depth_);
  // Maxima fill the left two columns and minima the right two, each from the top, so a row does
  // not pair related points. Three maxima and one minimum give three rows, the last two with empty
  // right halves.
  results.Rows.resize(std::max(extrema.Maxima.size(), extrema.Minima.size()));
  for (std::size_t i = 0; i < extrema.Maxima.size(); ++i) {
    const auto [x, y, unused1, unused2] = RowOf(context_, searched.Values.Rows[extrema.Maxima[i]], searched.Searched);
    results.Rows[i][0] = x;
    results.Rows[i][1] = y;
  }
  for (std::size_t i = 0; i < extrema.Minima.size(); ++i) {
    const auto [x, y, unused1, unused2] = RowOf(context_, searched.Values.Rows[extrema.Minima[i]], searched.Searched);
    results.Rows[i][2] = x;
    results.Rows[i][3] = y;
  }
  context_.Results->Show(results);
  ShowState();
  context_.Host.DrawingSurface()->setFocus();
}

}  // namespace velquo::plot_analysis
