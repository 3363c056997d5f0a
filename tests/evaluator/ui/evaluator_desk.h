#pragma once

#include <QLineEdit>

#include <gmock/gmock.h>

#include "evaluator/ui/evaluator.h"
#include "evaluator/ui/plot/plot_overlay.h"
#include "support/desk/desk.h"

namespace velquo::evaluator {

// A desk with the evaluator and the plot window on it.
struct EvaluatorDesk : Workspace, Desk {
  explicit EvaluatorDesk(Language language = Language::Spanish, char decimalSeparator = '.')
      : Desk(language, decimalSeparator) {
    RegisterEvaluator(Shell, *this);
  }

  WindowDriver Evaluator() {
    return Shell.Tools.IsShown(Tool::Evaluator) ? Drive(Tool::Evaluator) : Open(Tool::Evaluator);
  }
  WindowDriver Plot() { return Drive(Tool::Plotter); }
  PlotHost& Host() { return Shell.Tools.Load<PlotHost>(Tool::Plotter); }

  // Sets boxes of the evaluator without their key filters and checks, as a file does.
  void Set(std::initializer_list<std::pair<QString, QString>> texts) {
    for (const auto& [name, text] : texts) {
      Evaluator().Find(name).setProperty(name == "Combo2" ? "currentText" : "text", text);
    }
  }
  WindowDriver Tabulate(const QString& f, const QString& start, const QString& end, const QString& points) {
    Set({{"txtExpression", f}, {"txtStart", start}, {"txtEnd", end}, {"Combo2", points}});
    Evaluator().Click("cmdResult");
    return Evaluator();
  }
  WindowDriver TabulateAndPlot(const QString& f, const QString& start, const QString& end, const QString& points) {
    Tabulate(f, start, end, points).Click("plot");
    return Plot();
  }
  WindowDriver ShowSeries(const PlotSeries& series) {
    Shell.Links.ShowSeriesInPlotter(series);
    Settle();
    return Plot();
  }

  // What the grid shows in the plotted rows, with a bar between the cells.
  QString Cells(Column column) {
    return Drive(Tool::Evaluator).Rows("MSFlexGrid1", static_cast<int>(column)).first(Table.RowCount()).join('|');
  }
  // X min, X max, Y min and Y max.
  QString Bounds() {
    QStringList texts;
    for (const int index : {1, 2, 3, 4}) texts << Plot().Text(ElementName("Text1", index));
    return texts.join(' ');
  }
};

}  // namespace velquo::evaluator
