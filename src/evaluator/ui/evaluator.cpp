/*
 * Registers the evaluator and plot windows and answers two of the shell's links by loading the
 * evaluator window when a link is used. Both link functions keep a reference to the shell, which
 * must outlive them.
 */
#include "evaluator/ui/evaluator.h"

#include "evaluator/ui/evaluator_window.h"
#include "evaluator/ui/plot/plot_window.h"

namespace velquo::evaluator {

void RegisterEvaluator(Shell& shell, Workspace& workspace) {
  RegisterWindow<EvaluatorWindow>(shell, Tool::Evaluator, workspace.Table);
  RegisterWindow<PlotWindow>(shell, Tool::Plotter, workspace);
  shell.Links.ShowSeriesInPlotter = [&shell](const PlotSeries& series) {
    shell.Tools.Load<EvaluatorWindow>(Tool::Evaluator).ShowSeriesInPlotter(series);
  };
  shell.Links.EvaluateExpression = [&shell](const QString& expression, double x) {
    return shell.Tools.Load<EvaluatorWindow>(Tool::Evaluator).EvaluateFor(expression, x);
  };
}

}  // namespace velquo::evaluator
