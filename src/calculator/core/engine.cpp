// The displays, the history and the contract of a key. The engine's own keys are in engine_keys.cpp.

#include "calculator/core/engine.h"

#include <cmath>
#include <string>

#include "platform/expression/script_error.h"
#include "texts/calculator.h"
#include "texts/common.h"

namespace velquo::calculator {
namespace {

constexpr int kErrorPrefixLength = 3;
// With decimals chosen, magnitudes outside this range take the exponent form.
constexpr double kSmallestFixed = 0.00001;
constexpr double kLargestFixed = 10000;

}  // namespace

Engine::Engine(const Locale& locale) : locale_(locale), function_(locale.Text(Txt::CalcLastFunction)) {
  History.Add(locale.Text(Txt::History));
}

bool Engine::Calculate(const QString& name, const std::function<void()>& work) {
  LogOperation(name);
  return Calculate(work);
}

// The decimals are applied inside `Attempt`, so a display that `work` left unreadable is reported
// like a failure of `work` itself. Number entry ends after a failure too.
bool Engine::Calculate(const std::function<void()>& work) {
  const bool succeeded = Attempt([&] {
    work();
    FormatDisplayNumber();
  });
  EndNumberEntry();
  return succeeded;
}

bool Engine::Attempt(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const MathWarning& warning) {
    Warn(warning.Code);
  } catch (const MathError& error) {
    if (error.Fault == MathFault::OutOfRange) {
      CalcError1(ErrorCode::OutOfRange);
    } else {
      CalcError1(ScriptError(error).Message(locale_.TextLanguage));
    }
  }
  return false;
}

ErrorCode Engine::RefusalOf(QStringView text) const {
  return locale_.Numbers.IsBeyondRange(text) ? ErrorCode::OutOfRange : ErrorCode::InvalidEntry;
}

void Engine::LogOperation(const QString& name) {
  SetFunction(name);
  LogLastOperation();
}

void Engine::SetFunction(const QString& name) {
  function_ = name;
  OnChanged();
}

// The error text replaces the name when clear-all runs over an error line, but never in two
// successive calls, since the flag has to be false before it can become true.
void Engine::LogLastOperation() {
  errorLineLogged_ = !errorLineLogged_ && function_ == locale_.Text(Txt::CalcClearAll) && ResultIsErrorLine();
  QString line(kOperationIndent, u' ');
  if (function_ == "=") line += locale_.Text(Txt::CalcTotal);
  AppendHistoryLine(line + (errorLineLogged_ ? result_ : function_));
}

void Engine::AppendHistoryLine(const QString& line) {
  // A full history is dropped whole, with the title line that the constructor added.
  if (History.Count() >= kHistoryLineLimit) History.Clear();
  History.Add(line);
}

// The result goes first because `SetDisplay` compares it: a value of 0 enters the history only
// once the result line is "0". The result keeps the full text, while the display is cut to
// `kDisplayLength`.
void Engine::ShowText(const QString& text) {
  SetResult(text);
  SetDisplay(result_);
}

void Engine::SetResult(const QString& text) {
  EndMessage();
  WriteResult(text);
}

void Engine::SetDisplay(const QString& text) {
  display_ = text.left(kDisplayLength);
  EndMessage();
  if (display_ != "0" || result_ == "0") AppendHistoryLine(display_);
  OnChanged();
  OnDisplayWritten();
}

void Engine::RecoverValue(const QString& number) {
  LogOperation(locale_.Text(Txt::CalcRecoverValue));
  SetDisplay(number);
  EndNumberEntry();
}

void Engine::FormatDisplayNumber() {
  // Writing the display would wipe a message before the user has seen it.
  if (!decimals_ || ShowsMessage()) return;
  const NumberFormat& numbers = locale_.Numbers;
  const double value = DisplayValue();
  const std::string pattern = "0." + std::string(*decimals_, '#');
  // Zero lies below `kSmallestFixed` and would otherwise take the exponent form.
  if (value == 0) return SetDisplay("0");
  // With 2 decimals the pattern is "0.##": 12345 takes "0.##E+###" and 0.000001 takes "0.##E-###",
  // while 10000 itself stays fixed.
  if (std::abs(value) > kLargestFixed) return SetDisplay(numbers.Text(value, pattern + "E+###"));
  if (std::abs(value) < kSmallestFixed) return SetDisplay(numbers.Text(value, pattern + "E-###"));
  // The second write reads back what this one left in the display, so the order matters. Both
  // become lines of the history.
  SetDisplay(numbers.Text(value, pattern));
  // The pattern leaves a separator behind a whole number.
  SetDisplay(numbers.Text(DisplayValue()));
}

void Engine::ResetErrorLine() {
  // `WriteResult` leaves the sign and the message state alone; the next `SetDisplay` ends those
  // through `EndMessage`.
  if (ResultIsErrorLine()) WriteResult("0");
}

void Engine::Warn(ErrorCode code) { Warn(ErrorMessageText(code, locale_.TextLanguage)); }

// The message must be on the result line before `ClearAll`, which writes `result_` again as the
// warning. The pending state is set last, as `ClearAll` picks the sign and the sound by it.
void Engine::Warn(const QString& message) {
  SetResult(message);
  SetDisplay("0");
  displayState_ = DisplayState::WarningPending;
  ClearAll();
}

void Engine::CalcError1(const QString& description) {
  description.isEmpty() ? CalcError1(ErrorCode::CriticalStop)
                        : Fail(locale_.WithColon(Txt::ErrorWord) + ' ' + description);
}

void Engine::CalcError1(ErrorCode code) { Fail(ErrorMessageText(code, locale_.TextLanguage)); }

// Serves as a key and as the last step of `Warn` and `Fail`. Pressed over a shown message, it ends
// that message in `SetDisplay` and resets the result to "0". A pending state survives
// `SetDisplay`, because `EndMessage` acts on `MessageShown` alone, and becomes the shown message
// here.
void Engine::ClearAll() {
  LogOperation(locale_.Text(Txt::CalcClearAll));
  pendingOperator_.reset();
  SetDisplay("0");
  if (displayState_ == DisplayState::Normal) return WriteResult("0");

  const bool isError = std::exchange(displayState_, DisplayState::MessageShown) == DisplayState::ErrorPending;
  sign_ = isError ? StatusSign::Error : StatusSign::Warning;
  WriteResult(isError ? pendingErrorText_ : result_);
  OnSound(isError ? Sound::Hey : Sound::Duck);
}

// The text waits in `pendingErrorText_` until `ClearAll` has logged and cleared, so `result_`
// still holds the earlier line while the operation is logged.
void Engine::Fail(const QString& message) {
  displayState_ = DisplayState::ErrorPending;
  pendingErrorText_ = message;
  SetDisplay("0");
  ClearAll();
}

void Engine::WriteResult(const QString& text) {
  result_ = text;
  OnChanged();
}

void Engine::EndMessage() {
  if (!ShowsMessage()) return;
  displayState_ = DisplayState::Normal;
  sign_ = StatusSign::Normal;
  result_ = "0";
}

bool Engine::ResultIsErrorLine() const {
  return result_.startsWith(locale_.Text(Txt::ErrorWord).left(kErrorPrefixLength));
}

}  // namespace velquo::calculator
