#pragma once

#include <QImage>

#include "calendar/core/calendar/day_texts.h"
#include "calendar/core/calendar/events.h"
#include "calendar/core/calendar/month_painting.h"
#include "platform/sheet/sheet.h"

namespace velquo::calendar {

// Which events an event list prints.
enum class EventSelection { All, ThisMonth, ThisDate, PendingThisMonth, PendingAll };

bool IsSelected(EventSelection selection, const QString& event, QDate day);

struct EventListPrintout {
  QImage Logo;
  QDate Day;
  QString FileTitle;
  EventSelection Selection = EventSelection::All;
  QStringList Events;
};
Sheet EventListSheet(const Locale& locale, const EventListPrintout& printout);

struct DateSheetPrintout {
  QImage Logo;
  QDate Day;
  QString FileTitle;
  std::vector<InfoRow> Rows;
  // The events pane's summary; without one the sheet ends after the rows.
  QString Summary;
  QStringList Events;
};
Sheet DateSheet(const Locale& locale, const DateSheetPrintout& printout);

// The months as the window shows them, at the top left of the page.
Sheet MonthsSheet(const MonthSheet& months);
// The colours of a black-and-white printout.
MonthColours BlackAndWhite();

}  // namespace velquo::calendar
