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

// Once, from the shortest digits that read back as the value: a half is one that those digits show.
TEST(ExponentText, RoundsOnceFromTheValue) {
  const std::pair<double, const char*> kCases[] = {
      {3.34362 / 5572.7278635, "5,9999700001e-04"},  // 5.99997000014999906e-4, 15 digits of which end in 5.
      {0.000599997000015, "5,9999700002e-04"},
      {-0.000599997000015, "-5,9999700002e-04"},
      {9.99999999995, "1,0000000000e+01"},
      {1.7976931348623157e308, "1,79e+308"},  // Rounding up would pass the largest double.
  };
  for (const auto& [value, text] : kCases) EXPECT_EQ(ExponentText(value, NumberFormat(',')), text);
}

}  // namespace
}  // namespace velquo
