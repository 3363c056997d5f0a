#pragma once

#include <array>

#include <QDate>
#include <QString>

namespace velquo::calendar {

inline constexpr QDate kFirstDate = QDate::fromJulianDay(1757585);  // 1 January 100
inline constexpr QDate kLastDate = QDate::fromJulianDay(5373484);   // 31 December 9999

int GetDayOfYear(QDate day);

// The week of the year as the month view numbers it: ISO weeks when weeks start on Monday; otherwise week 1 is the one
// that holds 1 January, whatever year its first days are in. `firstWeekday` is Qt's, 1 Monday to 7 Sunday.
int WeekNumber(QDate day, int firstWeekday);

// The moon by a mean cycle that starts at the new moon of 1 June 2000.
struct MoonPhase {
  double Age = 0;        // Days since new moon, 0 up to one cycle.
  int Illumination = 0;  // Per cent, rising and falling linearly.
  int Picture = 0;       // 0 new moon .. 29, the picture of the nearest whole age.
  int Phase = 0;         // 0 .. 7, new moon to waning crescent.
};

inline constexpr double kSynodicMonth = 29.5305891203704;

MoonPhase MoonPhaseOn(QDate day);

// 0 Capricorn .. 11 Sagittarius, by the conventional fixed dates.
int ZodiacSignOn(QDate day);
// "(22/12  -  19/01)", the same in every language.
QString ZodiacDateRange(int sign);

}  // namespace velquo::calendar
