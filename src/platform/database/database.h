#pragma once

#include <optional>
#include <vector>

#include <QStringList>
#include <QVariantList>

namespace velquo {

// Rows of text under named columns. A missing value is the empty text.
struct DataTable {
  QStringList Columns;
  std::vector<QStringList> Rows;

  // Empty when there is no such row or column.
  QString Cell(std::size_t row, const QString& column) const;
};

// A statement that is written in the source. Values reach it only through its "?" marks.
struct Sql {
  consteval Sql(const char* text) : Text(text) {}

  const char* Text;
};

// Asks the SQLite file at `path`, which is opened read-only and for this call alone. Gives nothing when the file is
// missing or damaged, or lacks what the statement names.
//
//   QueryDatabase(path, "SELECT * FROM Elements WHERE z = ? ORDER BY rowid", {26})
std::optional<DataTable> QueryDatabase(const QString& path, Sql statement, const QVariantList& values = {});

}  // namespace velquo
