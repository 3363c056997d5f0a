#include "platform/core/exponent_text.h"

#include <gtest/gtest.h>

namespace velquo {
namespace {

TEST(ExponentText, ShowsAboutAsManyDigitsAsTheNumberHas) {
  const std::pair<double, const char*> kCases[] = {
      {0, "0,00e+00"},         {1500, "1,50e+03"},          {-1234, "-1,234e+03"},
      {1234.5, "1,23450e+03"}, {0.0254, "2,54e-02"},        {0.0012345, "1,2345e-03"},
      {1.5e20, "1,50e+20"},    {3.08567758e16, "3,09e+16"}, {1.0 / 3, "3,3333333333e-01"},
  };
  for (const auto& [value, text] : kCases) EXPECT_EQ(ExponentText(value, NumberFormat(',')), text);
}

}  // namespace
}  // namespace velquo
