#pragma once

#include <functional>
#include <optional>

#include "evaluator/core/interval.h"
#include "evaluator/core/math_functions.h"
#include "evaluator/core/values_table.h"
#include "platform/core/locale.h"

namespace velquo::evaluator {

inline constexpr int kMostTableRows = 32767;

struct Formula {
  // Assignments that run before each evaluation.
  QString Constants;
  QString Expression;
  double AngleUnitFactor = 1;
};

// How a pass over the table ended, if not with its last row.
struct PassOutcome {
  bool Cancelled = false;
  std::optional<ScriptError> Failure;
};

// Evaluates what the user types. Variables last as long as the engine.
class FormulaEngine {
 public:
  // `mayGoOn` tells the user of an argument outside a function's domain, in the middle of an evaluation.
  FormulaEngine(const Locale& locale, std::function<bool(ErrorCode)> mayGoOn);

  void SetX(double x) { x_.Set(x); }
  // The text of the value as the values table lists it, with a truth value in words of the user's language. Throws
  // ScriptError.
  QString EvaluateAsListed(const Formula& formula);

  // Adds a row to the empty `table` for each point up to the first failure. One outside the domain gets no X.
  PassOutcome TabulateF(const Formula& formula, const Sampling& sampling, ValuesTable& table);
  // Fills G(x) for the rows that have an X.
  PassOutcome TabulateG(const Formula& formula, ValuesTable& table);

 private:
  struct Cancellation {};
  struct Sample {
    ScriptValue Value;
    bool InDomain;
  };
  using Function = std::function<Sample(double x)>;

  PassOutcome RunPass(const Formula& formula, const std::function<void(const Function&)>& fillRows);
  ScriptValue Run(const Formula& formula);
  QString ListedText(const ScriptValue& value) const;
  void Store(const ScriptValue& value, int row, Column column, ValuesTable& table) const;

  Language language_;
  NumberFormat format_;
  std::function<bool(ErrorCode)> mayGoOn_;
  MathContext context_;
  ScriptEngine script_;
  ScriptVariable x_;
};

}  // namespace velquo::evaluator
