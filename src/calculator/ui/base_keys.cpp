/*
 * Binds the keys that show the display in another number base, and the key that opens the
 * character table. Conversions run inside `Engine::Calculate`, which logs the key and turns thrown
 * warnings and errors into messages. Their output goes to the result line and the history, while
 * the display keeps its number. Two of the keys first ask the user for a base.
 */
#include "calculator/ui/base_keys.h"

#include "calculator/core/number_bases.h"
#include "platform/core/checked_math.h"
#include "shell/ui/report_viewer.h"
#include "texts/calculator.h"

namespace velquo::calculator {
namespace {

struct ConversionRow {
  Key Id;
  Phrase Suffix;
  QString (*Convert)(double value, const NumberFormat& numbers);
  // Shown in the place of the failure's own description.
  std::optional<ErrorCode> Failure;
};

// Only the binary row replaces the description of a failure; the other rows let `Engine::Attempt`
// report it.
constexpr ConversionRow kConversions[] = {
    {Key::ToDecimal, Txt::CalcDecimalValue, [](double x, const NumberFormat& numbers) { return numbers.Text(x); }},
    {Key::ToHexadecimal, Txt::CalcHexadecimalValue, [](double x, const NumberFormat&) { return HexText(ToInt32(x)); }},
    {Key::ToOctal, Txt::CalcOctalValue, [](double x, const NumberFormat&) { return OctalText(ToInt32(x)); }},
    {Key::ToBinary, Txt::CalcBinaryValue, [](double x, const NumberFormat&) { return ConvertDecimalToBinary(x); },
     ErrorCode::OutOfRange},
};

void ShowConversion(Engine& engine, const ConversionRow& row) {
  const Locale& locale = engine.UserLocale();
  try {
    // Reading and converting come first, so a failure leaves no half-finished entry in the
    // history.
    const QString converted = row.Convert(engine.DisplayValue(), locale.Numbers);
    engine.AppendHistoryLine(converted);
    engine.SetResult(converted + "  (" + locale.Text(row.Suffix) + ')');
  } catch (const MathError&) {
    if (!row.Failure) throw;
    // The error is handled here, so `Calculate` sees no failure and goes on to the decimals;
    // `FormatDisplayNumber` then stops at the shown message and does not wipe it.
    engine.CalcError1(*row.Failure);
  }
}

// The answer as typed, or nothing when the user cancels.
std::optional<QString> AskBase(Socket& calculator, Key key, Phrase prompt, const QString& digits) {
  const BoxAnswer answer = calculator.Services.Boxes.ShowMessageBox({
      .Text = calculator.Window.Text(prompt) + "\n\n" + digits,
      .Title = "Velquo  -  " + calculator.Keys.Tip(key),
      .Style = BoxStyle::TextInput,
      .Buttons = ButtonSet::OkCancel,
      .InputBoxDefault = "2",
  });
  return answer.MessageBoxResult == 0 ? std::optional(answer.InputBoxAnswer) : std::nullopt;
}

void ShowInBase(Engine& engine, const QString& digits, const QString& base) {
  engine.SetResult(digits + "  (" + engine.UserLocale().Text(Txt::CalcBase) + ' ' + base + ')');
  engine.AppendHistoryLine(engine.Result());
}

void ConvertDisplayToBase(Socket& calculator) {
  const NumberFormat& numbers = calculator.Window.Numbers();
  // The digits are taken before the question, so a display that cannot be converted is refused
  // without opening the box.
  const QString digits = DigitsToConvertToBase(calculator.Engine.Display(), numbers);
  const auto base = AskBase(calculator, Key::ToBase, Txt::CalcToBasePrompt, digits);
  // `ReadBase` may throw for the answer; nothing has been written by then. A display of 10 and the
  // answer 2 give "1010", followed by the base as typed. Cancelling writes no result.
  if (base) ShowInBase(calculator.Engine, ConvertToBase(digits, ReadBase(*base, numbers)), *base);
}

void ConvertDisplayFromBase(Socket& calculator) {
  Engine& engine = calculator.Engine;
  const Locale& locale = engine.UserLocale();
  // The digits are taken as belonging to the base still to be asked for: a display of 101 with the
  // answer 2 gives 5.
  const QString digits = DigitsToReadInBase(engine.Display(), locale.Numbers);
  const auto base = AskBase(calculator, Key::FromBase, Txt::CalcFromBasePrompt, digits);
  if (!base) return;
  const std::optional<double> value = ConvertFromBase(digits, ReadBase(*base, locale.Numbers));
  // A digit too large for the base, such as 8 in base 8, ends in a warning that names the base.
  // `Warn` also clears the calculation.
  if (!value) return engine.Warn(ErrorMessageText(ErrorCode::InvalidNumberInBase, locale.TextLanguage) + *base);
  ShowInBase(engine, locale.Numbers.Text(*value), *base + ' ' + locale.Text(Txt::CalcToDecimal));
}

void ShowAsciiTable(Shell& shell) {
  shell.PlaySoundEffect(Sound::Info);
  shell.Tools.Load<ReportViewer>(Tool::ReportViewer)
      .ShowReport(' ' + shell.Text(Txt::CalcAsciiTitle), AsciiTable(shell.Session.UserLocale));
}

}  // namespace

void BindBaseKeys(Socket& calculator) {
  // Wraps each conversion so that its exceptions end in `Engine::Attempt` and do not escape from
  // the key. The bindings keep a reference to `calculator`, which must outlive them.
  const auto bind = [&calculator](Key key, std::function<void()> work) {
    calculator.Keys.Bind(key, [&calculator, key, work = std::move(work)] {
      calculator.Engine.Calculate(calculator.Keys.Face(key), work);
    });
  };
  // Capturing `row` by reference is sound because the table has static storage and outlives the
  // loop.
  for (const ConversionRow& row : kConversions) bind(row.Id, [&] { ShowConversion(calculator.Engine, row); });
  bind(Key::ToBase, [&] { ConvertDisplayToBase(calculator); });
  bind(Key::FromBase, [&] { ConvertDisplayFromBase(calculator); });
  // Bound without `Calculate`: opening the table logs no operation and leaves the number being
  // typed as it is.
  calculator.Keys.Bind(Key::Ascii, [&] { ShowAsciiTable(calculator.Services); });
}

}  // namespace velquo::calculator
