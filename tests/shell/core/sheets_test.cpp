#include "shell/core/sheets.h"

#include "support/sheets/plain_text.h"

namespace velquo {
namespace {

using testing::ElementsAre;

TEST(LastMessageSheet, HoldsTheTitleAndEveryLineOfTheText) {
  const Sheet sheet = LastMessageSheet({.TextLanguage = Language::English}, "Loans", "one\r\ntwo");
  EXPECT_EQ(PlainText(sheet).trimmed(), "Information Message\n\n     Loans\n\n        one\n        two");
}

TEST(ReportSheet, OfAnEmptyReportIsItsPageHead) {
  EXPECT_THAT(PlainLines(ReportSheet({}, "", FamilyName(Typeface::Mono), 8.25)), ElementsAre("Página 1"));
}

TEST(ReportSheet, NumbersEveryPageAndLosesNothingInAnyFont) {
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
