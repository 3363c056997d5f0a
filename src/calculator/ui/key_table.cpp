/*
 * Holds one constant row for each calculator key, with its name, caption, tip, help topic, group,
 * place and shortcut, and hands the rows out as a read-only span. Places are worked out at build
 * time by small functions, one for each block of keys, so the rows give only grid positions. A
 * build-time check ties the order of the rows to `enum class Key`, so a key's number is also its
 * row. Captions and tips stay as language-neutral pieces until Wording::In joins them for a
 * language, and WithShortcut then adds the name that NameOf gives the shortcut.
 */
#include "calculator/ui/key_table.h"

#include <algorithm>

#include <QKeySequence>
#include <QStringList>

#include "calculator/ui/layout.h"
#include "calculator/ui/topics.h"
#include "texts/calculator.h"
#include "texts/common.h"
#include "texts/memories.h"

namespace velquo::calculator {
namespace {

using namespace layout;
using namespace Topic;
using enum KeyGroup;

// Shared by the small, wide and scientific keys. The tops of the wide keys (1440) and of the
// digits (1872) are fixed numbers that do not follow it: three small rows end at 360 + 3 * 312 + 2
// * kGap, which must stay above 1440, and the wide row ends at 1440 + 312 = 1752, above 1872.
constexpr int kKeyHeight = 312;
// From the top of one row to the top of the next, so the gap is already counted in it.
constexpr int kRowPitch = kKeyHeight + kGap;
// Cell applies it twice over, which sets the scientific keys 96 lower than the row pitch alone
// would.
constexpr int kBlockGap = 48;

// `span` of the `columns` equal columns that fill `width`.
constexpr TwipRect Columns(int width, int columns, int column, int span, int top, int height) {
  // Each edge is worked out from the full width, not by adding up rounded column widths, so
  // rounding errors do not pile up towards the right. If width + kGap were 1000 with 6 columns,
  // the edges before pixel rounding would be 0, 166, 333, 500 and so on up to 1000. Going to
  // pixels and back puts each edge on a multiple of kTwipsPerPixel.
  const auto edge = [=](int index) { return ToPixels((width + kGap) * index / columns) * kTwipsPerPixel; };
  // The right side is the left edge of the next free column less one gap, so keys of different
  // spans still line up between rows. The width was widened by kGap above to make up for the gap
  // taken off after the last column. The caller keeps column + span within columns.
  return {edge(column), top, edge(column + span) - edge(column) - kGap, height};
}

// The key takes its width from the indicator above it: from that indicator's edge to the next one,
// less the gap. It reads the entry after its own, so the six indicators, 0 to 5, need seven edges.
constexpr KeyPlace Under(int indicator) {
  const int left = kIndicatorEdges[indicator];
  return {Pad::Main, {left, 0, kIndicatorEdges[indicator + 1] - left - kGap, 264}, 6.75};
}

// Six columns, with row 0 starting at 360, below the 264 high keys under the indicators. Two sets
// of six keys share row 1: the VAT, currency and converter keys, and the hexadecimal letters A to
// F. Moving one set means moving the other as well if they are to go on covering the same places.
constexpr KeyPlace Small(int row, int column, int span = 1) {
  return {Pad::Main, Columns(kLeftWidth, 6, column, span, 360 + row * kRowPitch, kKeyHeight)};
}

// A single row of four columns, the same columns that Large uses, so these keys stand exactly
// above the digits and operators.
constexpr KeyPlace Wide(int column) { return {Pad::Main, Columns(kLeftWidth, 4, column, 1, 1440, kKeyHeight)}; }

// The digits and operators share the height that the small keys leave, so a taller pad makes them taller.
constexpr KeyPlace Large(int row, int column) {
  // The wide row ends at 1440 + 312 = 1752, which leaves 120 free above the first large row. This
  // number has to be raised by hand if the rows above grow.
  constexpr int kTop = 1872;
  constexpr int kRows = 5;
  // Five rows have four gaps between them, hence kRows - 1. The integer division can leave up to 4
  // twips unused at the foot of the pad, but the last row never runs past it.
  constexpr int kHeight = (kMainPad.Height - kTop - (kRows - 1) * kGap) / kRows;
  return {Pad::Main, Columns(kLeftWidth, 4, column, 1, kTop + row * (kHeight + kGap), kHeight), 12};
}

// The scientific pad is a grid of nine columns, where a span above 1 also takes the columns to its
// right. The constants key is Cell(10, 0, 2), so the next key in that row starts at column 2.
constexpr KeyPlace Cell(int row, int column, int span = 1) {
  constexpr int kStatisticsRows = 4;
  // Rows 0 to 3 hold statistics and combinatorics, and the rows from 4 on are pushed down by 2 *
  // 48 = 96. Row 3 starts at 3 * kRowPitch and row 4 at 4 * kRowPitch + 96, so the space between
  // the two blocks is 96 wider than an ordinary gap. A new statistics row would need
  // kStatisticsRows raised and the row numbers of the later keys shifted.
  const int top = row * kRowPitch + (row < kStatisticsRows ? 0 : 2 * kBlockGap);
  return {Pad::Scientific, Columns(kRightWidth, 9, column, span, top, kKeyHeight), 7.5};
}

// Row 0 runs from 72 to 504 and row 1 from 552 to 984, which leaves 48 between the two keys.
constexpr KeyPlace BetweenLists(int row) { return {Pad::StatisticsPanel, {2328, 72 + row * 480, 660, 432}}; }

// The height matters beyond the key itself: HistoryPanels puts its fill bar 24 below this key, at
// 216 + 24 = 240, and gives it what is left of the tab row. A taller key makes the bar thinner.
constexpr KeyPlace kHistoryKey = {Pad::TabRow, {2988, 0, 1620, 216}, 6.75};
// Starts 48 to the right of the history key, which ends at 2988 + 1620 = 4608.
constexpr KeyPlace kClearHistoryKey = {Pad::TabRow, {4656, 0, 312, 288}, 7.5};

// The position of a row is part of its meaning, so a new key goes into `enum class Key` and into
// this table at the same place. A typed shortcut lists both cases of a letter, as in "qQ", while
// keys that differ only by a modifier use strokes, like the three VAT keys on V, SHIFT+V and
// CTRL+V. The hexadecimal letters carry no shortcut here, and a to e are already typed shortcuts
// of other keys.
constexpr KeyRow kKeys[] = {
    // Under the indicators
    {Key::EntryMode, "Command22", Txt::CalcMode, Txt::CalcEntryModeTip, kHexadecimalEntry, Setting, Under(0)},
    {Key::SetDecimals, "Command61", "SET", Txt::CalcSetDecimalsTip, kDecimals, Setting, Under(1)},
    {Key::SetVatRate, "Command60", Txt::CalcSetVatRate, Txt::CalcSetVatRateTip, kVat, Setting, Under(2)},
    {Key::SetRounding, "Command32", Txt::CalcSetRounding, Txt::CalcSetRoundingTip, kRounding, Setting, Under(3)},
    {Key::AngleUnit, "Command50", Txt::CalcAngleUnit, Txt::AngleUnitTip, kAngleUnit, Setting, Under(4)},
    {Key::TemperatureScale, "Command48", "Temp", Txt::CalcTemperatureScaleTip, kTemperature, Setting, Under(5)},

    // Main keypad
    {Key::Memories,
     "Command4(1)",
     Txt::Memories,
     {Txt::ShowOrClose, " ", Txt::Memories},
     kMemories,
     Memory,
     Small(0, 0, 3)},
    {Key::RecallMemory1, "Command28(0)", "M1r", {Txt::CalcRecallMemory, " 1"}, kMemories, Memory, Small(0, 3)},
    {Key::AddToMemory1, "Command28(1)", "M1+", {Txt::CalcAddToMemory, " 1"}, kMemories, Memory, Small(0, 4)},
    {Key::Strip, "chameleonButton1", "", Txt::CalcStripTip, kStrip, Tool, Small(0, 5)},
    {Key::VatAmount, "Command6(0)", Txt::CalcVat, Txt::CalcVatAmountTip, kVat, Money, Small(1, 0), Qt::Key_V},
    {Key::AddVat,
     "Command6(1)",
     {"+", Txt::CalcVat},
     Txt::CalcAddVatTip,
     kVat,
     Money,
     Small(1, 1),
     Shortcut(Qt::SHIFT | Qt::Key_V).InTip(" ")},
    {Key::RemoveVat,
     "Command6(2)",
     {"-", Txt::CalcVat},
     Txt::CalcRemoveVatTip,
     kVat,
     Money,
     Small(1, 2),
     Qt::CTRL | Qt::Key_V},
    {Key::ToCurrency2, "Command33", "", "", kCurrency, Money, Small(1, 3), "qQ"},
    {Key::ToCurrency1, "Command34", "", "", kCurrency, Money, Small(1, 4), "wW"},
    {Key::Converter, "Command7", "Conv", Txt::CalcConverterTip, kConverter, Tool, Small(1, 5)},
    {Key::HexA, "Command30(0)", "A", Txt::CalcHexLetterTip, kHexadecimalEntry, Digit, Small(1, 0)},
    {Key::HexB, "Command30(1)", "B", Txt::CalcHexLetterTip, kHexadecimalEntry, Digit, Small(1, 1)},
    {Key::HexC, "Command30(2)", "C", Txt::CalcHexLetterTip, kHexadecimalEntry, Digit, Small(1, 2)},
    {Key::HexD, "Command30(3)", "D", Txt::CalcHexLetterTip, kHexadecimalEntry, Digit, Small(1, 3)},
    {Key::HexE, "Command30(4)", "E", Txt::CalcHexLetterTip, kHexadecimalEntry, Digit, Small(1, 4)},
    {Key::HexF, "Command30(5)", "F", Txt::CalcHexLetterTip, kHexadecimalEntry, Digit, Small(1, 5)},
    {Key::Reciprocal, "Command10(4)", "1/x", Txt::CalcReciprocalTip, kFunctions, Function, Small(2, 0), "iI"},
    {Key::SquareRoot, "Command10(5)", "√x", Txt::CalcSquareRootTip, kFunctions, Function, Small(2, 1), Qt::Key_F5},
    {Key::Square, "Command10(6)", "x²", Txt::CalcSquareTip, kFunctions, Function, Small(2, 2), Qt::Key_F6},
    {Key::CubeRoot, "Command10(7)", "∛x", Txt::CalcCubeRootTip, kFunctions, Function, Small(2, 3), Qt::Key_F7},
    {Key::Cube, "Command10(8)", "x³", Txt::CalcCubeTip, kFunctions, Function, Small(2, 4), Qt::Key_F8},
    {Key::Power, "Command14", "xª", Txt::Exponentiation, kOperators, Function, Small(2, 5)},
    {Key::ScientificNotation, "Command20", "F--E", Txt::CalcScientificNotation, kScientificNotation, Function, Wide(0)},
    {Key::Factorial, "Command46", "n !", Txt::CalcFactorialTip, kFactorial, Function, Wide(1), "nN"},
    {Key::Percentage, "Command52", "%", Txt::CalcPercentageTip, kPercentage, Function, Wide(2)},
    {Key::Exponent, "Command47", "EXP", Txt::CalcExponentTip, kEntry, Function, Wide(3), "eE"},
    {Key::ClearAll, "Command18", "AC", Txt::CalcClearAllTip, kClearing, Clear, Large(0, 0), "aA"},
    {Key::ClearEntry, "Command17", "C", Txt::CalcClearEntryTip, kClearing, Clear, Large(0, 1), "cC"},
    {Key::Corrector, "Command31", "←", Txt::CalcCorrectorTip, kClearing, Clear, Large(0, 2), "\b"},
    {Key::Divide, "Command13(0)", "÷", Txt::CalcDivideTip, kOperators, Operator, Large(0, 3),
     Shortcut("/").InTip(" ", " / ")},
    {Key::Digit7, "Command1(7)", "7", "", kEntry, Digit, Large(1, 0)},
    {Key::Digit8, "Command1(8)", "8", "", kEntry, Digit, Large(1, 1)},
    {Key::Digit9, "Command1(9)", "9", "", kEntry, Digit, Large(1, 2)},
    {Key::Multiply, "Command13(1)", "x", Txt::CalcMultiplyTip, kOperators, Operator, Large(1, 3),
     Shortcut("*").InTip(" ", " * ")},
    {Key::Digit4, "Command1(4)", "4", "", kEntry, Digit, Large(2, 0)},
    {Key::Digit5, "Command1(5)", "5", "", kEntry, Digit, Large(2, 1)},
    {Key::Digit6, "Command1(6)", "6", "", kEntry, Digit, Large(2, 2)},
    {Key::Subtract, "Command13(3)", "-", Txt::CalcSubtractTip, kOperators, Operator, Large(2, 3),
     Shortcut("-").InTip(" ", " -- ")},
    {Key::Digit1, "Command1(1)", "1", "", kEntry, Digit, Large(3, 0)},
    {Key::Digit2, "Command1(2)", "2", "", kEntry, Digit, Large(3, 1)},
    {Key::Digit3, "Command1(3)", "3", "", kEntry, Digit, Large(3, 2)},
    {Key::Add, "Command13(2)", "+", Txt::CalcAddTip, kOperators, Operator, Large(3, 3),
     Shortcut("+").InTip(" ", " + ")},
    {Key::ChangeSign, "Command12", "±", Txt::CalcChangeSignTip, kEntry, Digit, Large(4, 0),
     Shortcut("<>").InTip("  ", "<>")},
    {Key::Digit0, "Command1(0)", "0", "", kEntry, Digit, Large(4, 1)},
    {Key::Separator, "Command11", ".", Txt::DecimalKeyTip, kEntry, Digit, Large(4, 2), Shortcut(".,").InTip(nullptr)},
    {Key::Total, "Command19", "=", Txt::CalcTotalTip, kOperators, Total, Large(4, 3),
     Shortcut(Qt::Key_Return).InTip(" ")},

    // Beside the panel tabs, and on the statistics panel
    {Key::History, "Command62", {"<<  ", Txt::History, "  >>"}, Txt::CalcHistoryKeyTip, kHistory, Tool, kHistoryKey},
    {Key::ClearHistory, "Command63", "C", Txt::CalcClearHistoryTip, kHistory, Clear, kClearHistoryKey},
    {Key::EnterX, "Command76(0)", "«  X", Txt::CalcEnterXTip, kStatisticsEntry, Statistics, BetweenLists(0), "xX"},
    {Key::EnterY, "Command76(1)", "Y  »", Txt::CalcEnterYTip, kStatisticsEntry, Statistics, BetweenLists(1), "yY"},

    // Statistics and combinatorics
    {Key::SumX, "Command15(0)", "Σx", Txt::CalcSumXTip, kStatisticsOfX, Statistics, Cell(0, 0)},
    {Key::SumX2, "Command15(1)", "Σx²", Txt::CalcSumX2Tip, kStatisticsOfX, Statistics, Cell(0, 1)},
    {Key::MeanX, "Command15(2)", "X m", Txt::CalcMeanXTip, kStatisticsOfX, Statistics, Cell(0, 2)},
    {Key::GeometricMeanX, "Command15(3)", "X g", Txt::CalcGeometricMeanXTip, kStatisticsOfX, Statistics, Cell(0, 3)},
    {Key::PopulationDeviationX, "Command15(4)", "σxₙ", Txt::CalcPopulationDeviationXTip, kStatisticsOfX, Statistics,
     Cell(0, 4)},
    {Key::SampleDeviationX, "Command15(5)", "σxₙ₋₁", Txt::CalcSampleDeviationXTip, kStatisticsOfX, Statistics,
     Cell(0, 5)},
    {Key::MaxMinX, "Command15(6)", "MmX", Txt::CalcMaxMinXTip, kStatisticsOfX, Statistics, Cell(0, 6)},
    {Key::DeleteX, "Command3(0)", "CX", Txt::CalcDeleteXTip, kStatisticsEditing, Clear, Cell(0, 7)},
    {Key::SwapLists, "Command23", "X-Y", Txt::CalcSwapListsTip, kStatisticsEditing, Statistics, Cell(0, 8)},
    {Key::SumY, "Command2(0)", "Σy", Txt::CalcSumYTip, kStatisticsOfY, Statistics, Cell(1, 0)},
    {Key::SumY2, "Command2(1)", "Σy²", Txt::CalcSumY2Tip, kStatisticsOfY, Statistics, Cell(1, 1)},
    {Key::MeanY, "Command2(2)", "Y m", Txt::CalcMeanYTip, kStatisticsOfY, Statistics, Cell(1, 2)},
    {Key::GeometricMeanY, "Command2(3)", "Y g", Txt::CalcGeometricMeanYTip, kStatisticsOfY, Statistics, Cell(1, 3)},
    {Key::PopulationDeviationY, "Command2(4)", "σyₙ", Txt::CalcPopulationDeviationYTip, kStatisticsOfY, Statistics,
     Cell(1, 4)},
    {Key::SampleDeviationY, "Command2(5)", "σyₙ₋₁", Txt::CalcSampleDeviationYTip, kStatisticsOfY, Statistics,
     Cell(1, 5)},
    {Key::MaxMinY, "Command2(6)", "MmY", Txt::CalcMaxMinYTip, kStatisticsOfY, Statistics, Cell(1, 6)},
    {Key::DeleteY, "Command3(1)", "CY", Txt::CalcDeleteYTip, kStatisticsEditing, Clear, Cell(1, 7)},
    {Key::ClearStatistics, "Command82", "C", Txt::CalcClearStatisticsTip, kStatisticsEditing, Clear, Cell(1, 8)},
    {Key::Population, "Command16(0)", "N", Txt::CalcPopulationTip, kStatisticsOfPairs, Statistics, Cell(2, 0)},
    {Key::SumXY, "Command16(1)", "Σxy", Txt::CalcSumXYTip, kStatisticsOfPairs, Statistics, Cell(2, 1)},
    {Key::WeightedMean, "Command16(2)", "X m", Txt::CalcWeightedMeanTip, kStatisticsOfPairs, Statistics, Cell(2, 2)},
    {Key::WeightedDeviation, "Command16(3)", "σX", Txt::CalcWeightedDeviationTip, kStatisticsOfPairs, Statistics,
     Cell(2, 3)},
    {Key::RegressionA, "Command16(4)", "a", Txt::CalcRegressionATip, kStatisticsOfPairs, Statistics, Cell(2, 4)},
    {Key::RegressionB, "Command16(5)", "b", Txt::CalcRegressionBTip, kStatisticsOfPairs, Statistics, Cell(2, 5)},
    {Key::RegressionR2, "Command16(6)", "r ²", Txt::CalcRegressionR2Tip, kStatisticsOfPairs, Statistics, Cell(2, 6)},
    {Key::EstimateX, "Command84(0)", "EoX", Txt::CalcEstimateXTip, kStatisticsOfPairs, Statistics, Cell(2, 7)},
    {Key::EstimateY, "Command84(1)", "EoY", Txt::CalcEstimateYTip, kStatisticsOfPairs, Statistics, Cell(2, 8)},
    {Key::Variations, "Command56(0)", "V m,n", Txt::CalcVariationsTip, kCombinatorics, Integers, Cell(3, 0)},
    {Key::VariationsRepeated, "Command56(1)", "VR m,n", Txt::CalcVariationsRepeatedTip, kCombinatorics, Integers,
     Cell(3, 1)},
    {Key::Combinations, "Command56(2)", "C m,n", Txt::CalcCombinationsTip, kCombinatorics, Integers, Cell(3, 2)},
    {Key::CombinationsRepeated, "Command56(3)", "CR m,n", Txt::CalcCombinationsRepeatedTip, kCombinatorics, Integers,
     Cell(3, 3)},
    {Key::Tartaglia, "Command38", "TT", Txt::CalcTartagliaTip, kTartaglia, Integers, Cell(3, 4)},
    {Key::PolygonArea, "Command55", "Area", Txt::CalcPolygonAreaTip, kPolygonArea, Statistics, Cell(3, 5)},
    {Key::Lagrange, "Command40", "intp", Txt::CalcLagrangeTip, kLagrange, Statistics, Cell(3, 6)},
    {Key::RegressionModel, "Command78", "R", Txt::CalcRegressionModelTip, kRegressionModel, Statistics, Cell(3, 7)},
    {Key::PlotStatistics, "Command70(1)", "ReDodu", Txt::CalcPlotStatisticsTip, kPlotStatistics, Tool, Cell(3, 8)},

    // Scientific keys
    {Key::Log, "Command10(0)", "log", Txt::CalcLogTip, kFunctions, Function, Cell(4, 0), Qt::Key_F1},
    {Key::Ln, "Command10(2)", "ln", Txt::CalcLnTip, kFunctions, Function, Cell(4, 1), Qt::Key_F3},
    {Key::Pi, "Command10(10)", "π", Txt::CalcPiTip, kFunctions, Function, Cell(4, 2), "pP"},
    {Key::Sine, "Command21(0)", "sin", Txt::CalcSineTip, kTrigonometry, Function, Cell(4, 3), Qt::Key_F9},
    {Key::Cosine, "Command21(1)", "cos", Txt::CalcCosineTip, kTrigonometry, Function, Cell(4, 4), Qt::Key_F11},
    {Key::Tangent, "Command21(2)", "tan", Txt::CalcTangentTip, kTrigonometry, Function, Cell(4, 5), Qt::Key_F12},
    {Key::ToDegrees, "Command59(0)", "deg", Txt::CalcToDegreesTip, kAngleConversion, Angle, Cell(4, 6)},
    {Key::ToRadians, "Command59(1)", "rad", Txt::CalcToRadiansTip, kAngleConversion, Angle, Cell(4, 7)},
    {Key::ToGrads, "Command59(2)", "gra", Txt::CalcToGradsTip, kAngleConversion, Angle, Cell(4, 8)},
    {Key::PowerOfTen, "Command10(1)", "10ª", Txt::CalcPowerOfTenTip, kFunctions, Function, Cell(5, 0), Qt::Key_F2},
    {Key::PowerOfE, "Command10(3)", "eª", Txt::CalcPowerOfETip, kFunctions, Function, Cell(5, 1), Qt::Key_F4},
    {Key::TwoPi, "Command10(9)", "2 π", Txt::CalcTwoPiTip, kFunctions, Function, Cell(5, 2)},
    {Key::ArcSine, "Command21(3)", "sin⁻¹", Txt::CalcArcSineTip, kTrigonometry, Function, Cell(5, 3),
     Qt::SHIFT | Qt::Key_F9},
    {Key::ArcCosine, "Command21(4)", "cos⁻¹", Txt::CalcArcCosineTip, kTrigonometry, Function, Cell(5, 4),
     Qt::SHIFT | Qt::Key_F11},
    {Key::ArcTangent, "Command21(5)", "tan⁻¹", Txt::CalcArcTangentTip, kTrigonometry, Function, Cell(5, 5),
     Qt::SHIFT | Qt::Key_F12},
    {Key::FromDms, "Command65", "g", Txt::CalcFromDmsTip, kSexagesimal, Angle, Cell(5, 6)},
    {Key::ToDms, "Command66", "gms", Txt::CalcToDmsTip, kSexagesimal, Angle, Cell(5, 7)},
    {Key::ReduceAngle, "Command67", "red", Txt::CalcReduceAngleTip, kReduceAngle, Angle, Cell(5, 8)},
    {Key::Floor, "Command36(0)", "Int", Txt::CalcFloorTip, kNumberParts, Integers, Cell(6, 0)},
    {Key::Truncate, "Command36(1)", "Fix", Txt::CalcTruncateTip, kNumberParts, Integers, Cell(6, 1)},
    {Key::FractionalPart, "Command36(2)", "Frac", Txt::CalcFractionalPartTip, kNumberParts, Integers, Cell(6, 2)},
    {Key::Round, "Command35", Txt::CalcRound, Txt::CalcRoundTip, kRounding, Integers, Cell(6, 3)},
    {Key::Random, "Command51", "rand", Txt::CalcRandomTip, kRandom, Integers, Cell(6, 4)},
    {Key::Hyperbolic, "Command43", " hyp", Txt::CalcHyperbolicTip, kHyperbolic, Function, Cell(6, 5)},
    {Key::DmsMark, "Command58", "° ' ''", Txt::CalcDmsMarkTip, kSexagesimal, Angle, Cell(6, 6),
     Shortcut("ºª").InTip("  ", "º")},
    {Key::MagneticMoment, "Command41", "µeff", Txt::CalcMagneticMomentTip, kMagneticMoment, Solver, Cell(6, 7)},
    {Key::Ascii, "Command37", "Ascii", Txt::CalcAsciiTable, kAscii, Tool, Cell(6, 8)},
    {Key::IntegerDivision, "Command44", "Div", Txt::CalcIntegerDivisionTip, kIntegerDivision, Integers, Cell(7, 0)},
    {Key::Factorise, "Command45", "Fact", Txt::CalcFactoriseTip, kFactorise, Integers, Cell(7, 1)},
    {Key::Gcd, "Command95", "MCD", Txt::CalcGcdTip, kGcd, Integers, Cell(7, 2)},
    {Key::IrreducibleFraction, "Command96", "÷ IR", Txt::CalcIrreducibleFractionTip, kIrreducibleFraction, Integers,
     Cell(7, 3)},
    {Key::GeneratingFraction, "Command27", "÷ G", Txt::CalcGeneratingFractionTip, kGeneratingFraction, Integers,
     Cell(7, 4)},
    {Key::PrimeTest, "Command93(0)", "Prim", Txt::CalcPrimeTestTip, kPrimeTest, Integers, Cell(7, 5)},
    {Key::PrimeList, "Command93(1)", "LPrim", Txt::CalcPrimeListTip, kPrimeList, Integers, Cell(7, 6)},
    {Key::Nif, "Command94", "NIF", Txt::CalcNifTip, kNif, Integers, Cell(7, 7)},
    {Key::Roman, "Command53", "Rom", Txt::CalcRomanTip, kRoman, Integers, Cell(7, 8)},
    {Key::ToDecimal, "Command9(0)", "DEC", Txt::CalcToDecimalTip, kConversions, Conversion, Cell(8, 0), "dD"},
    {Key::ToHexadecimal, "Command9(1)", "HEX", Txt::CalcToHexadecimalTip, kConversions, Conversion, Cell(8, 1), "hH"},
    {Key::ToOctal, "Command9(2)", "OCT", Txt::CalcToOctalTip, kConversions, Conversion, Cell(8, 2), "oO"},
    {Key::ToBinary, "Command9(3)", "BIN", Txt::CalcToBinaryTip, kConversions, Conversion, Cell(8, 3), "bB"},
    {Key::ToBase, "Command91", "D - N", Txt::CalcToBaseTip, kBases, Conversion, Cell(8, 4)},
    {Key::FromBase, "Command92", "N - D", Txt::CalcFromBaseTip, kBases, Conversion, Cell(8, 5)},
    {Key::ToCelsius, "Command5(0)", "Cs", Txt::CalcToCelsiusTip, kTemperature, Conversion, Cell(8, 6)},
    {Key::ToKelvin, "Command5(1)", "K", Txt::CalcToKelvinTip, kTemperature, Conversion, Cell(8, 7)},
    {Key::ToFahrenheit, "Command5(2)", "F", Txt::CalcToFahrenheitTip, kTemperature, Conversion, Cell(8, 8)},
    {Key::Quadratic, "Command68", "abc", Txt::CalcQuadraticTip, kQuadratic, Solver, Cell(9, 0)},
    {Key::Cubic, "Command42", "abcd", Txt::CalcCubicTip, kCubic, Solver, Cell(9, 1)},
    {Key::ComplexRectangular, "Command98", "(x,y)", Txt::CalcComplexRectangularTip, kComplexNumbers, Solver,
     Cell(9, 2)},
    {Key::ComplexPolar, "Command73", "m,Ø", Txt::CalcComplexPolarTip, kComplexNumbers, Solver, Cell(9, 3)},
    {Key::TwoPoints, "Command49", "d,y(x)", Txt::CalcTwoPointsTip, kTwoPoints, Solver, Cell(9, 4)},
    {Key::ClearAuxiliary, "Command64", "C", Txt::CalcClearAuxiliaryTip, kAuxiliaryDisplay, Clear, Cell(9, 5)},
    {Key::EquationSystem, "Command39", Txt::CalcEquationSystem, Txt::CalcEquationSystemTip, kEquationSystems, Solver,
     Cell(9, 6)},
    {Key::Reserved1, "Command8", "res", Txt::CalcReservedTip, kReserved, Setting, Cell(9, 7)},
    {Key::Reserved2, "Command24", "res", Txt::CalcReservedTip, kReserved, Setting, Cell(9, 8)},
    {Key::Constants,
     "Command4(0)",
     Txt::CalcConstants,
     {Txt::ShowOrClose, " ", Txt::CalcConstants},
     kConstants,
     Tool,
     Cell(10, 0, 2)},
    {Key::Matrices, "Command25", "MAT", Txt::CalcMatricesTip, kMatrices, Tool, Cell(10, 2)},
    {Key::Resistors, "Command26", "RE", Txt::CalcResistors, kResistors, Tool, Cell(10, 3)},
    {Key::Evaluator, "Command70(0)", "ReRezi", Txt::CalcEvaluatorTip, kEvaluatorKey, Tool, Cell(10, 4)},
    {Key::RecallR1, "Command74(0)", "R1", {Txt::InterModuleMemoryPrefix, " 1"}, kSharedMemories, Memory, Cell(10, 5)},
    {Key::RecallR2, "Command74(1)", "R2", {Txt::InterModuleMemoryPrefix, " 2"}, kSharedMemories, Memory, Cell(10, 6)},
    {Key::RecallR3, "Command74(2)", "R3", {Txt::InterModuleMemoryPrefix, " 3"}, kSharedMemories, Memory, Cell(10, 7)},
    {Key::RecallR4, "Command74(3)", "R4", {Txt::InterModuleMemoryPrefix, " 4"}, kSharedMemories, Memory, Cell(10, 8)},
};

// The build names the first row that does not stand at the place of its key in `enum class Key`:
//   In instantiation of 'struct KeyRowOutOfPlace<RowName{"Command10(3)"}>' ... static assertion failed
struct RowName {
  // A template argument cannot point to a string literal, so the characters are held in the object
  // itself. The member has to be public for the type to be allowed as a template parameter. The
  // zeros it starts with also end the text.
  char Text[64] = {};

  // Not explicit, so that FirstRowOutOfPlace can return a plain string and have it converted.
  consteval RowName(const char* name) {
    // Copies at most 63 characters, so the last place stays zero and a longer text is cut. The
    // longest message below, about missing rows, has 46 and fits.
    for (int i = 0; i + 1 < static_cast<int>(std::size(Text)) && name[i] != 0; ++i) Text[i] = name[i];
  }
};

// Gives an empty name when the table and the enum agree, and otherwise the text that the failed
// build shows. After a row is left out in the middle, the name is that of the row that moved up
// into its place: without the square root row, it would be that of the `Key::Square` row,
// "Command10(6)".
consteval RowName FirstRowOutOfPlace() {
  const int rows = static_cast<int>(std::size(kKeys));
  // Compares only as far as both the table and the enum reach, so a table that is too long or too
  // short is never read past its end. The difference in length is dealt with afterwards.
  for (int i = 0; i < std::min(rows, kKeyCount); ++i) {
    if (kKeys[i].Id != static_cast<Key>(i)) return kKeys[i].Name;
  }
  // By now every row that exists stands in its place, so what is missing can only be at the end,
  // and there is no row whose name could be given.
  if (rows < kKeyCount) return "(missing: the rows of the last names of `Key`)";
  // With too many rows, the one at index kKeyCount is the first without a key.
  return rows > kKeyCount ? kKeys[kKeyCount].Name : "";
}

// The text of a static_assert is fixed, so the name of the row travels in the template argument,
// where it becomes part of the type that the error names.
template <RowName Row>
struct KeyRowOutOfPlace {
  // A first character of zero means an empty name, and so a table in order. The condition depends
  // on Row, so it is judged only when the template is instantiated.
  static_assert(Row.Text[0] == 0,
                "this row of the key table does not stand at the place of its key in `enum class Key`, or is missing");
};
// Nothing else uses the template, so without this explicit instantiation the order would go
// unchecked.
template struct KeyRowOutOfPlace<FirstRowOutOfPlace()>;

// In the order of `KeyGroup`.
constexpr ButtonColours kGroupColours[] = {
    {.Face = {250, 251, 254}},
    {.Face = {58, 88, 160}, .Text = Theme::kPaper},
    {.Face = {255, 192, 72}},
    {.Face = {248, 210, 202}, .Text = {134, 32, 28}},
    {.Face = {72, 98, 130}, .Text = Theme::kPaper},
    {.Face = {222, 214, 246}},
    {.Face = {208, 234, 218}},
    {.Face = {214, 226, 248}},
    {.Face = {200, 232, 240}},
    {.Face = {208, 234, 218}},
    {.Face = {236, 239, 245}},
    {.Face = {246, 234, 202}},
    {.Face = {222, 214, 246}},
    {.Face = {72, 98, 130}, .Text = Theme::kPaper},
};

}  // namespace

// Joins the pieces in order with nothing between them, so a space has to be a piece of its own, as
// in the tip of the memories key: text, " ", text. A piece whose text is set is looked up in the
// language asked for, and any other gives its symbol as it stands, so "+" before the VAT text is
// the same in every language.
QString Wording::In(Language language) const {
  QString text;
  for (const Piece& piece : pieces_) text += piece.Text.IsSet() ? piece.Text.In(language) : piece.Symbol;
  return text;
}

// The group's number is used as the index without a check, and the build does not compare this
// order as it does for the keys. A group added to or moved within `KeyGroup` needs its colours at
// the same position in kGroupColours.
ButtonColours ColoursOf(KeyGroup group) { return kGroupColours[static_cast<int>(group)]; }

namespace {

// Names the key alone, since NameOf puts the modifiers in front. The particular cases come first,
// and the general one at the end takes whatever they leave.
QString NameOfKey(Qt::Key key, Language language) {
  // Qt numbers the function keys without gaps, so the distance from F1 gives the number: F9 is 8
  // after F1, and 8 + 1 makes "F9".
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return 'F' + QString::number(key - Qt::Key_F1 + 1);
  // Qt gives the letter keys the codes of the capital letters, so the key turns straight into its
  // character.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return QChar(key);
  // Qt tells the main Return key from Enter on the number pad, but both get the same name here.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return Txt::CalcEnterKey.In(language);
  if (key == Qt::Key_Backspace) return Txt::CalcBackspaceKey.In(language);
  // The portable form is neither translated nor fitted to the platform, so these names are the
  // same everywhere. Delete, for example, comes out as "DEL".
  return QKeySequence(key).toString(QKeySequence::PortableText).toUpper();
}

}  // namespace

// A stroke takes precedence, and the typed characters are looked at only when there is none. The
// result is empty for a shortcut with neither, which WithShortcut relies on.
QString NameOf(const Shortcut& shortcut, Language language) {
  const QKeyCombination stroke = shortcut.Stroke;
  // Key_unknown stands for having no stroke.
  if (stroke.key() != Qt::Key_unknown) {
    QString name;
    // Shift is written before Ctrl whatever the order in the table, and only these two modifiers
    // are named. SHIFT | F9 gives the translated word for Shift followed by "+F9", and CTRL | V
    // gives "CTRL+V".
    if (stroke.keyboardModifiers().testFlag(Qt::ShiftModifier)) name += Txt::CalcShiftKey.In(language) + '+';
    if (stroke.keyboardModifiers().testFlag(Qt::ControlModifier)) name += "CTRL+";
    return name + NameOfKey(stroke.key(), language);
  }
  // A letter is typed in either case, and named once.
  QStringList typed;
  // Each character is put in upper case before the comparison, so "qQ" gives Q once, while ".,"
  // gives ". ," with a space between. The backspace character cannot be seen in a tip, so it is
  // replaced by the name of its key.
  for (const QChar character : QString(shortcut.Typed)) {
    const QString name = character == u'\b' ? Txt::CalcBackspaceKey.In(language) : QString(character.toUpper());
    if (!typed.contains(name)) typed << name;
  }
  return typed.join(' ');
}

// Appends the shortcut in braces: a tip "Square" with the gap " " and the key F6 becomes "Square
// {F6}". The language is used only for the name of the shortcut, so the tip must already be in
// that language.
QString WithShortcut(const QString& tip, const Shortcut& shortcut, Language language) {
  // A null gap means that the tip does not mention the shortcut, which is different from an empty
  // gap, where the braces follow the tip directly.
  if (shortcut.Gap == nullptr) return tip;
  // A written form in the row replaces the worked-out name and is taken as it is, with its own
  // spaces and without translation.
  const QString name = shortcut.Written != nullptr ? QString(shortcut.Written) : NameOf(shortcut, language);
  // Keeps a key without any shortcut from showing an empty pair of braces.
  if (name.isEmpty()) return tip;
  // An empty tip also drops the gap, so the result starts with the brace. The parentheses are
  // needed because + binds more tightly than ?:, and without them an empty tip would give an empty
  // result instead of the shortcut alone.
  return (tip.isEmpty() ? "" : tip + shortcut.Gap) + '{' + name + '}';
}

// A view of the constant array, which lasts as long as the program, so callers may keep the span
// or pointers to its rows. The check above makes the index of a row equal to the number of its
// `Key`.
std::span<const KeyRow> KeyTable() { return kKeys; }

}  // namespace velquo::calculator
