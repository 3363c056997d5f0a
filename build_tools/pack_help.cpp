// Checks the pages of a help book and packs them into one file. The format is in resources/help/README.md.
//
// Usage: pack_help BOOK_FILE FOLDER...

#include <iostream>

#include <QDirIterator>
#include <QSaveFile>

#include "platform/help_file/help_check.h"
#include "platform/help_file/help_file.h"

namespace {

void AddFolder(const QDir& folder, velquo::HelpFiles& files, QStringList& faults) {
  for (QDirIterator it(folder.path(), {"*.md", "*.svg"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    QFile file(it.next());
    const QString path = folder.relativeFilePath(file.fileName());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
      faults += path + ": " + file.errorString();
    } else if (!files.emplace(path, file.readAll()).second) {
      faults += path + ": is both written and generated, or generated twice";
    }
  }
}

bool Write(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  return QFileInfo(path).dir().mkpath(".") && file.open(QIODevice::WriteOnly) && file.write(content) >= 0 &&
         file.commit();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const QString bookPath = argv[1];
  velquo::HelpFiles files;
  QStringList faults;
  for (int i = 2; i < argc; ++i) AddFolder(QDir(argv[i]), files, faults);
  faults += velquo::FindHelpFaults(files);
  if (faults.isEmpty() && !Write(bookPath, velquo::PackHelpFiles(files))) faults += bookPath + ": cannot be written";
  for (const QString& fault : faults) std::cerr << "error: help: " << fault.toStdString() << '\n';
  return faults.isEmpty() ? 0 : 1;
}
