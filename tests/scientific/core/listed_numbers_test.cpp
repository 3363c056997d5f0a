// The lists' eight decimals against the exact value of each double, rounded in high precision.

#include "scientific/core/listed_numbers.h"

#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/number_format.h"
#include "scientific/core/complex_numbers.h"
#include "scientific/core/equations.h"
#include "support/oracle/exact.h"
#include "support/oracle/listed_text.h"

namespace velquo::scientific {
namespace {

using oracle::Exact;

const NumberFormat kPoint('.');
const NumberFormat kComma(',');

QString Listed(double value) { return ListedNumber(value, kPoint); }

// The value times 10^decimals, rounded to a whole number with ties to the even one: the product of a double and a
// power of ten up to 10^15 is exact at this precision.
std::string RoundedDigits(double value, int decimals) {
  Exact scaled = abs(Exact(value)) * pow(Exact(10), decimals);
  Exact whole;
  mpfr_rint(whole.backend().data(), scaled.backend().data(), MPFR_RNDN);
  std::string digits = whole.str(0, std::ios_base::fixed);
  // Only the whole part: the text may carry a point and zeros after it.
  return digits.substr(0, digits.find('.'));
}

std::string ExpectedListing(double value) {
  return oracle::ListedText(value < 0, [value](int decimals) { return RoundedDigits(value, decimals); });
}

TEST(ListedNumbers, RoundTheValueOnceToEightDecimals) {
  const struct {
    double Value;
    const char* Listed;
  } kCases[] = {
      {1.2e-16, "0"},
      {-1.2e-16, "0"},
      {0.00001, "0.00001"},
      {0.01, "0.01"},
      {-53.130102354, "-53.13010235"},
      {0.000000004, "0"},
      {0.000000006, "0.00000001"},
      {7.5, "7.5"},
      // Exact halves of the 8th decimal go to the even digit.
      {0x1p-9, "0.00195312"},
      {3 * 0x1p-9, "0.00585938"},
      // Their 15-digit texts end in 5 after the 8th decimal, but the doubles lie above the half.
      {-103446.4506384853, "-103446.45063849"},
      {16164.528825585033, "16164.52882559"},
      // Beyond 10^6 the 15 significant digits of a double decide.
      {123456789.123456789, "123456789.123457"},
      {99999999.99999999, "100000000"},
      {123456789012345.0, "123456789012345"},
      {999999999999999.9, "1E+15"},
      {1.5e20, "1.5E+20"},
  };
  for (const auto& row : kCases) {
    EXPECT_EQ(Listed(row.Value), row.Listed) << row.Value;
    EXPECT_EQ(ListedNumber(row.Value, kComma), QString(row.Listed).replace('.', ',')) << row.Value;
  }
}

TEST(ListedNumbers, ListTheRootsAndCoordinatesOfTheDoubles) {
  const CubicRoots cubic = SolveCubic(0.0044585, 461.216, -0.01774, 2.1102);
  ASSERT_EQ(cubic.Kind, CubicRootKind::OneRealTwoComplex);
  EXPECT_EQ(Listed(cubic.Roots[0]), "-103446.45063849");
  EXPECT_EQ(ListedNumber(FromPolar(16206.41, -4.12).X, kComma), "16164,52882559");
}

TEST(ListedNumbers, AgreeWithTheExactRoundingAtEveryScale) {
  std::mt19937_64 engine(20240524);
  std::uniform_real_distribution<double> uniform(0, 1);
  for (int i = 0; i < 40000; ++i) {
    double value = 0;
    switch (i % 4) {
      case 0:  // any double from 10^-12 to 10^15
        value = std::pow(10.0, -12 + 27 * uniform(engine));
        break;
      case 1:  // the five places where 15 digits and 8 decimals meet
        value = std::pow(10.0, 5 + 2 * uniform(engine));
        break;
      case 2: {  // a typed 15-digit text that ends in 5 after the 8th decimal
        const int places = 2 + static_cast<int>(uniform(engine) * 4);
        const double leading = std::floor(std::pow(10.0, places) * (1 + 9 * uniform(engine)));
        value = std::stod(std::to_string(static_cast<long long>(leading)) + "." +
                          std::to_string(10000000 + static_cast<long long>(uniform(engine) * 89999999)) + "5");
        break;
      }
      default:  // dyadic numbers, some of which are exact halves of the 8th decimal
        value = std::ldexp(std::floor(uniform(engine) * 0x1p20), -static_cast<int>(uniform(engine) * 30));
        break;
    }
    if (uniform(engine) < 0.5) value = -value;
    ASSERT_EQ(Listed(value).toStdString(), ExpectedListing(value)) << std::hexfloat << value;
  }
}

}  // namespace
}  // namespace velquo::scientific
