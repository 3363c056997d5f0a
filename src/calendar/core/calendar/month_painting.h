#pragma once

#include <array>

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QRectF>

class QPainter;

namespace velquo::calendar {

// The colours of the months; the names are those of the colours panel.
struct MonthColours {
  QColor TitleText;  // "Month title"
  QColor TitleBack;  // "Title background"
  QColor MonthBack;  // "General background"
  QColor DayText;    // "Days of the month"
  QColor Trailing;   // "Days outside the month"
  QColor Back;       // Around the months.
};

// Everything the months are painted from, on the screen and on paper.
struct MonthSheet {
  QDate Value;       // The selected day.
  QDate FirstMonth;  // The first day of the month at the top left.
  int Columns = 1;
  int Rows = 1;
  double FontPixels = 24;
  bool ShowToday = true;
  QDate Today;
  bool ShowWeekNumbers = false;
  int FirstWeekday = Qt::Monday;  // Qt's numbers, 1 Monday .. 7 Sunday.
  bool ShowsPageArrows = true;    // Not on paper.
  QLocale Names;
  MonthColours Colours;

  int MonthCount() const { return Columns * Rows; }
  QDate LastMonth() const { return FirstMonth.addMonths(MonthCount() - 1); }
};

// The week numbers beside the six rows of `month` (its first day), empty beside a row that shows none of its days.
std::array<QString, 6> WeekLabels(const MonthSheet& sheet, QDate month);

QSizeF MonthSheetSize(const MonthSheet& sheet);
void PaintMonthSheet(QPainter& painter, const MonthSheet& sheet);

struct MonthHit {
  enum Kind { Nothing, Day, PreviousPage, NextPage } What = Nothing;
  QDate Date;
};
MonthHit HitMonthSheet(const MonthSheet& sheet, QPointF point);

// The first month to show so that `value` is in view, moving the page as little as possible.
QDate FirstMonthShowing(const MonthSheet& sheet, QDate value);

}  // namespace velquo::calendar
