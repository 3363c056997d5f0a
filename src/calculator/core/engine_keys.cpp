// The keys that enter a number and combine two.

#include <cmath>

#include "calculator/core/engine.h"
#include "platform/core/checked_math.h"
#include "texts/calculator.h"

namespace velquo::calculator {
namespace {

constexpr char kHexadecimalPrefix[] = "&h";
constexpr int kMostDecimals = 15;

struct OperatorRule {
  const char* Caption;
  double (*Apply)(double accumulator, double operand);
};

// In the order of `Operator`.
constexpr OperatorRule kOperators[] = {
    {"÷", Divide},
    {"x", [](double a, double x) { return a * x; }},
    {"+", [](double a, double x) { return a + x; }},
    {"-", [](double a, double x) { return a - x; }},
    {"xª", Power},
};

// The value of the enum is the index, so a new `Operator` needs its row at the same position.
const OperatorRule& RuleOf(Operator which) { return kOperators[static_cast<int>(which)]; }

// A number kept as its text is read only later; one too large for a double is refused at once all the same.
void RefuseBeyondRange(const QString& text, const NumberFormat& numbers) {
  if (numbers.IsBeyondRange(text)) throw MathError(MathFault::OutOfRange);
}

}  // namespace

void Engine::EnterDigit(QChar digit) {
  ResetErrorLine();
  // A lone "0" is replaced, not extended, so typing 0, 5, 2 gives "52". `SetDisplay` drops digits
  // beyond `kDisplayLength`.
  if (enteringNumber_ && display_ != "0") return SetDisplay(display_ + digit);
  SetDisplay(QString(isHexadecimalEntry_ ? kHexadecimalPrefix : "") + digit);
  enteringNumber_ = true;
}

void Engine::EnterSeparator() {
  ResetErrorLine();
  // A separator that starts a number gets a zero before it. Setting the flag here lets the next
  // digit extend that text.
  if (!std::exchange(enteringNumber_, true)) SetDisplay("0");
  const QChar separator = locale_.Numbers.DecimalSeparator();
  if (!display_.contains(separator)) SetDisplay(display_ + separator);
}

void Engine::EnterExponent() {
  if (display_.contains(u'E')) return;
  // An exponent can only follow a number being typed: after a result the display turns to "0", and
  // a zero takes no "E".
  if (!enteringNumber_) SetDisplay("0");
  Attempt([this] { SetDisplay(DisplayValue() == 0 ? "0" : display_ + u'E'); });
}

void Engine::ChangeSign() {
  LogOperation("±");
  ResetErrorLine();
  const bool isHexadecimal = display_.startsWith(kHexadecimalPrefix);
  // The sign now belongs to the exponent: "5E" becomes "5E-". In hexadecimal a final E is a digit,
  // as in "&h1E".
  if (!isHexadecimal && display_.endsWith(u'E')) return SetDisplay(display_ + u'-');
  Attempt([&] {
    const double value = DisplayValue();
    if (value == 0) return;
    // A number being typed keeps its separator and its zeros, as long as the display has room for the sign.
    const QString typed = value < 0 ? display_.mid(1) : u'-' + display_;
    // A sign before 23 typed characters would make 24, and `SetDisplay` would cut off the last
    // digit; the number is then written anew from its value.
    const bool keepsText = enteringNumber_ && !isHexadecimal && typed.size() <= kDisplayLength;
    SetDisplay(keepsText ? typed : locale_.Numbers.Text(-value));
  });
}

void Engine::CorrectLastDigit() {
  const bool isLast = display_.size() <= 1;
  if (!isLast) LogOperation(locale_.Text(Txt::CalcCorrectLastDigit));
  SetDisplay(isLast ? "0" : display_.chopped(1));
  // The next digit extends the shortened text, even that of a result: 52 becomes 5, and then 7
  // gives 57.
  enteringNumber_ = true;
}

// Operators apply strictly from left to right, without precedence: in 2 + 3 x 4 the "x" key shows
// 5, and `Total` then gives 20. The first operator only stores the display as the accumulator.
// After a failure `ClearAll` has already dropped the pending operator, and `next` is not stored.
void Engine::EnterOperator(Operator next) {
  if (next != Operator::Power) ResetErrorLine();
  const bool succeeded = Attempt([&] {
    if (!pendingOperator_) {
      RefuseBeyondRange(display_, locale_.Numbers);
      accumulator_ = display_;
      return SetDisplay("0");
    }
    accumulator_ = ApplyPendingOperator();
    ShowText(accumulator_);
    // The decimals touch the display alone; `accumulator_` keeps the unformatted text for the next
    // step.
    const bool chainsPowers = next == Operator::Power && pendingOperator_ == Operator::Power;
    if (!chainsPowers) FormatDisplayNumber();
  });
  if (succeeded) pendingOperator_ = next;
  LogOperation(succeeded ? RuleOf(next).Caption : "");
  EndNumberEntry();
}

// Without a pending operator the total is the display itself, copied as text, which is why its
// range is checked first. `ApplyPendingOperator` reads the display, so it must run before the
// result is written there. Dropping the operator at the end lets the total start the next
// calculation.
void Engine::Total() {
  Attempt([this] {
    RefuseBeyondRange(display_, locale_.Numbers);
    SetResult(display_);
    if (pendingOperator_) SetResult(ApplyPendingOperator());
    LogOperation("=");
    SetDisplay(result_);
    EndNumberEntry();
    FormatDisplayNumber();
    pendingOperator_.reset();
  });
}

void Engine::ClearEntry() {
  // Unlike `ClearAll`, this keeps the accumulator and the pending operator.
  SetDisplay("0");
  LogOperation(locale_.Text(Txt::CalcClearEntry));
}

bool Engine::SetDecimals() {
  LogOperation("SET");
  EndNumberEntry();
  // Stays 0 when the display cannot be read, which the range check below turns into false;
  // `Attempt` has reported the error by then.
  double count = 0;
  Attempt([&] { count = DisplayValue(); });
  if (count < 1 || count > kMostDecimals || count != std::trunc(count)) return false;
  decimals_ = static_cast<int>(count);
  return true;
}

void Engine::ToggleHexadecimalEntry() {
  isHexadecimalEntry_ = !isHexadecimalEntry_;
  LogOperation(locale_.Text(isHexadecimalEntry_ ? Txt::CalcHexadecimalMode : Txt::CalcDecimalMode));
  SetDisplay("0");
  EndNumberEntry();
}

// `pendingOperator_` must be set. The accumulator is the left operand and the display the right
// one, which matters for subtraction, division and powers.
QString Engine::ApplyPendingOperator() const {
  return locale_.Numbers.Text(RuleOf(*pendingOperator_).Apply(locale_.Numbers.Read(accumulator_), DisplayValue()));
}

}  // namespace velquo::calculator
