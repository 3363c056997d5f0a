/*
 * Checks the bytes of a saved statistics file, what reading them yields, and the CSV export. A
 * data file holds two counts, then all X, then all Y. Reading ends in one of three ways: the
 * lists, an empty result for damage or too many values, or CountMismatch when counts and values
 * disagree.
 */
#include "statistics/core/files/stat_files.h"

#include <gtest/gtest.h>

#include "platform/core/files.h"

namespace velquo::statistics {
namespace {

QByteArray FileOfCounts(int countX, int countY) {
  QByteArray bytes = QByteArray::number(countX) + ',' + QByteArray::number(countY) + "\r\n";
  for (int i = 0; i < countX + countY; ++i) bytes += QByteArray::number(i) + "\r\n";
  return bytes;
}

TEST(StatDataFile, WritesCountsThenValuesInTheInvariantForm) {
  const std::vector<double> x = {1.5, 2, -3};
  EXPECT_EQ(StatDataFileBytes(x, {}), "3,0\r\n1.5\r\n2\r\n-3\r\n");
  const std::optional<StatLists> read = ReadStatDataFile(StatDataFileBytes(x, std::vector<double>{1E-20}));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->X, x);
  EXPECT_EQ(read->Y, std::vector<double>{1E-20});
}

TEST(StatDataFile, ReadsFieldsWhateverTheirLines) {
  const std::optional<StatLists> onlyY = ReadStatDataFile("0,2\n5\n.25\n");
  ASSERT_TRUE(onlyY);
  EXPECT_TRUE(onlyY->X.empty());
  EXPECT_EQ(onlyY->Y, (std::vector<double>{5, 0.25}));
  // Counts 2 and 1 make 7 and 8 X and leave 9 to Y; the trailing comma and the blank line add no
  // value.
  const std::optional<StatLists> oneLine = ReadStatDataFile("2,1,7,8,9,\r\n \r\n");
  ASSERT_TRUE(oneLine);
  EXPECT_EQ(oneLine->X, (std::vector<double>{7, 8}));
}

// Values beyond the counts, or too few for them, would be lost at the next save.
TEST(StatDataFile, RefusesCountsThatDisagreeWithTheValues) {
  // The last case has its three values, but the text after them counts as surplus, not as damage.
  for (const char* bytes : {"2,0\r\n1\r\n", "0,1\r\n", "1,1\r\n5\r\n6\r\n7\r\n", "2,1,7,8,9,anything after it"}) {
    EXPECT_THROW(ReadStatDataFile(bytes), CountMismatch) << bytes;
  }
}

TEST(StatDataFile, ReadsAsManyValuesAsTheStoreHolds) {
  EXPECT_TRUE(ReadStatDataFile(FileOfCounts(6001, 6001)));
  // The limit is 6001 for each list, and one more gives an empty result although the counts are
  // right.
  EXPECT_FALSE(ReadStatDataFile(FileOfCounts(6002, 0)));
}

TEST(StatDataFile, RefusesADamagedFile) {
  // 1E999 is well formed but exceeds a double.
  for (const char* damaged :
       {"", "3", "-1,0\r\n", "1.5,0\r\n1\r\n", "1,0\r\nabc\r\n", "1,0\r\n1E999\r\n", "1,0\r\n&h10\r\n"}) {
    EXPECT_FALSE(ReadStatDataFile(damaged)) << damaged;
  }
}

TEST(StatCsvExport, SeparatesWhatTheDecimalSeparatorLeavesFree) {
  // The shorter list leaves an empty field, so each row keeps its two columns.
  EXPECT_EQ(StatCsvBytes(std::vector<double>{1.5, 2}, std::vector<double>{3}, NumberFormat(',')), "1,5;3\r\n2;\r\n");
  EXPECT_EQ(StatCsvBytes(std::vector<double>{1.5}, std::vector<double>{3, 4}, NumberFormat('.')), "1.5,3\r\n,4\r\n");
}

}  // namespace
}  // namespace velquo::statistics
