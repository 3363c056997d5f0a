/*
 * Checks the facts worked out for a day: moon phase, zodiac sign, week number and day of the year,
 * and the information rows built from them. The week numbers are also compared, for every first
 * weekday and a whole century, with a calendar counted here without the code under test. That
 * comparison covers both the month view's labels and the general row, which must agree with each
 * other.
 */
#include "calendar/core/calendar/day_facts.h"

#include <gtest/gtest.h>

#include "calendar/core/calendar/day_texts.h"
#include "calendar/core/calendar/month_painting.h"
#include "shell/core/settings.h"
#include "support/printers.h"

namespace velquo::calendar {
namespace {

TEST(Moon, FollowsTheMeanCycleFromTheNewMoonOfJune2000) {
  struct Case {
    QDate Day;
    int Phase, Illumination, Picture;
    const char* Text;
  };
  // Ages: 0, 29.51 (the nearest whole age 30 counts as new), 24.53 and 16.02 days.
  const Case kCases[] = {
      {QDate(2000, 6, 1), 0, 0, 0, "Fase Lunar: Luna Nueva  (0%\u00A0Iluminación)"},
      {QDate(2001, 10, 16), 7, 0, 0, "Fase Lunar: Luna Nueva  (0%\u00A0Iluminación)"},
      {QDate(2000, 5, 27), 6, 33, 25, "Fase Lunar: Cuarto Menguante  (33%\u00A0Iluminación)"},
      {QDate(2010, 12, 21), 4, 91, 16, "Fase Lunar: Luna Llena  (91%\u00A0Iluminación)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Day.toString().toStdString());
    const MoonPhase moon = MoonPhaseOn(c.Day);
    // The age must wrap into one cycle for days before the starting new moon too. 27 May 2000 is
    // about 5 days before it, and its age is 24.53 and not -5.
    EXPECT_GE(moon.Age, 0);
    EXPECT_LT(moon.Age, kSynodicMonth);
    // The phase matches the eighth of the cycle reached, rounded down: 24.53 / 29.53 * 8 is 6.6,
    // so 6. The picture is the nearest whole age, here 25.
    EXPECT_EQ(moon.Phase, c.Phase);
    EXPECT_EQ(moon.Illumination, c.Illumination);
    EXPECT_EQ(moon.Picture, c.Picture);
    EXPECT_EQ(MoonPhaseText({}, c.Day), c.Text);
  }
  EXPECT_EQ(MoonPhaseText({.TextLanguage = Language::English}, QDate(2010, 12, 21)),
            "Moon Phase: Full Moon  (91%\u00A0Lit)");
}

// The cases stand on the edges of the signs. Capricorn runs over New Year, so it must match both
// 22 December and 19 January.
TEST(Zodiac, UsesTheFixedDatesWithBothEndsIncluded) {
  const std::pair<QDate, const char*> kCases[] = {
      {QDate(2023, 1, 19), "Capricornio  (22/12  -  19/01)"}, {QDate(2023, 1, 20), "Acuario  (20/01  -  18/02)"},
      {QDate(2023, 12, 21), "Sagitario  (22/11  -  21/12)"},  {QDate(2023, 12, 22), "Capricornio  (22/12  -  19/01)"},
      {QDate(2024, 2, 29), "Piscis  (19/02  -  20/03)"},      {QDate(2023, 10, 23), "Escorpio  (23/10  -  21/11)"},
  };
  for (const auto& [day, text] : kCases) EXPECT_EQ(ZodiacSignText({}, day), text) << day.toString().toStdString();
}

// 3 January 2021, a Sunday, shows the difference. Counted from Monday it is still in ISO week 53,
// while from Sunday it opens week 2, because the row with 1 January ended the day before.
TEST(Weeks, AreIsoFromMondayAndCountFromNewYearOtherwise) {
  struct Case {
    QDate Day;
    int FirstWeekday, Week;
  };
  const Case kCases[] = {
      {QDate(2021, 1, 3), Qt::Monday, 53},     {QDate(2021, 1, 4), Qt::Monday, 1},
      {QDate(2021, 1, 2), Qt::Sunday, 1},      {QDate(2021, 1, 3), Qt::Sunday, 2},
      {QDate(2024, 12, 28), Qt::Sunday, 52},   {QDate(2024, 12, 29), Qt::Sunday, 1},
      {QDate(2024, 12, 31), Qt::Sunday, 1},    {QDate(2025, 1, 4), Qt::Sunday, 1},
      {QDate(2021, 12, 31), Qt::Sunday, 1},    {QDate(2023, 12, 31), Qt::Sunday, 1},
      {QDate(2024, 12, 31), Qt::Monday, 1},    {QDate(2023, 12, 30), Qt::Saturday, 1},
      {QDate(2023, 12, 29), Qt::Saturday, 52}, {QDate(2020, 12, 31), Qt::Thursday, 1},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(WeekNumber(c.Day, c.FirstWeekday), c.Week) << c.Day.toString().toStdString() << " " << c.FirstWeekday;
  }
  EXPECT_EQ(GetDayOfYear(QDate(2024, 12, 31)), 366);
}

// A wall calendar of its own, walked a day at a time: a row that holds the year's anchor day (4 January for ISO weeks
// from Monday, 1 January otherwise) is week 1, and every later row counts one up.
struct WallDay {
  int Year, Month, Day;
  int Weekday;  // 1 Monday .. 7 Sunday.
  int Week = 0;
};

// Uses no date library, so a mistake shared with the code under test can't hide. The first pass
// lists the days and the second gives them their weeks.
std::vector<WallDay> WalkWallCalendar(int firstWeekday) {
  constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::vector<WallDay> days;
  // Starts over a year before the first day tested. The weeks counted before the first anchor mean
  // nothing, and January 1999 sets them right.
  WallDay day{1998, 12, 1, 2};  // A Tuesday.
  // Goes on to the end of January 2100, because the grid of December 2099 reaches into that month.
  while (day.Year < 2100 || day.Month == 1) {
    days.push_back(day);
    const bool isLeap = (day.Year % 4 == 0 && day.Year % 100 != 0) || day.Year % 400 == 0;
    const int length = day.Month == 2 && isLeap ? 29 : kLengths[day.Month - 1];
    day.Weekday = day.Weekday % 7 + 1;
    if (++day.Day > length) {
      day.Day = 1;
      if (++day.Month > 12) day.Month = 1, ++day.Year;
    }
  }
  const int anchor = firstWeekday == Qt::Monday ? 4 : 1;
  int week = 0;
  // Stops six days short, so that looking seven days ahead stays inside the list. Those last days
  // keep week 0 and are never compared.
  for (std::size_t k = 0; k + 6 < days.size(); ++k) {
    if (days[k].Weekday == firstWeekday) {
      bool holdsAnchor = false;
      // With Sunday first, the row from 29 December 2024 to 4 January 2025 holds the 1st and so
      // becomes week 1, its December days included.
      for (std::size_t j = k; j < k + 7; ++j) holdsAnchor |= days[j].Month == 1 && days[j].Day == anchor;
      week = holdsAnchor ? 1 : week + 1;
    }
    days[k].Week = week;
  }
  return days;
}

TEST(Weeks, MonthViewAndGeneralRowAgreeWithAWallCalendarOver2000To2099) {
  const Locale spanish{.Numbers = NumberFormat(',')};
  for (int firstWeekday = Qt::Monday; firstWeekday <= Qt::Sunday; ++firstWeekday) {
    SCOPED_TRACE(firstWeekday);
    const std::vector<WallDay> days = WalkWallCalendar(firstWeekday);
    DayInformation information{.Shown = {true, false, false, false, false}, .FirstWeekday = firstWeekday};
    MonthSheet sheet{.FirstWeekday = firstWeekday};
    int mismatches = 0;
    // Ends the walk after a handful of mismatches, as one wrong rule would otherwise report
    // thousands of days.
    for (std::size_t k = 0; k < days.size() && mismatches < 5; ++k) {
      const WallDay& wall = days[k];
      if (wall.Year < 2000 || wall.Year > 2099) continue;
      const QDate day(wall.Year, wall.Month, wall.Day);
      const QString week = QString::number(wall.Week);
      information.Day = day;
      const QString general = InformationRows(spanish, information).at(0).Value;
      // The text looked for runs from the parenthesis to the slash, so week 1 can't pass for 11 or
      // 41. Its spaces are made no-break, as in the row itself.
      if (!general.contains(QString("(Semana: " + week + "  /  ").replace(' ', QChar(0x00A0)))) {
        ADD_FAILURE() << day.toString(Qt::ISODate).toStdString() << ": " << general.toStdString();
        ++mismatches;
      }
      if (wall.Day != 1) continue;
      // The month view of this month alone: its rows start on the first weekday on or before the 1st.
      sheet.FirstMonth = sheet.Value = day;
      const std::array<QString, 6> labels = WeekLabels(sheet, day);
      // Steps back to the start of the row. If the 1st is a Wednesday (3) and weeks start on
      // Sunday (7), that is (3 - 7 + 7) % 7 = 3 days. Adding 7 keeps the remainder from being
      // negative.
      const std::size_t gridStart = k - (wall.Weekday - firstWeekday + 7) % 7;
      for (std::size_t row = 0; row < 6; ++row) {
        // A single month shows the neighbours' days too, so every row has its number.
        const QString expected = QString::number(days[gridStart + row * 7].Week);
        if (labels[row] != expected) {
          ADD_FAILURE() << day.toString(Qt::ISODate).toStdString() << " row " << row << ": "
                        << labels[row].toStdString() << " for " << expected.toStdString();
          ++mismatches;
        }
      }
    }
  }
}

class InformationRowsTest : public testing::Test {
 protected:
  QStringList Labels() const {
    QStringList labels;
    for (const InfoRow& row : InformationRows(locale, information)) labels << row.Label;
    return labels;
  }
  // Builds the rows anew at each call, so a test can change the information between two checks.
  QString Value(int row) const { return InformationRows(locale, information).at(row).Value; }

  Locale locale{.Numbers = NumberFormat(',')};
  // Nothing is ticked and both reference dates are kZeroDate, which means not defined, so each
  // test starts without rows.
  DayInformation information{.Day = QDate(2023, 10, 12), .ReferenceDates = {kZeroDate, kZeroDate}};
};

TEST_F(InformationRowsTest, ShowOnlyTheKindsTickedAndTheDefinedDatesInAFixedOrder) {
  EXPECT_TRUE(Labels().isEmpty());
  information.Shown[MoonRow] = true;
  EXPECT_EQ(Labels(), QStringList{"Fase Lunar"});
  information.Shown = {true, true, true, false, false};
  EXPECT_EQ(Labels(), QStringList({"General", "Santoral"}));
  // The reference kind was already ticked but gave no row while no date was defined. Now only the
  // second date has one, and it keeps its number.
  information.ReferenceDates[1] = QDate(2023, 10, 12);
  EXPECT_EQ(Labels(), QStringList({"General", "Fecha 2", "Santoral"}));
}

TEST_F(InformationRowsTest, CountTheDaysToOrSinceAReferenceDate) {
  information.Shown[ReferenceRows] = true;
  information.ReferenceDates[0] = QDate(2023, 10, 12);
  // The day itself still counts as ahead, with 0 days to go; the wording changes on the day after.
  EXPECT_EQ(Value(0), "Faltan  0  Días para el  12/10/2023");
  information.Day = QDate(2023, 10, 13);
  EXPECT_EQ(Value(0), "Han transcurrido  1  Días desde el  12/10/2023");
  // Three years with one leap day are 1,096 days, and 108 more lead to 28 January. The point
  // groups the thousands because the decimal separator is a comma.
  information.Day = QDate(2027, 1, 28);
  EXPECT_EQ(Value(0), "Han transcurrido  1.204  Días desde el  12/10/2023");
}

TEST_F(InformationRowsTest, GeneralRowHasTheWeekAndTheDayOfTheYear) {
  information.Shown[GeneralRow] = true;
  // The figures in parentheses are kept from breaking apart.
  EXPECT_EQ(Value(0), "jueves, 12 de octubre de 2023   (Semana:\u00A041\u00A0\u00A0/\u00A0\u00A0Día:\u00A0285)");
}

}  // namespace
}  // namespace velquo::calendar
