/*
 * Drives the resistor panel through its window elements, in both directions: painted bands read
 * out as a value, and a typed value painted onto the bands. The fixture opens the panel and offers
 * helpers that turn band positions and band counts into element names. Tests then compare band
 * colours, captions and result labels. The desk uses a decimal comma, which shows in the typed and
 * displayed values. The printed sheet, and the bands kept when the panel closes, are checked last.
 */
#include <gmock/gmock.h>

#include "scientific/core/resistor_codes.h"
#include "scientific_desk.h"
#include "support/printers.h"

namespace velquo::scientific {
namespace {

using calculator::Key;

// Each number serves both as the index of a paint button and as the row of the colour table, so
// Paint and Colour can share it.
constexpr int kBrown = 1, kRed = 2, kOrange = 3, kYellow = 4, kGreen = 5, kViolet = 7;

class ResistorPanelTest : public testing::Test {
 protected:
  // The members below are initialised before this body runs, so the desk is ready for the key
  // press.
  ResistorPanelTest() { desk.Keys({Key::Resistors}); }

  // Ticks the band at `position`, from 1, and paints it.
  void Paint(int position, int colour) {
    window.Click(ElementName("Label10", position - 1));
    window.Click(ElementName("Command86", colour));
  }
  // Three bands is option 0, so four bands is option 1, the one ticked when the panel opens.
  void ChooseBands(int count) { window.Click(ElementName("Option1", count - 3)); }
  QColor BandColour(int position) {
    return window.Find<Label>(ElementName("Label10", position - 1)).CurrentSurface().Fill;
  }
  QString BandCaption(int position) { return window.Text(ElementName("Label10", position - 1)); }
  QStringList ResultTexts() {
    return {window.Text("Label14(0)"), window.Text("Label14(1)"), window.Text("Label14(2)")};
  }
  QColor Colour(int row) const { return ResistorColourTable()[row].Band; }

  // The order matters: the desk refers into this object, and the window is obtained from the desk.
  ScientificDesk scientific{Language::Spanish, ','};
  CalculatorDesk& desk = scientific.Calculator;
  WindowDriver window = desk.Window();
};

TEST_F(ResistorPanelTest, OpensInTheNormalModeWithFourBands) {
  EXPECT_TRUE(window.IsVisible("Picture4"));
  // Four bands occupy positions 1, 2, 3 and 6. Positions 4 and 5 are hidden, so the tolerance
  // stays at position 6.
  for (int position : {1, 2, 3, 6}) EXPECT_TRUE(window.IsVisible(ElementName("Label10", position - 1)));
  for (int position : {4, 5}) EXPECT_FALSE(window.IsVisible(ElementName("Label10", position - 1)));
  EXPECT_TRUE(window.IsVisible("Command87"));
  EXPECT_FALSE(window.IsVisible("Command97"));
  EXPECT_FALSE(window.IsVisible("Text9"));
  EXPECT_TRUE(window.IsChecked("Option1(1)"));
  EXPECT_EQ(BandColour(1), Colour(kRed));
  EXPECT_TRUE(window.Find<QWidget>("Command19").hasFocus());
  EXPECT_EQ(window.Find<QWidget>("Label10(1)").toolTip(), "Seleccionar Banda 2. Cifra 2");
  EXPECT_EQ(window.Find<QWidget>("Label10(5)").toolTip(), "Seleccionar Banda 6. Tolerancia");
  EXPECT_THAT(window.ClippedTexts(), testing::IsEmpty());
}

TEST_F(ResistorPanelTest, ReadsThePaintedBands) {
  // Yellow and violet are the digits 4 and 7, and red multiplies by 10^2: 47 x 100 = 4700. The
  // second reading, brown, black and orange, is 10 x 1000 = 10000, shown as 1,000e+04.
  for (const auto& [position, colour] : {std::pair{1, kYellow}, {2, kViolet}, {3, kRed}, {6, kGold}}) {
    Paint(position, colour);
  }
  window.Click("Command87");
  EXPECT_THAT(ResultTexts(), testing::ElementsAre("4700", "± 5 % (J)", ""));

  Paint(1, kBrown);
  Paint(2, kBlack);
  Paint(3, kOrange);
  Paint(6, kBrown);
  window.Click("Command87");
  EXPECT_THAT(ResultTexts(), testing::ElementsAre("1,000e+04", "± 1 % (F)", ""));

  // Gold stands for no digit, so the first band makes the whole reading an error and the tolerance
  // is emptied too.
  Paint(1, kGold);
  window.Click("Command87");
  EXPECT_THAT(ResultTexts(), testing::ElementsAre("Error", "", ""));
  // The calculator's own lines are untouched.
  EXPECT_EQ(desk.Result(), "0");
}

TEST_F(ResistorPanelTest, NoneMarksOnlyToleranceBands) {
  Paint(1, kNoColour);
  EXPECT_EQ(BandColour(1), Colour(kRed));
  ChooseBands(5);
  Paint(6, kNoColour);
  EXPECT_EQ(BandCaption(6), "x");
  // With six bands the tolerance moves to position 5. Position 6 no longer takes the absence of
  // colour, so its cross goes and a new attempt to set it is ignored.
  ChooseBands(6);
  EXPECT_EQ(BandCaption(6), "");
  Paint(5, kNoColour);
  Paint(6, kNoColour);
  EXPECT_EQ(BandCaption(5), "x");
  EXPECT_EQ(BandCaption(6), "");
  window.Click("Command87");
  EXPECT_EQ(window.Text("Label14(1)"), "± 20 % (M)");
  EXPECT_EQ(window.Text("Label14(2)"), "----");

  // Clearing takes the crosses off too, so a black band reads as black.
  window.Click("Command89");
  EXPECT_EQ(BandCaption(5), "");
  EXPECT_EQ(BandColour(5), Colour(kBlack));
  window.Click("Command87");
  EXPECT_THAT(ResultTexts(), testing::ElementsAre("0", "----", "----"));
}

TEST_F(ResistorPanelTest, AHiddenTickSelectsNoBand) {
  ChooseBands(6);
  Paint(5, kGreen);
  // Painting left band 5 ticked, and this hides it. The next colour must reach neither the hidden
  // band nor band 6, which is not ticked.
  ChooseBands(4);
  window.Click("Command86(4)");
  EXPECT_EQ(BandColour(5), Colour(kGreen));
  EXPECT_EQ(BandColour(6), Colour(kRed));
  // A right click does not tick the band, so the colour chosen next changes nothing. The left
  // click below does.
  window.Click("Check2(5)", Qt::RightButton);
  window.Click("Command86(4)");
  EXPECT_EQ(BandColour(6), Colour(kRed));
  window.Click("Check2(5)");
  window.Click("Command86(4)");
  EXPECT_EQ(BandColour(6), Colour(kYellow));
}

TEST_F(ResistorPanelTest, TheReverseModePaintsTheTypedValue) {
  window.Click("Command88(1)");
  EXPECT_TRUE(window.IsVisible("Text9"));
  EXPECT_FALSE(window.IsVisible("Label14(0)"));
  EXPECT_FALSE(window.IsEnabled("Command86(0)"));
  EXPECT_FALSE(window.IsEnabled("Combo3"));
  // The first point becomes the decimal comma and the second is dropped.
  window.Fill("Text9", "4.7.00");
  EXPECT_EQ(window.Text("Text9"), "4,700");
  window.Fill("Text9", "4700");
  window.Select("Combo2", 0);
  window.Click("Command97");
  // The value is rewritten with as many digits as the bands can carry: 47e+02 for four bands, then
  // 470e+01 for five, whose multiplier is 10^1 and therefore brown.
  EXPECT_EQ(window.Text("Text9"), "47e+02");
  EXPECT_EQ(BandColour(1), Colour(kYellow));
  EXPECT_EQ(BandColour(2), Colour(kViolet));
  EXPECT_EQ(BandColour(3), Colour(kRed));
  EXPECT_EQ(BandColour(6), Colour(kNoColour));
  EXPECT_EQ(BandCaption(6), "x");

  // A new band count repaints from the value that the box now holds.
  ChooseBands(5);
  EXPECT_EQ(window.Text("Text9"), "470e+01");
  EXPECT_EQ(BandColour(4), Colour(kBrown));
  ChooseBands(6);
  window.Select("Combo3", 1);
  window.Click("Command97");
  EXPECT_EQ(BandColour(6), Colour(kRed));

  // 4700 on three bands.
  ChooseBands(3);
  EXPECT_EQ(window.Text("Text9"), "5e+03");
  // One digit is left on three bands, so 4700 became 5e+03 and the first band green. Likewise
  // 9,5e9 rounds up to 1e10. A refused value leaves the bands as they were.
  for (const char* refused : {"0", "0,009", "1e12", "-", "9,5e9"}) {
    window.Fill("Text9", refused);
    window.Click("Command97");
    EXPECT_EQ(window.Text("Text9"), "Error") << refused;
  }
  EXPECT_EQ(BandColour(1), Colour(kGreen));
}

TEST_F(ResistorPanelTest, TheSheetShowsTheBandsInUseAndWhatTheyRead) {
  window.Click("Command88(1)");
  window.Fill("Text9", "4700");
  window.Select("Combo2", 2);
  window.Click("Command97");
  window.Click("Image7");
  ASSERT_EQ(desk.Printer.Printed.size(), 1);
  QStringList lines;
  int drawings = 0;
  for (const Sheet::Block& block : desk.Printer.Printed[0].Blocks()) {
    // The test yields a bool, which adds one for each drawing block.
    drawings += std::holds_alternative<Sheet::FixedDrawing>(block);
    if (const auto* line = std::get_if<Sheet::TextLine>(&block)) {
      QString text;
      // A line may consist of several items, so their texts are joined before the comparison.
      for (const SheetItem& item : line->Items) text += item.Text;
      lines << text;
    }
  }
  EXPECT_EQ(drawings, 1 + 4 + 13);
  EXPECT_TRUE(lines.contains("Resistencia (Ohmios) = 4700")) << lines.join('|').toStdString();
  EXPECT_TRUE(lines.contains("Tolerancia = ± 5 % (J)"));

  desk.Printer.Outcome = PrintOutcome::Failed;
  window.Click("Image7");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::PrintFailed));
}

TEST_F(ResistorPanelTest, ClosingKeepsTheBands) {
  Paint(1, kGreen);
  window.Click("Image6");
  EXPECT_FALSE(window.IsVisible("Picture4"));
  // The same key shows the panel again, with the colour painted before it was closed.
  desk.Keys({Key::Resistors});
  EXPECT_EQ(BandColour(1), Colour(kGreen));
}

}  // namespace
}  // namespace velquo::scientific
