/*
 * Binds everyday arithmetic keys to the engine and keeps the few values that they depend on.
 * Functions of one number are handed to BindUnary, while keys that change a setting, ask a
 * question or format their own text drive the engine themselves. The rates are read from the
 * settings at each press, so a changed rate applies without binding again. The rounding digits are
 * read back from their indicator's text, and the random base is held in the RandomNumbers object
 * given to the constructor.
 */
#include "scientific/ui/everyday_keys.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/checked_math.h"
#include "scientific/core/number_theory.h"
#include "texts/calculator.h"
#include "texts/common.h"
#include "texts/scientific.h"

namespace velquo::scientific {
namespace {

using calculator::Indicator;
using calculator::Key;

constexpr int kMostRoundingDigits = 15;
// A bound on the absolute value: SetVatRate accepts -100 to 100, both included.
constexpr double kLargestVatRate = 100;

}  // namespace

EverydayKeys::EverydayKeys(calculator::Socket& calculator, RandomNumbers& random)
    : calculator_(calculator), engine_(calculator.Engine), random_(random) {
  // The generator belongs to the caller, so building this object puts a base chosen earlier back
  // to the first one.
  random_.Base = RandomNumbers::kFirstBase;
  calculator::Keypad& keys = calculator.Keys;
  const Settings& settings = calculator.Services.Settings;

  keys.Bind(Key::SetRounding, [this] { SetRoundingDigits(); });
  keys.BindUnary(Key::Round, calculator.Window.Text(Txt::CalcRoundTip), [this](double x) {
    return RoundHalfEven(
        x, ToInt32(engine_.UserLocale().Numbers.Read(calculator_.Displays.IndicatorText(Indicator::Rounding))));
  });
  keys.BindUnary(Key::Floor, [](double x) { return std::floor(x); });
  keys.BindUnary(Key::Truncate, [](double x) { return std::trunc(x); });
  keys.BindUnary(Key::FractionalPart, GetFractionalPart);

  // The key's face follows the currency's name, which may change while the window is open.
  keys.Bind(Key::ToCurrency2, [this, &settings] {
    engine_.Calculate(calculator_.Window.Text(Txt::SciConvertTo) + ' ' + settings.CurrencyName2,
                      [&] { engine_.ShowValue(engine_.DisplayValue() * settings.ExchangeRate); });
  });
  // The rate counts units of currency 2 for one of currency 1, so this direction divides. At a
  // rate of 1.25, 80 becomes 100 with the key above and 100 becomes 80 with this one.
  keys.Bind(Key::ToCurrency1, [this, &settings] {
    engine_.Calculate(calculator_.Window.Text(Txt::SciConvertTo) + ' ' + settings.CurrencyName1,
                      [&] { engine_.ShowValue(Divide(engine_.DisplayValue(), settings.ExchangeRate)); });
  });

  // At a rate of 20, an amount of 50 has 10 of VAT and becomes 60 with it; RemoveVat takes 60 back
  // to 50.
  keys.BindUnary(Key::VatAmount, [&settings](double x) { return settings.VatRate * x / 100; });
  keys.BindUnary(Key::AddVat, [&settings](double x) { return x * (settings.VatRate / 100 + 1); });
  // A rate of -100 is accepted and makes this divisor 0, hence Divide instead of the bare
  // operator.
  keys.BindUnary(Key::RemoveVat, [&settings](double x) { return Divide(x, settings.VatRate / 100 + 1); });
  keys.Bind(Key::SetVatRate, [this] { SetVatRate(); });

  keys.Bind(Key::Percentage, [this] { ApplyPercentage(); });
  keys.Bind(Key::Random, [this] { GenerateRandomNumber(); });
  keys.BindRightClick(Key::Random, [this] { AskRandomBase(); });
}

void EverydayKeys::SetRoundingDigits() {
  engine_.LogOperation(calculator_.Keys.Face(Key::SetRounding));
  engine_.EndNumberEntry();
  const auto digits = engine_.UserLocale().Numbers.Parse(engine_.Display());
  // Only whole numbers from 1 to 15 pass. Anything else leaves the indicator as it was, without a
  // message, though the number entry has already ended.
  if (!digits || *digits <= 0 || *digits > kMostRoundingDigits || std::trunc(*digits) != *digits) return;
  // The display's text is stored unchanged, and the Round key reads it back with the user's number
  // format.
  calculator_.Displays.SetIndicator(Indicator::Rounding, engine_.Display());
}

void EverydayKeys::SetVatRate() {
  engine_.LogOperation(calculator_.Keys.Face(Key::SetVatRate) + "   (^)");
  engine_.EndNumberEntry();
  const NumberFormat& numbers = engine_.UserLocale().Numbers;
  const auto rate = numbers.Parse(engine_.Display());
  if (!rate || std::abs(*rate) > kLargestVatRate) return;
  // The VAT keys compute with the setting and the indicator only shows it, so both are written.
  calculator_.Services.Settings.VatRate = *rate;
  calculator_.Displays.SetIndicator(Indicator::VatRate, numbers.Text(*rate) + " %");
}

void EverydayKeys::ApplyPercentage() {
  engine_.LogOperation("%");
  engine_.Attempt([this] { engine_.ShowValue(engine_.DisplayValue() / 100); });
  engine_.EndNumberEntry();
}

void EverydayKeys::GenerateRandomNumber() {
  engine_.Calculate(calculator_.Window.Text(Txt::SciRandom), [this] {
    const int decimals = RandomNumbers::DecimalsOf(random_.Base);
    // Two decimals give the pattern "0.00"; none gives "0", without a trailing point.
    const std::string pattern = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
    engine_.ShowText(engine_.UserLocale().Numbers.Text(random_.Draw(random_.Base), pattern));
  });
}

void EverydayKeys::AskRandomBase() {
  Shell& shell = calculator_.Services;
  const OperationScope scope = calculator_.Window.BeginOperation(Txt::SciRandomNumbers);
  const BoxAnswer answer = shell.Boxes.ShowMessageBox({
      .Text = shell.Text(Txt::SciRandomBasePrompt),
      .Title = "Velquo Orbena  -  " + shell.Text(Txt::SciRandomNumbers),
      .Style = BoxStyle::TextInput,
      .Buttons = ButtonSet::OkCancel,
      .InputBoxDefault = "10",
  });
  // The window may have been closed while the box was open. Leaving here keeps the base in use,
  // whereas an invalid answer resets it.
  if (answer.MessageBoxResult == 1 || calculator_.Window.IsClosed()) return;
  const auto base = engine_.UserLocale().Numbers.Parse(answer.InputBoxAnswer);
  // The base is stored as a float, and converting a double beyond the float range is undefined in
  // C++. The flag is also false when parsing failed, so `*base` is read below only if it holds a
  // value.
  const bool fitsSingle = base && std::abs(*base) <= std::numeric_limits<float>::max();
  if (LeadingNumber(answer.InputBoxAnswer) >= 1 && fitsSingle) {
    random_.Base = static_cast<float>(RoundHalfEven(*base, 1));
    return;
  }
  shell.Boxes.ShowErrorMessage(ErrorCode::InvalidEntry);
  random_.Base = RandomNumbers::kFirstBase;
}

}  // namespace velquo::scientific
