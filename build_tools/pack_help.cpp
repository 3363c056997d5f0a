// Checks the pages of a help book and packs them into one file. The format is in resources/help/README.md.
//
// Usage: pack_help BOOK_FILE [--topics HEADER] FOLDER...
//
// HEADER names the topics that the program opens, each of which the book must have.

#include <iostream>

#include <QDirIterator>
#include <QSaveFile>

#include "platform/help_file/help_check.h"
#include "platform/help_file/help_file.h"

namespace {

// Keys are paths relative to the folder given, so all folders merge into one tree. Two folders
// that both hold intro.md collide, and the second copy becomes a fault while the first stays.
void AddFolder(const QDir& folder, velquo::HelpFiles& files, QStringList& faults) {
  for (QDirIterator it(folder.path(), {"*.md", "*.svg"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    QFile file(it.next());
    const QString path = folder.relativeFilePath(file.fileName());
    // Text mode turns CRLF into LF, so line endings of a checkout do not change the packed pages.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
      faults += path + ": " + file.errorString();
    } else if (!files.emplace(path, file.readAll()).second) {
      faults += path + ": is both written and generated, or generated twice";
    }
  }
}

// The order matters: the folder must exist before the file opens. QSaveFile writes to a temporary
// file and replaces the book only in commit, so a failure at any step leaves an earlier book as it
// was.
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
  std::vector<velquo::NamedTopic> opened;
  int first = 2;
  // The option counts only when a header and at least one folder follow it, which takes five
  // arguments including the program name.
  if (QString(argv[first]) == "--topics" && argc > first + 2) {
    QFile header(argv[first + 1]);
    if (header.open(QIODevice::ReadOnly | QIODevice::Text)) {
      QStringList headerFaults;
      opened = velquo::ReadNamedTopics(QString::fromUtf8(header.readAll()), headerFaults);
      for (const QString& fault : headerFaults) faults += header.fileName() + ": " + fault;
    } else {
      faults += header.fileName() + ": " + header.errorString();
    }
    first += 2;
  }
  for (int i = first; i < argc; ++i) AddFolder(QDir(argv[i]), files, faults);
  // Runs after every folder is in, so that the check sees the whole book.
  faults += velquo::FindHelpFaults(files, opened);
  // Any fault so far, even an unreadable page, keeps the book from being packed or written.
  if (faults.isEmpty() && !Write(bookPath, velquo::PackHelpFiles(files))) faults += bookPath + ": cannot be written";
  for (const QString& fault : faults) std::cerr << "error: help: " << fault.toStdString() << '\n';
  return faults.isEmpty() ? 0 : 1;
}
