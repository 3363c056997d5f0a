/*
 * Evaluates what the form holds and turns failures into message boxes and corrected form texts.
 * For a function table F goes first and fixes the rows, G follows on those rows, and the
 * derivative columns come last. A cancelled pass gives an empty table, while a failed one keeps
 * the rows gained before it. The engine reports domain errors through the callback set in the
 * constructor, so a box can open while an evaluation is under way.
 */
#include "evaluator/ui/evaluation.h"

#include "texts/common.h"
#include "texts/evaluator.h"

namespace velquo::evaluator {

Evaluation::Evaluation(ToolWindow& window, InputForm& form)
    : window_(window),
      shell_(window.Services()),
      form_(form),
      engine_(window.UserLocale(), [this](ErrorCode code) { return ReportDomainError(code); }) {}

QString Evaluation::EvaluateFor(const QString& expression, double x) {
  engine_.SetX(x);
  return engine_.EvaluateAsListed({.Expression = expression, .AngleUnitFactor = shell_.Session.AngleUnitFactor});
}

std::optional<QString> Evaluation::EvaluateSingleExpression() {
  try {
    // With the constants unticked the engine gets an empty text, while the form keeps what was
    // typed.
    return engine_.EvaluateAsListed(
        {form_.UsesConstants() ? form_.Constants() : QString(), form_.F(), shell_.Session.AngleUnitFactor});
  } catch (const ScriptError& error) {
    ShowFailure(window_.WithColon(Txt::ErrorWord) + "  " + error.Message(window_.UserLocale().TextLanguage));
    return std::nullopt;
  }
}

ValuesTable Evaluation::EvaluateFunctionTable(double angleUnitFactor) {
  const OperationScope scope = window_.BeginOperation(Txt::EvalFunctions);
  ValuesTable table;
  table.Titles = {"F(x) = " + form_.F(), "G(x) = " + form_.G(), "X", "  Y"};

  const PassOutcome f = TabulateF(angleUnitFactor, table);
  if (f.Cancelled) return {};
  if (f.Failure) ReportFailureOfF(*f.Failure, table);

  // The form is asked after F has been reported, because ReportFailureOfF() may just have switched
  // G off. Without rows from F there are no X values for G to work on.
  if (form_.UsesG() && table.RowCount() > 0) {
    const PassOutcome g = engine_.TabulateG({form_.Constants(), form_.G(), angleUnitFactor}, table);
    if (g.Cancelled) return {};
    if (g.Failure) {
      form_.SwitchGOff();
      ShowFailure(FailureText("G(x)", *g.Failure));
    }
  }
  table.FillDerivativeColumns();
  return table;
}

bool Evaluation::ReportDomainError(ErrorCode code) {
  const OperationScope scope = window_.BeginOperation(QString("Cálculo"));
  const BoxAnswer answer = shell_.Boxes.ShowErrorMessage(code, {.Buttons = ButtonSet::OkCancel});
  // The window is tested after the box has returned, since it may have been closed while the box
  // was open.
  return answer.MessageBoxResult == 0 && !window_.IsClosed();
}

PassOutcome Evaluation::TabulateF(double angleUnitFactor, ValuesTable& table) {
  IntervalTexts texts = form_.Interval();
  try {
    const Sampling sampling(texts, window_.Numbers());
    const PassOutcome outcome = engine_.TabulateF({form_.Constants(), form_.F(), angleUnitFactor}, sampling, table);
    if (!outcome.Cancelled) {
      // The form then shows the step really used. The count is replaced only if there are rows, so
      // a run without any leaves the user's number in place.
      texts.Increment = window_.Numbers().Text(sampling.Step());
      if (table.RowCount() > 0) texts.Points = QString::number(table.RowCount());
    }
    form_.SetInterval(texts);
    return outcome;
  } catch (const MathWarning& warning) {
    RefuseInput(shell_, warning.Code);
    // The warning has been shown by now, so it counts as a cancelled pass and the caller adds no
    // second box.
    return {.Cancelled = true};
  } catch (const MathError& error) {
    return {.Failure = ScriptError(error)};
  }
}

void Evaluation::ReportFailureOfF(const ScriptError& failure, const ValuesTable& table) {
  QString text = FailureText("F(x)", failure);
  IntervalTexts texts = form_.Interval();
  if (table.RowCount() > 0) {
    // The interval is cut back to the last X reached: with 37 filled rows, the text of row 36
    // becomes the new end.
    if (const int rows = table.FilledRows(Column::X)) texts.End = table.Text(rows - 1, Column::X, window_.Numbers());
    text += QString(" %1 %2 %3")
                .arg(window_.Text(Txt::EvalOnlyTheFirst), QString::number(table.RowCount()),
                     window_.Text(Txt::EvalPointsEvaluated));
    if (form_.UsesG()) text += "\n\n" + window_.Text(Txt::EvalWillTryG);
  } else {
    texts.Start = window_.Text(Txt::ErrorWord);
    if (form_.UsesG()) {
      text += "\n\n" + window_.WithColon("G(x)") + ' ' + window_.Text(Txt::EvalCannotEvaluate);
      form_.SwitchGOff();
    }
  }
  form_.SetInterval(texts);
  ShowFailure(text);
}

QString Evaluation::FailureText(const QString& function, const ScriptError& failure) const {
  return window_.Text(Txt::EvalFunction) + ' ' + function + "\n\n" +
         failure.Message(window_.UserLocale().TextLanguage) + "\n\n" + window_.WithColon(function) + ' ' +
         window_.Text(Txt::EvalCannotEvaluate);
}

void Evaluation::ShowFailure(const QString& text) {
  shell_.Boxes.ShowMessageBox({.Text = text,
                               .Title = "Velquo  -  DizadOzozoravo",
                               .Style = BoxStyle::Error,
                               .Icon = BoxIcon::Error,
                               .MessageSoundId = Sound::Hey});
}

}  // namespace velquo::evaluator
