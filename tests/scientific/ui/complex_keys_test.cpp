/*
 * Tests complex number entry, which takes two presses of the same key: the first stores the
 * modulus or x, the second adds the angle or y and fills both lists. The pending half is state
 * kept between key presses, so the later tests try to disturb it with other keys, bad operands and
 * an overflow. Lists show up to eight decimals, while the history keeps fifteen digits.
 */
#include "scientific_desk.h"

namespace velquo::scientific {
namespace {

using calculator::Key;
using testing::ElementsAre;

class ComplexKeys : public testing::Test {
 protected:
  // One half of an entry; a complete number needs two calls with the same key.
  void Take(const char* operand, Key key) {
    calculator.Enter(operand);
    calculator.Keys({key});
  }
  QStringList Rectangular() { return calculator.Window().Rows("List3(0)"); }
  QStringList Polar() { return calculator.Window().Rows("List3(1)"); }

  ScientificDesk desk;
  // Declared after desk because the reference binds to a member of it, and members are initialised
  // in order of declaration.
  CalculatorDesk& calculator = desk.Calculator;
};

TEST_F(ComplexKeys, PolarEntryListsBothForms) {
  // Switches to grads first: the angle is still taken in degrees, and the indicator is back at deg
  // afterwards.
  calculator.Keys({Key::AngleUnit});
  Take("2", Key::ComplexPolar);
  EXPECT_EQ(calculator.Function(), "Núm.Complejo: m   (^)");
  Take("30", Key::ComplexPolar);
  EXPECT_THAT(Rectangular(), ElementsAre("Coordenadas Rectangulares", "x = 1.73205081", "y = 1 i"));
  EXPECT_THAT(Polar(), ElementsAre("Coordenadas Polares", "m = 2", "Ø = 30 °"));
  EXPECT_EQ(calculator.Display(), "0");
  EXPECT_EQ(calculator.Window().Text("angulo"), "deg");
  EXPECT_THAT(calculator.History(), testing::Contains("1.73205080756888"));

  Take("2", Key::ComplexPolar);
  Take("90", Key::ComplexPolar);
  // The cosine of pi/2 in doubles is about 6E-17; the list must show a plain 0.
  EXPECT_THAT(Rectangular(), ElementsAre("Coordenadas Rectangulares", "x = 0", "y = 2 i"));
  // 1E10° is 280°, to the last digit.
  Take("5", Key::ComplexPolar);
  Take("1E10", Key::ComplexPolar);
  EXPECT_THAT(Rectangular(), ElementsAre("Coordenadas Rectangulares", "x = 0.86824089", "y = -4.92403877 i"));
  EXPECT_THAT(calculator.History(), testing::Contains("0.868240888334652"));
  // x = 16164.528825585033…, whose 15-digit text ends in 5.
  Take("16206.41", Key::ComplexPolar);
  Take("-4.12", Key::ComplexPolar);
  // Rounding the 15-digit text half to even would give ...558; the digits beyond it lift the value
  // above the half, to ...559.
  EXPECT_EQ(Rectangular().value(1), "x = 16164.52882559");
}

TEST_F(ComplexKeys, RectangularEntryGivesTheAngleOfEachQuadrant) {
  // The angle runs from 0 up to 360: for -3, -4 it is 180 + 53.13. The fourth quadrant gets a
  // further row with the negative angle, 306.87 - 360 = -53.13, but the negative y axis does not.
  const struct {
    const char* X;
    const char* Y;
    std::vector<QString> Polar;
  } kCases[] = {
      {"3", "4", {"Coordenadas Polares", "m = 5", "Ø = 53.13010235 °"}},
      {"3", "-4", {"Coordenadas Polares", "m = 5", "Ø = 306.86989765 °", "Ø = -53.13010235 °"}},
      {"-3", "-4", {"Coordenadas Polares", "m = 5", "Ø = 233.13010235 °"}},
      {"-5", "0", {"Coordenadas Polares", "m = 5", "Ø = 180 °"}},
      {"0", "-2", {"Coordenadas Polares", "m = 2", "Ø = 270 °"}},
      {"0", "0", {"Coordenadas Polares", "m = 0", "Ø = 0 °"}},
  };
  for (const auto& row : kCases) {
    Take(row.X, Key::ComplexRectangular);
    Take(row.Y, Key::ComplexRectangular);
    EXPECT_THAT(Polar(), testing::ElementsAreArray(row.Polar)) << row.X << ", " << row.Y;
    EXPECT_THAT(Rectangular(),
                ElementsAre("Coordenadas Rectangulares", QString("x = ") + row.X, QString("y = ") + row.Y + " i"));
  }
}

TEST_F(ComplexKeys, OneEntryAtATime) {
  Take("2", Key::ComplexPolar);
  // The other entry key does not replace the pending modulus 2, as the completed number below
  // shows.
  Take("5", Key::ComplexRectangular);
  EXPECT_EQ(calculator.Display(), "0");
  // Other keys between the two presses leave the modulus alone.
  calculator.Keys({"45", Key::ToDms});
  Take("30", Key::ComplexPolar);
  EXPECT_THAT(Rectangular(), ElementsAre("Coordenadas Rectangulares", "x = 1.73205081", "y = 1 i"));

  Take("3", Key::ComplexRectangular);
  calculator.Keys({Key::ClearAuxiliary});
  // Had x = 3 survived the clearing, this press would have been refused. It opens a new polar
  // entry instead, with the modulus as its one row.
  Take("7", Key::ComplexPolar);
  EXPECT_THAT(Polar(), ElementsAre("Coordenadas Polares", "m = 7"));
}

TEST_F(ComplexKeys, AnOperandThatIsNoNumberIsRefusedWhenTaken) {
  Take("2E", Key::ComplexPolar);
  EXPECT_THAT(calculator.Result().toStdString(), testing::StartsWith("Error: "));
  EXPECT_THAT(Polar(), ElementsAre("Coordenadas Polares"));
  Take("2", Key::ComplexPolar);
  // A sexagesimal angle is refused, but the modulus stays pending, so entering 30 next completes
  // the number.
  Take("30°", Key::ComplexPolar);
  EXPECT_THAT(calculator.Result().toStdString(), testing::StartsWith("Error: "));
  Take("30", Key::ComplexPolar);
  EXPECT_THAT(Rectangular(), ElementsAre("Coordenadas Rectangulares", "x = 1.73205081", "y = 1 i"));

  // A result that overflows ends the entry and lists nothing.
  Take("1.7E308", Key::ComplexRectangular);
  // Each part fits a double, but the modulus would be about 2.4E308, beyond the largest one.
  Take("1.7E308", Key::ComplexRectangular);
  EXPECT_THAT(calculator.Result().toStdString(), testing::StartsWith("Error: "));
  EXPECT_THAT(Polar(), ElementsAre("Coordenadas Polares"));
  Take("1", Key::ComplexPolar);
  EXPECT_THAT(Polar(), ElementsAre("Coordenadas Polares", "m = 1"));
}

}  // namespace
}  // namespace velquo::scientific
