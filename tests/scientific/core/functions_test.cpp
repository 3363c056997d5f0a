/*
 * Runs the function keys through tables of function pointers, checking for each row either the
 * number text of the result or the code of the MathWarning thrown. Comparing texts instead of raw
 * doubles tests what a reader sees and ignores differences below the shown digits. One table holds
 * functions of a single operand, a second adds the angle unit, and a last test covers scientific
 * notation with a decimal comma.
 */
#include "scientific/core/functions.h"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "shell/core/error_catalogue.h"

namespace velquo::scientific {
namespace {

const NumberFormat kPoint('.');
const NumberFormat kComma(',');

struct FunctionCase {
  const char* Name;
  double (*Function)(double);
  double Operand;
  // The number text of the result, or nothing where the key refuses the operand.
  const char* Result;
  // Decides which way the row is checked. When it is set, Result is never read, so a null there
  // does no harm; rows that leave it out must give a text.
  std::optional<ErrorCode> Refusal = std::nullopt;
};

// A refusing row passes only if the call throws a MathWarning with the expected code. A call that
// returns is recorded as a failure and the next row still runs, while an exception of another type
// leaves the helper and ends the test.
void Check(const FunctionCase& row) {
  SCOPED_TRACE(row.Name);
  if (row.Refusal) {
    try {
      row.Function(row.Operand);
      ADD_FAILURE() << "no refusal";
    } catch (const MathWarning& warning) {
      EXPECT_EQ(warning.Code, *row.Refusal);
    }
    return;
  }
  EXPECT_EQ(kPoint.Text(row.Function(row.Operand)), row.Result);
}

TEST(FunctionKeys, ComputeWithinTheirLimitsAndRefuseBeyond) {
  // The limits are the keys' own and may lie below the largest double, about 1.797E308: the square
  // of 1.1E154 would be 1.21E308 and e^709.5 about 1.35E308, yet both are refused. The cube of
  // 6E102, 2.16E308, would not fit at all. Underflow is no refusal: 10^-400 gives 0.
  const FunctionCase kCases[] = {
      {"log 1000", DecimalLog, 1000, "3"},
      {"log 0", DecimalLog, 0, nullptr, ErrorCode::NegativeOrZero},
      {"ln -1", NaturalLog, -1, nullptr, ErrorCode::NegativeOrZero},
      {"1/x of 0", Reciprocal, 0, nullptr, ErrorCode::DivisionByZero},
      {"root of -1", SquareRoot, -1, nullptr, ErrorCode::NegativeNumber},
      {"10^308", PowerOfTen, 308, "1E+308"},
      {"10^308.5", PowerOfTen, 308.5, nullptr, ErrorCode::OutOfRange},
      {"10^-400 is 0", PowerOfTen, -400, "0"},
      {"e^709", PowerOfE, 709, "8.21840746155497E+307"},
      {"e^709.5", PowerOfE, 709.5, nullptr, ErrorCode::OutOfRange},
      {"square of 1E154", Square, 1E154, "1E+308"},
      {"square of 1.1E154", Square, 1.1E154, nullptr, ErrorCode::OutOfRange},
      {"cube of 5E102", Cube, 5E102, "1.25E+308"},
      {"cube of 6E102", Cube, 6E102, nullptr, ErrorCode::OutOfRange},
      {"cube root of -27", CubeRoot, -27, "-3"},
      {"cube root of 1E15", CubeRoot, 1E15, "100000"},
      {"0!", Factorial, 0, "1"},
      {"170!", Factorial, 170, "7.257415615308E+306"},
      {"171!", Factorial, 171, nullptr, ErrorCode::OutOfRange},
      {"5.5!", Factorial, 5.5, nullptr, ErrorCode::DecimalNumber},
      {"-3!", Factorial, -3, nullptr, ErrorCode::NegativeNumber},
      {"sinh 706", HyperbolicSine, 706, nullptr, ErrorCode::InfiniteResult},
      {"sinh of a tiny number", HyperbolicSine, 1E-10, "1E-10"},
      {"cosh 706", HyperbolicCosine, 706, nullptr, ErrorCode::InfiniteResult},
      {"tanh 701", HyperbolicTangent, 701, "1"},
      {"tanh -800", HyperbolicTangent, -800, "-1"},
      {"asinh -5E7", HyperbolicArcSine, -5E7, "-18.4206807439524"},
      {"asinh -1E8", HyperbolicArcSine, -1E8, "-19.1138279245123"},
      {"acosh 0.5", HyperbolicArcCosine, 0.5, nullptr, ErrorCode::BelowOne},
      {"atanh 1", HyperbolicArcTangent, 1, nullptr, ErrorCode::MagnitudeNotBelowOne},
      {"atanh 0.5", HyperbolicArcTangent, 0.5, "0.549306144334055"},
  };
  for (const FunctionCase& row : kCases) Check(row);
}

struct AngleCase {
  const char* Name;
  double (*Function)(double, AngleUnit);
  double Operand;
  // The unit of the operand for sine, cosine and tangent, but of the result for the arc functions:
  // the same arc sine of 1 reads 90 in degrees and 1.5707963267949 in radians.
  AngleUnit Unit;
  const char* Result;
  std::optional<ErrorCode> Refusal = std::nullopt;
};

TEST(TrigonometricKeys, WorkInTheUsersUnitAndKeepRightAnglesExact) {
  constexpr auto kDeg = AngleUnit::Degrees;
  constexpr auto kGra = AngleUnit::Grads;
  constexpr auto kRad = AngleUnit::Radians;
  // Whole turns must not blur a right angle: 990° is two turns and 270°, 1100 gra two turns of 400
  // and 300, and both tangents must be refused instead of giving a huge finite number. The rows
  // just beside an axis guard the other side: 359.9999° is 0.0001° short of a turn and must keep
  // its small sine, not snap to 0.
  const AngleCase kCases[] = {
      {"sin 30°", Sine, 30, kDeg, "0.5"},
      {"sin 180° is 0", Sine, 180, kDeg, "0"},
      {"sin 1800° is 0", Sine, 1800, kDeg, "0"},
      {"cos 100 gra is 0", Cosine, 100, kGra, "0"},
      {"cos of π radians", Cosine, 3.14159265358979, kRad, "-1"},
      {"tan 90° is infinite", Tangent, 90, kDeg, nullptr, ErrorCode::InfiniteResult},
      {"tan 990° is infinite", Tangent, 990, kDeg, nullptr, ErrorCode::InfiniteResult},
      {"tan 1100 gra is infinite", Tangent, 1100, kGra, nullptr, ErrorCode::InfiniteResult},
      {"tan -45°", Tangent, -45, kDeg, "-1"},
      {"sin 359.9999° keeps its digits", Sine, 359.9999, kDeg, "-1.74532925199344E-06"},
      {"tan 90.00001° keeps its digits", Tangent, 90.00001, kDeg, "-5729577.95130817"},
      {"cos 1E10° is cos 280°", Cosine, 1E10, kDeg, "0.17364817766693"},
      {"asin 1 is 90°", ArcSine, 1, kDeg, "90"},
      {"asin -1 is -100 gra", ArcSine, -1, kGra, "-100"},
      {"asin 1 in radians", ArcSine, 1, kRad, "1.5707963267949"},
      {"asin 0.5", ArcSine, 0.5, kDeg, "30"},
      {"asin 2", ArcSine, 2, kDeg, nullptr, ErrorCode::MagnitudeAboveOne},
      {"acos 1 is 0", ArcCosine, 1, kDeg, "0"},
      {"acos -1 is 180°", ArcCosine, -1, kDeg, "180"},
      {"acos -1 is 200 gra", ArcCosine, -1, kGra, "200"},
      {"acos -1.5", ArcCosine, -1.5, kGra, nullptr, ErrorCode::MagnitudeAboveOne},
      {"atan 1", ArcTangent, 1, kGra, "50"},
  };
  for (const AngleCase& row : kCases) {
    SCOPED_TRACE(row.Name);
    if (!row.Refusal) {
      EXPECT_EQ(kPoint.Text(row.Function(row.Operand, row.Unit)), row.Result);
      // Rows with a result are finished here; the call below is for those that must be refused.
      continue;
    }
    try {
      row.Function(row.Operand, row.Unit);
      ADD_FAILURE() << "no refusal";
    } catch (const MathWarning& warning) {
      EXPECT_EQ(warning.Code, *row.Refusal);
    }
  }
}

TEST(ScientificNotation, ShowsTheSignificantDigits) {
  // Short mantissas are filled up to two decimals, so 1.5E+20 reads 1,50e+20 and 0 reads 0,00e+00,
  // while 1234567890123 is cut to ten decimals. The exponent has a sign and two digits even when
  // it is 0.
  const std::pair<double, const char*> kCases[] = {
      {123000, "1,23e+05"}, {1234, "1,234e+03"},   {1234.5, "1,23450e+03"}, {0.0012345, "1,2345e-03"},
      {0, "0,00e+00"},      {-1234, "-1,234e+03"}, {1.5E+20, "1,50e+20"},   {1234567890123, "1,2345678901e+12"},
  };
  for (const auto& [value, text] : kCases) EXPECT_EQ(ScientificNotationText(value, kComma), text) << value;
}

}  // namespace
}  // namespace velquo::scientific
