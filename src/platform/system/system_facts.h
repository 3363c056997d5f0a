#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

// What the computer says about itself. A text is empty when it does not say.

namespace velquo {

QString UserName();
QString ComputerName();

// As "Debian GNU/Linux 12 (bookworm)".
QString SystemName();

// As "es_ES".
QString SystemLanguage();

// A signed decimal number of 32 bits.
QString RootVolumeSerial();

struct SystemFolders {
  QString Root;
  QString Programs;
  QString Temporary;  // Ends in "/".
};

SystemFolders ReadSystemFolders();

struct FileDates {
  QDateTime Created;
  QDateTime Modified;
  QDateTime Accessed;

  // Counts midnights: a file made yesterday at 23:59 is one day old at 00:01.
  qint64 AgeInDays(const QDateTime& now) const { return Created.daysTo(now); }
};

// Nothing when `path` is not a file.
std::optional<FileDates> ReadFileDates(const QString& path);

}  // namespace velquo
