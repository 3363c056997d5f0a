#include "platform/ui/text_fit.h"

#include <QFontMetrics>

#include <gmock/gmock.h>

#include "platform/ui/metrics.h"

namespace velquo {
namespace {

// A caption that a small key only holds at a smaller font: on a plain screen that would be too small to read, on one
// with two pixels per unit it is still sharp.
TEST(TextFit, ShrinksBelowTheReadableSizeOnlyOnADenseScreen) {
  constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
  const QString caption = "Constantes scientifiques";
  QFont font = ScreenFont();
  font.setPixelSize(9);
  QFont small = font;
  small.setPixelSize(6);
  const QSize room = QFontMetrics(small).boundingRect(QRect(0, 0, 60, 100), kFlags, caption).size();

  const FittedFont plain = FitFont(font, caption, room, kFlags, 1);
  EXPECT_FALSE(plain.Fits);
  EXPECT_EQ(plain.Font.pixelSize(), 9);

  const FittedFont dense = FitFont(font, caption, room, kFlags, 2);
  EXPECT_TRUE(dense.Fits);
  EXPECT_LT(dense.Font.pixelSize(), 9);
  EXPECT_GE(dense.Font.pixelSize(), 5);
}

}  // namespace
}  // namespace velquo
