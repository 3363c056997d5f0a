/*
 * Evaluates the user's formulas, once or for the rows of a values table. Both tabulations give
 * RunPass a loop over rows; RunPass compiles the formula, hands the loop a function of x, and
 * turns script errors and cancellations into a PassOutcome. TabulateG reads the X cells that
 * TabulateF writes, so F must come first.
 */
#include "evaluator/core/formula_engine.h"

#include <QScopedValueRollback>

#include "texts/evaluator.h"

namespace velquo::evaluator {

FormulaEngine::FormulaEngine(const Locale& locale, std::function<bool(ErrorCode)> mayGoOn)
    : language_(locale.TextLanguage),
      format_(locale.Numbers),
      mayGoOn_(std::move(mayGoOn)),
      script_(format_),
      x_(script_.Variable("x")) {
  // The functions keep a reference to context_, so the temporary contexts set by Run and RunPass
  // reach them without their being added again.
  AddMathFunctions(script_, context_);
  SetX(0);
}

QString FormulaEngine::EvaluateAsListed(const Formula& formula) { return ListedText(Run(formula)); }

ScriptValue FormulaEngine::Run(const Formula& formula) {
  const QScopedValueRollback inContext(context_, MathContext{formula.AngleUnitFactor, mayGoOn_});
  script_.AddCode(formula.Constants);
  return script_.Eval(formula.Expression);
}

QString FormulaEngine::ListedText(const ScriptValue& value) const {
  if (!value.Is(ScriptValue::Type::Boolean)) return value.ToText(format_);
  return (value.ToNumber(format_) != 0 ? Txt::EvalTrue : Txt::EvalFalse).In(language_);
}

PassOutcome FormulaEngine::TabulateF(const Formula& formula, const Sampling& sampling, ValuesTable& table) {
  return RunPass(formula, [&](const Function& function) {
    // IsLast is false for -1, so row 0 is tried even in the shortest interval. With 4 steps the
    // rows are 0 to 4, and IsLast(4) stops the loop before row 5.
    for (int row = 0; !sampling.IsLast(row - 1); ++row) {
      if (row == kMostTableRows) throw ScriptError(ScriptFault::Overflow);
      const double x = sampling.X(row);
      // Evaluated before the row is added, so a failure leaves no empty row behind.
      const Sample sample = function(x);
      table.SetRowCount(row + 1);
      Store(sample.Value, row, Column::F, table);
      if (!sample.InDomain) continue;
      table.SetNumber(row, Column::X, x);
      if (sampling.IsLast(row)) table.SetText(row, Column::X, sampling.EndText(), format_);
    }
  });
}

PassOutcome FormulaEngine::TabulateG(const Formula& formula, ValuesTable& table) {
  return RunPass(formula, [&](const Function& function) {
    for (int row = 0; row < table.RowCount(); ++row) {
      const std::optional<double> x = table.Number(row, Column::X);
      if (!x) continue;
      if (const Sample sample = function(*x); sample.InDomain) Store(sample.Value, row, Column::G, table);
    }
    table.HasG = true;
  });
}

PassOutcome FormulaEngine::RunPass(const Formula& formula, const std::function<void(const Function&)>& fillRows) {
  bool inDomain = true;
  const auto onDomainError = [this, &inDomain](ErrorCode code) {
    inDomain = false;
    if (!mayGoOn_(code)) throw Cancellation();
  };
  const QScopedValueRollback inContext(context_, MathContext{formula.AngleUnitFactor, onDomainError});
  try {
    const CompiledScript constants = script_.CompileStatements(formula.Constants);
    const CompiledScript expression = script_.CompileExpression(formula.Expression);
    fillRows([&](double x) {
      // A refusal marks one row only; without this reset the rows after it would lose their X too.
      inDomain = true;
      // The constants run first, so an assignment to x among them cannot displace the point being
      // tabulated.
      constants.Run();
      SetX(x);
      ScriptValue value = expression.Run();
      return Sample{std::move(value), inDomain};
    });
    return {};
  } catch (const Cancellation&) {
    return {.Cancelled = true};
  } catch (const ScriptError& error) {
    return {.Failure = error};
  }
}

void FormulaEngine::Store(const ScriptValue& value, int row, Column column, ValuesTable& table) const {
  if (value.Is(ScriptValue::Type::Double)) return table.SetNumber(row, column, value.ToNumber(format_));
  table.SetText(row, column, ListedText(value), format_);
}

}  // namespace velquo::evaluator
