/*
 * Reads and writes files of items separated by commas or line ends. The reader holds decoded text
 * and a position; its typed calls take an item, convert it and throw FileError if it does not fit.
 * Calls whose answer depends on where the text stops set `reachedEnd_`, by which ReadFileStart
 * decides whether a longer part of the file is needed. The writer gathers items in memory and
 * touches the disk only in Save.
 */
#include "platform/core/record_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QRegularExpression>

#include "platform/core/text_encoding.h"

namespace velquo {
namespace {

constexpr QChar kQuote = u'"';
constexpr QStringView kTrue = u"#TRUE#";
constexpr QStringView kFalse = u"#FALSE#";
constexpr QStringView kLineEnds = u"\r\n";
constexpr QStringView kItemEnds = u",\r\n";

// Above this, 15 digits round up to a number that is too large to be read back.
constexpr double kLargestStoredNumber = 1.79769313486231e308;

double RequireNumber(const RecordItem& item) {
  if (const std::optional<double> number = item.Number()) return *number;
  throw FileError("an item is not a number");
}

}  // namespace

// A quoted text gets a second try with a comma as its point. "1,000" is turned away before that,
// but "0,125" and "1000,500" cannot be grouped thousands and read as 0.125 and 1000.5.
std::optional<double> RecordItem::Number() const {
  const std::optional<double> number = NumberFormat().ParsePlain(Text);
  if (number || !Quoted) return number;
  static const QRegularExpression kGroupedThousands(QStringLiteral("^[+-]?[1-9][0-9]{0,2},[0-9]{3}$"));
  if (kGroupedThousands.match(Text.trimmed()).hasMatch()) return std::nullopt;
  return NumberFormat(',').ParsePlain(Text);
}

RecordReader RecordReader::FromFile(const QString& path, qint64 maxBytes) {
  return RecordReader(DecodeFileText(ReadWholeFile(path, maxBytes)));
}

void RecordReader::ReadFileStart(const QString& path, const std::function<void(RecordReader&)>& read, qint64 maxBytes) {
  constexpr qint64 kFirstPart = 64 << 10;
  // The most bytes of a character in UTF-8, less the one that a cut part keeps.
  constexpr int kMostCutBytes = 3;
  // Parts grow from 64 KiB by doubling, up to `maxBytes`.
  for (qint64 part = std::min(kFirstPart, maxBytes);; part = std::min(2 * part, maxBytes)) {
    // Asks for one byte more than the part: if it comes, the file goes on.
    QByteArray bytes = velquo::ReadFileStart(path, part + 1, std::numeric_limits<qint64>::max());
    const bool whole = bytes.size() <= part;
    if (!whole) {
      bytes.truncate(part);
      // A character cut in two would be read as two others.
      for (int cut = 0; cut < kMostCutBytes && !bytes.isEmpty() && static_cast<uchar>(bytes.back()) >= 0x80; ++cut) {
        bytes.chop(1);
      }
    }
    RecordReader reader(DecodeFileText(bytes));
    try {
      // May run several times, each time from the start of the file, so `read` must overwrite what
      // it stored in an earlier round, not add to it.
      read(reader);
      // The result stands only if no answer depended on the cut.
      if (whole || !reader.reachedEnd_) return;
    } catch (const FileError&) {
      // An error met at the cut may come from the cut itself and earns a longer part; one met
      // before it is real.
      if (whole || !reader.reachedEnd_) throw;
    }
    if (part >= maxBytes) throw FileError("the file is too large");
  }
}

bool RecordReader::AtEnd() const {
  const bool atEnd = position_ >= text_.size();
  reachedEnd_ = reachedEnd_ || atEnd;
  return atEnd;
}

bool RecordReader::OnlyBlanksLeft() const {
  const bool blank = QStringView(text_).sliced(position_).trimmed().isEmpty();
  reachedEnd_ = reachedEnd_ || blank;
  return blank;
}

RecordReader RecordReader::Ahead(qsizetype length) const {
  // Marked here because the new reader keeps a flag of its own, which this one never sees.
  reachedEnd_ = reachedEnd_ || position_ + length >= text_.size();
  return RecordReader(text_.mid(position_, length));
}

const QString& RequireUndamaged(const QString& text) {
  if (text.contains(QChar(u'\0'))) throw FileError("a text holds a NUL character");
  return text;
}

// Nothing between two commas is an item with an empty text. Whatever stands between a closing
// quote and the next separator is dropped.
RecordItem RecordReader::Item() {
  while (Skip(u' ') || Skip(u'\t')) continue;
  RequireMore();
  if (!Skip(kQuote)) return {.Text = TakeUpTo(kItemEnds).trimmed().toString()};
  RecordItem item{.Text = TakeUpToClosingQuote(), .Quoted = true};
  TakeUpTo(kItemEnds);
  return item;
}

// With a comma format, an unquoted 1.50 becomes "1,5", while a quoted "1.50" stays as it is.
QString RecordReader::Text(NumberFormat format) {
  const RecordItem item = Item();
  const std::optional<double> number = item.Quoted ? std::nullopt : item.Number();
  return number ? format.Text(*number) : item.Text;
}

double RecordReader::Number() { return RequireNumber(Item()); }

int RecordReader::Integer(int lowest, int highest) {
  const double whole = std::nearbyint(Number());
  // Compared as doubles before the cast, which is undefined for a value that an int cannot hold.
  if (whole < lowest || whole > highest) throw FileError("a number is out of range");
  return static_cast<int>(whole);
}

bool RecordReader::Flag() {
  const RecordItem item = Item();
  if (item.Text.compare(kTrue, Qt::CaseInsensitive) == 0) return true;
  if (item.Text.compare(kFalse, Qt::CaseInsensitive) == 0) return false;
  return RequireNumber(item) != 0;
}

QString RecordReader::QuotedLine() {
  RequireMore();
  // Stops at line ends only, so commas belong to the text.
  const QStringView line = TakeUpTo(kLineEnds);
  const qsizetype first = line.indexOf(kQuote);
  const qsizetype last = line.lastIndexOf(kQuote);
  if (first < 0) return line.trimmed().toString();
  if (first == last) throw FileError("a text has no closing quote");
  return line.first(last).sliced(first + 1).toString();
}

void RecordReader::RequireMore() const {
  if (AtEnd()) throw FileError("the file ends early");
}

bool RecordReader::Skip(QChar character) {
  if (AtEnd() || text_.at(position_) != character) return false;
  ++position_;
  return true;
}

QString RecordReader::TakeUpToClosingQuote() {
  QString text;
  while (true) {
    const qsizetype quote = text_.indexOf(kQuote, position_);
    if (quote < 0) {
      reachedEnd_ = true;
      throw FileError("a text has no closing quote");
    }
    text += QStringView(text_).first(quote).sliced(position_);
    position_ = quote + 1;
    // A second quote right behind the first stands for one inner quote, and the text goes on. When
    // the quote is the last character, Skip also marks the end as reached, since a longer part
    // might show a second one.
    if (!Skip(kQuote)) return text;
    text += kQuote;
  }
}

// Also steps over the terminator, where CR LF counts as one.
QStringView RecordReader::TakeUpTo(QStringView terminators) {
  const QStringView rest = QStringView(text_).sliced(position_);
  // Without a terminator this is the whole rest.
  const QStringView taken(rest.begin(), std::ranges::find_first_of(rest, terminators));
  reachedEnd_ = reachedEnd_ || taken.size() == rest.size();
  position_ += taken.size();
  // Takes one separator only: after "a," at the end of a line, the line end closes another, empty
  // item.
  if (!Skip(u',')) {
    Skip(u'\r');
    Skip(u'\n');
  }
  return taken;
}

RecordWriter& RecordWriter::Text(QString text) { return Bare(kQuote + text.replace(kQuote, "\"\"") + kQuote); }

RecordWriter& RecordWriter::Number(double value) {
  // Checked here so that the caller gets a FileError, not the MathError of NumberFormat.
  if (!std::isfinite(value)) throw FileError("a number is not finite");
  return Bare(NumberFormat().Text(std::clamp(value, -kLargestStoredNumber, kLargestStoredNumber)));
}

RecordWriter& RecordWriter::Flag(bool value) { return Bare((value ? kTrue : kFalse).toString()); }

RecordWriter& RecordWriter::Bare(const QString& item) {
  // The comma goes before an item, not after it, so no line ends in a comma that would read back
  // as an extra item.
  if (!atLineStart_) text_ += u',';
  text_ += item;
  atLineStart_ = false;
  return *this;
}

RecordWriter& RecordWriter::EndLine() {
  text_ += kLineEnds;
  atLineStart_ = true;
  return *this;
}

// Belongs on a line of its own, since the reader takes everything from the first quote to the
// last.
RecordWriter& RecordWriter::QuotedLine(QString text) {
  return Bare(kQuote + text.replace(u'\r', u' ').replace(u'\n', u' ') + kQuote).EndLine();
}

void RecordWriter::Save(const QString& path) const { WriteFileAtomically(path, EncodeFileText(text_)); }

}  // namespace velquo
