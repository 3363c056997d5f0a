#pragma once

#include <QSqlDatabase>
#include <QUuid>

namespace velquo {

// An SQLite file, open while this object lives. Queries must be destroyed before it.
class SqliteConnection {
 public:
  enum class Access { ReadOnly, ReadWrite };

  SqliteConnection(const QString& path, Access access) {
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name_);
    database.setDatabaseName(path);
    if (access == Access::ReadOnly) database.setConnectOptions("QSQLITE_OPEN_READONLY");
    database.open();
  }
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;
  ~SqliteConnection() { QSqlDatabase::removeDatabase(name_); }

  QSqlDatabase Handle() const { return QSqlDatabase::database(name_, /*open=*/false); }

 private:
  const QString name_ = QUuid::createUuid().toString();
};

}  // namespace velquo
