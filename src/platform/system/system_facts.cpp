/*
 * Answers questions about the computer and its files straight from Qt, keeping nothing between
 * calls.
 */
#include "platform/system/system_facts.h"

#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>

namespace velquo {

QString ComputerName() { return QSysInfo::machineHostName(); }

QString SystemName() { return QSysInfo::prettyProductName(); }

QString SystemLanguage() { return QLocale::system().name(); }

std::optional<FileDates> ReadFileDates(const QString& path) {
  const QFileInfo file(path);
  // A folder fails this test just as a missing path does, so the dates below are read for files
  // alone.
  if (!file.isFile()) return std::nullopt;
  // Not every file system records when a file was made.
  const QDateTime created = file.birthTime().isValid() ? file.birthTime() : file.metadataChangeTime();
  return FileDates{.Created = created, .Modified = file.lastModified(), .Accessed = file.lastRead()};
}

}  // namespace velquo
