/*
 * Leads the user through a linear system with input boxes, driven by one calculator key. The state
 * of an entry, its mode and the next equation and column, lives in the SystemEntry of the panel
 * and so lasts from one press to the next. Press starts an entry or carries it on: the fast mode
 * asks for the whole system in one loop, the normal mode for one value a press. Both pass their
 * answers through TakeAnswer and end in SolveEntered, and a cancelled box drops the entry through
 * Reset.
 */
#include "matrices/ui/guided_entry.h"

#include "calculator/ui/keys.h"
#include "texts/calculator.h"
#include "texts/matrices.h"

namespace velquo::matrices {
namespace {

// The modes are the numbers that the user types into the box of Start, and are kept in
// SystemEntry::Mode.
constexpr int kFastMode = 1;
constexpr int kNormalMode = 2;

}  // namespace

GuidedEntry::GuidedEntry(calculator::Socket& calculator, SystemPanel& panel) : calculator_(calculator), panel_(panel) {
  calculator.Keys.Bind(calculator::Key::EquationSystem, [this] { Press(); });
}

void GuidedEntry::Press() {
  calculator::Engine& engine = calculator_.Engine;
  engine.LogOperation(Text(Txt::CalcEquationSystem));
  if (calculator_.Services.Settings.EquationSolveMode == 1) {
    return calculator_.Panels.ShowAuxiliaryPanel(calculator::PanelId::Equations);
  }
  const SystemEntry& entry = panel_.Entry();
  if (!entry.Active) {
    Start();
  } else if (entry.Mode == kNormalMode) {
    TakeNext();
  } else {
    RunFast();
  }
  engine.Attempt([&] { engine.FormatDisplayNumber(); });
  engine.EndNumberEntry();
}

std::optional<QString> GuidedEntry::Ask(const QString& text, const QString& preset) {
  const BoxAnswer answer = calculator_.Services.Boxes.ShowMessageBox({.Text = text,
                                                                      .Title = Text(Txt::MatSystemsTitle),
                                                                      .Style = BoxStyle::TextInput,
                                                                      .Buttons = ButtonSet::OkCancel,
                                                                      .Icon = BoxIcon::Question,
                                                                      .InputBoxDefault = preset});
  // Result 1 is the cancel button. A confirmed but empty box still gives a string, which the
  // callers then have to parse.
  if (answer.MessageBoxResult == 1) return std::nullopt;
  return answer.InputBoxAnswer;
}

std::optional<QString> GuidedEntry::AskValue(int equation, int column, const QString& preset) {
  const QString i = QString::number(equation);
  // The column after the last coefficient is the constant: in a system of 3, equation 2 asks for
  // coefficient 23 at column 3 and for constant 2 at column 4.
  const QString prompt = column <= panel_.Size() ? Text(Txt::MatCoefficientPrompt) + i + QString::number(column)
                                                 : Text(Txt::MatConstantPrompt) + i;
  return Ask("Ai1·X1 + Ai2·X2 + .... + Aij·Xj  =  Ki\n\n" + Text(Txt::MatEquation) + ' ' + i + "\n\n" + prompt, preset);
}

void GuidedEntry::Start() {
  calculator::Engine& engine = calculator_.Engine;
  int size = 0;
  switch (panel_.AskSize(size)) {
    case SizeAnswer::Cancelled:
      return Reset();
    case SizeAnswer::NotANumber:
      return engine.CalcError1(ErrorCode::InvalidEntry);
    case SizeAnswer::Rejected:
      engine.Warn(ErrorCode::InvalidEquationCount);
      return Reset();
    case SizeAnswer::Accepted:
      // The entry is started before the mode is asked for, so cancelling the next box has to reset
      // it.
      panel_.StartEntry(size);
      break;
  }

  const std::optional<QString> mode =
      Ask(Text(Txt::MatChooseMode) + "\n\n" + Text(Txt::MatFastMode) + "\n\n" + Text(Txt::MatNormalMode), "1");
  if (!mode) return Reset();
  const std::optional<double> chosen = engine.UserLocale().Numbers.Parse(*mode);
  if (!chosen) return engine.CalcError1(ErrorCode::InvalidEntry);
  // Compared before the cast, so that 1.5 is refused instead of being cut to mode 1.
  if (*chosen != kFastMode && *chosen != kNormalMode) {
    engine.Warn(ErrorCode::InvalidCalculationMode);
    return Reset();
  }
  panel_.Entry().Mode = static_cast<int>(*chosen);
  // In normal mode nothing is asked yet: the next press takes the first value.
  if (panel_.Entry().Mode == kFastMode) RunFast();
}

void GuidedEntry::RunFast() {
  const int size = panel_.Size();
  // Begins with the first equation at each call, whatever was entered before.
  for (int equation = 1; equation <= size; ++equation) {
    for (int column = 1; column <= size + 1; ++column) {
      const std::optional<QString> answer = AskValue(equation, column, {});
      if (!answer) return Reset();
      if (!TakeAnswer(equation, column, *answer)) return;
    }
  }
  SolveEntered();
}

void GuidedEntry::TakeNext() {
  SystemEntry& entry = panel_.Entry();
  const std::optional<QString> answer = AskValue(entry.Equation, entry.Column, calculator_.Engine.Display());
  if (!answer) return Reset();
  // A refused answer returns before the position moves, so the next press asks for the same value
  // again.
  if (!TakeAnswer(entry.Equation, entry.Column, *answer)) return;
  // Equation and column count from 1. For 2 equations the column runs 1, 2, 3 and goes back to 1
  // as the equation moves on; past equation 2 the system is solved.
  if (++entry.Column <= panel_.Size() + 1) return;
  entry.Column = 1;
  if (++entry.Equation <= panel_.Size()) return;
  SolveEntered();
}

bool GuidedEntry::TakeAnswer(int equation, int column, QString answer) {
  calculator::Engine& engine = calculator_.Engine;
  const NumberFormat& numbers = engine.UserLocale().Numbers;
  // Either mark serves as the decimal separator.
  answer.replace(u'.', numbers.DecimalSeparator()).replace(u',', numbers.DecimalSeparator());
  const std::optional<double> value = numbers.Parse(answer);
  if (!value) {
    engine.CalcError1(engine.RefusalOf(answer));
    return false;
  }
  const QString text = numbers.Text(*value);
  engine.SetDisplay(text);
  // The prompts count from 1, the cells of the panel from 0.
  panel_.Take(equation - 1, column - 1, *value, text);
  return true;
}

void GuidedEntry::SolveEntered() {
  // A failed solve ends the entry too, so that the next press starts afresh.
  try {
    panel_.SolveAndReport(panel_.Coefficients());
  } catch (const MathWarning&) {
    Reset();
    throw;
  }
  // Reached only after a solve that did not throw; a failed one leaves the cells filled.
  panel_.EmptyCells();
  Reset();
}

void GuidedEntry::Reset() { panel_.Forget(); }

}  // namespace velquo::matrices
