/*
 * Evaluates short expressions through a FormulaEngine and compares the text that a user would
 * read. Faults take two paths: a domain error goes to the engine's handler, which records its code
 * and lets the evaluation go on, while other faults leave as a ScriptError. The tests therefore
 * check both the returned text and the Reported list.
 */
#include <gmock/gmock.h>

#include "evaluator/core/formula_engine.h"
#include "shell/core/session.h"

namespace velquo::evaluator {
namespace {

struct MathFunctions : testing::Test {
  QString Evaluate(const QString& expression, double angleUnit = kDegreeFactor) {
    return Engine.EvaluateAsListed({.Expression = expression, .AngleUnitFactor = angleUnit});
  }

  std::vector<ErrorCode> Reported;
  // Returning true lets the evaluation continue after a report. The handler writes to Reported,
  // which is declared first and so is built before the engine and outlives it.
  FormulaEngine Engine{Locale(), [this](ErrorCode code) {
                         Reported.push_back(code);
                         return true;
                       }};
};

TEST_F(MathFunctions, GiveTheirValues) {
  // The & joins texts, so one case can hold several results: 9999.999999 three times in a row, or
  // 0, 5 and 9 for BTD, where a character other than 1 counts as a zero place (10.1 gives
  // 8+0+0+1). Resta works in single precision, where 123456789 becomes 123456792 and 123456788
  // becomes 123456784, hence 8. fac rounds halves to even: 1 + 2! + 4! = 27.
  const std::pair<const char*, const char*> kCases[] = {
      {"MathFunction.Pi", "3.14159265358979"},
      {"x", "0"},
      {"Sec(1)", "1.85081581790069"},
      {"Csc(0) & Cot(0) & Sec(2*atn(1))", "9999.9999999999.9999999999.999999"},
      {"Round(Csc(-0.0005), 3)", "-2000"},
      {"Cot(-1e-9)", "-9999.999999"},
      {"pow(-2,2) + pow(0,2) + pow(2,10)", "1028"},
      {"Suma() + Suma(1,2,3.5)", "6.5"},
      {"Producto() * Producto(2,3,4)", "24"},
      {"Division(1,3)", "0.3333333"},
      {"Resta(123456789,123456788)", "8"},
      {"ln(exp(2)) + lg(1000)", "5"},
      {"asin(1) + acos(-1) + atan(1)", "315"},
      {"sinf(30) + cosf(60) + tanf(45)", "2"},
      {"tanf(1e-16)", "0"},
      {"sinf(359.9999) & \" \" & tanf(90.00001)", "-1.74532925199344E-06 -5729577.95130817"},
      {"cosf(1e10)", "0.17364817766693"},
      {"tanf(90)", "1.63312393531954E+16"},
      {"hcos(ln(2)) & hsin(ln(2)) & htan(ln(2))", "1.250.750.6"},
      {"htan(-800)", "-1"},
      {"Round(asinh(-1e7), 7) & Round(asinh(-1e8), 7)", "-16.8112428-19.1138279"},
      {"acosh(1.25) + atanh(0.6)", "1.38629436111989"},
      {"BIN(5) & BIN(0)", "1010000"},
      {"BTD(BIN(40000))", "40000"},
      {"BTD(1000000000000001)", "32769"},
      {"BTD(10) + BTD(11)", "5"},
      {"BTD(2) & BTD(-101) & BTD(10.1)", "059"},
      {"fac(0) + fac(2.5) + fac(3.5)", "27"},
      {"fac(170)", "7.257415615308E+306"},
      {"fac(100)", "9.33262154439442E+157"},
  };
  for (const auto& [expression, value] : kCases) EXPECT_EQ(Evaluate(expression), value) << expression;
  EXPECT_THAT(Reported, testing::IsEmpty());
}

TEST_F(MathFunctions, OnlySixFollowTheAngleUnit) {
  // In grads the terms are 1 - 1 + 1 + 100 + 100 + 50 = 251.
  EXPECT_EQ(Evaluate("sinf(100) + cosf(200) + tanf(50) + asin(1) + acos(0) + atan(1)", kGradFactor), "251");
  EXPECT_EQ(Evaluate("sinf(399.9999)", kGradFactor), "-1.57079632679425E-06");
  const QString inRadians = "sin(1) + atn(1) + Sec(1) + Csc(1) + Cot(1)";
  EXPECT_EQ(Evaluate(inRadians, kGradFactor), Evaluate(inRadians, kRadianFactor));
}

TEST_F(MathFunctions, ReportAnArgumentOutsideTheirDomainAndGoOn) {
  using enum ErrorCode;
  // A reported function yields 0 in place of its value. BIN is the exception: it adds an empty
  // text, since a 0 joined to the leading 0 would read 00.
  const std::pair<const char*, ErrorCode> kCases[] = {
      {"ln(0)", LogarithmNotPositive},  {"lg(-1)", LogarithmNotPositive},
      {"asin(1.1)", ArcsineDomain},     {"acos(-2)", ArccosineDomain},
      {"hsin(706)", OutOfRange},        {"hcos(-706)", OutOfRange},
      {"sinf(2e15)", CannotEvaluate},   {"acosh(0.5)", HyperbolicArccosineDomain},
      {"fac(-1)", NegativeNumber},      {"atanh(1)", HyperbolicArctangentDomain},
      {"fac(171)", OutOfRange},         {"BTD(1e20)", NumberTooLarge},
      {"0 & BIN(3e9)", NumberTooLarge},
  };
  for (const auto& [expression, code] : kCases) {
    // The list outlives each evaluation, so it is emptied here to prove that one expression gives
    // exactly one report.
    Reported.clear();
    EXPECT_EQ(Evaluate(expression), "0") << expression;
    EXPECT_THAT(Reported, testing::ElementsAre(code)) << expression;
  }
}

// These throw without passing through the handler, so nothing may be recorded. fac appears on both
// paths: 171 is reported, 40000 throws.
TEST_F(MathFunctions, OtherFaultsFailTheEvaluation) {
  for (const char* expression : {"Division(1,0)", "Resta(1e39,1)", "fac(40000)", "pow(-2,0.5)", "Suma(\"a\")",
                                 "Producto(1e200,1e200)", "CreateObject(\"a\")"}) {
    EXPECT_THROW(Evaluate(expression), ScriptError) << expression;
  }
  EXPECT_THAT(Reported, testing::IsEmpty());
}

}  // namespace
}  // namespace velquo::evaluator
