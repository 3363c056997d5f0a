#pragma once

#include "evaluator/core/formula_engine.h"
#include "evaluator/ui/input_form.h"

namespace velquo::evaluator {

// Runs the engine on what the form holds, and tells the user what went wrong. A box may open at any point, so a table
// is built apart and handed over whole.
class Evaluation {
 public:
  Evaluation(ToolWindow& window, InputForm& form);

  // Throws ScriptError.
  QString EvaluateFor(const QString& expression, double x);
  // Nothing after a failure.
  std::optional<QString> EvaluateSingleExpression();
  // Has no rows when not even the first point could be evaluated, or the user has given up. The form is left telling
  // what was evaluated.
  ValuesTable EvaluateFunctionTable(double angleUnitFactor);

 private:
  bool ReportDomainError(ErrorCode code);
  PassOutcome TabulateF(double angleUnitFactor, ValuesTable& table);
  void ReportFailureOfF(const ScriptError& failure, const ValuesTable& table);
  QString FailureText(const QString& function, const ScriptError& failure) const;
  void ShowFailure(const QString& text);

  ToolWindow& window_;
  Shell& shell_;
  InputForm& form_;
  FormulaEngine engine_;
};

}  // namespace velquo::evaluator
