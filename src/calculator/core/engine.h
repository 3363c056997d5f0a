#pragma once

#include <functional>
#include <optional>

#include "calculator/core/line_list.h"
#include "platform/core/locale.h"
#include "shell/core/box_request.h"
#include "shell/core/error_catalogue.h"

namespace velquo::calculator {

enum class Operator { Divide, Multiply, Add, Subtract, Power };

enum class StatusSign { Normal, Error, Warning };

inline constexpr int kHistoryLineLimit = 4000;
inline constexpr int kDisplayLength = 23;
// The blanks before the name of an operation in the history.
inline constexpr int kOperationIndent = 32;

// The calculator without its window: the display, the result line, the function line and the history, and what the
// keys do to them. Numbers travel from key to key as the texts that the user sees.
class Engine {
 public:
  explicit Engine(const Locale& locale);

  const Locale& UserLocale() const { return locale_; }
  const QString& Display() const { return display_; }
  const QString& Result() const { return result_; }
  const QString& Function() const { return function_; }
  StatusSign Sign() const { return sign_; }
  // An error or a warning stands on the result line. The next write to it or to the display ends that.
  bool ShowsMessage() const { return displayState_ == DisplayState::MessageShown; }
  // Throws MathError when the display holds no number, or one beyond the range of a double.
  double DisplayValue() const { return locale_.Numbers.Read(display_); }
  // The message that refuses `text`, which is no number: out of range where it is a number too large for a double.
  ErrorCode RefusalOf(QStringView text) const;

  // The contract of a calculating key: logs `name`, attempts `work`, applies the chosen decimals to the display, and
  // lets the next digit start a new number. False after a failure.
  //
  //   engine.Calculate("n !", [&] { engine.ShowValue(Factorial(engine.DisplayValue())); });
  bool Calculate(const QString& name, const std::function<void()>& work);
  // The same, for a key that logs its name by itself.
  bool Calculate(const std::function<void()>& work);
  // Runs `work`. A MathWarning that it throws goes to `Warn` and a MathError to `CalcError1`; both give false. A typed
  // number beyond the range of a double is reported as out of range.
  bool Attempt(const std::function<void()>& work);

  // The steps that keys are made of.

  // Puts `name` on the function line and into the history.
  void LogOperation(const QString& name);
  void SetFunction(const QString& name);
  void LogLastOperation();
  void AppendHistoryLine(const QString& line);
  // To the result line and the display. A value that is not finite throws MathError.
  void ShowValue(double value) { ShowText(locale_.Numbers.Text(value)); }
  void ShowText(const QString& text);
  void SetResult(const QString& text);
  // Every text written, the same one too, becomes a line of the history; "0" only while the result line is "0".
  void SetDisplay(const QString& text);
  // Takes a number back into the display, as the operation "Recovery Data".
  void RecoverValue(const QString& number);
  // Applies the chosen decimals. With decimals chosen, a display that is no number throws MathError.
  void FormatDisplayNumber();
  bool IsEnteringNumber() const { return enteringNumber_; }
  void EndNumberEntry() { enteringNumber_ = false; }
  void ResetErrorLine();
  // These clear the calculation and leave a message, with its sign and its sound.
  void Warn(ErrorCode code);
  void Warn(const QString& message);
  void CalcError1(const QString& description);
  void CalcError1(ErrorCode code);

  // The keys of the engine itself.

  // '0' to '9', or in hexadecimal entry also 'A' to 'F'.
  void EnterDigit(QChar digit);
  void EnterSeparator();
  void EnterExponent();
  void ChangeSign();
  void CorrectLastDigit();
  void EnterOperator(Operator next);
  void Total();
  void ClearEntry();
  void ClearAll();
  // Takes the number of decimals from the display. False when it holds none from 1 to 15.
  bool SetDecimals();
  void ToggleHexadecimalEntry();
  bool IsHexadecimalEntry() const { return isHexadecimalEntry_; }

  LineList History;

  // One of the three lines, or the sign, may have changed.
  std::function<void()> OnChanged = [] {};
  std::function<void()> OnDisplayWritten = [] {};
  std::function<void(Sound)> OnSound = [](Sound) {};

 private:
  enum class DisplayState { Normal, ErrorPending, WarningPending, MessageShown };

  void Fail(const QString& message);
  void WriteResult(const QString& text);
  void EndMessage();
  bool ResultIsErrorLine() const;
  QString ApplyPendingOperator() const;

  Locale locale_;
  QString display_ = "0";
  QString result_ = "0";
  QString function_;
  StatusSign sign_ = StatusSign::Normal;
  DisplayState displayState_ = DisplayState::Normal;
  QString pendingErrorText_;
  // Read as a number only when the pending operator is applied.
  QString accumulator_ = "0";
  std::optional<Operator> pendingOperator_;
  std::optional<int> decimals_;
  bool enteringNumber_ = false;
  bool isHexadecimalEntry_ = false;
  // Keeps one error text from being logged twice in a row.
  bool errorLineLogged_ = true;
};

}  // namespace velquo::calculator
