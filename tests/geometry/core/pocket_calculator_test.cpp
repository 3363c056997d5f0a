/*
 * Checks EvaluateExpression both ways: the text of its answer for valid sums, and a ScriptError
 * for anything else.
 */
#include "geometry/core/pocket_calculator.h"

#include <gtest/gtest.h>

#include "platform/expression/script_error.h"

namespace velquo::geometry {
namespace {

constexpr NumberFormat kComma(',');

TEST(PocketCalculator, KnowsPiAndLgAndBothDecimalSigns) {
  // lg is the decimal logarithm and log the natural one. A trailing line break is tolerated, and
  // answers use the comma whichever sign was typed.
  const std::pair<const char*, const char*> kCases[] = {
      {"pi", "3,14159265358979"}, {"2,5*2.5\n", "6,25"}, {"lg(1000)", "3"},    {"10/lg(100)", "5"},
      {"lg(100)^2", "4"},         {"2^lg(1000)", "8"},   {"log(exp(2))", "2"},
  };
  for (const auto& [expression, answer] : kCases) EXPECT_EQ(EvaluateExpression(expression, kComma), answer);
}

TEST(PocketCalculator, RefusesWhatIsNoCalculation) {
  // 10^400 is beyond a double.
  for (const char* expression :
       {"", "1/0", "sqr(-1)", "lg(0)", "10^400", "x+1", "round(2.5, 1)", "CreateObject(\"Shell\").Run(\"x\")"}) {
    EXPECT_THROW(EvaluateExpression(expression, kComma), ScriptError) << expression;
  }
}

}  // namespace
}  // namespace velquo::geometry
