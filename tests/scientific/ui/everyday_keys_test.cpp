/*
 * Covers the everyday keys: rounding, integer and decimal parts, VAT, currency, percentage and
 * random numbers. A table checks single results under both separators. The other tests change a
 * setting and look at what the next key makes of it, including values the setting must refuse. The
 * random tests check bounds and decimals over many draws rather than single values.
 */
#include "scientific_desk.h"

namespace velquo::scientific {
namespace {

using calculator::Key;

// Without a setting typed first, rounding is to 2 decimals, VAT is 16 % and the exchange rate is
// 166.386. The halves 0.125, 0.375 and 0.25 are exact in binary, so they really test the tie.
// Taking VAT off divides, 100 / 1.16 = 86.2068965517241, and does not subtract 16.
const KeyCase kEverydayCases[] = {
    {"rounding to two decimals, halves to even", "0.125", {Key::Round}, "0.12", "0.12"},
    {"rounding a half up to the even digit", "0.375", {Key::Round}, "0.38", "0.38"},
    {"rounding to one decimal", "", {"1", Key::SetRounding, "0.25", Key::Round}, "0.2", "0.2"},
    {"integer part", "-2.5", {Key::Floor}, "-3", "-3"},
    {"integer part toward zero", "-2.5", {Key::Truncate}, "-2", "-2"},
    {"decimal part", "-2.75", {Key::FractionalPart}, "0.75", "0.75"},
    {"decimal part of a whole number", "7", {Key::FractionalPart}, "0", "0"},
    {"VAT amount", "100", {Key::VatAmount}, "16", "16"},
    {"VAT added", "100", {Key::AddVat}, "116", "116"},
    {"VAT taken off", "100", {Key::RemoveVat}, "86.2068965517241", "86.2068965517241"},
    {"to the second currency", "1", {Key::ToCurrency2}, "166.386", "166.386"},
    {"to the first currency", "166.386", {Key::ToCurrency1}, "1", "1"},
    {"percentage", "50", {Key::Percentage}, "0.5", "0.5"},
    {"a digit after the percentage starts a number", "", {"50", Key::Percentage, "3"}, "3", "0.5"},
};

TEST(EverydayKeys, CorrectTheDisplay) { RunCases(kEverydayCases); }
TEST(EverydayKeys, HoldWithADecimalComma) { RunCases(kEverydayCases, ','); }

TEST(EverydayKeys, TheirSettingsTakeOnlyValuesInRange) {
  ScientificDesk desk;
  CalculatorDesk& calculator = desk.Calculator;
  // Whole numbers from 1 to 15 are accepted. These lie just outside, have a fraction or are
  // negative, and the 2 must remain.
  for (const char* refused : {"0", "16", "2.5", "-3"}) {
    calculator.Enter(refused);
    calculator.Keys({Key::SetRounding});
    EXPECT_EQ(calculator.Window().Text("redond"), "2") << refused;
  }
  calculator.Keys({"15", Key::SetRounding});
  EXPECT_EQ(calculator.Window().Text("redond"), "15");
  EXPECT_EQ(calculator.Function(), "Rdo.d");

  calculator.Keys({"150", Key::SetVatRate});
  EXPECT_EQ(calculator.Window().Text("ivas"), "16 %");
  // A negative rate is allowed, and adding it lowers the amount: 200 - 5 % = 190.
  calculator.Enter("-5");
  calculator.Keys({Key::SetVatRate});
  EXPECT_EQ(calculator.Window().Text("ivas"), "-5 %");
  EXPECT_EQ(calculator.Shell.Settings.VatRate, -5);
  EXPECT_EQ(calculator.Function(), "d.IVA   (^)");
  calculator.Keys({"200", Key::AddVat});
  EXPECT_EQ(calculator.Display(), "190");
}

TEST(EverydayKeys, CurrenciesFollowTheSettings) {
  ScientificDesk desk;
  CalculatorDesk& calculator = desk.Calculator;
  calculator.Keys({"2", Key::ToCurrency2});
  EXPECT_EQ(calculator.Function(), "Convertir a  pts");
  // Converting back divides by the rate, so a rate of 0 must end in an error message and a display
  // of 0.
  calculator.Shell.Settings.ExchangeRate = 0;
  calculator.Keys({"2", Key::ToCurrency1});
  EXPECT_THAT(calculator.Result().toStdString(), testing::StartsWith("Error: "));
  EXPECT_EQ(calculator.Display(), "0");
}

class RandomKey : public testing::Test {
 protected:
  // The answer is set up before the click, because the click is what opens the input box.
  void AskBase(const char* answer) {
    calculator.AnswerBoxWith(answer);
    calculator.Window().Click("Command51", Qt::RightButton);
  }
  // The values of that many presses, each checked to have no more decimals than given.
  std::vector<double> Draw(int presses, int decimals) {
    std::vector<double> values;
    for (int press = 0; press < presses; ++press) {
      calculator.Keys({Key::Random});
      const QString display = calculator.Display();
      const auto separator = display.indexOf(u'.');
      // indexOf gives -1 when there is no separator, which counts as no decimals; 0.25 has size 4
      // and separator at 1, so 4 - 1 - 1 = 2.
      EXPECT_LE(separator < 0 ? 0 : display.size() - separator - 1, decimals) << display.toStdString();
      values.push_back(display.toDouble());
    }
    return values;
  }

  ScientificDesk desk;
  CalculatorDesk& calculator = desk.Calculator;
};

TEST_F(RandomKey, DrawsWholeNumbersUpToItsBase) {
  // Both ends belong to the range, 0 as well as 100.
  const std::vector<double> values = Draw(300, 0);
  EXPECT_EQ(*std::ranges::min_element(values), 0);
  EXPECT_EQ(*std::ranges::max_element(values), 100);
  EXPECT_EQ(calculator.Function(), "Aleatorio");
  // A digit typed after a draw starts a new number and is not appended to the drawn one.
  calculator.Keys({"7"});
  EXPECT_EQ(calculator.Display(), "7");
}

TEST_F(RandomKey, TakesABaseWithOneDecimal) {
  AskBase("12.34");
  EXPECT_EQ(calculator.Boxes.back().InputPreset, "10");
  EXPECT_EQ(calculator.Display(), "0");
  const std::vector<double> values = Draw(200, 3);
  EXPECT_LE(*std::ranges::max_element(values), 12);
  EXPECT_GT(*std::ranges::max_element(values), 11);

  calculator.AnswerBox(1);
  calculator.Window().Click("Command51", Qt::RightButton);
  // This answer leaves the base as it was; with the starting base, values could reach 100.
  EXPECT_LE(std::ranges::max(Draw(100, 3)), 12);
}

TEST_F(RandomKey, AWrongBaseRestoresTheFirstOne) {
  for (const char* wrong : {"0.5", "abc", "1E39"}) {
    // Sets a small base first, so that values above 6 after the wrong answer show a return to the
    // starting base and not the keeping of 6.3.
    AskBase("6.3");
    AskBase(wrong);
    EXPECT_EQ(calculator.LastBoxText(), calculator.ErrorText(ErrorCode::InvalidEntry)) << wrong;
    EXPECT_GT(std::ranges::max(Draw(100, 0)), 6) << wrong;
  }
}

}  // namespace
}  // namespace velquo::scientific
