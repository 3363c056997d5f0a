/*
 * Checks two printed sheets, the one for the last message and the one for a report, through their
 * plain text and the fonts of their text lines. The plain text shows wording, indents and page
 * breaks; LineSizes adds the type sizes that it cannot show.
 */
#include "shell/core/sheets.h"

#include "support/sheets/plain_text.h"

namespace velquo {
namespace {

using testing::ElementsAre;

TEST(LastMessageSheet, HoldsTheTitleAndEveryLineOfTheText) {
  const Sheet sheet = LastMessageSheet({.TextLanguage = Language::English}, "Loans", "one\r\ntwo");
  EXPECT_EQ(PlainText(sheet).trimmed(), "Information Message\n\n     Loans\n\n        one\n        two");
}

// The size of each line, a negative one for fixed-pitch type.
std::vector<double> LineSizes(const Sheet& sheet) {
  std::vector<double> sizes;
  for (const Sheet::Block& block : sheet.Blocks()) {
    if (const auto* line = std::get_if<Sheet::TextLine>(&block)) {
      // The sign carries the font family, so one list of numbers compares size and family
      // together.
      sizes.push_back(line->Font.Family == FamilyName(Typeface::Mono) ? -line->Font.Points : line->Font.Points);
    }
  }
  return sizes;
}

TEST(LastMessageSheet, OpensInThePlainFontAndGivesEveryLineOfTheTextItsOwn) {
  const std::vector<double> kHead = {10, 10, 7, 7, 7, 7, 18, 18, 18, 18};
  const std::pair<const char*, int> kCases[] = {{"one\r\ntwo", 2}, {"one\ntwo\n", 3}, {"", 1}, {"\n\n", 3}};
  for (const auto& [text, lines] : kCases) {
    std::vector<double> expected = kHead;
    // One fixed-pitch line comes on top of those of the text. "one\ntwo\n" counts as three lines,
    // the last one empty, and so gives four entries of -12.
    expected.insert(expected.end(), lines + 1, -12);
    EXPECT_EQ(LineSizes(LastMessageSheet({}, "Title", text)), expected) << text;
  }
}

TEST(ReportSheet, OfAnEmptyReportIsItsPageHead) {
  EXPECT_THAT(PlainLines(ReportSheet({}, "", FamilyName(Typeface::Mono), 8.25)), ElementsAre("Página 1"));
}

TEST(ReportSheet, NumbersEveryPageAndLosesNothingInAnyFont) {
  // Each line holds a single '#', so 100 of them in the print prove that no line was lost, even
  // where 72 points force wrapping.
  const QString text = QString("3 11 13 15 34 35 was drawn # times\r\n").repeated(100);
  for (const SheetFont& font : {MonoFont(8.25), SansFont(72), SheetFont{"No such family", 14}}) {
    const QString printed = PlainText(ReportSheet({}, text, font.Family, font.Points));
    EXPECT_EQ(printed.count('#'), 100);
    const QStringList pages = printed.split('\f');
    EXPECT_GT(pages.size(), 1);
    for (int i = 0; i < pages.size(); ++i) {
      EXPECT_EQ(pages[i].section('\n', 0, 0), QString(164, ' ') + QString("Página %1").arg(i + 1));
    }
  }
}

}  // namespace
}  // namespace velquo
