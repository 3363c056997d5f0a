#pragma once

#include <functional>
#include <vector>

#include <QPointF>
#include <QString>

namespace velquo {

// A series that a tool wants drawn in the plot window.
struct PlotSeries {
  std::vector<QPointF> Points;
  QString GraphTitle;
  QString GraphXTitle;
  QString GraphYTitle;
  bool AsBars = false;
  int Decimals = 4;
  // What the evaluator's interval boxes are left holding.
  QString IntervalStart;
  QString IntervalEnd;
};

// The calls by which one tool reaches another without knowing its window. The tool that answers a call fills it in
// when it is registered, so a test of one tool can stand in for the others.
struct ToolLinks {
  // The calculator. None of these shows its window.
  std::function<QString()> CalculatorDisplayText = [] { return QString("0"); };
  std::function<void()> ZeroCalculatorDisplay = [] {};
  // Makes the statistics panel count as the calculator's front panel.
  std::function<void()> ResetCalculatorPanelMarks = [] {};
  std::function<void()> RefreshCalculatorAlarmIndicator = [] {};

  // The evaluator.
  std::function<void(const PlotSeries&)> ShowSeriesInPlotter = [](const PlotSeries&) {};
  // The text of an expression's value for that x, in the evaluator's own engine. Throws ScriptError.
  std::function<QString(const QString& expression, double x)> EvaluateExpression = [](const QString&, double) {
    return QString();
  };
};

}  // namespace velquo
