#include "platform/core/files.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velquo {

QByteArray ReadWholeFile(const QString& path, qint64 maxBytes) { return ReadFileStart(path, maxBytes, maxBytes); }

QByteArray ReadFileStart(const QString& path, qint64 count, qint64 maxBytes) {
  // A pipe or a device might never end.
  if (!QFileInfo(path).isFile()) throw FileError("no such file");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw FileError("cannot open the file");
  if (file.size() > maxBytes) throw FileError("the file is too large");
  QByteArray bytes = file.read(std::min(count, file.size()));
  if (file.error() != QFile::NoError) throw FileError("cannot read the file");
  return bytes;
}

AtomicFileWriter::AtomicFileWriter(const QString& path) : file_(std::make_unique<QSaveFile>(path)) {
  if (!file_->open(QIODevice::WriteOnly)) throw FileError("cannot write the file");
}

AtomicFileWriter::~AtomicFileWriter() = default;

void AtomicFileWriter::Write(QByteArrayView bytes) {
  if (file_->write(bytes.data(), bytes.size()) != bytes.size()) throw FileError("cannot write the file");
}

void AtomicFileWriter::Commit() {
  // The flush is checked on its own, because commit() does not notice when the buffer finds the disk full.
  if (!file_->flush() || !file_->commit()) throw FileError("cannot write the file");
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  AtomicFileWriter file(path);
  file.Write(bytes);
  file.Commit();
}

}  // namespace velquo
