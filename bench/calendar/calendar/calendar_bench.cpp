/*
 * Times the calendar at its heaviest: reading an events file with as many events as the list
 * takes, moving the day while that list is loaded, and painting a sheet of twelve months. The
 * first two drive the real window through a Desk and share the generated file; the last paints
 * straight into an image, with no window.
 */
#include <QImage>
#include <QListView>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "calendar/core/calendar/events.h"
#include "calendar/core/calendar/month_painting.h"
#include "calendar/ui/calendar/calendar_tool.h"
#include "calendar/ui/calendar/month_view.h"
#include "platform/core/files.h"
#include "support/desk/desk.h"

namespace velquo::calendar {
namespace {

// The format is a line with the count, then one quoted line for each event, all ending in CR LF.
QByteArray FullEventsFile() {
  QByteArray file = QByteArray::number(EventList::kMaxEvents) + "\r\n";
  for (int event = 0; event < EventList::kMaxEvents; ++event) {
    // 2024 is a leap year, so its 366 days are all used; event 366 falls on 01/01 again.
    const QDate day = QDate(2024, 1, 1).addDays(event % 366);
    // The multiplication scatters the numbers, so the texts are not in order: events 1, 2 and 3
    // get 7919, 5831 and 3743.
    file += '"' + day.toString("MM/dd").toLatin1() + "  Evento numero " + QByteArray::number(event * 7919 % 10007) +
            "\"\r\n";
  }
  return file;
}

// Target: under 200 ms.
void OpeningAFullEventsFile(benchmark::State& state) {
  Desk desk;
  RegisterCalendar(desk.Shell);
  WindowDriver window = desk.Open(Tool::Calendar);
  const QString path = desk.DataFile("full.age");
  WriteFileAtomically(path, FullEventsFile());
  for (auto _ : state) {
    desk.Dialogs.NextFile = path;
    window.Choose("FileAbre");
  }
  // A failed read would be quick and pass for a good time, so the row count is checked.
  if (window.Rows("List1").size() != EventList::kMaxEvents) state.SkipWithError("the file was not read");
}
BENCHMARK(OpeningAFullEventsFile)->Unit(benchmark::kMillisecond);

// Target: under 16 ms.
void ChangingTheDayWithAFullList(benchmark::State& state) {
  Desk desk;
  RegisterCalendar(desk.Shell);
  WindowDriver window = desk.Open(Tool::Calendar);
  const QString path = desk.DataFile("full.age");
  WriteFileAtomically(path, FullEventsFile());
  desk.Dialogs.NextFile = path;
  window.Choose("FileAbre");
  auto& months = window.Find<MonthView>("MonthView1");
  months.setFocus();
  for (auto _ : state) {
    window.Press(Qt::Key_Right);
    // Paints at once, which brings the painting into the measured time instead of leaving it to a
    // later event.
    window.Window().repaint();
  }
}
BENCHMARK(ChangingTheDayWithAFullList)->Unit(benchmark::kMillisecond);

// Target: under 16 ms.
void PaintingTwelveMonths(benchmark::State& state) {
  MonthSheet months{.Value = QDate(2023, 10, 12),
                    .FirstMonth = QDate(2023, 10, 1),
                    .Columns = 4,
                    .Rows = 3,
                    .FontPixels = 12,
                    .Today = QDate(2023, 10, 12),
                    .ShowWeekNumbers = true};
  months.Colours = {Qt::cyan, Qt::darkBlue, Qt::white, Qt::black, Qt::gray, Qt::white};
  const QSizeF size = MonthSheetSize(months);
  // Twice the pixels with a ratio of 2 paints the sheet as a high-density screen would, at four
  // times the pixels.
  QImage image(size.toSize() * 2, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  for (auto _ : state) {
    QPainter painter(&image);
    PaintMonthSheet(painter, months);
  }
}
BENCHMARK(PaintingTwelveMonths)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo::calendar
