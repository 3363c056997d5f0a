/*
 * Counts the units between two dates and moves a date by an amount of one unit. Units of a fixed
 * length, weeks to seconds, are plain arithmetic; years and months go by the calendar. AddToDate
 * gives nothing when the start or the result is outside the supported dates.
 */
#include "calendar/core/calendar/date_operations.h"

#include <cmath>

#include "calendar/core/calendar/day_facts.h"

namespace velquo::calendar {
namespace {

constexpr std::int64_t kSecondsOfDay = 86400;

// Numbers the months without a gap between years: December 2023 is 24288 and January 2024 is
// 24289.
std::int64_t MonthNumber(QDate day) { return std::int64_t{day.year()} * 12 + day.month(); }

std::optional<double> SecondsOfUnit(DateUnit unit) {
  switch (unit) {
    case DateUnit::Weeks:
      return 7.0 * kSecondsOfDay;
    case DateUnit::Days:
      return kSecondsOfDay;
    case DateUnit::Hours:
      return 3600;
    case DateUnit::Minutes:
      return 60;
    case DateUnit::Seconds:
      return 1;
    default:
      return std::nullopt;
  }
}

bool IsSupported(QDate day) { return day.isValid() && day >= kFirstDate && day <= kLastDate; }

}  // namespace

std::int64_t DateDifference(QDate from, QDate to, DateUnit unit) {
  const std::int64_t days = from.daysTo(to);
  switch (unit) {
    case DateUnit::Years:
      return to.year() - from.year();
    case DateUnit::Months:
      return MonthNumber(to) - MonthNumber(from);
    case DateUnit::Weeks:
      return days / 7;
    case DateUnit::Days:
      return days;
    case DateUnit::Hours:
      return days * 24;
    case DateUnit::Minutes:
      return days * 1440;
    case DateUnit::Seconds:
      return days * kSecondsOfDay;
  }
  return 0;
}

std::optional<QDateTime> AddToDate(QDate from, double amount, DateUnit unit) {
  if (!std::isfinite(amount) || !IsSupported(from)) return std::nullopt;
  const QDateTime start(from, QTime(0, 0), Qt::UTC);
  if (const std::optional<double> seconds = SecondsOfUnit(unit)) {
    const double moved = std::round(amount * *seconds);
    // Bounds the value before it becomes an integer. 1e13 seconds are over 300,000 years, more
    // than the supported range.
    if (std::fabs(moved) > 1e13) return std::nullopt;
    const QDateTime result = start.addSecs(static_cast<qint64>(moved));
    if (!IsSupported(result.date())) return std::nullopt;
    return result;
  }
  const double whole = std::trunc(amount);
  // 120,000 years still pass here; as 1,440,000 months they fit an int, and the range check below
  // turns the result away.
  if (std::fabs(whole) > 12.0 * 10000) return std::nullopt;
  const int months = static_cast<int>(unit == DateUnit::Years ? whole * 12 : whole);
  const QDate result = from.addMonths(months);
  if (!IsSupported(result)) return std::nullopt;
  return QDateTime(result, QTime(0, 0), Qt::UTC);
}

}  // namespace velquo::calendar
