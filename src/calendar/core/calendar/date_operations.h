#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QDateTime>

namespace velquo::calendar {

enum class DateUnit { Years, Months, Weeks, Days, Hours, Minutes, Seconds };
inline constexpr std::array kDateUnits = {DateUnit::Years, DateUnit::Months,  DateUnit::Weeks,  DateUnit::Days,
                                          DateUnit::Hours, DateUnit::Minutes, DateUnit::Seconds};

// From `from` to `to`, negative when `to` is earlier. Years and months count the boundaries crossed, so one day across
// New Year is a year and a month; weeks are whole weeks.
std::int64_t DateDifference(QDate from, QDate to, DateUnit unit);

// `from` moved by `amount` units, or nothing outside the years 100 to 9999. Months and years end at the last day of a
// shorter month, and hours are counted on the clock, without summer time. A fraction is kept for the units of a fixed
// length and cut off for years and months.
std::optional<QDateTime> AddToDate(QDate from, double amount, DateUnit unit);

}  // namespace velquo::calendar
