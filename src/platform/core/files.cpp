#include "platform/core/files.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velquo {

namespace {

QByteArray Read(const QString& path, qint64 maxBytes, bool mayBeLonger) {
  // A pipe or a device might never end.
  if (!QFileInfo(path).isFile()) throw FileError("no such file");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw FileError("cannot open the file");
  if (file.size() > maxBytes && !mayBeLonger) throw FileError("the file is too large");
  QByteArray bytes = file.read(std::min(file.size(), maxBytes));
  if (file.error() != QFile::NoError) throw FileError("cannot read the file");
  return bytes;
}

}  // namespace

QByteArray ReadWholeFile(const QString& path, qint64 maxBytes) { return Read(path, maxBytes, false); }

QByteArray ReadFileStart(const QString& path, qint64 maxBytes) { return Read(path, maxBytes, true); }

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // The flush is checked on its own, because commit() does not notice when the buffer finds the disk full.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
    throw FileError("cannot write the file");
  }
}

}  // namespace velquo
