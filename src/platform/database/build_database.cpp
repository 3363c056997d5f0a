/*
 * Turns CSV text into a fresh SQLite file in three stages: decoding, parsing into a `DataTable`,
 * and storing. `BuildDatabase` finishes the first two before it touches the disk, so malformed
 * text leaves an existing file as it was. Trouble at any stage goes through `Fail`, which throws.
 */
#include "platform/database/build_database.h"

#include <utility>

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>

#include "platform/database/connection.h"
#include "platform/database/database.h"

namespace velquo {
namespace {

[[noreturn]] void Fail(const QString& reason) { throw DatabaseBuildError(reason.toStdString()); }

QString Decode(const QByteArray& csv) {
  // Stateless makes a character cut short at the end count as an error instead of being held for
  // more input.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder(csv);
  if (decoder.hasError()) Fail("the text is not UTF-8");
  return text.remove('\r');
}

void AddRecord(DataTable& table, QStringList cells, int lineNumber) {
  if (cells == QStringList{""}) return;
  if (table.Columns.isEmpty()) {
    table.Columns = std::move(cells);
  } else if (cells.size() == table.Columns.size()) {
    table.Rows.push_back(std::move(cells));
  } else {
    Fail(QString("line %1 has %2 cells instead of %3").arg(lineNumber).arg(cells.size()).arg(table.Columns.size()));
  }
}

DataTable ParseCsv(const QString& text) {
  DataTable table;
  QStringList cells = {""};
  bool quoted = false;
  int lineNumber = 1;
  QChar previous;
  for (const QChar c : text + '\n') {
    if (c == '"') {
      // In "a""b" the second quote closes the cell, and the third, right behind it, adds one quote
      // and opens the cell again.
      if (!quoted && previous == '"') cells.last() += c;
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells << "";
    } else if (c == '\n' && !quoted) {
      // The line count rises only after this call, so a record with quoted line breaks is reported
      // by the line it ends on.
      AddRecord(table, std::exchange(cells, {""}), lineNumber);
    } else {
      cells.last() += c;
    }
    if (c == '\n') ++lineNumber;
    previous = c;
  }
  if (quoted) Fail("a quote is not closed");
  if (table.Columns.isEmpty()) Fail("there is no header line");
  return table;
}

QString Identifier(QString name) { return '"' + name.replace('"', "\"\"") + '"'; }

void Store(const QString& path, const QString& name, const DataTable& table) {
  const SqliteConnection connection(path, SqliteConnection::Access::ReadWrite);
  if (!connection.Handle().isOpen()) Fail(connection.Handle().lastError().text());
  QSqlQuery query(connection.Handle());
  const auto check = [&query](bool succeeded) {
    if (!succeeded) Fail(query.lastError().text());
  };

  QStringList definitions;
  for (const QString& column : table.Columns) definitions << Identifier(column) + " TEXT";
  const QStringList marks(table.Columns.size(), "?");
  // One transaction spares a commit for each row.
  check(query.exec("BEGIN"));
  // Both texts go in by one `arg` call, so a "%1" inside a name is not taken for a place to fill.
  check(query.exec(QString("CREATE TABLE %1 (%2)").arg(Identifier(name), definitions.join(','))));
  check(query.prepare(QString("INSERT INTO %1 VALUES (%2)").arg(Identifier(name), marks.join(','))));
  for (const QStringList& row : table.Rows) {
    for (const QString& cell : row) query.addBindValue(cell);
    check(query.exec());
  }
  check(query.exec("COMMIT"));
}

}  // namespace

void BuildDatabase(const QString& path, const QString& table, const QByteArray& csv) {
  const DataTable content = ParseCsv(Decode(csv));
  if (QFile::exists(path) && !QFile::remove(path)) Fail("cannot replace " + path);
  Store(path, table, content);
}

}  // namespace velquo
