/*
 * Checks angle unit conversion, the reading and splitting of degrees, minutes and seconds, the
 * removal of whole turns and temperature conversion against worked values. Most numeric results go
 * through one constant formatter, so the expectations are displayed texts and not raw doubles. The
 * tests share nothing else and don't depend on their order.
 */
#include "scientific/core/angles.h"

#include <gtest/gtest.h>

#include "shell/core/error_catalogue.h"

namespace velquo::scientific {
namespace {

const NumberFormat kPoint('.');

TEST(Angles, UnitsCycleAndConvert) {
  EXPECT_EQ(NextAngleUnit(AngleUnit::Degrees), AngleUnit::Grads);
  EXPECT_EQ(NextAngleUnit(AngleUnit::Grads), AngleUnit::Radians);
  EXPECT_EQ(NextAngleUnit(AngleUnit::Radians), AngleUnit::Degrees);
  EXPECT_EQ(AngleUnitNamed("gra"), AngleUnit::Grads);
  // Names match by exact case, and an unknown one gives an empty optional instead of a default
  // unit.
  EXPECT_EQ(AngleUnitNamed("Gra"), std::nullopt);

  EXPECT_EQ(kPoint.Text(ConvertAngle(180, AngleUnit::Degrees, AngleUnit::Radians)), "3.14159265358979");
  EXPECT_EQ(kPoint.Text(ConvertAngle(1, AngleUnit::Radians, AngleUnit::Degrees)), "57.2957795130823");
  EXPECT_EQ(kPoint.Text(ConvertAngle(90, AngleUnit::Degrees, AngleUnit::Grads)), "100");
  EXPECT_EQ(kPoint.Text(ConvertAngle(50, AngleUnit::Grads, AngleUnit::Degrees)), "45");
  // π/2 is 1.5707963267948966: its fifteenth significant digit rounds to 0, which the text drops.
  EXPECT_EQ(kPoint.Text(ConvertAngle(100, AngleUnit::Grads, AngleUnit::Radians)), "1.5707963267949");
}

// Minutes and seconds are sixtieths in degrees but hundredths in grads: 30°15'20'' is 30 + 15/60 +
// 20/3600 = 30.2555… or 30 + 15/100 + 20/10000 = 30.152.
TEST(Angles, SexagesimalTextIsReadFieldByField) {
  const struct {
    const char* Text;
    AngleUnit Unit;
    const char* Value;
  } kCases[] = {
      {"30°15'20''", AngleUnit::Degrees, "30.2555555555556"},
      {"30°15'20''", AngleUnit::Grads, "30.152"},
      {"30°05'20''", AngleUnit::Degrees, "30.0888888888889"},
      {"30°", AngleUnit::Degrees, "30"},
      {"30°15'", AngleUnit::Degrees, "30.25"},
      // The sign belongs to the whole angle.
      {"-30°15'", AngleUnit::Degrees, "-30.25"},
      {"-0°30'", AngleUnit::Grads, "-0.3"},
  };
  for (const auto& row : kCases) EXPECT_EQ(kPoint.Text(ReadSexagesimal(row.Text, row.Unit)), row.Value) << row.Text;
}

// 10.9999° leaves 3599.64 seconds after the 10°, which round to 3600 and carry through the minutes
// to 11°. A negative angle shows its sign on each field.
TEST(Angles, SexagesimalSplitCarriesRoundedSeconds) {
  const std::pair<double, const char*> kCases[] = {
      {30.2555555555556, "30°  15'  20''  (deg)"}, {10.1, "10°  6'  00''  (deg)"},
      {10.9999, "11°  0'  00''  (deg)"},           {0.5, "0°  30'  00''  (deg)"},
      {-10.5125, "-10°  -30'  -45''  (deg)"},
  };
  for (const auto& [degrees, text] : kCases) EXPECT_EQ(SexagesimalText(SplitSexagesimal(degrees), kPoint), text);
  // No tenth of a degree shows 60 seconds.
  for (int tenths = 0; tenths < 3600; ++tenths) {
    ASSERT_LT(SplitSexagesimal(tenths / 10.0).Seconds, 60) << tenths;
  }
}

// 725 loses two turns and leaves 5. 2147483653 exceeds a signed 32-bit integer and 1E20 a 64-bit
// one, so a remainder taken through such integers would fail here.
TEST(Angles, ReductionKeepsTheAngleWithinOneTurn) {
  const std::pair<double, const char*> kCases[] = {
      {725, "5"}, {360, "0"}, {719.6, "359.6"}, {2147483653, "133"}, {1E20, "280"},
  };
  for (const auto& [degrees, reduced] : kCases) EXPECT_EQ(kPoint.Text(ReduceToFirstTurn(degrees)), reduced);
  // An angle already below 360, negative ones included, is refused and not returned unchanged.
  for (const double below : {359.0, -10.0, -725.0}) EXPECT_THROW(ReduceToFirstTurn(below), MathWarning) << below;
}

// 0 °F is 255.3722… K, rounded to 255.37. Equal scales skip the rounding, so 21.456 keeps its
// third decimal.
TEST(Temperatures, ConvertBetweenScalesToHundredths) {
  using enum TemperatureScale;
  const struct {
    double Temperature;
    TemperatureScale From;
    TemperatureScale To;
    const char* Result;
  } kCases[] = {
      {100, Celsius, Fahrenheit, "212"}, {0, Celsius, Kelvin, "273.15"},       {32, Fahrenheit, Celsius, "0"},
      {0, Kelvin, Celsius, "-273.15"},   {0, Kelvin, Fahrenheit, "-459.67"},   {0, Fahrenheit, Kelvin, "255.37"},
      {37, Celsius, Fahrenheit, "98.6"}, {21.456, Celsius, Celsius, "21.456"},
  };
  for (const auto& row : kCases) {
    EXPECT_EQ(kPoint.Text(ConvertTemperature(row.Temperature, row.From, row.To)), row.Result) << row.Temperature;
  }
  EXPECT_EQ(NextTemperatureScale(Fahrenheit), Celsius);
  EXPECT_EQ(TemperatureScaleNamed("Kelvin"), Kelvin);
}

}  // namespace
}  // namespace velquo::scientific
