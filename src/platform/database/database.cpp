#include "platform/database/database.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/database/connection.h"

namespace velquo {

QString DataTable::Cell(std::size_t row, const QString& column) const {
  return row < Rows.size() ? Rows[row].value(Columns.indexOf(column)) : QString();
}

std::optional<DataTable> QueryDatabase(const QString& path, Sql statement, const QVariantList& values) {
  const SqliteConnection connection(path, SqliteConnection::Access::ReadOnly);
  if (!connection.Handle().isOpen()) return std::nullopt;

  QSqlQuery query(connection.Handle());
  query.setForwardOnly(true);
  if (!query.prepare(statement.Text)) return std::nullopt;
  for (const QVariant& value : values) query.addBindValue(value);
  if (!query.exec()) return std::nullopt;

  DataTable table;
  const QSqlRecord fields = query.record();
  for (int i = 0; i < fields.count(); ++i) table.Columns << fields.fieldName(i);
  // Most cells of a large table are small numbers and letters that recur. Each recurring text is stored once and
  // shared, which saves one allocation a cell.
  constexpr qsizetype kLongestShared = 2;
  QSet<QString> shared;
  while (query.next()) {
    QStringList& row = table.Rows.emplace_back();
    row.reserve(fields.count());
    for (int i = 0; i < fields.count(); ++i) {
      QString text = query.value(i).toString();
      if (text.size() <= kLongestShared) {
        const auto known = shared.constFind(text);
        text = known == shared.cend() ? *shared.insert(text) : *known;
      }
      row << std::move(text);
    }
  }
  // Damage further into the file shows only as an early end of the rows.
  if (query.lastError().isValid()) return std::nullopt;
  return table;
}

}  // namespace velquo
