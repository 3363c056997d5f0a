/*
 * Runs the scientific function keys on the display and checks results, error messages, key names
 * and history. The table covers plain values and the awkward places: limits, poles, angles close
 * to them, and the hyperbolic switch, which lasts for one function key. Further tests cover the
 * lamp, the help mode and the comma, and the last one makes sure the manual has a topic for the
 * keys.
 */
#include "calculator/ui/topics.h"
#include "scientific_desk.h"

namespace velquo::scientific {
namespace {

using calculator::Key;

// An error leaves 0 on the display and its message in the result. Angles near a zero or a pole
// keep their typed digits: 359.9999999999 is 1E-10 degrees short of a turn, so its sine is -1E-10
// * pi / 180 = -1.745E-12. 990 is two turns and 270 degrees, where the tangent is infinite. The
// square of 1.1E154 is 1.21E308, which a double could hold, so that key has a lower limit of its
// own. After one hyperbolic key the next sine is circular again: 90 gives 1.
const KeyCase kFunctionCases[] = {
    {"log", "1000", {Key::Log}, "3", "3"},
    {"a logarithm of 0 is refused", "0", {Key::Log}, "0", "Error:  Número Negativo o Nulo."},
    {"the next key after a message shows its result", "0", {Key::Log, "100", Key::Log}, "2", "2"},
    {"ten to the power", "2", {Key::PowerOfTen}, "100", "100"},
    {"reciprocal of 0", "0", {Key::Reciprocal}, "0", "Error:  División por Cero."},
    {"square root by its keyboard key", "2.25", {Key::SquareRoot}, "1.5", "1.5"},
    {"cube root of a negative number", "-27", {Key::CubeRoot}, "-3", "-3"},
    {"square beyond its limit", "1.1E154", {Key::Square}, "0", "Error:  Número Fuera de Rango."},
    {"π is not reformatted", "2", {Key::SetDecimals, Key::Pi}, "3.14159265358979", "Pi"},
    {"2π", "", {Key::TwoPi}, "6.28318530717959", "2 Pi"},
    {"sine in degrees", "30", {Key::Sine}, "0.5", "0.5"},
    {"tangent of a right angle", "90", {Key::Tangent}, "0", "Error:  Resultado Infinito."},
    {"tangent of three right angles and more", "990", {Key::Tangent}, "0", "Error:  Resultado Infinito."},
    {"a sine near a turn takes the angle typed",
     "359.9999999999",
     {Key::Sine},
     "-1.74532925199433E-12",
     "-1.74532925199433E-12"},
    {"a sine near a straight angle", "180.0000001", {Key::Sine}, "-1.74532925199433E-09", "-1.74532925199433E-09"},
    {"a tangent near a right angle", "90.00001", {Key::Tangent}, "-5729577.95130817", "-5729577.95130817"},
    {"a cosine near a right angle in grads",
     "100.0000000001",
     {Key::AngleUnit, Key::Cosine},
     "-1.5707963267949E-12",
     "-1.5707963267949E-12"},
    {"sine of a sexagesimal angle", "", {"30", Key::DmsMark, Key::Sine}, "0.5", "0.5"},
    {"an inverse of a sexagesimal angle",
     "",
     {"30", Key::DmsMark, Key::ArcSine},
     "0",
     "Error:  Argumento con formato Angular."},
    {"arcsine beyond 1", "2", {Key::ArcSine}, "0", "Error:  | x | > 1."},
    {"arccosine of -1 in grads", "-1", {Key::AngleUnit, Key::ArcCosine}, "200", "200"},
    {"hyperbolic sine", "1", {Key::Hyperbolic, Key::Sine}, "1.1752011936438", "1.1752011936438"},
    {"the hyperbolic switch serves one key", "", {Key::Hyperbolic, "1", Key::Sine, "90", Key::Sine}, "1", "1"},
    {"a refused hyperbolic key ends the switch too",
     "",
     {Key::Hyperbolic, "706", Key::Cosine, "0", Key::Cosine},
     "1",
     "1"},
    {"hyperbolic arccosine below 1", "0.5", {Key::Hyperbolic, Key::ArcCosine}, "0", "Error:  x < 1."},
    {"factorial", "5", {Key::Factorial}, "120", "120"},
    {"the largest factorial", "170", {Key::Factorial}, "7.257415615308E+306", "7.257415615308E+306"},
    {"factorial of 100", "100", {Key::Factorial}, "9.33262154439442E+157", "9.33262154439442E+157"},
    {"factorial of a fraction", "5.5", {Key::Factorial}, "0", "Error:  Número Decimal."},
    {"scientific notation leaves the display", "1234.5", {Key::ScientificNotation}, "1234.5", "1.23450e+03"},
};

TEST(FunctionKeys, ComputeOnTheDisplay) { RunCases(kFunctionCases); }
TEST(FunctionKeys, HoldWithADecimalComma) { RunCases(kFunctionCases, ','); }

TEST(FunctionKeys, NameThemselvesAndFailOnlyWhereTheArithmeticDoes) {
  ScientificDesk desk;
  CalculatorDesk& calculator = desk.Calculator;
  calculator.Keys({"9", Key::SquareRoot});
  EXPECT_EQ(calculator.Function(), "sqr");
  calculator.Keys({"2", Key::Cube});
  // Each calculation leaves three entries in the history: the operand, the name of the key and the
  // result.
  EXPECT_THAT(calculator.History(), testing::ElementsAre("Historial", "9", "sqr", "3", "2", "x³", "8"));

  // Not zero, but so small that its reciprocal, 1E320, is beyond the range of a double; a test for
  // zero alone would let it through.
  calculator.Enter("1E-320");
  calculator.Keys({Key::Reciprocal});
  EXPECT_THAT(calculator.Result().toStdString(), testing::StartsWith("Error: "));
  EXPECT_EQ(calculator.Display(), "0");

  // The display is 0 after the refusal, so the function on F3 has to reject it with the message a
  // logarithm gives.
  calculator.Window().Press(Qt::Key_F3);
  EXPECT_EQ(calculator.Result(), "Error:  Número Negativo o Nulo.");
}

TEST(FunctionKeys, TheHyperbolicLampShowsTheSwitch) {
  ScientificDesk desk;
  CalculatorDesk& calculator = desk.Calculator;
  calculator.Keys({Key::Hyperbolic});
  EXPECT_TRUE(calculator.Window().IsVisible("Shape1"));
  // A second press takes the switch back without any function being used.
  calculator.Keys({Key::Hyperbolic});
  EXPECT_FALSE(calculator.Window().IsVisible("Shape1"));
  // Here the function key itself puts the lamp out, and its name carries the H.
  calculator.Keys({Key::Hyperbolic, "1", Key::Tangent});
  EXPECT_EQ(calculator.Function(), "tan H");
  EXPECT_FALSE(calculator.Window().IsVisible("Shape1"));
}

TEST(FunctionKeys, ExplainThemselvesInWhatsThisMode) {
  ScientificDesk desk;
  CalculatorDesk& calculator = desk.Calculator;
  calculator.Shell.Help.BeginWhatsThisMode();
  // In this mode the digit still reaches the display, but Sine opens its help topic and computes
  // nothing, so the 9 remains.
  calculator.Keys({"9", Key::Sine});
  EXPECT_EQ(calculator.Display(), "9");
  EXPECT_EQ(calculator.Shell.Help.LastTopic(), calculator::Topic::kTrigonometry);
}

TEST(FunctionKeys, ShowTheLocalesSeparator) {
  // The separator is given to the desk and must apply to results as well as to typed numbers.
  ScientificDesk desk(Language::Spanish, ',');
  CalculatorDesk& calculator = desk.Calculator;
  calculator.Keys({Key::Pi});
  EXPECT_EQ(calculator.Display(), "3,14159265358979");
  calculator.Enter("0,0012345");
  calculator.Keys({Key::ScientificNotation});
  EXPECT_EQ(calculator.Result(), "1,2345e-03");
}

}  // namespace
}  // namespace velquo::scientific

namespace velquo::scientific {
namespace {

TEST(ScientificKeys, TheManualHasTheirTopics) {
  const Desk desk;
  std::vector<int> topics = {calculator::Topic::kPrimeTest, calculator::Topic::kPrimeList};
  // Walks the numbers from kFunctions to kRoman, both included, so every number in that range
  // needs a manual topic, even one added later. The two prime topics are listed by hand.
  for (int topic = calculator::Topic::kFunctions; topic <= calculator::Topic::kRoman; ++topic) topics.push_back(topic);
  for (const int topic : topics) EXPECT_TRUE(desk.ManualHasTopic(topic)) << topic;
}

}  // namespace
}  // namespace velquo::scientific
