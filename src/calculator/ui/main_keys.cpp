/*
 * Binds the basic keys to the engine and a few others to tools or lists, and keeps indicators,
 * visible keys and currency names in step with the engine and the settings. The bindings hold
 * references to the engine and the socket, so both must live as long as the keys can be pressed.
 * The buttons must already exist, because binding reads faces and sets visibility.
 */
#include "calculator/ui/main_keys.h"

#include <QListWidget>

#include "texts/calculator.h"
#include "texts/common.h"

namespace velquo::calculator {
namespace {

constexpr Key kDigitKeys[] = {Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                              Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};
constexpr Key kLetterKeys[] = {Key::HexA, Key::HexB, Key::HexC, Key::HexD, Key::HexE, Key::HexF};
// These show in decimal entry and the letters in hexadecimal, so one of the two sets is visible at
// a time.
constexpr Key kKeysUnderLetters[] = {Key::VatAmount,   Key::AddVat,      Key::RemoveVat,
                                     Key::ToCurrency2, Key::ToCurrency1, Key::Converter};

constexpr std::pair<Key, Operator> kOperatorKeys[] = {
    {Key::Divide, Operator::Divide},     {Key::Multiply, Operator::Multiply}, {Key::Add, Operator::Add},
    {Key::Subtract, Operator::Subtract}, {Key::Power, Operator::Power},
};

constexpr std::pair<Key, void (Engine::*)()> kEngineKeys[] = {
    {Key::Separator, &Engine::EnterSeparator},   {Key::Exponent, &Engine::EnterExponent},
    {Key::ChangeSign, &Engine::ChangeSign},      {Key::Total, &Engine::Total},
    {Key::Corrector, &Engine::CorrectLastDigit}, {Key::ClearEntry, &Engine::ClearEntry},
    {Key::ClearAll, &Engine::ClearAll},
};

void BindEngineKeys(Keypad& keys, Engine& engine) {
  for (const std::span<const Key> group : {std::span<const Key>(kDigitKeys), std::span<const Key>(kLetterKeys)}) {
    // The engine receives the first character of the face, copied while binding, so changing a
    // digit key's face in the table changes what it enters. The face must not be empty.
    for (const Key key : group) keys.Bind(key, [&engine, digit = keys.Face(key).at(0)] { engine.EnterDigit(digit); });
  }
  // The row is an element of a static table, so the captured reference stays valid after the loop.
  for (const auto& row : kOperatorKeys) keys.Bind(row.first, [&] { engine.EnterOperator(row.second); });
  for (const auto& row : kEngineKeys) keys.Bind(row.first, [&] { (engine.*row.second)(); });
}

void ShowEntryMode(Socket& calculator) {
  const bool isHexadecimal = calculator.Engine.IsHexadecimalEntry();
  calculator.Displays.SetIndicator(Indicator::EntryMode, isHexadecimal ? "HEX" : "DEC");
  for (const Key key : kLetterKeys) calculator.Keys.ButtonOf(key).setVisible(isHexadecimal);
  for (const Key key : kKeysUnderLetters) calculator.Keys.ButtonOf(key).setVisible(!isHexadecimal);
}

void OpenConverter(Socket& calculator) {
  Shell& shell = calculator.Services;
  Engine& engine = calculator.Engine;
  const OperationScope scope = calculator.Window.BeginOperation(Txt::UnitConverter);
  engine.LogOperation(shell.Session.CurrentOperationName + " >>>");
  // The operation is logged before this check, so a refused display is logged too. After the
  // message, number entry ends and the converter stays closed.
  if (!engine.UserLocale().Numbers.Parse(engine.Display())) {
    shell.Boxes.ShowErrorMessage(engine.RefusalOf(engine.Display()));
    return engine.EndNumberEntry();
  }
  engine.FormatDisplayNumber();
  shell.Tools.Open(Tool::UnitConverter);
}

}  // namespace

void BindMainKeys(Socket& calculator) {
  Keypad& keys = calculator.Keys;
  BindEngineKeys(keys, calculator.Engine);
  keys.Bind(Key::SetDecimals, [&] {
    // On false the indicator keeps its old text; otherwise it takes what the display shows after
    // the call.
    if (!calculator.Engine.SetDecimals()) return;
    calculator.Displays.SetIndicator(Indicator::Decimals, calculator.Engine.Display());
  });
  keys.Bind(Key::EntryMode, [&] {
    calculator.Engine.ToggleHexadecimalEntry();
    ShowEntryMode(calculator);
  });
  // Brings the indicator and the visible keys in line with the engine before the first press of
  // the mode key.
  ShowEntryMode(calculator);
  keys.Bind(Key::Constants, [&] { ToggleList(calculator.Panels.ConstantsList()); });
  keys.Bind(Key::Converter, [&] { OpenConverter(calculator); });
  keys.Bind(Key::Evaluator, [&] { calculator.Services.Tools.Open(Tool::Evaluator); });
  for (const Key key : {Key::Reserved1, Key::Reserved2}) keys.ButtonOf(key).setEnabled(false);
}

void ShowCurrencyNames(Socket& calculator) {
  const Language language = calculator.Window.UserLocale().TextLanguage;
  const auto show = [&](Key key, QString currency) {
    Button& button = calculator.Keys.ButtonOf(key);
    const QString tip = calculator.Window.Text(Txt::CalcConversionTo) + ' ' + currency + '.';
    button.setToolTip(WithShortcut(tip, RowOf(key).Keyboard, language));
    // A single & in a button's text marks a shortcut letter, so "R&D" must be set as "R&&D" to
    // appear as written. The replacement alters the string itself, so the tooltip is built first
    // and the name is taken by value.
    button.setText(currency.replace("&", "&&"));
  };
  show(Key::ToCurrency2, calculator.Services.Settings.CurrencyName2);
  show(Key::ToCurrency1, calculator.Services.Settings.CurrencyName1);
}

}  // namespace velquo::calculator
