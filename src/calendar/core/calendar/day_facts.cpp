#include "calendar/core/calendar/day_facts.h"

#include <cmath>

namespace velquo::calendar {
namespace {

constexpr QDate kMoonEpoch = QDate::fromJulianDay(2451697);  // 1 June 2000
constexpr double kPhaseBounds[] = {4, 7, 10, 14, 18, 22, 26, 30};

struct SignStart {
  int Month;
  int Day;
};
// Where each sign begins; Capricorn begins twice, to close the year.
constexpr SignStart kSignStarts[] = {{1, 20}, {2, 19}, {3, 21}, {4, 20},  {5, 21},  {6, 21},
                                     {7, 23}, {8, 23}, {9, 23}, {10, 23}, {11, 22}, {12, 22}};

}  // namespace

int GetDayOfYear(QDate day) { return day.dayOfYear(); }

int WeekNumber(QDate day, int firstWeekday) {
  if (firstWeekday == Qt::Monday) return day.weekNumber();
  // A week that holds 1 January is week 1 of that year, so the last days of December can belong to the next year's
  // first week: count by the week's last day.
  const QDate weekEnd = day.addDays(6 - (day.dayOfWeek() - firstWeekday + 7) % 7);
  const QDate newYear(weekEnd.year(), 1, 1);
  const int lead = (newYear.dayOfWeek() - firstWeekday + 7) % 7;
  return (weekEnd.dayOfYear() - 1 + lead) / 7 + 1;
}

MoonPhase MoonPhaseOn(QDate day) {
  const double days = static_cast<double>(kMoonEpoch.daysTo(day));
  const double half = kSynodicMonth / 2;
  MoonPhase moon;
  moon.Age = days - std::floor(days / kSynodicMonth) * kSynodicMonth;
  const double light = moon.Age <= half ? moon.Age * 100 / half : 100 - (moon.Age - half) / half * 100;
  moon.Illumination = static_cast<int>(light);
  moon.Picture = static_cast<int>(std::lround(moon.Age)) % 30;
  while (moon.Phase < 7 && moon.Age > kPhaseBounds[moon.Phase]) ++moon.Phase;
  return moon;
}

int ZodiacSignOn(QDate day) {
  const int here = day.month() * 100 + day.day();
  int sign = 0;
  for (int next = 0; next < 12; ++next) {
    if (here >= kSignStarts[next].Month * 100 + kSignStarts[next].Day) sign = (next + 1) % 12;
  }
  return sign;
}

QString ZodiacDateRange(int sign) {
  const SignStart from = kSignStarts[(sign + 11) % 12];
  const QDate end = QDate(2004, kSignStarts[sign].Month, kSignStarts[sign].Day).addDays(-1);
  return QString("(%1/%2  -  %3/%4)")
      .arg(from.Day, 2, 10, QChar('0'))
      .arg(from.Month, 2, 10, QChar('0'))
      .arg(end.day(), 2, 10, QChar('0'))
      .arg(end.month(), 2, 10, QChar('0'));
}

}  // namespace velquo::calendar
