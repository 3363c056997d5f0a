/*
 * Paints a sheet of months and tells which day or page arrow lies under a point. Measures derives
 * its lengths from the font's height, and size, painting and hit test build it from the same
 * sheet, so that a day is hit where it is painted. A month has a grid of six weeks that begins on
 * or before its first day, and ShowsDay decides which cells are used. FirstMonth has to be the
 * first day of a month, since the other months are counted from it.
 */
#include "calendar/core/calendar/month_painting.h"

#include <QPainter>
#include <QPainterPath>

#include "calendar/core/calendar/day_facts.h"
#include "platform/core/typeface.h"

namespace velquo::calendar {
namespace {

// The measures of one month, in units of the font's height.
struct Measures {
  // With a font of 20 pixels and no week numbers, a cell is 35 by 28, Pad is 9 and the title 38. A
  // month is then 263 wide and 243 high, its seven rows being the weekday names and six weeks.
  explicit Measures(const MonthSheet& sheet)
      : Unit(sheet.FontPixels),
        CellWidth(Unit * 1.75),
        CellHeight(Unit * 1.4),
        WeekColumn(sheet.ShowWeekNumbers ? Unit * 1.75 : 0),
        Pad(Unit * 0.45),
        Gap(Unit * 0.35),
        TitleHeight(Unit * 1.9),
        MonthWidth(Pad * 2 + WeekColumn + CellWidth * 7),
        MonthHeight(TitleHeight + CellHeight * 7 + Pad) {}

  QRectF MonthArea(int column, int row) const {
    return {Gap + column * (MonthWidth + Gap), Gap + row * (MonthHeight + Gap), MonthWidth, MonthHeight};
  }
  // Week -1 is the row of weekday names right under the title; weeks 0 to 5 follow it.
  QRectF CellArea(const QRectF& month, int column, int week) const {
    return {month.left() + Pad + WeekColumn + column * CellWidth, month.top() + TitleHeight + CellHeight * (week + 1),
            CellWidth, CellHeight};
  }

  // Members are initialised in this order, so a length has to stand after those it is made from,
  // as MonthWidth does after Pad, WeekColumn and CellWidth.
  double Unit, CellWidth, CellHeight, WeekColumn, Pad, Gap, TitleHeight, MonthWidth, MonthHeight;
};

// Steps back to the start of the week that holds the first. With weeks from Monday, 1, a month
// that begins on a Thursday, 4, starts 3 days earlier. Adding 7 keeps the remainder from being
// negative: with weeks from Sunday, 7, a Monday gives 1.
QDate GridStart(const MonthSheet& sheet, QDate month) {
  return month.addDays(-((month.dayOfWeek() - sheet.FirstWeekday + 7) % 7));
}

QFont FontOf(const MonthSheet& sheet, double share, bool bold = false) {
  QFont font(FamilyName(Typeface::Sans));
  // Qt needs a pixel size above zero, whatever the share of a small font comes to.
  font.setPixelSize(std::max(1, qRound(sheet.FontPixels * share)));
  font.setBold(bold);
  return font;
}

// A day of month `month` is painted there; the days of neighbouring months only before the first and after the last.
bool ShowsDay(const MonthSheet& sheet, QDate month, QDate day) {
  if (day.month() == month.month() && day.year() == month.year()) return true;
  // A sheet of one month is first and last at once, and gets neighbouring days at both ends.
  if (month == sheet.FirstMonth && day < month) return true;
  return month == sheet.LastMonth() && day > month.addMonths(1).addDays(-1);
}

void PaintArrow(QPainter& painter, const QRectF& area, bool pointsLeft, const QColor& colour) {
  const double half = area.height() / 4;
  const QPointF centre = area.center();
  // The sign turns the triangle round: its point lies at the centre plus `tip`, its base at the
  // centre minus `tip`.
  const double tip = pointsLeft ? -half : half;
  QPainterPath arrow;
  arrow.moveTo(centre.x() + tip, centre.y());
  arrow.lineTo(centre.x() - tip, centre.y() - half);
  arrow.lineTo(centre.x() - tip, centre.y() + half);
  arrow.closeSubpath();
  painter.fillPath(arrow, colour);
}

QRectF ArrowArea(const Measures& measures, const QRectF& month, bool left) {
  const double size = measures.TitleHeight;
  return {left ? month.left() : month.right() - size, month.top(), size, size};
}

void PaintMonth(QPainter& painter, const MonthSheet& sheet, const Measures& measures, int column, int row) {
  const QRectF area = measures.MonthArea(column, row);
  // Months run along the rows: with 3 columns, row 1 and column 2 hold FirstMonth plus 5.
  const QDate month = sheet.FirstMonth.addMonths(row * sheet.Columns + column);
  const MonthColours& colours = sheet.Colours;
  painter.fillRect(area, colours.MonthBack);

  // The band ends a little above the weekday names and leaves a strip of the month's background
  // between them.
  const QRectF title(area.left(), area.top(), area.width(), measures.TitleHeight - measures.Unit * 0.2);
  painter.fillRect(title, colours.TitleBack);
  painter.setPen(colours.TitleText);
  painter.setFont(FontOf(sheet, 0.95, true));
  QString caption = sheet.Names.standaloneMonthName(month.month(), QLocale::LongFormat);
  // Some languages write their months in small letters; the caption begins with a capital all the
  // same.
  if (!caption.isEmpty()) caption[0] = caption[0].toUpper();
  painter.drawText(title, Qt::AlignCenter, caption + ' ' + QString::number(month.year()));
  if (sheet.ShowsPageArrows && row == 0) {
    if (column == 0) PaintArrow(painter, ArrowArea(measures, area, true), true, colours.TitleText);
    if (column == sheet.Columns - 1) PaintArrow(painter, ArrowArea(measures, area, false), false, colours.TitleText);
  }

  // The weekdays' initials, under a rule.
  painter.setFont(FontOf(sheet, 0.72));
  painter.setPen(colours.TitleBack);
  for (int day = 0; day < 7; ++day) {
    // Qt's weekdays run from 1 to 7, so the remainder is taken from 0 and shifted back: weeks from
    // Sunday give 7, 1, 2 and on to 6.
    const int weekday = (sheet.FirstWeekday - 1 + day) % 7 + 1;
    QRectF cell = measures.CellArea(area, day, -1);
    painter.drawText(cell, Qt::AlignCenter, sheet.Names.standaloneDayName(weekday, QLocale::ShortFormat).left(3));
  }
  const double rule = area.top() + measures.TitleHeight + measures.CellHeight - 1;
  painter.drawLine(QPointF(area.left() + measures.Pad, rule), QPointF(area.right() - measures.Pad, rule));

  const QDate start = GridStart(sheet, month);
  const std::array<QString, 6> labels = WeekLabels(sheet, month);
  for (int week = 0; week < 6; ++week) {
    const QDate weekStart = start.addDays(week * 7);
    if (sheet.ShowWeekNumbers) {
      QRectF cell(area.left() + measures.Pad, measures.CellArea(area, 0, week).top(), measures.WeekColumn,
                  measures.CellHeight);
      painter.setFont(FontOf(sheet, 0.6));
      painter.setPen(colours.TitleBack);
      painter.drawText(cell, Qt::AlignCenter, labels[week]);
    }
    for (int day = 0; day < 7; ++day) {
      const QDate date = weekStart.addDays(day);
      if (!ShowsDay(sheet, month, date)) continue;
      // The month alone is enough, since a grid of 42 days cannot reach the same month of another
      // year.
      const bool isInMonth = date.month() == month.month();
      const QRectF cell = measures.CellArea(area, day, week);
      const QRectF mark =
          cell.adjusted(measures.Unit * 0.1, measures.Unit * 0.06, -measures.Unit * 0.1, -measures.Unit * 0.06);
      QColor text = isInMonth ? colours.DayText : colours.Trailing;
      // The chosen day is filled only within its own month. As a neighbouring day it stays plain,
      // while the outline of today is drawn there too.
      if (isInMonth && date == sheet.Value) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.TitleBack);
        painter.drawRoundedRect(mark, measures.Unit * 0.2, measures.Unit * 0.2);
        text = colours.TitleText;
      }
      if (sheet.ShowToday && date == sheet.Today) {
        // Drawn after the fill, so that a chosen day that is also today shows both marks.
        painter.setPen(QPen(QColor(220, 30, 30), std::max(1.0, measures.Unit * 0.08)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(mark, measures.Unit * 0.2, measures.Unit * 0.2);
      }
      painter.setFont(FontOf(sheet, 0.8, isInMonth && date == sheet.Value));
      painter.setPen(text);
      painter.drawText(cell, Qt::AlignCenter, QString::number(date.day()));
    }
  }
}

}  // namespace

std::array<QString, 6> WeekLabels(const MonthSheet& sheet, QDate month) {
  std::array<QString, 6> labels;
  const QDate start = GridStart(sheet, month);
  for (int week = 0; week < 6; ++week) {
    const QDate weekStart = start.addDays(week * 7);
    // Testing both ends of the row is enough: no month is shorter than a week, so a row with
    // painted days has one at its start or end. Other rows keep an empty label.
    if (ShowsDay(sheet, month, weekStart) || ShowsDay(sheet, month, weekStart.addDays(6))) {
      labels[week] = QString::number(WeekNumber(weekStart, sheet.FirstWeekday));
    }
  }
  return labels;
}

QSizeF MonthSheetSize(const MonthSheet& sheet) {
  const Measures measures(sheet);
  // One gap stands before the first month and one after each, so 3 columns have 4 gaps.
  return {measures.Gap + sheet.Columns * (measures.MonthWidth + measures.Gap),
          measures.Gap + sheet.Rows * (measures.MonthHeight + measures.Gap)};
}

void PaintMonthSheet(QPainter& painter, const MonthSheet& sheet) {
  const Measures measures(sheet);
  // The months change pen, brush and font, and the caller gets its painter back as it was.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(QPointF(), MonthSheetSize(sheet)), sheet.Colours.Back);
  for (int row = 0; row < sheet.Rows; ++row) {
    for (int column = 0; column < sheet.Columns; ++column) PaintMonth(painter, sheet, measures, column, row);
  }
  painter.restore();
}

MonthHit HitMonthSheet(const MonthSheet& sheet, QPointF point) {
  const Measures measures(sheet);
  for (int row = 0; row < sheet.Rows; ++row) {
    for (int column = 0; column < sheet.Columns; ++column) {
      const QRectF area = measures.MonthArea(column, row);
      if (!area.contains(point)) continue;
      if (row == 0 && column == 0 && ArrowArea(measures, area, true).contains(point)) {
        return {MonthHit::PreviousPage, {}};
      }
      if (row == 0 && column == sheet.Columns - 1 && ArrowArea(measures, area, false).contains(point)) {
        return {MonthHit::NextPage, {}};
      }
      const QDate month = sheet.FirstMonth.addMonths(row * sheet.Columns + column);
      const QDate start = GridStart(sheet, month);
      for (int week = 0; week < 6; ++week) {
        for (int day = 0; day < 7; ++day) {
          const QDate date = start.addDays(week * 7 + day);
          // ShowsDay is asked as in the painting, so a cell left blank cannot be hit.
          if (measures.CellArea(area, day, week).contains(point) && ShowsDay(sheet, month, date)) {
            return {MonthHit::Day, date};
          }
        }
      }
    }
  }
  // Gaps, weekday names, week numbers and blank cells end here, with a default MonthHit.
  return {};
}

// Leaves the page alone while it shows the value's month, and otherwise moves it just far enough.
// With March to May shown, January makes the page begin in January, and July makes it begin in
// May, so that July comes last.
QDate FirstMonthShowing(const MonthSheet& sheet, QDate value) {
  const QDate month(value.year(), value.month(), 1);
  if (!sheet.FirstMonth.isValid()) return month;
  if (month < sheet.FirstMonth) return month;
  if (month > sheet.LastMonth()) return month.addMonths(-(sheet.MonthCount() - 1));
  return sheet.FirstMonth;
}

}  // namespace velquo::calendar
