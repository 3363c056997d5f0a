#include "platform/core/number_format.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/checked_math.h"
#include "support/oracle/decimal.h"
#include "support/oracle/exact.h"

namespace velquo {
namespace {

constexpr NumberFormat kPoint;
constexpr NumberFormat kComma(',');

TEST(NumberFormat, WritesTheGeneralForm) {
  const std::pair<double, const char*> kCases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1200, "1200"},
      {-0.5, "-0,5"},
      {0.1 + 0.2, "0,3"},
      {2.0 / 3, "0,666666666666667"},
      {999999999999999, "999999999999999"},
      {999999999999999.9, "1E+15"},
      {1.5e20, "1,5E+20"},
      {0.00001, "0,00001"},
      {1e-6, "1E-06"},
      {-1.25e-300, "-1,25E-300"},
  };
  for (const auto& [value, text] : kCases) EXPECT_EQ(kComma.Text(value), text);
  EXPECT_EQ(kPoint.SingleText(0.1F), "0.1");
  EXPECT_EQ(kPoint.SingleText(11902587), "1.190259E+07");
  EXPECT_THROW(kPoint.Text(std::nan("")), MathError);
  EXPECT_THROW(kPoint.Text(std::numeric_limits<double>::infinity(), "0.00"), MathError);
}

// A subnormal holds fewer digits than other doubles: it shows the shortest decimal that reads back to it, of at most
// 15 digits, and none that only its binary rounding made.
TEST(NumberFormat, WritesASubnormalWithTheDigitsItHolds) {
  const std::pair<double, const char*> kCases[] = {
      {1E-320 * 1, "1E-320"},
      {std::numeric_limits<double>::denorm_min(), "5E-324"},
      {-3 * std::numeric_limits<double>::denorm_min(), "-1,5E-323"},
      {1.5E-315, "1,5E-315"},
      // Its shortest decimal has 16 digits.
      {std::nextafter(std::numeric_limits<double>::min(), 0), "2,2250738585072E-308"},
      {std::numeric_limits<double>::min(), "2,2250738585072E-308"},
  };
  for (const auto& [value, text] : kCases) EXPECT_EQ(kComma.Text(value), text);
  EXPECT_EQ(kPoint.SingleText(1E-320), "1E-320");
  EXPECT_EQ(kPoint.Text(1E-320, "0.00E+00"), "1.00E-320");

  // The digits of the exact value, rounded to ever more places until they read back, or to 15.
  const auto significantDigits = [](std::string text) {
    text = text.substr(0, text.find_first_of("eE"));
    std::erase(text, '.');
    std::erase(text, '-');
    return text.substr(0, text.find_last_not_of('0') + 1).size();
  };
  std::mt19937_64 random(20261231);
  for (int i = 0; i < 2000; ++i) {
    const double value = std::bit_cast<double>(random() >> (12 + i % 40));
    const oracle::Exact exact(value);
    std::string expected;
    for (int digits = 2; digits <= 15; ++digits) {
      expected = exact.str(digits - 1, std::ios_base::scientific);
      if (std::strtod(expected.c_str(), nullptr) == value) break;
    }
    const std::string shown = kPoint.Text(value).toStdString();
    EXPECT_EQ(std::strtod(shown.c_str(), nullptr), std::strtod(expected.c_str(), nullptr)) << expected;
    EXPECT_EQ(significantDigits(shown), significantDigits(expected)) << expected << " shown as " << shown;
  }
}

TEST(NumberFormat, WritesByPattern) {
  const std::tuple<double, const char*, const char*> kCases[] = {
      {1.005, "0.00", "1,01"},
      {-2.5, "0", "-3"},
      {0.5, "0", "1"},
      {0.05, "0", "0"},
      {-0.001, "0.00", "0,00"},
      {0.005, "0.00", "0,01"},
      {99.999, "0.00", "100,00"},
      {7, "00", "07"},
      {1e17, "0", "100000000000000000"},
      {2, "0.##", "2,"},
      {2.5, "0.##", "2,5"},
      {0.25, "#.#", ",3"},
      {13983816, "#,###,###", "13.983.816"},
      {-123456, "#,###,###", "-123.456"},
      {0, "#,###,###", ""},
      {0, "###,###,##0", "0"},
      {123456, "0.##E+###", "1,23E+5"},
      {100000, "0.##E+###", "1,E+5"},
      {0.0000012, "0.##E-###", "1,2E-6"},
      {1200, "0.##E-###", "1,2E3"},
      {9.9996, "0.000e+00", "1,000e+01"},
      {0, "0.0e+00", "0,0e+00"},
      {47000, "000e+00", "470e+02"},
      {0.47, "00e+00", "47e-02"},
      {99.6, "00e+00", "10e+01"},
  };
  for (const auto& [value, pattern, text] : kCases) EXPECT_EQ(kComma.Text(value, pattern), text) << pattern;
}

// A number stands for the shortest decimal that reads back as it, what the user typed or was shown, and is rounded once
// from that: a typed half rounds up, a value a hair below a half does not.
TEST(NumberFormat, RoundsByPatternOnceFromTheShortestDecimal) {
  const std::tuple<double, const char*, const char*> kCases[] = {
      {0.125, "0.00", "0.13"},
      {0.12499999999999999, "0.00", "0.12"},
      {1.005, "0.00", "1.01"},  // Its binary value is 1.00499999999999989...
      {1.0049999999999997, "0.00", "1.00"},
      {-2.675, "0.00", "-2.68"},
      {-2.6749999999999994, "0.00", "-2.67"},
      {0.28500000000000003, "0.00", "0.29"},
      {0.49999999999999994, "0", "0"},
      {-0.49999999999999994, "0", "0"},
      {1234567.125, "#,##0.00", "1,234,567.13"},
      {1234567.1249999998, "#,##0.00", "1,234,567.12"},
      {1.25e-300, "0.0E+00", "1.3E-300"},
      {1.2499999999999998e-300, "0.0E+00", "1.2E-300"},
      {-5.871499999999999e+107, "0.000e+00", "-5.871e+107"},
      {-0.0, "0.00E+00", "0.00E+00"},
      // No more than the 15 significant digits that every double holds, rounded once from its decimal.
      {1e23, "0", "100000000000000000000000"},
      {123456789012345678.0, "#,##0", "123,456,789,012,346,000"},
      {0.1 * 3, "0.00000000000000000", "0.30000000000000000"},
      {1e5 / 3, "0.0000000000000000E+00", "3.3333333333333300E+04"},
      {0.12345678901234549, "0.00000000000000000", "0.12345678901234500"},
      {0.123456789012345501, "0.00000000000000000", "0.12345678901234600"},
  };
  for (const auto& [value, pattern, text] : kCases) EXPECT_EQ(kPoint.Text(value, pattern), text) << pattern;
}

// "0.000" and "0.000E+00" with any number of decimals, against the shortest decimal of the value as an exact rational
// rounded half away from zero once, at the pattern's place or the 15th significant digit, whichever is coarser: doubles
// of every scale, of the decimals' scale, halves at that place and the doubles on either side, and the largest doubles.
TEST(NumberFormat, WritesByPatternAsTheShortestDecimalRoundedOnce) {
  using oracle::Integer;
  using oracle::PowerOfTen;
  using oracle::Rational;
  constexpr double kLargest = std::numeric_limits<double>::max();
  const auto expectedText = [&](double value, int decimals, bool exponentForm) {
    const oracle::Decimal shortest = oracle::ShortestDecimal(value);
    int exponent = exponentForm && value != 0 ? shortest.HighestPlace() : 0;
    // One rounding, at the pattern's last place or at the 15th significant digit, whichever is coarser.
    const int place = std::max(exponent - decimals, value == 0 ? exponent - decimals : shortest.HighestPlace() - 14);
    const Rational step = PowerOfTen(place);
    const Rational steps = shortest.Value() / step;
    Integer rounded = oracle::RoundedHalfAway(steps);
    // Where rounding up would pass the largest double, the digits are cut.
    if (Rational(rounded) * step > Rational(kLargest)) rounded = numerator(steps) / denominator(steps);
    Integer digits = rounded * numerator(PowerOfTen(place - (exponent - decimals)));
    std::string text = digits.str();
    if (exponentForm && std::ssize(text) > decimals + 1) {
      text.pop_back();
      ++exponent;
    }
    text.insert(0, std::max<int>(0, decimals + 1 - std::ssize(text)), '0');
    if (decimals > 0) text.insert(text.size() - decimals, ".");
    if (value < 0 && digits != 0) text.insert(0, "-");
    if (!exponentForm) return text;
    const std::string power = std::to_string(std::abs(exponent));
    return text + (exponent < 0 ? "E-" : "E+") + std::string(power.size() < 2, '0') + power;
  };

  std::mt19937_64 random(20261229);
  const auto integer = [&](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  };
  const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
  for (int trial = 0; trial < 20000; ++trial) {
    const bool exponentForm = integer(0, 1) == 1;
    const int decimals = static_cast<int>(exponentForm ? integer(0, 16) : integer(0, 12));
    double value = 0;
    switch (trial % 4) {
      case 0:  // any finite double, subnormals too
        do value = std::bit_cast<double>(random() >> 1);
        while (!std::isfinite(value));
        break;
      case 1:  // about the place of the last decimal
        value = std::pow(10.0, exponentForm ? uniform(-320, 308.25) : uniform(-decimals - 3, 17));
        break;
      case 2: {  // a half at the place to round, as typed, or the double next to it
        const int place = exponentForm ? static_cast<int>(integer(-300, 300)) - decimals : -decimals;
        const int count = static_cast<int>(exponentForm ? decimals + 1 : integer(1, 15));
        const std::int64_t lowest = exponentForm ? static_cast<std::int64_t>(std::pow(10.0, count - 1)) : 0;
        const std::string half = std::to_string(integer(lowest, static_cast<std::int64_t>(std::pow(10.0, count)) - 1)) +
                                 '5' + 'e' + std::to_string(place - 1);
        value = std::strtod(half.c_str(), nullptr);
        if (const std::int64_t side = integer(-1, 1); side != 0) value = std::nextafter(value, side * kLargest);
        break;
      }
      case 3:  // the largest doubles
        value = kLargest - static_cast<double>(integer(0, 1 << 20)) * std::ldexp(1.0, 971);
        break;
    }
    if (integer(0, 1) == 1) value = -value;
    const std::string pattern =
        (decimals == 0 ? "0" : "0." + std::string(decimals, '0')) + (exponentForm ? "E+00" : "");
    ASSERT_EQ(kPoint.Text(value, pattern).toStdString(), expectedText(value, decimals, exponentForm))
        << std::setprecision(17) << value << " by " << pattern;
  }
}

// The largest doubles round up to texts beyond them, which would read as out of range; those are cut instead.
TEST(NumberFormat, WritesTheLargestDoublesAsTextsThatReadBack) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  const std::tuple<double, const char*, const char*> kCases[] = {
      {kLargest, "", "1.79769313486231E+308"},
      {-kLargest, "", "-1.79769313486231E+308"},
      {std::nextafter(kLargest, 0), "", "1.79769313486231E+308"},
      {1.7976931348623e308, "", "1.7976931348623E+308"},
      {kLargest, "0.0000E+00", "1.7976E+308"},
      {kLargest, "0.00E+00", "1.79E+308"},
      {kLargest, "0E+00", "1E+308"},
      {1.75e308, "0.0E+00", "1.7E+308"},
      {1.75e307, "0.0E+00", "1.8E+307"},
  };
  for (const auto& [value, pattern, text] : kCases) {
    const QString written = *pattern ? kPoint.Text(value, pattern) : kPoint.Text(value);
    EXPECT_EQ(written, text) << pattern;
    EXPECT_TRUE(kPoint.Parse(written)) << written.toStdString();
  }
  // Rounding as arithmetic still reports that the value has no double.
  EXPECT_THROW(RoundHalfEven(kLargest, -304), MathError);
}

TEST(NumberFormat, ReadsNumbers) {
  const std::pair<const char*, double> kCases[] = {
      {" -12,5 ", -12.5}, {"+,5", 0.5},      {"12,", 12},
      {"1,E+5", 1e5},     {"25e-1", 2.5},    {"1.234.567,5", 1234567.5},
      {"1E-999", 0},      {"&hFFFF", 65535}, {"&HFFFFFFFF", -1},
      {"-&h1f", -31},     {"&o17", 15},
  };
  for (const auto& [text, value] : kCases) EXPECT_EQ(kComma.Parse(QString(text)), value) << text;
  EXPECT_EQ(kPoint.Read(u"1,234.5"), 1234.5);
  EXPECT_FALSE(std::signbit(kPoint.Read(u"-0")));
}

TEST(NumberFormat, RefusesWhatIsNoNumber) {
  for (const char* text :
       {"",   "-",   ",",   "+-1",   "1 2",  "1,2,3", "1.5",  "1.2345", "1234.567", "0.125",       ".123", "1e",
        "e5", "nan", "inf", "1E999", "0x10", "&h",    "&h-1", "&hG",    "&o8",      "&h100000000", "٣"}) {
    EXPECT_EQ(kComma.Parse(QString(text)), std::nullopt) << text;
  }
  EXPECT_THAT([] { kPoint.Read(u"x"); },
              testing::Throws<MathError>(testing::Field(&MathError::Fault, MathFault::NotANumber)));
}

TEST(NumberFormat, TellsANumberBeyondRangeFromNoNumber) {
  for (const char* text : {"1E400", "-1e309", " 2E+308 ", "1.234.567E400"}) {
    EXPECT_TRUE(kComma.IsBeyondRange(QString(text))) << text;
    EXPECT_THAT([&] { kComma.Read(QString(text)); },
                testing::Throws<MathError>(testing::Field(&MathError::Fault, MathFault::OutOfRange)))
        << text;
  }
  for (const char* text : {"1E308", "1E-400", "x", "1E", "&h1"})
    EXPECT_FALSE(kComma.IsBeyondRange(QString(text))) << text;
}

TEST(NumberFormat, ReadsAPlainNumberByItsDecimalSeparatorAlone) {
  EXPECT_EQ(kComma.ParsePlain(u"1,250"), 1.25);
  EXPECT_EQ(kPoint.ParsePlain(u"1.250"), 1.25);
  EXPECT_EQ(kPoint.ParsePlain(u" -2.5e1 "), -25);
  for (const char* text : {"1.250", "1.234.567,5", "&h10", "1,5,0"}) {
    EXPECT_EQ(kComma.ParsePlain(QString(text)), std::nullopt) << text;
  }
  EXPECT_EQ(kPoint.ParsePlain(u"1,250"), std::nullopt);
}

TEST(NumberFormat, ReadsALeadingNumber) {
  const std::pair<const char*, double> kCases[] = {{"100,5", 100}, {" -.5e2 m", -50},  {"+3e", 3},
                                                   {"x1", 0},      {"information", 0}, {"", 0}};
  for (const auto& [text, value] : kCases) EXPECT_EQ(LeadingNumber(QString(text)), value) << text;
}

TEST(NumberFormat, WritesOtherBasesAsTwosComplement) {
  EXPECT_EQ(HexText(-1), "FFFFFFFF");
  EXPECT_EQ(OctalText(-8), "37777777770");
  const std::pair<double, const char*> kCases[] = {
      {13, "1101"}, {2.5, "10"}, {0.4, "0"}, {0, "0000"}, {-5, "11111111111111111111111111111011"}};
  for (const auto& [value, text] : kCases) EXPECT_EQ(ConvertDecimalToBinary(value), text);
  EXPECT_THROW(ConvertDecimalToBinary(2147483647.5), MathError);
}

}  // namespace
}  // namespace velquo
