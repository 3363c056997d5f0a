#pragma once

#include <optional>

#include "evaluator/ui/evaluation.h"
#include "evaluator/ui/input_form.h"
#include "evaluator/ui/plot/table_source.h"
#include "evaluator/ui/table_view.h"

namespace velquo::evaluator {

class PlotWindow;

// Evaluates single expressions, or tabulates functions into the values table. Other tools load it hidden, for its
// engine or to hand a series to the plot; that changes nothing in the session.
class EvaluatorWindow : public ToolWindow, public TableSource {
 public:
  EvaluatorWindow(Shell& shell, ValuesTable& table);

  void ShowSeriesInPlotter(const PlotSeries& series);
  QString EvaluateFor(const QString& expression, double x) { return evaluation_->EvaluateFor(expression, x); }

  void Retabulate(const QString& start, const QString& end, bool withFewPoints) override;
  void OnPlotClosed() override;

 private:
  void OnActivated(FocusChange change) override;
  bool OnKeyPreview(QKeyEvent& key) override;
  void OnClosed() override { ClearValuesTable(); }

  void AddMenus();
  void AddBackground();
  void AddAngleKey();
  void AddEvaluationKeys();
  void AddTableKeys();
  Button* AddKey(const QString& name, TwipRect place, const QString& caption, Phrase tip, std::function<void()> action);

  void SetMode(int mode);
  bool IsForFunctions() const { return functionEntry_->isChecked(); }
  void SetAngleUnit(int unit);
  void Evaluate(double angleUnitFactor);
  void ListExpression();
  void Tabulate(double angleUnitFactor);
  void AskForFewPoints();
  void SwapFunctions();
  void ClearValuesTable();
  void OnPlotKey();
  PlotWindow* ShownPlot() const;

  void OpenFile();
  void SaveFile();
  void PrintEvaluatorTable();

  ValuesTable& table_;
  int evaluatorMode_ = kFunctionMode;
  int angleUnit_ = 0;
  double tableAngleUnitFactor_ = kDegreeFactor;

  QAction* functionEntry_ = nullptr;
  QAction* expressionEntry_ = nullptr;
  Label* angleDisplay_ = nullptr;
  Button* swapKey_ = nullptr;
  Button* plotKey_ = nullptr;
  // Made in the tab order.
  std::optional<InputForm> form_;
  std::optional<TableView> view_;
  std::optional<Evaluation> evaluation_;
};

}  // namespace velquo::evaluator
