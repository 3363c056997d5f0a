/*
 * Builds database files from CSV text and queries them back. BuildDatabase throws
 * DatabaseBuildError for a faulty CSV, while QueryDatabase reports failure by an empty result. The
 * file name holds a non-ASCII letter, a blank, % and ?, so path handling is tried along the way.
 */
#include "platform/database/database.h"

#include "platform/database/build_database.h"

namespace velquo {
namespace {

using testing::ElementsAre;

class DatabaseTest : public testing::Test {
 protected:
  const QTemporaryDir folder_;
  const QString path_ = folder_.filePath("años 100%?.dlj");
};

TEST_F(DatabaseTest, GivesBackTheCellsOfTheCsvInOrder) {
  // The byte order mark stays out of the first column's name, the blank line gives no row, and 007
  // keeps its zeros because cells are texts.
  BuildDatabase(path_, "T", "\uFEFFz,volumen atómico,note\r\n2,\"31,8\",\r\n\r\n1,007,\"a \"\"b\"\"\nc\"");
  const auto table = QueryDatabase(path_, "SELECT * FROM T ORDER BY rowid");
  ASSERT_TRUE(table);
  EXPECT_THAT(table->Columns, ElementsAre("z", "volumen atómico", "note"));
  EXPECT_THAT(table->Rows, ElementsAre(QStringList{"2", "31,8", ""}, QStringList{"1", "007", "a \"b\"\nc"}));
  EXPECT_EQ(table->Cell(1, "volumen atómico"), "007");
  // A row or column that does not exist gives an empty text.
  EXPECT_EQ(table->Cell(2, "z") + table->Cell(0, "none"), "");
}

TEST_F(DatabaseTest, AHeaderAloneReplacesTheFileWithAnEmptyTable) {
  BuildDatabase(path_, "T", "a\n1\n");
  BuildDatabase(path_, "T", "a,b\n");
  const DataTable table = QueryDatabase(path_, "SELECT * FROM T").value();
  EXPECT_THAT(table.Columns, ElementsAre("a", "b"));
  EXPECT_TRUE(table.Rows.empty());
}

TEST_F(DatabaseTest, TakesValuesAsDataAndNeverWrites) {
  BuildDatabase(path_, "T", "z,name\n1,H\n2,He\n");
  EXPECT_FALSE(QueryDatabase(path_, "DELETE FROM T"));
  EXPECT_EQ(QueryDatabase(path_, "SELECT * FROM T WHERE z = ?", {2}).value().Cell(0, "name"), "He");
  // Pasted between quotes, this text would make the condition true for all rows; bound to the ? it
  // is merely a name that no row has.
  EXPECT_TRUE(QueryDatabase(path_, "SELECT * FROM T WHERE name = ?", {"' OR ''='"}).value().Rows.empty());
}

TEST_F(DatabaseTest, ReportsWhatCannotBeRead) {
  EXPECT_FALSE(QueryDatabase(path_, "SELECT * FROM T"));
  // Querying a missing file must not leave an empty one behind.
  EXPECT_FALSE(QFile::exists(path_));

  BuildDatabase(path_, "T", "a\n" + QByteArray("some text\n").repeated(2000));
  EXPECT_FALSE(QueryDatabase(path_, "SELECT * FROM Other"));

  QFile file(path_);
  // Unbuffered, so that the damage is in the file before the query opens it separately.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
  constexpr qint64 kPageSize = 4096;
  // The last page comes first, because once the first page is overwritten the query would fail
  // whatever the last one holds.
  for (const qint64 damagedAt : {file.size() - kPageSize, qint64{0}}) {
    file.seek(damagedAt);
    file.write(QByteArray(kPageSize, 'x'));
    EXPECT_FALSE(QueryDatabase(path_, "SELECT * FROM T")) << damagedAt;
  }
}

TEST_F(DatabaseTest, RefusesAFaultyCsv) {
  for (const char* csv : {"", "a,b\n1\n", "a,b\n1,2,3\n", "a\n\"open\n", "a\nLatin \xF1\n", "a,a\n1,2\n"}) {
    EXPECT_THROW(BuildDatabase(path_, "T", csv), DatabaseBuildError) << csv;
  }
}

}  // namespace
}  // namespace velquo
