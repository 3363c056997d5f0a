#pragma once

#include <array>
#include <vector>

#include <QDate>

#include "platform/core/locale.h"

namespace velquo::calendar {

// Dates as the user's language writes them; the short form has four digits for the year.
QString ShortDate(const Locale& locale, QDate day);
QString LongDate(const Locale& locale, QDate day);
// "d-mmmm-yy" and "mmmm-yy" of the printouts: "20-enero-10", "enero-10".
QString DayMonthYear(const Locale& locale, QDate day);
QString MonthYear(const Locale& locale, QDate day);

QString MoonPhaseText(const Locale& locale, QDate day);
QString ZodiacSignText(const Locale& locale, QDate day);

// What the information grid shows of the shown day.
struct InfoRow {
  QString Label;
  QString Value;
};

enum InfoKind { GeneralRow, ReferenceRows, SaintsRow, MoonRow, ZodiacRow };

struct DayInformation {
  QDate Day;
  std::array<bool, 5> Shown{};  // By `InfoKind`.
  std::array<QDate, 2> ReferenceDates;
  QString Saints;
  int FirstWeekday = Qt::Monday;
};

std::vector<InfoRow> InformationRows(const Locale& locale, const DayInformation& information);

// The texts of the date operations, for a fixed-pitch font.
QString DifferenceText(const Locale& locale, QDate from, QDate to);
QString IncrementText(const Locale& locale, QDate from, double amount);

}  // namespace velquo::calendar
