/*
 * Checks the conversion of colours to hue, luminance and saturation and back. Rounding to scales
 * that end at 240 loses some colours, so only those marked as coming back must return unchanged.
 * Greys get hue 160, and hue 240 is the same red as 0.
 */
#include "calculator/core/colour_codes.h"

#include <gtest/gtest.h>

namespace velquo::calculator {
namespace {

TEST(ColourCodes, HueLuminanceAndSaturationRunTo240) {
  struct Case {
    QColor Colour;
    Hls Expected;
    bool ComesBack;
  };
  const Case kCases[] = {
      {{200, 40, 90}, {228, 113, 160}, false}, {{131, 131, 131}, {160, 123, 0}, true},
      {{255, 0, 0}, {0, 120, 240}, true},      {{0, 255, 0}, {80, 120, 240}, true},
      {{0, 255, 255}, {120, 120, 240}, true},  {{128, 128, 255}, {160, 180, 240}, false},
      {{255, 255, 255}, {160, 240, 0}, true},  {{0, 0, 0}, {160, 0, 0}, true},
  };
  for (const Case& test : kCases) {
    EXPECT_EQ(ColorRGBToHLS(test.Colour), test.Expected) << test.Colour.name().toStdString();
    EXPECT_TRUE(!test.ComesBack || ColorHLSToRGB(test.Expected) == test.Colour) << test.Colour.name().toStdString();
  }
  EXPECT_EQ(ColorHLSToRGB({240, 120, 240}), QColor(255, 0, 0));
}

}  // namespace
}  // namespace velquo::calculator
