#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "platform/core/files.h"
#include "platform/core/number_format.h"

// The format of the settings and of the tools' data files: items separated by commas or line ends. A text stands in
// double quotes, with inner quotes doubled; a number has "." for its point; a flag is #TRUE# or #FALSE#.

namespace velquo {

struct RecordItem {
  // Its value, if it is a plain number: "." for its point, an exponent perhaps, but no group marks and no "&h" or "&o"
  // integers, which only the calculator reads. A quoted number was typed by a user, so its point may be a comma, but
  // not one that could as well group thousands: "7,5" is 7.5, while "1,000" is no number.
  std::optional<double> Number() const;

  QString Text;  // Without its quotes, or without the blanks around it.
  bool Quoted = false;
};

// No one types a NUL character and no writer of ours writes one, so a text that holds one comes from a damaged file:
// throws FileError then, and gives the text back otherwise.
const QString& RequireUndamaged(const QString& text);

// Takes items one by one, whatever lines they stand on. Every call throws FileError when no item is left or the item
// is not of the kind asked for, so read into a temporary and keep it only at the end.
class RecordReader {
 public:
  static constexpr qint64 kDefaultMaxBytes = 16 << 20;

  explicit RecordReader(QString text) : text_(std::move(text)) {}
  static RecordReader FromFile(const QString& path, qint64 maxBytes = kDefaultMaxBytes);
  // Hands `read` a reader of the file's beginning: a small part first, and a larger one for as long as `read` comes to
  // the end of its part, so that what follows the items it takes is never read into memory. Throws FileError as `read`
  // does, and when `read` would look beyond the first `maxBytes`.
  static void ReadFileStart(const QString& path, const std::function<void(RecordReader&)>& read,
                            qint64 maxBytes = kDefaultMaxBytes);

  bool AtEnd() const;
  // Nothing but blanks and line ends remains.
  bool OnlyBlanksLeft() const;
  // A reader of at most the next `length` characters, for a look ahead that must not read on without end.
  RecordReader Ahead(qsizetype length) const;

  RecordItem Item();
  // Any item, as a text box would show it: a number without quotes is written in `format`.
  QString Text(NumberFormat format = {});
  double Number();
  // A number, rounded half to even, within the two bounds.
  int Integer(int lowest, int highest);
  // A number is a flag too: true unless it is 0.
  bool Flag();
  // Everything between the first and the last quote of the rest of the line; without quotes, all of it.
  QString QuotedLine();

 private:
  void RequireMore() const;
  bool Skip(QChar character);
  QString TakeUpToClosingQuote();
  QStringView TakeUpTo(QStringView terminators);

  QString text_;
  qsizetype position_ = 0;
  // Whether anything that the reader answered depends on where its text ends.
  mutable bool reachedEnd_ = false;
};

// Gathers a file in memory: `writer.Number(3).Text("a").EndLine(); writer.Save(path);`
class RecordWriter {
 public:
  RecordWriter& Text(QString text);
  // With 15 significant digits. A value that is not finite throws FileError.
  RecordWriter& Number(double value);
  RecordWriter& Flag(bool value);
  // An item exactly as given.
  RecordWriter& Bare(const QString& item);
  RecordWriter& EndLine();
  // A whole line for RecordReader::QuotedLine: inner quotes stay single, and line breaks become blanks.
  RecordWriter& QuotedLine(QString text);

  const QString& Contents() const { return text_; }
  // Throws FileError on a failure, which leaves the old file intact.
  void Save(const QString& path) const;

 private:
  QString text_;
  bool atLineStart_ = true;
};

}  // namespace velquo
