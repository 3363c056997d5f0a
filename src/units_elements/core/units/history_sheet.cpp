/*
 * Prints the conversion history in the order given, one line per entry, under a page head with a
 * banner and a caption.
 */
#include "units_elements/core/units/history_sheet.h"

#include "shell/core/sheets.h"
#include "texts/common.h"
#include "texts/units.h"

namespace velquo::units {

Sheet HistorySheet(const Locale& locale, const QStringList& history) {
  constexpr int kTextColumn = 20;
  // The head is a sheet of its own, so its fonts and lines are finished before it is attached.
  Sheet head = RunningPageHeader(locale, locale.Text(Txt::UnitsPrintBanner), {.BannerColumn = 28});
  head.SetFont(SansFont(10)).Line(kTextColumn, locale.Text(Txt::CurrentRegisters)).Blank(2);

  Sheet sheet;
  sheet.SetPageHead(head, HeadPlace::UnderFirstLine);
  for (const QString& line : history) sheet.Line(kTextColumn, line);
  return sheet;
}

}  // namespace velquo::units
