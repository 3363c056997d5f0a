// Run by the install step: gives a program folder its first settings file, and leaves an existing one alone.
//
// Usage: write_first_settings PROGRAM_FOLDER

#include <QFile>
#include <QLocale>

#include "shell/core/settings_file.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  velquo::SettingsFile file(QFile::decodeName(argv[1]) + '/');
  if (QFile::exists(file.Path())) return 0;
  return file.SaveSettingsFile(velquo::FirstStartSettings(QLocale::system())) ? 0 : 1;
}
