#pragma once

#include <memory>
#include <stdexcept>

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace velquo {

// A file that cannot be read or written, or that does not hold what it should. The reason is for developers.
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A file whose count of entries disagrees with the entries that it holds.
struct CountMismatch : FileError {
  using FileError::FileError;
};

// Throws FileError for anything but a readable, ordinary file of at most `maxBytes`.
QByteArray ReadWholeFile(const QString& path, qint64 maxBytes);

// The first `count` bytes of a file, or all of a shorter one; the same checks as ReadWholeFile. A file that may be
// of any length passes the largest `maxBytes`.
QByteArray ReadFileStart(const QString& path, qint64 count, qint64 maxBytes);

// Writes a file a piece at a time. It appears, or replaces the old one, only at Commit: a writer dropped before then
// leaves no trace. Every failure throws FileError, and the old file is intact.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const QString& path);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void Write(QByteArrayView bytes);
  void Commit();

 private:
  std::unique_ptr<QSaveFile> file_;
};

// Creates or replaces the file. On a failure it throws FileError, and the old file is intact.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace velquo
