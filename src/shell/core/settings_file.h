#pragma once

#include <QLocale>
#include <QString>

#include "shell/core/settings.h"

namespace velquo {

// The file that keeps the settings between runs. It opens no box: the caller reports a failure.
class SettingsFile {
 public:
  explicit SettingsFile(const QString& appFolder);

  const QString& Path() const { return path_; }

  // Reads the file over the defaults. After a failure, what stood before the fault has been read.
  [[nodiscard]] bool LoadSettingsFile(Settings& settings);

  // After a failure the old file is intact. A file that could not be read is replaced only once it has a backup.
  [[nodiscard]] bool SaveSettingsFile(const Settings& settings);

 private:
  QString path_;
  bool needsBackup_ = false;
};

// The defaults in the language of `locale`, or in English if we do not speak it.
Settings FirstStartSettings(const QLocale& locale);

}  // namespace velquo
