/*
 * Checks the arithmetic between two dates and from a date by an amount, both as plain values and
 * as the text shown to the user. The texts are compared line by line after their heading is cut
 * off, one line per unit from years to seconds.
 */
#include "calendar/core/calendar/date_operations.h"

#include <gtest/gtest.h>

#include "calendar/core/calendar/day_texts.h"
#include "support/printers.h"

namespace velquo::calendar {
namespace {

// Drops the heading, which ends at the first blank line, and returns the result lines. Line ends
// are made alike first, because one text uses CR LF and the other LF.
QStringList ResultLines(QString text) {
  return text.replace("\r\n", "\n").section("\n\n", 1).split('\n', Qt::SkipEmptyParts);
}

TEST(DateDifference, CountsEveryUnitAndGroupsThousands) {
  const Locale locale{.Numbers = NumberFormat(',')};
  const QString text = DifferenceText(locale, QDate(2010, 12, 31), QDate(2011, 1, 1));
  EXPECT_TRUE(
      text.startsWith("La Diferencia entre las dos Fechas\r\nSeleccionadas, 31/12/2010\r\ny 01/01/2011, es de: "));
  // Years and months count the calendar boundaries crossed, so a single day over New Year is 1 of
  // each. No whole week has passed, and that figure stays blank.
  EXPECT_EQ(ResultLines(text), QStringList({"Años:      1", "Meses:     1", "Semanas:   ", "Días:      1",
                                            "Horas:     24", "Minutos:   1.440", "Segundos:  86.400"}));
}

TEST(DateDifference, HasNoLimitOfThirtyTwoBits) {
  const QStringList lines = ResultLines(DifferenceText({}, QDate(1941, 6, 9), QDate(2023, 10, 12)));
  EXPECT_EQ(lines.at(3), "Días:      30,075");
  // 30,075 days of 86,400 seconds, which is more than a signed 32-bit number can hold.
  EXPECT_EQ(lines.at(6), "Segundos:  2,598,480,000");
  EXPECT_EQ(DateDifference(QDate(100, 1, 1), QDate(9999, 12, 31), DateUnit::Minutes), 5206894560LL);
}

TEST(DateDifference, IsNegativeBackwardsAndEmptyWhenNothing) {
  EXPECT_EQ(ResultLines(DifferenceText({}, QDate(2011, 1, 1), QDate(2010, 12, 31))).at(5), "Minutos:   -1,440");
  // A zero is written as a blank, so no line of two equal dates may end in a digit.
  for (const QString& line : ResultLines(DifferenceText({}, QDate(2020, 2, 29), QDate(2020, 2, 29)))) {
    EXPECT_FALSE(line.back().isDigit()) << line.toStdString();
  }
}

TEST(DateIncrement, MovesByEachUnit) {
  struct Case {
    QDate From;
    double Amount;
    DateUnit Unit;
    QDateTime Expected;
  };
  const Case kCases[] = {
      // A week is seven days.
      {QDate(2023, 10, 31), 16, DateUnit::Weeks, QDateTime(QDate(2024, 2, 20), QTime(0, 0), Qt::UTC)},
      // Months end at the end of a shorter month.
      {QDate(2024, 1, 31), 1, DateUnit::Months, QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::UTC)},
      {QDate(2024, 2, 29), -1, DateUnit::Years, QDateTime(QDate(2023, 2, 28), QTime(0, 0), Qt::UTC)},
      // Summer time began in Spain on 26 March 2023; hours are counted on the clock all the same.
      {QDate(2023, 3, 26), 24, DateUnit::Hours, QDateTime(QDate(2023, 3, 27), QTime(0, 0), Qt::UTC)},
      {QDate(2023, 10, 12), 1.5, DateUnit::Days, QDateTime(QDate(2023, 10, 13), QTime(12, 0), Qt::UTC)},
  };
  for (const Case& c : kCases) EXPECT_EQ(AddToDate(c.From, c.Amount, c.Unit), c.Expected);
  // The years supported run from 100 to 9999. A step past either end gives no date.
  EXPECT_EQ(AddToDate(QDate(9999, 12, 31), 1, DateUnit::Days), std::nullopt);
  EXPECT_EQ(AddToDate(QDate(100, 1, 1), -1, DateUnit::Seconds), std::nullopt);
}

TEST(DateIncrement, ListsTheUnitsThatStayWithinTheYearsSupported) {
  // This many days would be over 27,000 years, so days and the larger units are left out. As hours
  // it is about 1,140 years, which still fits.
  const QString text = IncrementText({}, QDate(2000, 1, 1), 9999999);
  EXPECT_TRUE(text.startsWith("01/01/2000  más  9999999\nda como resultado:\n\n"));
  EXPECT_EQ(ResultLines(text), QStringList({"Horas:     17/10/3140 15:00:00", "Minutos:   05/01/2019 10:39:00",
                                            "Segundos:  25/04/2000 17:46:39"}));
  const QStringList same = ResultLines(IncrementText({}, QDate(2023, 10, 12), 0));
  EXPECT_EQ(same.size(), 7);
  // A result at midnight is written without its time.
  for (const QString& line : same) EXPECT_TRUE(line.endsWith("12/10/2023")) << line.toStdString();
  EXPECT_TRUE(IncrementText({}, QDate(2023, 10, 12), -5).startsWith("12/10/2023  menos  5\n"));
  EXPECT_EQ(ResultLines(IncrementText({}, QDate(2023, 10, 12), -5)).at(0), "Años:      12/10/2018");
}

}  // namespace
}  // namespace velquo::calendar
