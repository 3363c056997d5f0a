/*
 * Composes the calendar's printed pages as sheets: a list of events, the information of one date,
 * and the months as a drawing. The two text sheets share a page head and choose their events
 * through IsSelected, which compares the beginning of an event's text with the day's key. Events
 * therefore have to begin with month and day as DayKey writes them, and the year plays no part in
 * the choice. The months are drawn by PaintMonthSheet.
 */
#include "calendar/core/calendar/calendar_sheets.h"

#include <QPainter>

#include "texts/calendar.h"
#include "texts/common.h"

namespace velquo::calendar {
namespace {

constexpr double kLeftMargin = 1000;
constexpr QRectF kLogoPlace(1750, 200, 480, 480);

// A text shorter than `length` is taken whole, since first() must not be asked for more than the
// string holds.
QString PrefixOf(const QString& event, qsizetype length) { return event.first(std::min(length, event.size())); }

// Opens every page: the logo, the maker's line with the page number, and the title.
Sheet PageHead(const Locale& locale, const QImage& logo, const QString& makerExtra, int titleColumn,
               const QString& title) {
  Sheet head;
  head.SetFont(SansFont(10)).Blank();
  if (!logo.isNull()) head.PictureAt(kLogoPlace, logo);
  head.SetFont(SansFont(7)).Blank();
  head.Line({{23, locale.Text(Txt::CalTitle) + ".  " + locale.Text(Txt::MakerLine) + makerExtra},
             PageNumberAt(145, locale.Text(Txt::Page))});
  head.Blank(3);
  head.SetFont(SansFont(15)).Line(titleColumn, title).Blank();
  return head;
}

QString SelectionBracket(const Locale& locale, EventSelection selection, QDate day) {
  switch (selection) {
    case EventSelection::All:
      return " (" + locale.Text(Txt::Year) + ' ' + day.toString("yyyy") + ')';
    case EventSelection::ThisMonth:
    case EventSelection::PendingThisMonth:
      return " (" + MonthYear(locale, day) + ')';
    case EventSelection::ThisDate:
      return " (" + DayMonthYear(locale, day) + ')';
    case EventSelection::PendingAll:
      return " (" + locale.Text(Txt::CalSince) + ' ' + DayMonthYear(locale, day) + ')';
  }
  return {};
}

// In the order of EventSelection, whose value is the index: ThisMonth, 1, takes the second
// caption. A new selection needs its caption at the same place.
constexpr Phrase kSelectionCaptions[] = {Txt::CalPrintAll, Txt::CalPrintThisMonth, Txt::CalPrintThisDate,
                                         Txt::CalPrintPendingMonth, Txt::CalPrintPendingAll};

}  // namespace

// For 15 March the key is "03/15". An event of "03/20" is then selected by every choice but
// ThisDate, and one of "04/01" only by All and PendingAll.
bool IsSelected(EventSelection selection, const QString& event, QDate day) {
  const QString key = DayKey(day);
  const bool isSameMonth = PrefixOf(event, 2) == key.first(2);
  // Month and day have two digits each, so the order of the texts is the order of the dates within
  // a year. The comparison does not run on into the next year: seen from "12/20", "01/05" is
  // earlier and not pending.
  const bool isNotBefore = PrefixOf(event, 5) >= key;
  switch (selection) {
    case EventSelection::All:
      return true;
    case EventSelection::ThisMonth:
      return isSameMonth;
    case EventSelection::ThisDate:
      return PrefixOf(event, 5) == key;
    case EventSelection::PendingThisMonth:
      return isSameMonth && isNotBefore;
    case EventSelection::PendingAll:
      return isNotBefore;
  }
  return false;
}

Sheet EventListSheet(const Locale& locale, const EventListPrintout& printout) {
  const QString title = locale.WithColon(Txt::CalEventList) + "  " +
                        locale.Text(kSelectionCaptions[static_cast<int>(printout.Selection)]) +
                        SelectionBracket(locale, printout.Selection, printout.Day);
  const QString file = "  " + locale.WithColon(Txt::CalDataFile) + ' ' + printout.FileTitle;
  Sheet sheet;
  sheet.SetOrientation(PageOrientation::Portrait).SetLeftMargin(kLeftMargin);
  sheet.SetPageHead(PageHead(locale, printout.Logo, file, 7, title).SetFont(SansFont(10)));
  sheet.SetFont(SansFont(10));
  // Every entry looked at, printed or not, turns a full page, so the last page may hold its head alone.
  for (const QString& event : printout.Events) {
    if (IsSelected(printout.Selection, event, printout.Day)) {
      sheet.Line(10, event);
    } else {
      sheet.NewPageIfFull();
    }
  }
  return sheet;
}

Sheet DateSheet(const Locale& locale, const DateSheetPrintout& printout) {
  const QString title = ' ' + locale.WithColon(Txt::CalDateInformation) + "  " + DayMonthYear(locale, printout.Day);
  Sheet sheet;
  sheet.SetOrientation(PageOrientation::Portrait).SetLeftMargin(kLeftMargin);
  sheet.SetPageHead(PageHead(locale, printout.Logo, {}, 6, title).SetFont(SansFont(10)));
  sheet.SetFont(SansFont(10));
  for (const InfoRow& row : printout.Rows)
    sheet.Line({{1, " "}, {10, locale.WithColon(row.Label) + ' '}, {30, row.Value}});
  if (printout.Summary.isEmpty()) return sheet;

  sheet.Blank(2).Line(10, locale.WithColon(Txt::CalDataFile) + ' ' + printout.FileTitle).Blank();
  sheet.SetFont(SansFont(15)).Line(7, locale.Text(Txt::CalEventsSummaryFor) + ' ' + MonthYear(locale, printout.Day));
  sheet.SetFont(SansFont(10)).Blank(2);
  // Brings "\r\n" and "\n" to one form before the text is split into lines.
  sheet.Lines(10, QString(printout.Summary).replace("\r\n", "\n"));
  sheet.Blank(2);
  sheet.SetFont(SansFont(15))
      .Line(7, locale.WithColon(Txt::CalEventsOnDate) + ' ' + DayMonthYear(locale, printout.Day));
  sheet.SetFont(SansFont(10)).Blank();
  // Counts the matches and not the entries looked at, so a list that holds only other days' events
  // still ends with the line for no events.
  int printed = 0;
  for (const QString& event : printout.Events) {
    if (!IsSelected(EventSelection::ThisDate, event, printout.Day)) {
      sheet.NewPageIfFull();
      continue;
    }
    sheet.Line(10, event);
    ++printed;
  }
  if (printed == 0) sheet.Line(10, locale.Text(Txt::CalNoEventsOnDate));
  return sheet;
}

Sheet MonthsSheet(const MonthSheet& months) {
  const QSizeF size = MonthSheetSize(months);
  Sheet sheet;
  sheet.SetOrientation(months.Columns == 4 ? PageOrientation::Landscape : PageOrientation::Portrait);
  // The callback holds its own copy of the months, so the sheet can be painted after the caller's
  // are gone.
  sheet.DrawAt(QRectF(QPointF(), size * kTwipsPerSheetPixel),
               [months](QPainter& painter, QSizeF) { PaintMonthSheet(painter, months); });
  return sheet;
}

// TitleBack also colours the weekday names, the rule below them, the week numbers and the mark
// behind the chosen day, so these come out grey as well.
MonthColours BlackAndWhite() {
  return {.TitleText = Qt::black,
          .TitleBack = QColor(0xC0, 0xC0, 0xC0),
          .MonthBack = Qt::white,
          .DayText = Qt::black,
          .Trailing = QColor(0xC0, 0xC0, 0xC0),
          .Back = Qt::white};
}

}  // namespace velquo::calendar
