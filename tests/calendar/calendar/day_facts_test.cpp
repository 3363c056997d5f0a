#include "calendar/core/calendar/day_facts.h"

#include <gtest/gtest.h>

#include "calendar/core/calendar/day_texts.h"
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
      {QDate(2000, 6, 1), 0, 0, 0, "Fase Lunar: Luna Nueva  (0% Iluminación)"},
      {QDate(2001, 10, 16), 7, 0, 0, "Fase Lunar: Luna Nueva  (0% Iluminación)"},
      {QDate(2000, 5, 27), 6, 33, 25, "Fase Lunar: Cuarto Menguante  (33% Iluminación)"},
      {QDate(2010, 12, 21), 4, 91, 16, "Fase Lunar: Luna Llena  (91% Iluminación)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Day.toString().toStdString());
    const MoonPhase moon = MoonPhaseOn(c.Day);
    EXPECT_GE(moon.Age, 0);
    EXPECT_LT(moon.Age, kSynodicMonth);
    EXPECT_EQ(moon.Phase, c.Phase);
    EXPECT_EQ(moon.Illumination, c.Illumination);
    EXPECT_EQ(moon.Picture, c.Picture);
    EXPECT_EQ(MoonPhaseText({}, c.Day), c.Text);
  }
  EXPECT_EQ(MoonPhaseText({.TextLanguage = Language::English}, QDate(2010, 12, 21)),
            "Moon Phase: Full Moon  (91% Lit)");
}

TEST(Zodiac, UsesTheFixedDatesWithBothEndsIncluded) {
  const std::pair<QDate, const char*> kCases[] = {
      {QDate(2023, 1, 19), "Capricornio  (22/12  -  19/01)"}, {QDate(2023, 1, 20), "Acuario  (20/01  -  18/02)"},
      {QDate(2023, 12, 21), "Sagitario  (22/11  -  21/12)"},  {QDate(2023, 12, 22), "Capricornio  (22/12  -  19/01)"},
      {QDate(2024, 2, 29), "Piscis  (19/02  -  20/03)"},      {QDate(2023, 10, 23), "Escorpio  (23/10  -  21/11)"},
  };
  for (const auto& [day, text] : kCases) EXPECT_EQ(ZodiacSignText({}, day), text) << day.toString().toStdString();
}

TEST(Weeks, AreIsoFromMondayAndCountFromNewYearOtherwise) {
  EXPECT_EQ(WeekNumber(QDate(2021, 1, 3), Qt::Monday), 53);
  EXPECT_EQ(WeekNumber(QDate(2021, 1, 4), Qt::Monday), 1);
  EXPECT_EQ(WeekNumber(QDate(2021, 1, 2), Qt::Sunday), 1);
  EXPECT_EQ(WeekNumber(QDate(2021, 1, 3), Qt::Sunday), 2);
  EXPECT_EQ(GetDayOfYear(QDate(2024, 12, 31)), 366);
}

class InformationRowsTest : public testing::Test {
 protected:
  QStringList Labels() const {
    QStringList labels;
    for (const InfoRow& row : InformationRows(locale, information)) labels << row.Label;
    return labels;
  }
  QString Value(int row) const { return InformationRows(locale, information).at(row).Value; }

  Locale locale{.Numbers = NumberFormat(',')};
  DayInformation information{.Day = QDate(2023, 10, 12), .ReferenceDates = {kZeroDate, kZeroDate}};
};

TEST_F(InformationRowsTest, ShowOnlyTheKindsTickedAndTheDefinedDatesInAFixedOrder) {
  EXPECT_TRUE(Labels().isEmpty());
  information.Shown[MoonRow] = true;
  EXPECT_EQ(Labels(), QStringList{"Fase Lunar"});
  information.Shown = {true, true, true, false, false};
  EXPECT_EQ(Labels(), QStringList({"General", "Santoral"}));
  information.ReferenceDates[1] = QDate(2023, 10, 12);
  EXPECT_EQ(Labels(), QStringList({"General", "Fecha 2", "Santoral"}));
}

TEST_F(InformationRowsTest, CountTheDaysToOrSinceAReferenceDate) {
  information.Shown[ReferenceRows] = true;
  information.ReferenceDates[0] = QDate(2023, 10, 12);
  EXPECT_EQ(Value(0), "Faltan  0  Días para el  12/10/2023");
  information.Day = QDate(2023, 10, 13);
  EXPECT_EQ(Value(0), "Han transcurrido  1  Días desde el  12/10/2023");
  information.Day = QDate(2027, 1, 28);
  EXPECT_EQ(Value(0), "Han transcurrido  1.204  Días desde el  12/10/2023");
}

TEST_F(InformationRowsTest, GeneralRowHasTheWeekAndTheDayOfTheYear) {
  information.Shown[GeneralRow] = true;
  EXPECT_EQ(Value(0), "jueves, 12 de octubre de 2023   (Semana: 41  /  Día: 285)");
}

}  // namespace
}  // namespace velquo::calendar
