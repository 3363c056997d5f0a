/*
 * Writes lap texts, in the order given and without parsing them, either to a file of quoted lines
 * or to a sheet for printing.
 */
#include "calendar/core/stopwatch/lap_times.h"

#include "platform/core/record_file.h"
#include "shell/core/sheets.h"
#include "texts/stopwatch.h"

namespace velquo::stopwatch {

void SaveLapTimesFile(const QString& path, const QStringList& laps) {
  RecordWriter writer;
  for (const QString& lap : laps) writer.QuotedLine(lap);
  writer.Save(path);
}

Sheet LapTimesSheet(const Locale& locale, const QStringList& laps) {
  constexpr int kColumn = 20;
  Sheet head = RunningPageHeader(locale, locale.Text(Txt::WatchPrintBanner), {.BannerColumn = 28});
  head.SetFont(SansFont(10)).Line(kColumn, locale.Text(Txt::WatchPrintTitle)).Blank();

  Sheet sheet;
  // Banner and title belong to the page head, not to the body, so an empty list still yields a
  // sheet that has them.
  sheet.SetPageHead(head);
  for (const QString& lap : laps) sheet.Line(kColumn, lap);
  return sheet;
}

}  // namespace velquo::stopwatch
