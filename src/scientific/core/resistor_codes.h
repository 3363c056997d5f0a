#pragma once

#include <array>
#include <optional>
#include <span>

#include <QColor>
#include <QString>

#include "platform/core/locale.h"
#include "platform/sheet/sheet.h"

namespace velquo::scientific {

// A row of the colour code. Rows are numbered from 0 (black) to 12 (none); colours 0 to 9 are digits.
struct ResistorColour {
  Phrase Name;
  QColor Band;
  std::optional<int> Multiplier;  // The power of ten; none for "none".
  const char* Tolerance;
  const char* Coefficient;
};

inline constexpr int kResistorColourCount = 13;
inline constexpr int kBlack = 0;
inline constexpr int kGold = 10;
inline constexpr int kSilver = 11;
inline constexpr int kNoColour = 12;
inline constexpr int kBandPositions = 6;

std::span<const ResistorColour> ResistorColourTable();

// The items of the two lists of the reverse mode; each is the text of one row.
std::span<const char* const> ToleranceChoices();
std::span<const char* const> CoefficientChoices();

enum class BandRole { Digit, Multiplier, Tolerance, Coefficient, Unused };

// The role of band positions 1 to 6 for 3 to 6 bands. With 3 bands there is one digit.
std::array<BandRole, kBandPositions> ResistorBandLayout(int bandCount);

// A painted band: a row of the table, and the cross that marks "none" on a tolerance band.
struct Band {
  int Colour = 2;
  bool IsCrossed = false;
};
using Bands = std::array<Band, kBandPositions>;

// What the bands in use say. A digit band without a digit gives no value.
struct ResistorReading {
  std::optional<double> Ohms;
  QString Tolerance;
  QString Coefficient;
};
ResistorReading ReadResistor(int bandCount, const Bands& bands);
// "4700", or beyond four characters "4,700e+04".
QString ResistanceText(double ohms, const NumberFormat& numbers);

// The bands for a resistance typed in `box`, which may be negative, and the box's text as the bands show it. Nothing
// for a text that is no number, or a resistance outside 0.01 to 9.99E+11 or beyond the multiplier colours. Bands
// that the count does not use keep their colours.
struct BandPainting {
  QString BoxText;
  Bands Painted;
};
std::optional<BandPainting> ComputeBandColours(const QString& box, int bandCount, const QString& tolerance,
                                               const QString& coefficient, const Bands& bands,
                                               const NumberFormat& numbers);

// The outline of a resistor's body and leads, in the area of `place`.
void PaintResistorBody(QPainter& painter, const QRectF& place, const QColor& ink);

// Where the bands stand on the panel, in twips from its top left.
QRectF BandPlace(int position);

// What the three result lines show.
std::array<QString, 3> ResultTexts(const ResistorReading& reading, const Locale& locale);

// The printed sheet: the resistor with the bands in use, the colour key and the three result lines.
Sheet ResistorSheet(const Locale& locale, int bandCount, const Bands& bands, const std::array<QString, 3>& results,
                    bool isWindowMaximised);

}  // namespace velquo::scientific
