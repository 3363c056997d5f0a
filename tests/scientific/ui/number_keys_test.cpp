// The constants, the generating fraction and the Roman numerals.

#include "calculator/ui/topics.h"
#include "scientific_desk.h"

namespace velquo::scientific {
namespace {

using calculator::Key;

// The key opens a list in the calculator window, and a click on a row must do four things: show
// the value, name the constant with its unit, name the function and close the list.
TEST(ConstantsList, PutsTheChosenValueIntoTheDisplay) {
  ScientificDesk desk;
  CalculatorDesk& calculator = desk.Calculator;
  WindowDriver window = calculator.Window();
  calculator.Keys({"12", Key::Constants});
  const QStringList entries = window.Rows("Constantes");
  ASSERT_EQ(entries.size(), 40);
  EXPECT_EQ(entries.front(), "01 Aceleración de la Gravedad");
  EXPECT_EQ(entries.back(), "40 Volumen Molar (CNTP) del gas ideal ");

  window.ClickCell("Constantes", 0);
  EXPECT_EQ(calculator.Display(), "9.80665");
  EXPECT_EQ(calculator.Result(), "Aceleración de la Gravedad (m·s⁻²)");
  EXPECT_EQ(calculator.Function(), "Aceleración de la Gravedad");
  EXPECT_FALSE(window.IsVisible("Constantes"));
  // A digit typed after a constant starts a new number. Were it appended, the display would read
  // 9.806655.
  calculator.Keys({"5"});
  EXPECT_EQ(calculator.Display(), "5");

  // Rows count from 0 while the entries are numbered from 01, so row 39 is the entry headed 40.
  const struct {
    int Row;
    const char* Display;
    const char* Result;
  } kCases[] = {
      {6, "0.00729735308", "Constante de Estructura Fina"},
      {27, "1.25663706143592E-06", "Permeabilidad del vacío (H m⁻¹)"},
      {37, "299792458", "Velocidad de la luz en el vacío (m·s⁻¹)"},
      {39, "22.41383", "Volumen Molar (CNTP) del gas ideal  (l)"},
  };
  for (const auto& row : kCases) {
    // Choosing a row closes the list, so the key has to be pressed again for each row.
    calculator.Keys({Key::Constants});
    window.ClickCell("Constantes", row.Row);
    EXPECT_EQ(calculator.Display(), row.Display);
    EXPECT_EQ(calculator.Result(), row.Result);
  }
}

TEST(ConstantsList, ExplainsItselfAndStaysOpen) {
  ScientificDesk desk(Language::English);
  CalculatorDesk& calculator = desk.Calculator;
  calculator.Keys({Key::Constants});
  EXPECT_EQ(calculator.Window().Rows("Constantes").front(), "01 Acceleration of gravity");
  calculator.Shell.Help.BeginWhatsThisMode();
  // In this mode the click must be spent on the help topic alone: the list stays open and the
  // display stays at 0.
  calculator.Window().ClickCell("Constantes", 3);
  EXPECT_EQ(calculator.Shell.Help.LastTopic(), calculator::Topic::kConstants);
  EXPECT_TRUE(calculator.Window().IsVisible("Constantes"));
  EXPECT_EQ(calculator.Display(), "0");
}

class GeneratingFraction : public testing::Test {
 protected:
  // Chooses the kind of decimal in the first box, and types each group into one box after it.
  void Ask(int kind, std::initializer_list<const char*> groups) {
    // The answers are queued before the key is pressed, because the boxes open while the key is
    // being handled. Kinds count from 1 and list rows from 0, hence the subtraction.
    calculator.HandleBox([kind](WindowDriver& box) {
      box.Select("mboxlist", kind - 1);
      box.Click("But1(0)");
    });
    for (const char* group : groups) calculator.AnswerBoxWith(group);
    calculator.Keys({Key::GeneratingFraction});
  }

  ScientificDesk desk{Language::Spanish, ','};
  CalculatorDesk& calculator = desk.Calculator;
};

TEST_F(GeneratingFraction, WritesTheFractionOfEachKind) {
  // Kind 2 takes the whole part and the period: 365 and 2 give (3652 - 365) / 9 = 3287 / 9. Kind 3
  // adds the digits between them: 13, 12 and 46 give (131246 - 1312) / 9900 = 129934 / 9900. The
  // fractions are not reduced, as -12 / 9 shows.
  const struct {
    int Kind;
    std::initializer_list<const char*> Groups;
    const char* Result;
  } kCases[] = {
      {1, {"12", "363"}, "12,363 = 12363 / 1000"},
      {2, {"365", "2"}, "365,22... =  3287 / 9"},
      {2, {"-1", "3"}, "-1,33... = -12 / 9"},
      {3, {"13", "12", "46"}, "13,124646... =  129934 / 9900"},
  };
  for (const auto& row : kCases) {
    Ask(row.Kind, row.Groups);
    EXPECT_EQ(calculator.Result(), row.Result);
    EXPECT_EQ(calculator.History().last(), row.Result);
  }
  EXPECT_EQ(calculator.Function(), "Fracción Generatriz");
  // The last case, of kind 3, opened four boxes: one for the kind and three for its groups. The
  // fourth from the end is therefore its kind box.
  const std::string kindBox = calculator.Boxes[calculator.Boxes.size() - 4].Text.toStdString();
  EXPECT_THAT(kindBox, testing::HasSubstr("Exacto: 12.363\nPeriódico Puro: 365.22222222....\n"));
  EXPECT_THAT(calculator.Boxes.back().Text.toStdString(),
              testing::EndsWith("46 en el caso del número 13.1246464646..."));
}

TEST_F(GeneratingFraction, RefusesAGroupThatIsNotDigits) {
  for (const char* wrong : {"12,5", "abc", "1E2"}) {
    Ask(1, {"12", wrong});
    EXPECT_EQ(calculator.Result(), "Error:  Entrada No válida.") << wrong;
    EXPECT_EQ(calculator.Display(), "0");
  }
  // A lone sign is refused at the first group, so no second answer is queued.
  Ask(1, {"-"});
  EXPECT_EQ(calculator.Result(), "Error:  Entrada No válida.");
}

// Three runs end early: no kind chosen, the kind box cancelled, and the first group cancelled.
// They open 1 + 1 + 2 = 4 boxes and leave no error.
TEST_F(GeneratingFraction, EndsQuietlyWhenCancelledOrNoKindIsChosen) {
  calculator.Keys({"5"});
  calculator.AnswerBox(0);
  calculator.Keys({Key::GeneratingFraction});
  calculator.AnswerBox(1);
  calculator.Keys({Key::GeneratingFraction});
  calculator.HandleBox([](WindowDriver& box) {
    box.Select("mboxlist", 0);
    box.Click("But1(0)");
  });
  calculator.AnswerBox(1);
  calculator.Keys({Key::GeneratingFraction});
  EXPECT_EQ(calculator.Boxes.size(), 4U);
  EXPECT_EQ(calculator.Result(), "0");
  calculator.Keys({"7"});
  EXPECT_EQ(calculator.Display(), "7");
}

// H counts for ten thousand here, so 39999 is HHH (30000), MH (9000), CM (900) and XCIX (99). An
// exponent is refused even where the value is whole, as with 1E3, but 1E400 is reported as out of
// range.
const KeyCase kRomanCases[] = {
    {"a numeral", "1999", {Key::Roman}, "1999", "1999  =  MCMXCIX (Romano)"},
    {"the largest", "39999", {Key::Roman}, "39999", "39999  =  HHHMHCMXCIX (Romano)"},
    {"beyond the largest", "40000", {Key::Roman}, "0", "Error:  Número Fuera de Rango."},
    {"zero", "0", {Key::Roman}, "0", "Error:  Número Negativo o Nulo."},
    {"a negative number", "-5", {Key::Roman}, "0", "Error:  Número Negativo o Nulo."},
    {"a fraction", "12.5", {Key::Roman}, "0", "Error:  Formato Numérico Inválido."},
    {"an exponent", "1E3", {Key::Roman}, "0", "Error:  Formato Numérico Inválido."},
    {"a number too large for a double", "1E400", {Key::Roman}, "0", "Error:  Número Fuera de Rango."},
};

TEST(RomanKey, WritesTheNumeralBesideTheNumber) { RunCases(kRomanCases); }
TEST(RomanKey, HoldWithADecimalComma) { RunCases(kRomanCases, ','); }

}  // namespace
}  // namespace velquo::scientific
