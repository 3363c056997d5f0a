/*
 * Lays out the selected bets for printing, one line per bet under a repeated page head. BetLine
 * builds its text from the same cells that BetList::Cell gives to the bets file.
 */
#include "lottery/core/bets_sheet.h"

#include "shell/core/sheets.h"
#include "texts/common.h"
#include "texts/lottery.h"

namespace velquo::lottery {
namespace {

constexpr int kLeftColumn = 9;

Sheet PageHead(const Locale& locale) {
  const QString banner = QString(kLotteryTitle) + ".  " + locale.Text(Txt::MakerLine);
  Sheet head = RunningPageHeader(locale, banner, {.BannerColumn = 19, .BlankLinesBelow = 0});
  head.SetFont(MonoFont(12)).Blank(2).Line(kLeftColumn, locale.Text(Txt::LottoSheetTitle)).Blank();
  head.SetFont(MonoFont(10)).Blank();
  // These positions follow BetLine, which starts at column 9: the four-wide running number ends at
  // 12, the date begins at 15, and a one-digit first number falls at 28.
  head.Line({{11, "Id"}, {15, locale.Text(Txt::Date)}, {28, locale.Text(Txt::LottoNumbers)}}).Blank();
  return head;
}

QString BetLine(const BetList& list, int row) {
  QString line = list.Cell(row, kBetIdColumn).rightJustified(4);
  for (int column = kBetDateColumn; column < kBetColumnCount; ++column) {
    const QString cell = list.Cell(row, column);
    // Pads one-digit numbers by one blank more, so that 7 and 12 end in the same column.
    line += (cell.size() == 1 ? "   " : "  ") + cell;
  }
  return line;
}

}  // namespace

Sheet BetsSheet(const BetList& list, const Locale& locale) {
  Sheet sheet;
  sheet.SetPageHead(PageHead(locale)).SetFont(MonoFont(10));
  for (int row = 0; row < list.SelectedBetCount(); ++row) sheet.Line(kLeftColumn, BetLine(list, row));
  return sheet;
}

}  // namespace velquo::lottery
