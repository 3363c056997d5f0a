/*
 * Checks that dates are read for an existing file but not for a folder or a missing file, and that
 * an age is counted in calendar days.
 */
#include "platform/system/system_facts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/fakes/recording_system.h"

namespace velquo {
namespace {

TEST(FileDates, OnlyAFileHasThem) {
  const QTemporaryDir folder;
  EXPECT_FALSE(ReadFileDates(folder.path()));
  EXPECT_FALSE(ReadFileDates(folder.filePath("file")));

  QFile file(folder.filePath("file"));
  const QDateTime modified(QDate(2020, 2, 29), QTime(8, 15));
  // Qt sets a file's time through an open file.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.setFileTime(modified, QFile::FileModificationTime));
  const std::optional<FileDates> dates = ReadFileDates(file.fileName());
  ASSERT_TRUE(dates);
  EXPECT_EQ(dates->Modified, modified);
  EXPECT_TRUE(dates->Created.isValid());
}

TEST(FileDates, TheAgeCountsMidnights) {
  RecordingSystem system;
  system.SetNow({QDate(2023, 12, 31), QTime(23, 59)});
  const FileDates dates{.Created = system.Now()};
  // From 23:59 to 00:01 is two minutes but one midnight, so the age is 1.
  system.Advance(std::chrono::minutes(2));
  EXPECT_EQ(dates.AgeInDays(system.Now()), 1);
}

}  // namespace
}  // namespace velquo
