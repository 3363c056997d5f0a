#pragma once

#include <stdexcept>

#include <QByteArray>
#include <QString>

namespace velquo {

struct DatabaseBuildError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Makes or replaces the SQLite file at `path`, for the build and for tests. Its one table has a text column for each
// name in the first line of `csv`, and a row for each further line. `csv` is UTF-8; a cell that holds a comma, a line
// break or a (doubled) quote stands in double quotes. Throws `DatabaseBuildError`.
void BuildDatabase(const QString& path, const QString& table, const QByteArray& csv);

}  // namespace velquo
