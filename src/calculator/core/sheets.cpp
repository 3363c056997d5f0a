/*
 * Lays out two printed sheets of the calculator: the numbered lines of the history, and the
 * operands and results of the auxiliary display. Both only turn the given strings into lines of a
 * `Sheet`, and an empty list leaves just the headings.
 */
#include "calculator/core/sheets.h"

#include "shell/core/sheets.h"
#include "texts/calculator.h"
#include "texts/common.h"

namespace velquo::calculator {

Sheet HistorySheet(const Locale& locale, const QStringList& lines) {
  constexpr int kColumn = 20;
  Sheet head = RunningPageHeader(locale, locale.Text(Txt::CalcPrintBanner), {.BannerColumn = 28});
  head.SetFont(SansFont(10)).Line(kColumn, locale.Text(Txt::CurrentRegisters)).Blank();
  Sheet sheet;
  // The banner and the column title belong to the page head, apart from the numbered lines of the
  // body.
  sheet.SetPageHead(head);
  for (int index = 0; index < lines.size(); ++index) {
    // Numbering starts at 0000; a number above 9999 would widen its line, as padding never cuts.
    sheet.Line(kColumn, QString::number(index).rightJustified(4, u'0') + " ....        " + lines[index]);
  }
  return sheet;
}

Sheet AuxiliaryDisplaySheet(const Locale& locale, const QStringList& operands, const QStringList& results) {
  constexpr int kColumn = 10;
  Sheet sheet;
  sheet.SetFont(SansFont(7)).Blank(2).Line(14, locale.Text(Txt::CalcPrintBanner)).Blank(2);
  sheet.SetFont(SansFont(10)).Line(kColumn, locale.Text(Txt::CalcAuxiliarySheetTitle)).Blank();
  for (const QString& line : operands) sheet.Line(kColumn, line);
  sheet.Blank(2);
  for (const QString& line : results) sheet.Line(kColumn, line);
  return sheet;
}

}  // namespace velquo::calculator
