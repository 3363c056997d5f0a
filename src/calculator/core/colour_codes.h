#pragma once

#include <QColor>

namespace velquo::calculator {

inline constexpr int kHlsScale = 240;

// Hue, luminance and saturation, each from 0 to `kHlsScale`.
struct Hls {
  int Hue = 0;
  int Luminance = 0;
  int Saturation = 0;

  bool operator==(const Hls&) const = default;
};

// A grey has the hue of blue and no saturation.
Hls ColorRGBToHLS(const QColor& colour);
QColor ColorHLSToRGB(const Hls& hls);

// "RGB(255,128,0)"
QString RgbCode(const QColor& colour);
// "#FF8000", red first.
QString HtmlCode(const QColor& colour);
// "&h0080FF", blue first: the colour number in hexadecimal.
QString HexadecimalCode(const QColor& colour);

}  // namespace velquo::calculator
