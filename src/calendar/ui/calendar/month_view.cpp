/*
 * A widget that shows one or more months on a painted sheet and keeps one selected day in it.
 * Nearly all state sits in `sheet_`, which painting and hit testing both read, so a click finds
 * what was last drawn. Keys and day clicks go through `SetValue`, while the page arrows go through
 * `Page`. Setters that alter the needed space end in `Resize`; the others only ask for a repaint.
 */
#include "calendar/ui/calendar/month_view.h"

#include <QKeyEvent>
#include <QPainter>

#include "calendar/core/calendar/day_facts.h"
#include "platform/ui/metrics.h"

namespace velquo::calendar {

MonthView::MonthView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer clears the background with this attribute, so `paintEvent` has to fill the whole
  // rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  sheet_.Value = QDate::currentDate();
  sheet_.Today = sheet_.Value;
  sheet_.FirstMonth = QDate(sheet_.Value.year(), sheet_.Value.month(), 1);
  SetMonths(1, 1, points_);
}

void MonthView::SetValue(QDate day) {
  day = std::clamp(day, kFirstDate, kLastDate);
  sheet_.FirstMonth = FirstMonthShowing(sheet_, day);
  // The last month shown may not pass December 9999: with three months the sheet then starts at 13
  // - 3 = 10, October. This needs a month count of at most twelve.
  if (sheet_.LastMonth() > kLastDate) sheet_.FirstMonth = QDate(9999, 13 - sheet_.MonthCount(), 1);
  // The first month may have moved although the day did not, hence the repaint without a callback.
  if (day == sheet_.Value) return update();
  sheet_.Value = day;
  update();
  OnSelectionChanged();
}

void MonthView::SetMonths(int columns, int rows, double points) {
  sheet_.Columns = columns;
  sheet_.Rows = rows;
  points_ = points;
  sheet_.FontPixels = FontPixels(points);
  // Cleared first, so that the page shown under the old layout has no say in the new one.
  sheet_.FirstMonth = QDate();
  sheet_.FirstMonth = FirstMonthShowing(sheet_, sheet_.Value);
  if (sheet_.LastMonth() > kLastDate) sheet_.FirstMonth = QDate(9999, 13 - sheet_.MonthCount(), 1);
  Resize();
}

void MonthView::SetShowToday(bool isShown) {
  sheet_.ShowToday = isShown;
  update();
}

void MonthView::SetToday(QDate today) {
  sheet_.Today = today;
  update();
}

void MonthView::SetShowWeekNumbers(bool areShown) {
  sheet_.ShowWeekNumbers = areShown;
  Resize();
}

void MonthView::SetStartOfWeek(int qtWeekday) {
  sheet_.FirstWeekday = qtWeekday;
  update();
}

void MonthView::SetNames(const QLocale& names) {
  sheet_.Names = names;
  update();
}

void MonthView::SetColours(const MonthColours& colours) {
  sheet_.Colours = colours;
  update();
}

void MonthView::SetFooter(int pixels) {
  footer_ = pixels;
  Resize();
}

void MonthView::Resize() {
  const QSizeF size = MonthSheetSize(sheet_);
  setFixedSize(qCeil(size.width()), qCeil(size.height()) + footer_);
  update();
}

void MonthView::Page(int direction) {
  const int months = direction * sheet_.MonthCount();
  const QDate first = sheet_.FirstMonth.addMonths(months);
  // A page that would run past either end is refused whole, leaving both months and selection
  // alone.
  if (first < QDate(100, 1, 1) || first.addMonths(sheet_.MonthCount() - 1) > kLastDate) return;
  sheet_.FirstMonth = first;
  // The selection travels with the page. `addMonths` shortens the day where needed: three months
  // on from 31 January is 30 April.
  const QDate day = std::clamp(sheet_.Value.addMonths(months), kFirstDate, kLastDate);
  if (day != sheet_.Value) {
    sheet_.Value = day;
    OnSelectionChanged();
  }
  update();
}

void MonthView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), sheet_.Colours.Back);
  PaintMonthSheet(painter, sheet_);
}

void MonthView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  const MonthHit hit = HitMonthSheet(sheet_, event->position());
  if (hit.What == MonthHit::PreviousPage) Page(-1);
  if (hit.What == MonthHit::NextPage) Page(1);
  if (hit.What != MonthHit::Day) return;
  // Selected before the click is reported, so the handler already finds the new day in `Value()`.
  SetValue(hit.Date);
  OnDateClicked(hit.Date);
}

void MonthView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const MonthHit hit = HitMonthSheet(sheet_, event->position());
  // Qt sends a double click in place of the second press, so fast clicks on an arrow still turn a
  // page each.
  if (hit.What != MonthHit::Day) return mousePressEvent(event);
  SetValue(hit.Date);
  OnDateDoubleClicked();
}

void MonthView::keyPressEvent(QKeyEvent* event) {
  const QDate day = sheet_.Value;
  switch (event->key()) {
    case Qt::Key_Left:
      return SetValue(day.addDays(-1));
    case Qt::Key_Right:
      return SetValue(day.addDays(1));
    case Qt::Key_Up:
      return SetValue(day.addDays(-7));
    case Qt::Key_Down:
      return SetValue(day.addDays(7));
    case Qt::Key_PageUp:
      return SetValue(day.addMonths(-1));
    case Qt::Key_PageDown:
      return SetValue(day.addMonths(1));
    case Qt::Key_Home:
      return SetValue(QDate(day.year(), day.month(), 1));
    case Qt::Key_End:
      return SetValue(QDate(day.year(), day.month(), day.daysInMonth()));
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace velquo::calendar
