#pragma once

#include <functional>
#include <optional>

#include "evaluator/ui/plot/plot_overlay.h"
#include "plot_analysis/core/samples.h"

namespace velquo {
class Button;
class BusyPointer;
}  // namespace velquo

namespace velquo::plot_analysis {

using evaluator::PlotCanvas;
using evaluator::PlotColorElement;
using evaluator::PlotHost;
using evaluator::PlotOverlay;

class ResultsPanel;
class IntervalPanel;

// The three tools that list their findings in the results panel, which holds one list at a time.
enum class ResultsUser { None, Regression, Extremes, Zeros };

// The functions that a search can examine, in the order of their menu entries.
enum class SearchedCurve { F, Derivative, G };

// What the analysis tools of one plot window share.
class AnalysisContext {
 public:
  explicit AnalysisContext(PlotHost& host);
  ~AnalysisContext();

  PlotHost& Host;
  ResultsPanel* Results = nullptr;
  IntervalPanel* Interval = nullptr;

  ToolWindow& Window() const { return Host.Frame(); }
  QString Text(Phrase phrase) const { return Host.Frame().Text(phrase); }
  const ValuesTable& Table() const { return Host.Table(); }
  NumberFormat Numbers() const { return Host.Frame().Numbers(); }
  // Names the operation in the titles of the error boxes raised until the scope ends.
  OperationScope BeginOperation(const QString& name) const { return Window().BeginOperation(name); }
  void ShowError(ErrorCode code) const;
  QString ErrorText(ErrorCode code) const;
  // The box of a tool's own message: red, with one button.
  void ShowRefusal(const QString& text, const QString& title) const;

  // The rows of F(x) as analysed: the smoothed ones while a smoothing is in force.
  Samples F() const { return ReadSamples(Table(), Table().FColumn()); }
  // The order that searches of the derivative examine: the one shown, or the first.
  int SearchedOrder() const { return std::max(1, Host.Options().DerivativeOrder); }
  // "1ª" and its like.
  QString Ordinal(int order) const;
  // `action`, or in what's-this mode the help topic.
  std::function<void()> Explaining(int topic, std::function<void()> action) const;

  // Who has the results panel, and for which of its menu entries.
  ResultsUser ResultsOwner = ResultsUser::None;
  int ResultsItem = 0;
  bool Owns(ResultsUser user, int item) const { return ResultsOwner == user && ResultsItem == item; }
  void TakeResults(ResultsUser user, int item);
  // Each tool's ticks follow the state that the tools share.
  std::vector<std::function<void()>> StateShowers;
  void ShowStates() const;
  // Hides the panel and leaves it to nobody. The list stays for the next tool to clear.
  void ReleaseResults();
  // The close box: releases the panel and redraws.
  void CloseResultsPanel();

  // Ascending. The shown X range until the user applies an interval of integration.
  Range IntegrationInterval;
  // Set by the activation that is about to scale the plot again: the same range then keeps the interval.
  bool IsActivating = false;
  std::optional<Range> LastShownX;

  // Filled by the tools that own these switches.
  std::function<void()> SwitchGraphicIntegral;
  std::function<bool()> IsGraphicIntegralOn;
  std::function<void(int firstRow, int secondRow)> MakeDifferencePair;
  std::function<void()> EndSmoothing;

  // The ESC key and button stop the long work that is running, and nothing else.
  Button* EscapeButton = nullptr;
  bool StopRequested = false;
  bool IsWorking = false;
  // Marks the start and end of long work: only ESC and closing the window reach the user meanwhile.
  void BeginLongWork();
  void EndLongWork();
  // For a loop of long work: lets events run now and then, and says whether to go on.
  std::function<bool()> KeepGoing();

 private:
  std::unique_ptr<BusyPointer> busy_;
};

}  // namespace velquo::plot_analysis
