// make_database DATABASE TABLE CSV: makes an SQLite file with one table from a CSV file with a header line.

#include <cstdlib>
#include <iostream>

#include <QCoreApplication>
#include <QFile>

#include "platform/database/build_database.h"

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);  // Finds the SQLite driver.
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 4) {
    std::cerr << "usage: make_database DATABASE TABLE CSV\n";
    return EXIT_FAILURE;
  }
  QFile csv(arguments[3]);
  try {
    if (!csv.open(QIODevice::ReadOnly)) throw velquo::DatabaseBuildError(csv.errorString().toStdString());
    velquo::BuildDatabase(arguments[1], arguments[2], csv.readAll());
  } catch (const velquo::DatabaseBuildError& error) {
    std::cerr << csv.fileName().toStdString() << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
