#pragma once

#include <stdexcept>

#include <QByteArray>
#include <QString>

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

// At most the first `maxBytes` bytes of the file, which may be longer. Throws FileError as ReadWholeFile does.
QByteArray ReadFileStart(const QString& path, qint64 maxBytes);

// Creates or replaces the file. On a failure it throws FileError, and the old file is intact.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace velquo
