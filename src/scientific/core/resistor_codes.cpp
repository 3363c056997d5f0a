/*
 * Translates between the coloured bands of a resistor and its value, in both directions, and draws
 * the result for printing. The row of a colour in kColours serves as its number throughout, and
 * ResistorBandLayout says which role each of the six positions has for a given band count.
 * ReadResistor goes from bands to ohms, and ResultTexts turns its reading into display texts.
 * ComputeBandColours goes the other way, with CodeResistance choosing digits and exponent.
 * ResistorSheet combines the drawing, a colour legend and the three result texts.
 */
#include "scientific/core/resistor_codes.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "platform/core/checked_math.h"
#include "texts/calculator.h"
#include "texts/common.h"

namespace velquo::scientific {
namespace {

// The first ten rows stand for the digits 0 to 9, so their order is fixed. The number is the power
// of ten as a multiplier, and "----" marks a column in which the colour has no meaning.
constexpr ResistorColour kColours[] = {
    {Txt::CalcBandBlack, {0x00, 0x00, 0x00}, 0, "----", "----"},
    {Txt::CalcBandBrown, {0x80, 0x40, 0x00}, 1, "± 1 % (F)", "(Z) 100 ppm/ºC"},
    {Txt::CalcBandRed, {0xFF, 0x00, 0x00}, 2, "± 2 % (G)", "(C) 50 ppm/ºC"},
    {Txt::CalcBandOrange, {0xFF, 0x80, 0x00}, 3, "----", "(Y) 15 ppm/ºC"},
    {Txt::CalcBandYellow, {0xFF, 0xFF, 0x00}, 4, "----", "(D) 25 ppm/ºC"},
    {Txt::CalcBandGreen, {0x00, 0xFF, 0x00}, 5, "± 0.5 %", "----"},
    {Txt::CalcBandBlue, {0x00, 0x00, 0xFF}, 6, "± 0.25 %", "10 ppm/ºC"},
    {Txt::CalcBandViolet, {0xC0, 0x00, 0xC0}, 7, "± 0.1 %", "5 ppm/ºC"},
    {Txt::CalcBandGrey, {0x80, 0x80, 0x80}, 8, "----", "----"},
    {Txt::CalcBandWhite, {0xFF, 0xFF, 0xFB}, 9, "----", "1 ppm/ºC"},
    {Txt::CalcBandGold, {0xE0, 0xCC, 0x98}, -1, "± 5 % (J)", "----"},
    {Txt::CalcBandSilver, {0xE0, 0xE0, 0xE0}, -2, "± 10 % (K)", "----"},
    {Txt::CalcBandNone, {0xFF, 0xFF, 0xFF}, std::nullopt, "± 20 % (M)", "----"},
};
// Keeps the table in step with the count that the loops over its rows use.
static_assert(std::size(kColours) == kResistorColourCount);

// These texts have to match the Tolerance column of kColours exactly, because RowOfText finds the
// colour by comparing them.
constexpr const char* kToleranceChoices[] = {"± 20 % (M)", "± 10 % (K)", "± 5 % (J)", "± 2 % (G)",
                                             "± 1 % (F)",  "± 0.5 %",    "± 0.25 %",  "± 0.1 %"};
// Bound in the same way to the Coefficient column.
constexpr const char* kCoefficientChoices[] = {"(Z) 100 ppm/ºC", "(C) 50 ppm/ºC", "(D) 25 ppm/ºC", "(Y) 15 ppm/ºC",
                                               "10 ppm/ºC",      "5 ppm/ºC",      "1 ppm/ºC"};

constexpr double kSmallestResistance = 0.01;
// The largest value of three digit bands: 999 with the multiplier 10^9.
constexpr double kLargestResistance = 9.99e11;
constexpr int kLargestMultiplier = 9;
// Silver, the smallest multiplier in the table; white, with 9, is the largest.
constexpr int kSmallestMultiplier = -2;

// Band tops and heights: the outer two stand taller on the body.
constexpr int kBandLefts[] = {480, 750, 990, 1230, 1470, 1920};
constexpr int kBandWidth = 135;

// Gives -1 for a role that the layout lacks. That happens with the coefficient below six bands, so
// callers test for it there; multiplier and tolerance are in all layouts.
int PositionOf(BandRole role, const std::array<BandRole, kBandPositions>& layout) {
  for (int position = 0; position < kBandPositions; ++position) {
    if (layout[position] == role) return position;
  }
  return -1;
}

// The first matching row wins, so "----" finds black. A text that is not in the column gives -1.
int RowOfText(const QString& text, const char* ResistorColour::*column) {
  for (int row = 0; row < kResistorColourCount; ++row) {
    if (text == QString::fromUtf8(kColours[row].*column)) return row;
  }
  return -1;
}

// Reads the sign and two digits at the end: "4.7e+03" gives 3.
int ExponentOf(const QString& formatted) { return formatted.right(3).toInt(); }

// The digits and the power of ten that the bands show for `ohms`, and the box's text.
struct Coding {
  // Kept as text because leading zeros need a band too, as in "05".
  QString Digits;
  int Exponent = 0;
  QString BoxText;
};

// Rounds to as many digits as there are digit bands. 4700 ohms give "5" and 3 with one band, "47"
// and 2 with two, and "470" and 1 with three.
Coding CodeResistance(double ohms, int digitBands, const NumberFormat& numbers) {
  if (digitBands == 1) {
    const QString text = numbers.Text(ohms, "0e+00");
    return {text.left(1), ExponentOf(text), text};
  }
  if (digitBands == 2) {
    if (ohms < 0.1) {
      // Two decimals hold what two bands can say below 0.1.
      const double rounded = RoundHalfEven(ohms, 2);
      // The smallest multiplier is 10^-2, so small values are counted in hundredths and filled up
      // with zeros: 0.05 becomes "05" and -2.
      return {QString::number(std::lround(rounded * 100)).rightJustified(2, u'0'), -2, numbers.Text(rounded)};
    }
    const QString text = numbers.Text(ohms, "0.0e+00");
    // "4.7e+03" without its separator is 47, ten times the mantissa, so the exponent drops by one
    // to 2.
    return {text.left(3).remove(numbers.DecimalSeparator()), ExponentOf(text) - 1, numbers.Text(ohms, "00e+00")};
  }
  if (ohms < 1) {
    const double rounded = RoundHalfEven(ohms, 2);
    // As with two bands, but from below 1 ohm, since three digits at 10^-2 reach 9.99: 0.47
    // becomes "047" and -2.
    return {QString::number(std::lround(rounded * 100)).rightJustified(3, u'0'), -2, numbers.Text(rounded)};
  }
  const QString text = numbers.Text(ohms, "000e+00");
  return {text.left(3), ExponentOf(text), text};
}

}  // namespace

std::span<const ResistorColour> ResistorColourTable() { return kColours; }
std::span<const char* const> ToleranceChoices() { return kToleranceChoices; }
std::span<const char* const> CoefficientChoices() { return kCoefficientChoices; }

// The digits come first and the multiplier directly behind them, which the callers rely on. The
// last position holds the tolerance up to five bands and the coefficient with six. A count other
// than 3, 4 or 5 is laid out as six.
std::array<BandRole, kBandPositions> ResistorBandLayout(int bandCount) {
  using enum BandRole;
  switch (bandCount) {
    case 3:
      return {Digit, Multiplier, Unused, Unused, Unused, Tolerance};
    case 4:
      return {Digit, Digit, Multiplier, Unused, Unused, Tolerance};
    case 5:
      return {Digit, Digit, Digit, Multiplier, Unused, Tolerance};
    default:
      return {Digit, Digit, Digit, Multiplier, Tolerance, Coefficient};
  }
}

ResistorReading ReadResistor(int bandCount, const Bands& bands) {
  const auto layout = ResistorBandLayout(bandCount);
  // A crossed band counts as absent, whatever colour it still carries.
  const auto rowAt = [&](int position) { return bands[position].IsCrossed ? kNoColour : bands[position].Colour; };
  ResistorReading reading;
  int digits = 0;
  for (int position = 0; layout[position] == BandRole::Digit; ++position) {
    // Gold, silver and no colour are no digits. The reading goes back without ohms, which
    // ResultTexts shows as the error word.
    if (rowAt(position) > 9) return reading;
    digits = 10 * digits + rowAt(position);
  }
  const std::optional<int> multiplier = kColours[rowAt(PositionOf(BandRole::Multiplier, layout))].Multiplier;
  if (!multiplier) return reading;
  // Yellow, violet and red on four bands read as 47 · 10^2 = 4700 ohms.
  reading.Ohms = digits * std::pow(10.0, *multiplier);
  reading.Tolerance = QString::fromUtf8(kColours[rowAt(PositionOf(BandRole::Tolerance, layout))].Tolerance);
  if (const int coefficient = PositionOf(BandRole::Coefficient, layout); coefficient >= 0) {
    reading.Coefficient = QString::fromUtf8(kColours[rowAt(coefficient)].Coefficient);
  }
  return reading;
}

QString ResistanceText(double ohms, const NumberFormat& numbers) {
  constexpr int kLongestPlainText = 4;
  const QString text = numbers.Text(ohms);
  // The length counts all characters: "4700" stays as it is, while 47000 becomes "4.700e+04".
  return text.size() > kLongestPlainText ? numbers.Text(ohms, "0.000e+00") : text;
}

// The order is resistance, tolerance, coefficient; ResistorSheet pairs its three names with it.
std::array<QString, 3> ResultTexts(const ResistorReading& reading, const Locale& locale) {
  if (!reading.Ohms) return {locale.Text(Txt::ErrorWord), {}, {}};
  return {ResistanceText(*reading.Ohms, locale.Numbers), reading.Tolerance, reading.Coefficient};
}

// The counterpart of ReadResistor. The sign of the typed value is ignored, and the result is empty
// for text that is no number, for 0 and for a value that the bands cannot express. The painting
// also carries the value as rounded to the bands, for the box.
std::optional<BandPainting> ComputeBandColours(const QString& box, int bandCount, const QString& tolerance,
                                               const QString& coefficient, const Bands& bands,
                                               const NumberFormat& numbers) {
  const std::optional<double> typed = numbers.Parse(box);
  if (!typed) return std::nullopt;
  const double ohms = std::abs(*typed);
  if (ohms == 0 || ohms > kLargestResistance || ohms < kSmallestResistance) return std::nullopt;

  const auto layout = ResistorBandLayout(bandCount);
  const int digitBands = static_cast<int>(std::count(layout.begin(), layout.end(), BandRole::Digit));
  // A value within the limits can still need too large a multiplier: 5e11 is 500 · 10^9 with three
  // digit bands, but 5 · 10^11 with one, and is refused.
  const Coding coding = CodeResistance(ohms, digitBands, numbers);
  // No colour multiplies by 10^10 or more.
  if (coding.Exponent > kLargestMultiplier || coding.Exponent < kSmallestMultiplier) return std::nullopt;

  // Starts from the present bands, so positions without a role keep their colour and lose only
  // their cross.
  BandPainting painting{coding.BoxText, bands};
  for (Band& band : painting.Painted) band.IsCrossed = false;
  for (int position = 0; position < digitBands; ++position) {
    painting.Painted[position].Colour = coding.Digits[position].digitValue();
  }
  // Searched, because row and exponent differ for gold (-1, row 10) and silver (-2, row 11). The
  // range check above ensures that a row is found.
  const auto* multiplier = std::ranges::find(kColours, std::optional(coding.Exponent), &ResistorColour::Multiplier);
  painting.Painted[digitBands].Colour = static_cast<int>(multiplier - std::begin(kColours));

  Band& toleranceBand = painting.Painted[PositionOf(BandRole::Tolerance, layout)];
  const int toleranceRow = RowOfText(tolerance, &ResistorColour::Tolerance);
  // An unknown text paints black. The ± 20 % text belongs to the row without colour, so that band
  // is crossed as well, and ReadResistor reads the same tolerance back.
  toleranceBand = {.Colour = toleranceRow < 0 ? kBlack : toleranceRow, .IsCrossed = toleranceRow == kNoColour};
  if (const int position = PositionOf(BandRole::Coefficient, layout); position >= 0) {
    const int coefficientRow = RowOfText(coefficient, &ResistorColour::Coefficient);
    painting.Painted[position] = {.Colour = coefficientRow < 0 ? kBlack : coefficientRow};
  }
  return painting;
}

// In the panel's coordinates; ResistorSheet shifts the result to the page.
QRectF BandPlace(int position) {
  const bool isOuter = position == 0 || position == kBandPositions - 1;
  return QRectF(kBandLefts[position], isOuter ? 1050 : 1110, kBandWidth, isOuter ? 585 : 435);
}

void PaintResistorBody(QPainter& painter, const QRectF& place, const QColor& ink) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double w = place.width();
  const double h = place.height();
  const QPointF origin = place.topLeft();
  // Maps fractions of the width and height to points, so the drawing scales with `place`.
  const auto at = [&](double x, double y) { return origin + QPointF(x * w, y * h); };

  // The line grows with the height but does not get thinner than 1.
  QPen pen(ink, std::max(1.0, h / 40));
  painter.setPen(pen);
  // The leads.
  painter.drawLine(at(0, 0.5), at(0.1, 0.5));
  painter.drawLine(at(0.9, 0.5), at(1, 0.5));
  // The body: two rounded caps joined by a narrower waist.
  QPainterPath body;
  body.moveTo(at(0.1, 0.3));
  body.cubicTo(at(0.1, 0.05), at(0.27, 0.05), at(0.3, 0.22));
  body.lineTo(at(0.7, 0.22));
  body.cubicTo(at(0.73, 0.05), at(0.9, 0.05), at(0.9, 0.3));
  body.lineTo(at(0.9, 0.7));
  body.cubicTo(at(0.9, 0.95), at(0.73, 0.95), at(0.7, 0.78));
  body.lineTo(at(0.3, 0.78));
  body.cubicTo(at(0.27, 0.95), at(0.1, 0.95), at(0.1, 0.7));
  body.closeSubpath();
  // Filled before the outline is drawn, so that the fill does not cover the inner half of the
  // line.
  painter.fillPath(body, QColor(0xF2, 0xE3, 0xC6));
  painter.drawPath(body);
  painter.restore();
}

Sheet ResistorSheet(const Locale& locale, int bandCount, const Bands& bands, const std::array<QString, 3>& results,
                    bool isWindowMaximised) {
  // The drawing stands where it stands on the panel, moved by the sheet's margins.
  constexpr double kShiftX = 400;
  constexpr double kShiftY = 200;
  constexpr double kKeysLeft = 6000;
  constexpr double kNamesLeft = 6500;
  constexpr QRectF kBody(180, 930, 2190, 840);

  Sheet sheet;
  sheet.SetFont(SansFont(7)).Blank(2).Line(13, locale.Text(Txt::CalcPrintBanner));
  sheet.SetFont(SansFont(9));
  // Added before the bands, which lie on top of the body.
  sheet.DrawAt(kBody.translated(kShiftX, kShiftY),
               [](QPainter& painter, QSizeF size) { PaintResistorBody(painter, QRectF(QPointF(), size), Qt::black); });

  const auto layout = ResistorBandLayout(bandCount);
  for (int position = 0; position < kBandPositions; ++position) {
    if (layout[position] == BandRole::Unused) continue;
    // Reaches 20 further up and 50 further down than the band on the panel.
    const QRectF place = BandPlace(position).adjusted(0, -20, 0, 50).translated(kShiftX, kShiftY);
    const Band band = bands[position];
    // The band is captured by value, so the painter function does not depend on the loop or on
    // `bands` when it runs.
    sheet.DrawAt(place, [band](QPainter& painter, QSizeF size) {
      painter.fillRect(QRectF(QPointF(), size), kColours[band.Colour].Band);
      painter.setPen(Qt::black);
      painter.drawRect(QRectF(QPointF(), size).adjusted(0.5, 0.5, -0.5, -0.5));
      if (band.IsCrossed) painter.drawText(QRectF(QPointF(), size), Qt::AlignHCenter | Qt::AlignTop, "x");
    });
  }

  for (int row = 0; row < kResistorColourCount; ++row) {
    // Rows are 180 apart and the colour fields 165 high, which leaves a gap of 15 between them.
    const double top = 300 + 180 * row + kShiftY;
    sheet.DrawAt(QRectF(kKeysLeft, top, 315, 165), [row](QPainter& painter, QSizeF size) {
      painter.fillRect(QRectF(QPointF(), size), kColours[row].Band);
      painter.setPen(Qt::black);
      painter.drawRect(QRectF(QPointF(), size).adjusted(0.5, 0.5, -0.5, -0.5));
      if (row == kNoColour) painter.drawText(QRectF(QPointF(), size), Qt::AlignCenter, "X");
    });
    sheet.TextAt({kNamesLeft, top - 15}, locale.Text(kColours[row].Name));
  }

  // The results start 800 lower when the window is maximised.
  sheet.MoveDownTo(2200 + (isWindowMaximised ? 800 : 0));
  constexpr Phrase kNames[] = {Txt::CalcResistanceTip, Txt::CalcToleranceTip, Txt::CalcTemperatureCoefficientTip};
  for (int line = 0; line < 3; ++line)
    sheet.Line({{10, locale.Text(kNames[line]) + " = "}, {43, results[line]}}).Blank();
  return sheet;
}

}  // namespace velquo::scientific
