/*
 * Tests the saints' database that is built with the program: lookup by day, text search and the
 * way back from a record to a date. The record index links them, as FindDay and Search return it
 * while At and DayOf take it.
 */
#include "calendar/core/calendar/saints.h"

#include <gtest/gtest.h>

#include "support/printers.h"
#include "support/program_folder.h"

namespace velquo::calendar {
namespace {

class Saints : public testing::Test {
 protected:
  std::optional<SaintsBook> book = SaintsBook::Open(BuiltProgramFolder() + kSaintsDatabaseName);
};

TEST_F(Saints, TheDatabaseHasEveryDayOfTheYearInOrder) {
  ASSERT_TRUE(book);
  ASSERT_EQ(book->Count(), 366);
  // A leap year, so that the walk passes 29 February and stays level with all 366 records. Fecha
  // carries 2003 throughout, which gives 29/02/2003, text that is no valid date.
  QDate day(2004, 1, 1);
  for (int record = 0; record < book->Count(); ++record, day = day.addDays(1)) {
    EXPECT_EQ(book->At(record).Fecha, day.toString("dd/MM/") + "2003");
    EXPECT_FALSE(book->At(record).Santos.isEmpty());
    EXPECT_EQ(book->FindDay(day), record);
  }
  EXPECT_TRUE(book->At(book->FindDay(QDate(2023, 3, 19))).Santos.contains("San José"));
}

TEST_F(Saints, SearchIgnoresTheCaseOfEveryLetterAndTakesPatternCharactersAsTheyAre) {
  ASSERT_TRUE(book);
  const int angela = book->Search("ÁNGELA");
  ASSERT_GE(angela, 0);
  EXPECT_TRUE(book->At(angela).Santos.contains("Ángela"));
  // The second argument is the record to start from, so passing the last hit plus one continues
  // the search.
  EXPECT_GT(book->Search("ángela", angela + 1), angela);
  EXPECT_EQ(book->DayOf(book->Search("o'toole"), 2023), QDate(2023, 11, 14));
  for (const char* pattern : {"*", "?", "#", "[a]", "%", "_"}) EXPECT_EQ(book->Search(pattern), -1) << pattern;
}

TEST_F(Saints, LeapDayOfACommonYearIsFoundInTheNextLeapYear) {
  ASSERT_TRUE(book);
  const int leapDay = book->FindDay(QDate(2024, 2, 29));
  EXPECT_EQ(book->DayOf(leapDay, 2023), QDate(2024, 2, 29));
  // 2100 is not a leap year, so the search goes on to 2104.
  EXPECT_EQ(book->DayOf(leapDay, 2100), QDate(2104, 2, 29));
  // No leap year is left after 9996.
  EXPECT_EQ(book->DayOf(leapDay, 9997), QDate(9996, 2, 29));
  EXPECT_EQ(book->DayOf(leapDay, 9999), QDate(9996, 2, 29));
  EXPECT_EQ(book->DayOf(book->FindDay(QDate(2023, 3, 1)), 2023), QDate(2023, 3, 1));
}

TEST(SaintsDatabase, IsRefusedWhenMissing) { EXPECT_FALSE(SaintsBook::Open("/nonexistent/vlqcl.dlj")); }

}  // namespace
}  // namespace velquo::calendar
