// Complex numbers, random numbers, the constants, generating fractions and Roman numerals.

#include <set>

#include <gtest/gtest.h>

#include "platform/core/checked_math.h"
#include "platform/core/number_format.h"
#include "scientific/core/complex_numbers.h"
#include "scientific/core/generating_fraction.h"
#include "scientific/core/listed_numbers.h"
#include "scientific/core/physical_constants.h"
#include "scientific/core/random_numbers.h"
#include "scientific/core/roman_numerals.h"

namespace velquo::scientific {
namespace {

const NumberFormat kPoint('.');

// Eight decimals hide the rounding noise of sines and cosines, so a part that should vanish reads
// "0". Checks of very small or very large parts use kPoint.Text instead, which shows the
// significant digits.
QString Listed(double value) { return ListedNumber(value, kPoint); }

TEST(ComplexNumbers, ConvertBetweenForms) {
  const Rectangular right = FromPolar(2, 90);
  EXPECT_EQ(Listed(right.X), "0");
  EXPECT_EQ(Listed(right.Y), "2");
  const Rectangular thirty = FromPolar(2, 30);
  EXPECT_EQ(Listed(thirty.X), "1.73205081");
  EXPECT_EQ(Listed(thirty.Y), "1");

  // The angles run from just above -90° to 270°, not from -180° to 180°: a negative X adds half a
  // turn, so (-3, -4) gives 53.13 + 180 = 233.13, while (3, -4) stays at -53.13. On the axis
  // itself (0, -2) gives 270, and the origin has angle 0. In the last row the squares would be
  // 1E400, beyond a double, though the modulus is not.
  const struct {
    double X, Y;
    const char* Modulus;
    const char* Degrees;
  } kCases[] = {
      {3, 4, "5", "53.13010235"},
      {3, -4, "5", "-53.13010235"},
      {-3, -4, "5", "233.13010235"},
      {-5, 0, "5", "180"},
      {0, -2, "2", "270"},
      {0, 2, "2", "90"},
      {0, 0, "0", "0"},
      {1E200, 1E200, "1.4142135623731E+200", "45"},
  };
  for (const auto& row : kCases) {
    const Polar polar = FromRectangular(row.X, row.Y);
    EXPECT_EQ(Listed(polar.Modulus), row.Modulus) << row.X << ", " << row.Y;
    EXPECT_EQ(Listed(polar.Degrees), row.Degrees) << row.X << ", " << row.Y;
  }
  // The angle typed comes to its first turn exactly: 1E10° and 1E308° are both 280°.
  EXPECT_EQ(Listed(FromPolar(5, 1E10).X), "0.86824089");
  EXPECT_EQ(Listed(FromPolar(5, 1E10).Y), "-4.92403877");
  // Near an axis the angle typed keeps its digits: 359.9999999999° is 1E-10° short of a turn.
  EXPECT_EQ(kPoint.Text(FromPolar(1, 359.9999999999).Y), "-1.74532925199433E-12");
  EXPECT_EQ(kPoint.Text(FromPolar(2, 90.00001).X), "-3.49065850398864E-07");
  // Both the modulus and the angle are near the top of the range; the angle comes down to 280°,
  // and the parts stay finite.
  const Rectangular huge = FromPolar(1E308, 1E308);
  EXPECT_EQ(kPoint.Text(huge.X), "1.7364817766693E+307");
  EXPECT_EQ(kPoint.Text(huge.Y), "-9.84807753012208E+307");
}

TEST(RandomNumbers, DrawWithinTheBaseAndItsDecimals) {
  // The base carries two settings: its whole part is the upper limit and its first decimal the
  // number of decimals to draw. As a float 12.9 is about 12.8999996, so cutting off after the
  // first decimal would give 8 where 9 is expected.
  EXPECT_EQ(RandomNumbers::DecimalsOf(100), 0);
  EXPECT_EQ(RandomNumbers::DecimalsOf(6.3f), 3);
  EXPECT_EQ(RandomNumbers::DecimalsOf(12.9f), 9);
  EXPECT_EQ(RandomNumbers::UpperLimitOf(6.3f), 6);

  RandomNumbers random(7);
  std::set<double> seen;
  for (int draw = 0; draw < 2000; ++draw) {
    const double value = random.Draw(6.3f);
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 6);
    // An exact comparison: the draw must be the very double that rounding to three decimals gives.
    ASSERT_EQ(value, RoundHalfEven(value, 3));
    seen.insert(value);
  }
  // From 0 to 6 in thousandths there are 6001 values; 2000 even draws hit about 1700 different
  // ones, which leaves room above 1500.
  EXPECT_GT(seen.size(), 1500U);
  std::set<double> whole;
  for (int draw = 0; draw < 2000; ++draw) whole.insert(random.Draw(100, 0));
  // Both ends count, 0 and 100, hence 101 values. With about 20 draws for each, a missing one is
  // very unlikely.
  EXPECT_EQ(whole.size(), 101U);
}

TEST(RandomNumbers, EachRunAndEachDrawGivesAnotherValue) {
  RandomNumbers first;
  RandomNumbers second;
  std::vector<double> firstDraws, secondDraws;
  for (int draw = 0; draw < 8; ++draw) {
    firstDraws.push_back(first.Next());
    secondDraws.push_back(second.Next());
  }
  EXPECT_NE(firstDraws, secondDraws);
  EXPECT_EQ(std::set(firstDraws.begin(), firstDraws.end()).size(), firstDraws.size());
}

TEST(PhysicalConstants, HoldFortyValuesWithReadableUnits) {
  const auto constants = PhysicalConstantsTable();
  // Must stop the test on a mismatch, since the fixed indices below reach up to 38.
  ASSERT_EQ(constants.size(), 40U);
  EXPECT_EQ(kPoint.Text(constants[0].Value), "9.80665");
  EXPECT_STREQ(constants[0].Unit, " (m·s⁻²)");
  EXPECT_EQ(constants[27].Value, 1.2566370614359173E-6);
  EXPECT_EQ(kPoint.Text(constants[27].Value), "1.25663706143592E-06");
  EXPECT_EQ(kPoint.Text(constants[37].Value), "299792458");
  EXPECT_EQ(kPoint.Text(constants[38].Value), "465");
  // A constant without a unit has an empty text, not a null pointer; the other units bring their
  // own leading space.
  EXPECT_STREQ(constants[6].Unit, "");
  EXPECT_STREQ(constants[16].Unit, "");
  EXPECT_STREQ(constants[10].Unit, " (W·m⁻²K-4)");
  for (const PhysicalConstant& constant : constants) {
    // U+00AD is the soft hyphen, which is often not drawn, so a minus written with it could vanish
    // from an exponent.
    EXPECT_FALSE(QString(constant.Unit).contains(QChar(0xAD))) << constant.Unit;
  }
}

TEST(GeneratingFraction, WritesTheDecimalAndItsFraction) {
  using enum DecimalKind;
  // A recurring numerator is all the digits minus those before the period, over a 9 for each digit
  // of the period and a 0 for each decimal before it: 13,12 with period 46 gives 131246 - 1312 =
  // 129934 over 9900. The sixteen-digit period needs whole numbers beyond 2^53, where doubles skip
  // some. The group "-0" must keep its sign, which a plain integer would lose.
  const struct {
    DecimalKind Kind;
    DigitGroups Groups;
    const char* Line;
  } kCases[] = {
      {Exact, {.Integer = "12", .Decimals = "363"}, "12,363 = 12363 / 1000"},
      {Exact, {.Integer = "0", .Decimals = "5"}, "0,5 = 05 / 10"},
      {PureRecurring, {.Integer = "365", .Period = "2"}, "365,22... =  3287 / 9"},
      {PureRecurring, {.Integer = "0", .Period = "3"}, "0,33... =  3 / 9"},
      {PureRecurring, {.Integer = "-1", .Period = "3"}, "-1,33... = -12 / 9"},
      {PureRecurring, {.Integer = "4", .Period = "0"}, "4,00... =  36 / 9"},
      {PureRecurring,
       {.Integer = "1", .Period = "0588235294117647"},
       "1,05882352941176470588235294117647... =  10588235294117646 / 9999999999999999"},
      {MixedRecurring, {.Integer = "13", .BeforePeriod = "12", .Period = "46"}, "13,124646... =  129934 / 9900"},
      {MixedRecurring, {.Integer = "-0", .BeforePeriod = "1", .Period = "6"}, "-0,166... = -15 / 90"},
  };
  for (const auto& row : kCases) EXPECT_EQ(GeneratingFractionText(row.Kind, row.Groups, u','), row.Line);
}

TEST(GeneratingFraction, TakesDigitsOnly) {
  EXPECT_TRUE(IsDigitGroup("0588", false));
  EXPECT_TRUE(IsDigitGroup("-12", true));
  for (const char* text : {"-5", "1E2", "12,5", "12.5", "", " 1", "+1", "x"}) {
    EXPECT_FALSE(IsDigitGroup(text, false)) << text;
  }
  // Even where a minus is allowed, it must come first, once, and be followed by a digit.
  for (const char* text : {"-", "--1", "1-", ""}) EXPECT_FALSE(IsDigitGroup(text, true)) << text;
}

// Q stands for 5000 and H for 10000, with M before them for 4000 and 9000, so 39999 is HHH MH CM
// XC IX. Halves go to the even number, 2.5 to II and 3.5 to IV; zero and negative numbers give an
// empty text.
TEST(RomanNumerals, UseQAndHBeyondThousands) {
  const std::pair<double, const char*> kCases[] = {
      {1999, "MCMXCIX"},      {4, "IV"},   {9, "IX"},    {40, "XL"},   {400, "CD"},
      {4000, "MQ"},           {5000, "Q"}, {9000, "MH"}, {10000, "H"}, {3888, "MMMDCCCLXXXVIII"},
      {39999, "HHHMHCMXCIX"}, {0, ""},     {-5, ""},     {2.5, "II"},  {3.5, "IV"},
  };
  for (const auto& [n, numeral] : kCases) EXPECT_EQ(ConvertToRomanNumeral(n), numeral) << n;
}

}  // namespace
}  // namespace velquo::scientific
