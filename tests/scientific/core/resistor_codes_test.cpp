/*
 * Checks the resistor colour code in both directions, from painted bands to a reading and from a
 * typed value to the bands to paint, and then the choice lists and the printed sheet. Colours are
 * indices that double as digits and as powers of ten. Six band positions exist whatever the count
 * in use, so both directions have to agree on which positions a given count reads. Expected texts
 * use a decimal comma, which the shared kComma format supplies.
 */
#include "scientific/core/resistor_codes.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace velquo::scientific {
namespace {

// Each value is the digit its colour stands for, so yellow, violet, red reads as 47 * 10^2 = 4700.
constexpr int kBrown = 1, kRed = 2, kOrange = 3, kYellow = 4, kGreen = 5, kViolet = 7, kWhite = 9;

const NumberFormat kComma(',');

// Fills the bands from the left and leaves the rest value-initialised. The list must not hold more
// colours than there are bands.
Bands Painted(std::initializer_list<int> colours) {
  Bands bands{};
  int position = 0;
  for (int colour : colours) bands[position++].Colour = colour;
  return bands;
}

// With 3, 4 or 5 bands the tolerance sits in the last position, index 5, and the zeros before it
// are unused. With 6 bands it moves to index 4 and index 5 holds the temperature coefficient. Gold
// and silver multiply by 0.1 and 0.01, so brown, black, black, silver is 100 * 0.01 = 1. They are
// no digits, and in a digit position they leave the whole reading empty, tolerance included.
TEST(ResistorReading, ReadsTheBandsInUse) {
  const struct {
    int Count;
    Bands Colours;
    std::optional<double> Ohms;
    const char* Tolerance;
    const char* Coefficient;
  } kCases[] = {
      {4, Painted({kYellow, kViolet, kRed, 0, 0, kGold}), 4700, "± 5 % (J)", ""},
      {4, Painted({kBrown, kBlack, kOrange, 0, 0, kBrown}), 10000, "± 1 % (F)", ""},
      {3, Painted({kBrown, kRed, 0, 0, 0, kGold}), 100, "± 5 % (J)", ""},
      {3, Painted({kGreen, kGold, 0, 0, 0, kNoColour}), 0.5, "± 20 % (M)", ""},
      {3, Painted({kBlack, kRed, 0, 0, 0, kBrown}), 0, "± 1 % (F)", ""},
      {3, Painted({kBrown, kSilver, 0, 0, 0, kGold}), 0.01, "± 5 % (J)", ""},
      {5, Painted({kBrown, kBlack, kBlack, kSilver, 0, kGreen}), 1, "± 0.5 %", ""},
      {6, Painted({kWhite, kWhite, kWhite, kWhite, kRed, kNoColour}), 999e9, "± 2 % (G)", "----"},
      {6, Painted({kBrown, kBlack, kBlack, kBlack, kNoColour, kRed}), 100, "± 20 % (M)", "(C) 50 ppm/ºC"},
      // A digit band that is no digit.
      {4, Painted({kGold, kViolet, kRed, 0, 0, kGold}), std::nullopt, "", ""},
      {5, Painted({kRed, kRed, kSilver, kRed, 0, kGold}), std::nullopt, "", ""},
  };
  for (const auto& row : kCases) {
    const ResistorReading reading = ReadResistor(row.Count, row.Colours);
    EXPECT_EQ(reading.Ohms, row.Ohms);
    EXPECT_EQ(reading.Tolerance, QString::fromUtf8(row.Tolerance));
    EXPECT_EQ(reading.Coefficient, QString::fromUtf8(row.Coefficient));
  }
}

TEST(ResistorReading, CrossedBandsReadAsNone) {
  Bands bands = Painted({kRed, kRed, kBlack, kBlack, kBlack, kBlack});
  // The colour underneath is still black; the cross alone makes the band read as no colour, which
  // means 20 %.
  bands[5].IsCrossed = true;
  EXPECT_EQ(ReadResistor(5, bands).Tolerance, "± 20 % (M)");
}

// The separator counts as a character: 0,47 has four and stays as it is, 10000 has five and
// changes form.
TEST(ResistanceText, TakesTheExponentFormBeyondFourCharacters) {
  EXPECT_EQ(ResistanceText(4700, kComma), "4700");
  EXPECT_EQ(ResistanceText(0.47, kComma), "0,47");
  EXPECT_EQ(ResistanceText(10000, kComma), "1,000e+04");
  EXPECT_EQ(ResistanceText(999e9, kComma), "9,990e+11");
  EXPECT_EQ(ResistanceText(0.01, kComma), "0,01");
}

TEST(BandColours, PaintTheValueAsTheBoxShowsIt) {
  // The value is first rounded to the digits the bands can hold: one for 3 bands, two for 4, three
  // for 5 and 6. So 4700 becomes 5e+03 on 3 bands, and 99,6 on 4 bands becomes 10 * 10^1. The
  // multiplier cannot go below silver, so small values take leading black bands: 0,05 is 0, 5 and
  // silver.
  const struct {
    const char* Typed;
    int Count;
    const char* Shown;
    std::vector<int> Colours;
  } kCases[] = {
      {"4700", 4, "47e+02", {kYellow, kViolet, kRed}},
      {"4700", 3, "5e+03", {kGreen, kOrange}},
      {"4700", 5, "470e+01", {kYellow, kViolet, kBlack, kBrown}},
      {"-4700", 4, "47e+02", {kYellow, kViolet, kRed}},
      {"0,47", 4, "47e-02", {kYellow, kViolet, kSilver}},
      {"0,47", 5, "0,47", {kBlack, kYellow, kViolet, kSilver}},
      {"0,05", 4, "0,05", {kBlack, kGreen, kSilver}},
      // The bands say what the box says.
      {"0,047", 4, "0,05", {kBlack, kGreen, kSilver}},
      {"0,0996", 4, "0,1", {kBrown, kBlack, kSilver}},
      {"0,5", 5, "0,5", {kBlack, kGreen, kBlack, kSilver}},
      {"1", 5, "100e-02", {kBrown, kBlack, kBlack, kSilver}},
      {"99,6", 4, "10e+01", {kBrown, kBlack, kBrown}},
      {"999000000000", 6, "999e+09", {kWhite, kWhite, kWhite, kWhite}},
      {"9,4e9", 3, "9e+09", {kWhite, kWhite}},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(testing::Message() << row.Typed << " with " << row.Count << " bands");
    const auto painting = ComputeBandColours(row.Typed, row.Count, "", "", Painted({}), kComma);
    // The painting is dereferenced next, so an empty one has to end the test here.
    ASSERT_TRUE(painting);
    EXPECT_EQ(painting->BoxText, row.Shown);
    // Colours lists the digit and multiplier bands; tolerance and coefficient have a test of their
    // own.
    for (std::size_t position = 0; position < row.Colours.size(); ++position) {
      EXPECT_EQ(painting->Painted[position].Colour, row.Colours[position]) << "band " << position + 1;
    }
  }
}

TEST(BandColours, RefuseWhatNoBandsCanSay) {
  // The limit applies after rounding. On 3 bands 9,5e9 rounds to 10e9, which needs two digits or a
  // tenth power that no band has; 9,95e10 on 4 bands fails likewise as 100e9, while 9,94e10 rounds
  // to 99e9 and fits.
  for (const auto& [typed, count] : std::initializer_list<std::pair<const char*, int>>{
           {"0", 4}, {"0,009", 4}, {"1e12", 6}, {"abc", 4}, {"", 4}, {"9,5e9", 3}, {"9,95e10", 4}}) {
    EXPECT_FALSE(ComputeBandColours(typed, count, "", "", Painted({}), kComma)) << typed << ", " << count;
  }
  EXPECT_TRUE(ComputeBandColours("9,94e10", 4, "", "", Painted({}), kComma));
}

TEST(BandColours, FindTheToleranceAndCoefficientByTheirTexts) {
  const Bands before = Painted({kRed, kRed, kRed, kGreen, kGreen, kRed});
  const auto none = ComputeBandColours("4700", 4, "± 20 % (M)", "(C) 50 ppm/ºC", before, kComma);
  EXPECT_EQ(none->Painted[5].Colour, kNoColour);
  EXPECT_TRUE(none->Painted[5].IsCrossed);
  // Bands that 4 bands leave unused keep their colours.
  EXPECT_EQ(none->Painted[3].Colour, kGreen);
  EXPECT_EQ(none->Painted[4].Colour, kGreen);

  EXPECT_EQ(ComputeBandColours("4700", 3, "± 5 % (J)", "", before, kComma)->Painted[5].Colour, kGold);
  // An empty tolerance text matches black, and the red painted before is not kept.
  EXPECT_EQ(ComputeBandColours("4700", 5, "", "", before, kComma)->Painted[5].Colour, kBlack);

  // Six bands shift the tolerance to index 4 and give index 5 to the coefficient, which 4 bands
  // ignored above.
  const auto six = ComputeBandColours("4700", 6, "± 1 % (F)", "(C) 50 ppm/ºC", before, kComma);
  EXPECT_EQ(six->Painted[4].Colour, kBrown);
  EXPECT_EQ(six->Painted[5].Colour, kRed);
  EXPECT_FALSE(six->Painted[5].IsCrossed);
}

TEST(ResistorTable, ListsMatchRowsOfTheTable) {
  const auto table = ResistorColourTable();
  for (const char* item : ToleranceChoices()) {
    // Comparing through QString compares the characters; two plain char pointers would be compared
    // by address.
    EXPECT_TRUE(std::ranges::any_of(table, [&](const ResistorColour& row) { return QString(row.Tolerance) == item; }));
  }
  for (const char* item : CoefficientChoices()) {
    EXPECT_TRUE(
        std::ranges::any_of(table, [&](const ResistorColour& row) { return QString(row.Coefficient) == item; }));
  }
  // White must never read as "none".
  EXPECT_NE(table[kWhite].Band, table[kNoColour].Band);
}

TEST(ResistorSheet, DrawsOnlyTheBandsInUse) {
  const Locale locale{Language::English, kComma};
  const auto drawings = [](const Sheet& sheet) {
    return std::ranges::count_if(
        sheet.Blocks(), [](const Sheet::Block& block) { return std::holds_alternative<Sheet::FixedDrawing>(block); });
  };
  // The body, the bands and the 13 colours of the key.
  EXPECT_EQ(drawings(ResistorSheet(locale, 4, Painted({}), {"4700", "± 5 % (J)", ""}, false)), 1 + 4 + 13);
  EXPECT_EQ(drawings(ResistorSheet(locale, 6, Painted({}), {}, false)), 1 + 6 + 13);

  const Sheet sheet = ResistorSheet(locale, 3, Painted({}), {"4700", "± 5 % (J)", ""}, false);
  // A printed line can consist of several items, so their texts are joined before the search.
  QStringList lines;
  for (const Sheet::Block& block : sheet.Blocks()) {
    if (const auto* line = std::get_if<Sheet::TextLine>(&block)) {
      QString text;
      for (const SheetItem& item : line->Items) text += item.Text;
      lines << text;
    }
  }
  EXPECT_TRUE(lines.contains("Resistance (Ohms) = 4700"));
  EXPECT_TRUE(lines.contains("Tolerance = ± 5 % (J)"));
}

}  // namespace
}  // namespace velquo::scientific
