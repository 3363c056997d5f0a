/*
 * Turns a Qt colour into whole-number hue, luminance and saturation and back, and writes colours
 * as text codes. Both directions use the scale `kHlsScale`, which has fewer combinations than RGB
 * has colours, so a round trip may change a colour slightly.
 */
#include "calculator/core/colour_codes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/colour.h"
#include "platform/core/number_format.h"

namespace velquo::calculator {
namespace {

constexpr int kFullChannel = 255;
// The hues of the primary colours, and the distance from each to the mixed colours beside it.
constexpr int kGreenHue = kHlsScale / 3;
constexpr int kBlueHue = 2 * kHlsScale / 3;
constexpr int kSextant = kHlsScale / 6;

int Scaled(int part, int whole) { return static_cast<int>(std::lround(1.0 * kHlsScale * part / whole)); }

}  // namespace

Hls ColorRGBToHLS(const QColor& colour) {
  const int red = colour.red(), green = colour.green(), blue = colour.blue();
  const auto [darkest, brightest] = std::minmax({red, green, blue});
  const int sum = brightest + darkest;
  const int spread = brightest - darkest;
  const int luminance = Scaled(sum, 2 * kFullChannel);
  // Every grey leaves here, because `near` divides by `spread`; for black and white the divisor of
  // the saturation would be 0 too.
  if (spread == 0) return {kBlueHue, luminance, 0};

  const auto near = [spread](int primary, int towardsNext) {
    return static_cast<int>(std::lround(primary + 1.0 * kSextant * towardsNext / spread)) % kHlsScale;
  };
  // Red counts from the top of the scale, so that a negative offset stays positive until the
  // remainder is taken. RGB 255, 128, 0 gives 240 + 40 * 128 / 255, rounded to 260, and so hue 20.
  const int hue = brightest == red     ? near(kHlsScale, green - blue)
                  : brightest == green ? near(kGreenHue, blue - red)
                                       : near(kBlueHue, red - green);
  return {hue, luminance, Scaled(spread, std::min(sum, 2 * kFullChannel - sum))};
}

QColor ColorHLSToRGB(const Hls& hls) {
  const auto share = [](int value) { return static_cast<float>(value) / kHlsScale; };
  // `fromHslF` takes saturation before luminance. A hue of 240 wraps to 0.
  return QColor::fromHslF(share(hls.Hue % kHlsScale), share(hls.Saturation), share(hls.Luminance)).rgb();
}

QString RgbCode(const QColor& colour) {
  return QString("RGB(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString HtmlCode(const QColor& colour) { return colour.name().toUpper(); }

QString HexadecimalCode(const QColor& colour) { return "&h" + HexText(ToColourNumber(colour)).rightJustified(6, u'0'); }

}  // namespace velquo::calculator
