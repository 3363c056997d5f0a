/*
 * Drives the angle and temperature keys through the calculator window and checks what the display
 * and the result line show. Most cases sit in one table that runs once with a decimal point and
 * once with a comma. The tests after it cover state that outlives a key press: the unit
 * indicators, the session's angle factor and the history.
 */
#include "scientific_desk.h"

namespace velquo::scientific {
namespace {

using calculator::Key;

// A row holds its name, the text entered first, the keys, then the expected display and result. A
// case starts in degrees and Celsius; one press of AngleUnit selects grads and two select radians.
// In degrees 30°15'20'' is 30 + 15/60 + 20/3600 = 30.2555555555556, but in grads the parts are
// hundredths, giving 30.152. Reduction takes off whole turns: 725 - 720 = 5.
const KeyCase kAngleCases[] = {
    {"typing degrees, minutes and seconds",
     "",
     {"30", Key::DmsMark, "15", Key::DmsMark, "20", Key::DmsMark},
     "30°15'20''",
     "0"},
    {"a mark is not doubled", "", {"30", Key::DmsMark, Key::DmsMark}, "30°", "0"},
    {"digits after the seconds are cut", "30°15'20''5", {Key::DmsMark}, "30°15'20''", "0"},
    {"no mark in radians",
     "",
     {Key::AngleUnit, Key::AngleUnit, "30", Key::DmsMark},
     "0",
     "Error:  Modo Angular No válido."},
    {"to decimal degrees", "30°15'20''", {Key::FromDms}, "30.2555555555556", "30°15'20''  (deg)"},
    {"to decimal grads", "30°15'20''", {Key::AngleUnit, Key::FromDms}, "30.152", "30°15'20''  (gra)"},
    {"a negative angle", "-30°15'", {Key::FromDms}, "-30.25", "-30°15'  (deg)"},
    {"decimals in a sexagesimal angle", "30.5°", {Key::FromDms}, "0", "Error:  Entrada No válida."},
    {"degrees to radians", "180", {Key::ToRadians}, "180", "3.14159265358979 rad"},
    {"grads to degrees", "50", {Key::AngleUnit, Key::ToDegrees}, "50", "45 deg"},
    {"to the unit it already is", "180", {Key::ToDegrees}, "180", "180 deg"},
    {"a sexagesimal angle to radians", "90°", {Key::ToRadians}, "90", "1.5707963267949 rad"},
    {"to sexagesimal", "30.2555555555556", {Key::ToDms}, "30.2555555555556", "30°  15'  20''  (deg)"},
    {"seconds carry into minutes", "10.1", {Key::ToDms}, "10.1", "10°  6'  00''  (deg)"},
    {"radians to sexagesimal", "1", {Key::AngleUnit, Key::AngleUnit, Key::ToDms}, "1", "57°  17'  45''  (deg)"},
    {"reduction", "725", {Key::ReduceAngle}, "725", "5° (deg)"},
    {"reduction counts whole turns only", "719.6", {Key::ReduceAngle}, "719.6", "359.6° (deg)"},
    {"reduction of a sexagesimal angle", "725°30'", {Key::ReduceAngle}, "725.5", "5.5° (deg)"},
    {"nothing to reduce", "359", {Key::ReduceAngle}, "0", "Error:  Ángulo Inferior a 360°."},
    {"Celsius to Fahrenheit", "100", {Key::ToFahrenheit}, "100", "212 F"},
    {"Celsius to Kelvin", "0", {Key::ToKelvin}, "0", "273.15 K"},
    {"Fahrenheit to Celsius", "32", {Key::TemperatureScale, Key::TemperatureScale, Key::ToCelsius}, "32", "0 Cs"},
    {"to the scale it already is", "21.456", {Key::ToCelsius}, "21.456", "21.456 Cs"},
};

TEST(AngleKeys, ConvertTheDisplay) { RunCases(kAngleCases); }
// The same rows serve both separators, so a new row has to hold under either.
TEST(AngleKeys, HoldWithADecimalComma) { RunCases(kAngleCases, ','); }

TEST(AngleKeys, TheSelectorsStepTheirIndicatorsOnly) {
  ScientificDesk desk;
  CalculatorDesk& calculator = desk.Calculator;
  calculator.Keys({"45"});
  // The unit starts as deg, so the first press shows gra and the third is back at deg.
  for (const char* unit : {"gra", "rad", "deg"}) {
    calculator.Keys({Key::AngleUnit});
    EXPECT_EQ(calculator.Window().Text("angulo"), unit);
    EXPECT_EQ(calculator.Function(), QString("Escala Angular = ") + unit);
  }
  EXPECT_EQ(calculator.Shell.Session.AngleUnitFactor, kDegreeFactor);
  // Leaves the unit on grads, so that the last check can tell whether the temperature key disturbs
  // it.
  calculator.Keys({Key::AngleUnit});
  EXPECT_EQ(calculator.Shell.Session.AngleUnitFactor, kGradFactor);

  for (const char* scale : {"Kelvin", "Fahrenheit", "Celsius"}) {
    calculator.Keys({Key::TemperatureScale});
    EXPECT_EQ(calculator.Window().Text("temperat"), scale);
  }
  EXPECT_EQ(calculator.Display(), "45");
  EXPECT_EQ(calculator.Window().Text("angulo"), "gra");
}

TEST(AngleKeys, AConversionIsShownNotAdopted) {
  ScientificDesk desk;
  CalculatorDesk& calculator = desk.Calculator;
  calculator.Keys({"180", Key::ToDegrees});
  // The second conversion starts from the 180 still on the display, not from the result "180 deg".
  calculator.Keys({Key::ToRadians});
  EXPECT_EQ(calculator.Window().Text("angulo"), "deg");
  // Digits sent through Keys arrive one by one, and the history records each stage of the number.
  EXPECT_THAT(calculator.History(),
              testing::ElementsAre("Historial", "1", "18", "180", "180 deg", "rad", "3.14159265358979 rad"));
}

}  // namespace
}  // namespace velquo::scientific
