#include "statistics/core/csv/csv_conversion.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <deque>
#include <future>
#include <thread>

#include <QFileInfo>

#include "platform/core/files.h"
#include "statistics/core/csv/csv_records.h"

namespace velquo::statistics {
namespace {

using csv_records::FieldSpan;
using csv_records::kQuote;
using csv_records::RecordScanner;
// The rows whose converted cells stay at hand: more than a preview shows at once.
constexpr qsizetype kRecentRows = 64;
// Records between two reports of progress.
constexpr int kRecordsPerReport = 4096;
// A table marks where every so many rows begin, and a row at least every so many characters.
constexpr qsizetype kRowsPerMark = 64;
constexpr qsizetype kCharactersPerMark = qsizetype{1} << 16;
// A piece of the copy holds as many records at most, and ends sooner with the record that reaches this many characters
// of the source.
constexpr qsizetype kRowsPerPiece = qsizetype{1} << 16;
constexpr qsizetype kCopyPiece = qsizetype{1} << 20;
// The most threads that make pieces of the copy at once.
constexpr int kCopyWorkers = 8;

bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
// The minus sign that typesetting and some spreadsheets write, as well as the hyphen.
bool IsMinus(QChar c) { return c == u'-' || c == u'\u2212'; }
bool IsSign(QChar c) { return c == u'+' || IsMinus(c); }

// Most text is told from a number by its first character, which is asked here before a call is made.
bool MayBeNumber(QStringView cell, char decimalSeparator) {
  if (cell.isEmpty()) return true;
  const QChar c = cell[0];
  return c.isSpace() || IsDigit(c) || IsSign(c) || c == QLatin1Char(decimalSeparator);
}

// The marks that group the thousands of a number with a decimal separator.
bool IsGroupMark(QChar c, char decimalSeparator) {
  if (decimalSeparator != ',') return c == u',';
  return c == u'.' || c == u' ' || c == u'\u00A0' || c == u'\u202F';
}

// A number's text in the plain invariant form, written with the decimal separator of another format.
void AppendNumber(QString& out, const std::string& plain, char decimalSeparator) {
  const qsizetype start = out.size();
  out += QLatin1StringView(plain.data(), std::ssize(plain));
  if (const qsizetype point = out.indexOf(u'.', start); point >= 0) out[point] = QLatin1Char(decimalSeparator);
}

QString ConvertedCell(QStringView cell, CsvFormat from, CsvFormat to, std::string& plain) {
  if (!ReadCsvNumber(cell, from, plain)) return cell.toString();
  QString converted;
  AppendNumber(converted, plain, to.DecimalSeparator);
  return converted;
}

// The characters of the copy, gathered a piece at a time. Room for a whole field is made before it is written, so
// that each character is a plain store.
class CopyPiece {
 public:
  explicit CopyPiece(std::vector<char16_t> buffer = {}) : buffer_(std::move(buffer)) {}
  std::vector<char16_t> TakeBuffer() { return std::move(buffer_); }

  void MakeRoom(qsizetype count) {
    if (std::ssize(buffer_) - size_ < count)
      buffer_.resize(std::max<qsizetype>(2 * std::ssize(buffer_), size_ + count));
  }
  void Put(char16_t c) { buffer_[size_++] = c; }
  void Put(QStringView text) {
    std::copy_n(text.utf16(), text.size(), buffer_.data() + size_);
    size_ += text.size();
  }
  QStringView Text() const { return QStringView(buffer_.data(), size_); }

 private:
  std::vector<char16_t> buffer_;
  qsizetype size_ = 0;
};

// A field of the copy. A number needs no quotes in either convention, since its decimal separator is never the data
// separator.
void AppendCopyField(CopyPiece& out, QStringView cell, CsvFormat from, CsvFormat to, std::string& plain) {
  if (cell.isEmpty()) return;
  // Quotes may double every character.
  out.MakeRoom(2 * cell.size() + 2);
  if (MayBeNumber(cell, from.DecimalSeparator) && ReadCsvNumber(cell, from, plain)) {
    for (const char c : plain) out.Put(c == '.' ? to.DecimalSeparator : c);
    return;
  }
  const char16_t separator = to.DataSeparator;
  const char16_t* const begin = cell.utf16();
  const char16_t* const end = begin + cell.size();
  const bool needsQuotes =
      std::any_of(begin, end,
                  [separator](char16_t c) { return c == separator || c == kQuote || c == u'\r' || c == u'\n'; }) ||
      (MayBeNumber(cell, to.DecimalSeparator) && ReadCsvNumber(cell, to, plain));
  if (!needsQuotes) return out.Put(cell);
  out.Put(kQuote.unicode());
  for (const char16_t* c = begin; c != end; ++c) {
    if (*c == kQuote) out.Put(kQuote.unicode());
    out.Put(*c);
  }
  out.Put(kQuote.unicode());
}

}  // namespace

char DataSeparatorOf(CsvConvention convention) { return convention == CsvConvention::Spanish ? ';' : ','; }

char DecimalSeparatorOf(CsvConvention convention) { return convention == CsvConvention::Spanish ? ',' : '.'; }

CsvFormat FormatOf(CsvConvention convention) { return {DataSeparatorOf(convention), DecimalSeparatorOf(convention)}; }

bool IsBinary(QStringView text) { return text.contains(QChar(u'\0')); }

QStringList FirstCsvLines(QStringView text, int count) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size() && lines.size() < count; ++i) {
    if (!IsLineBreak(text[i])) continue;
    lines.push_back(text.sliced(start, i - start).toString());
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size() && lines.size() < count) lines.push_back(text.sliced(start).toString());
  return lines;
}

std::vector<CsvRecord> ReadCsvRecords(QStringView text, QChar separator) {
  const RecordScanner scanner(text, separator);
  std::vector<CsvRecord> records;
  QString scratch;
  for (qsizetype i = 0; i < text.size();) {
    CsvRecord& record = records.emplace_back();
    i = scanner.Scan(i, [&](const FieldSpan& field) {
      record.push_back({scanner.TextOf(field, scratch).toString(), field.IsQuoted});
    });
  }
  return records;
}

bool ReadCsvNumber(QStringView cell, CsvFormat format, std::string& plain) {
  plain.clear();
  if (!MayBeNumber(cell, format.DecimalSeparator)) return false;
  const QStringView text = cell.trimmed();
  const qsizetype size = text.size();
  const QChar decimal = QLatin1Char(format.DecimalSeparator);
  const auto isDigitAt = [&](qsizetype at) { return at < size && IsDigit(text[at]); };
  const auto skipDigits = [&](qsizetype& at) {
    const qsizetype from = at;
    while (isDigitAt(at)) ++at;
    return at - from;
  };
  // The text is checked first and copied after, since most cells that begin like a number are none.
  qsizetype i = 0;
  if (i < size && IsSign(text[i])) ++i;
  const qsizetype first = i;
  const qsizetype leading = skipDigits(i);
  // The first mark after the leading digits sets the kind that the number groups with.
  QChar group;
  if (i < size && IsGroupMark(text[i], format.DecimalSeparator)) {
    group = text[i];
    // Groups of three after a first group of one to three digits that is no lone 0.
    if (leading < 1 || leading > 3 || text[first] == u'0') return false;
    while (i < size && text[i] == group) {
      if (!isDigitAt(i + 1) || !isDigitAt(i + 2) || !isDigitAt(i + 3) || isDigitAt(i + 4)) return false;
      i += 4;
    }
  }
  qsizetype decimals = 0;
  if (i < size && text[i] == decimal) decimals = skipDigits(++i);
  if (leading == 0 && decimals == 0) return false;
  const bool hasExponent = i < size && (text[i] == u'e' || text[i] == u'E');
  if (hasExponent) {
    ++i;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) ++i;
    if (skipDigits(i) == 0) return false;
  }
  if (i != size) return false;
  // The invariant form drops a leading "+" and the group marks, writes "-" for the sign and "." for the decimal
  // separator; an exponent's sign stays.
  plain.resize(size);
  char* out = plain.data();
  for (qsizetype at = 0; at < size; ++at) {
    const QChar c = text[at];
    if ((!group.isNull() && c == group) || (at == 0 && c == u'+')) continue;
    *out++ = c == decimal ? '.' : at == 0 && IsMinus(c) ? '-' : static_cast<char>(c.unicode());
  }
  plain.resize(out - plain.data());
  // Without an exponent, fewer digits than that always stand for a finite double.
  if (std::ssize(plain) < 300 && !hasExponent) return true;
  double value = 0;
  const char* end = plain.data() + plain.size();
  const auto [stop, error] = std::from_chars(plain.data(), end, value);
  return error == std::errc() && stop == end;
}

std::optional<double> CsvNumberValue(QStringView cell, CsvFormat format) {
  thread_local std::string plain;
  if (!ReadCsvNumber(cell, format, plain)) return std::nullopt;
  double value = 0;
  std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // No "-0".
  return value + 0.0;
}

CsvCopy CsvCopyOf(const QString& sourcePath) {
  const QFileInfo source(sourcePath);
  QString name = source.fileName().toLower();
  if (name.contains(".csv")) {
    name.replace(".csv", "Vlq.csv");
  } else {
    name += "Vlq.csv";
  }
  return {name, source.dir().filePath(name)};
}

CsvTable::CsvTable(DecodedText text, CsvFormat from, CsvFormat to)
    : source_(std::move(text)), from_(from), to_(to), recentRows_(kRecentRows, {-1, {}}) {}

std::optional<CsvTable> CsvTable::Read(DecodedText text, CsvFormat from, CsvFormat to, const CsvProgress& carryOn) {
  CsvTable table(std::move(text), from, to);
  const QStringView whole = table.source_.Text;
  const RecordScanner scanner(whole, QLatin1Char(from.DataSeparator));
  table.marks_.push_back({0, 0});
  qsizetype row = 0;
  for (qsizetype i = 0; i < whole.size();) {
    int fields = 0;
    i = scanner.CountFields(i, fields);
    ++row;
    table.columns_ = std::max(table.columns_, fields);
    if (row % kRowsPerMark == 0 || i - table.marks_.back().Start >= kCharactersPerMark)
      table.marks_.push_back({row, i});
    if (carryOn && row % kRecordsPerReport == 0 && !carryOn(double(i) / double(whole.size()))) return std::nullopt;
  }
  if (table.marks_.back().Row != row) table.marks_.push_back({row, whole.size()});
  table.rowCount_ = row;
  table.marks_.shrink_to_fit();
  return table;
}

const CsvTable::RowMark& CsvTable::MarkBefore(qsizetype row) const {
  return *std::prev(std::ranges::upper_bound(marks_, row, {}, &RowMark::Row));
}

qsizetype CsvTable::RowStart(qsizetype row) const {
  const RowMark& mark = MarkBefore(row);
  const RecordScanner scanner(source_.Text, QLatin1Char(from_.DataSeparator));
  qsizetype start = mark.Start;
  for (qsizetype at = mark.Row; at < row; ++at) start = scanner.Scan(start, [](const FieldSpan&) {});
  return start;
}

void CsvTable::VisitSourceRow(qsizetype row, const std::function<void(int column, QStringView cell)>& visit) const {
  const RecordScanner scanner(source_.Text, QLatin1Char(from_.DataSeparator));
  QString scratch;
  int column = 0;
  scanner.Scan(RowStart(row), [&](const FieldSpan& field) { visit(column++, scanner.TextOf(field, scratch)); });
}

std::optional<QString> CsvTable::SourceCell(qsizetype row, int column) const {
  std::optional<QString> cell;
  VisitSourceRow(row, [&](int at, QStringView text) {
    if (at == column) cell = text.toString();
  });
  return cell;
}

const QStringList& CsvTable::ConvertedRow(qsizetype row) const {
  auto& [recentRow, cells] = recentRows_[row % kRecentRows];
  if (recentRow == row) return cells;
  recentRow = row;
  cells.clear();
  std::string plain;
  VisitSourceRow(row, [&](int, QStringView cell) { cells.push_back(ConvertedCell(cell, from_, to_, plain)); });
  return cells;
}

namespace {

// The records that begin from `begin` up to `end` of the source's text, `rows` of them, encoded as the copy holds them.
// The buffer is kept from one piece to the next, so that its memory is not made afresh for each.
QByteArray CopyPieceBytes(const CsvTable& table, qsizetype begin, qsizetype end, qsizetype rows, const TextForm& form,
                          std::vector<char16_t>& buffer) {
  const CsvFormat from = table.From();
  const CsvFormat to = table.To();
  const RecordScanner scanner(table.Source().Text, QLatin1Char(from.DataSeparator));
  CopyPiece piece(std::move(buffer));
  piece.MakeRoom(end - begin + rows * 2);
  std::string plain;
  QString scratch;
  // The records follow one another, so they are read in one sweep rather than row by row.
  for (qsizetype i = begin; i < end;) {
    bool isFirst = true;
    i = scanner.Scan(i, [&](const FieldSpan& field) {
      if (!isFirst) {
        piece.MakeRoom(1);
        piece.Put(to.DataSeparator);
      }
      isFirst = false;
      AppendCopyField(piece, scanner.TextOf(field, scratch), from, to, plain);
    });
    piece.MakeRoom(2);
    piece.Put(u'\r');
    piece.Put(u'\n');
  }
  QByteArray bytes = EncodeText(piece.Text(), form);
  buffer = piece.TakeBuffer();
  return bytes;
}

}  // namespace

bool WriteCsvCopy(const CsvTable& table, const std::function<void(QByteArrayView)>& write, const CsvProgress& carryOn) {
  TextForm form = table.Source().Form;
  const qsizetype rows = table.RowCount();
  if (rows == 0) {
    if (form.HasByteOrderMark) write(EncodeText({}, form));
    return true;
  }
  // Pieces of the copy are made on other threads, a few ahead of the one that this thread writes and reports. A
  // piece runs from one row mark to a later one, so that the pieces add up to the copy made in one. Where no thread
  // can be had, the piece is made here when its turn comes.
  const int workers = std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, kCopyWorkers);
  // The pieces in work at once are no more than the workers, so that each piece has a buffer of its own.
  std::vector<std::vector<char16_t>> buffers(workers);
  std::deque<std::pair<qsizetype, std::future<QByteArray>>> inWork;
  const std::vector<CsvTable::RowMark>& marks = table.marks_;
  qsizetype started = 0;
  std::size_t next = 0;
  const auto startPiece = [&] {
    if (next + 1 == marks.size()) return;
    const CsvTable::RowMark& first = marks[next];
    while (++next + 1 < marks.size() && marks[next].Row - first.Row < kRowsPerPiece &&
           marks[next].Start - first.Start < kCopyPiece) {
    }
    const CsvTable::RowMark& last = marks[next];
    std::vector<char16_t>& buffer = buffers[started++ % workers];
    inWork.emplace_back(
        last.Row, std::async(std::launch::async | std::launch::deferred, CopyPieceBytes, std::cref(table), first.Start,
                             last.Start, last.Row - first.Row, form, std::ref(buffer)));
    // The mark begins the file only.
    form.HasByteOrderMark = false;
  };
  for (int piece = 0; piece < workers; ++piece) startPiece();
  // Leaving early, on a stop or an error, waits for the pieces still in work.
  while (!inWork.empty()) {
    const qsizetype last = inWork.front().first;
    const QByteArray bytes = inWork.front().second.get();
    inWork.pop_front();
    startPiece();
    write(bytes);
    if (carryOn && !carryOn(double(last) / double(rows))) return false;
  }
  return true;
}

QByteArray CsvCopyBytes(const CsvTable& table) {
  QByteArray bytes;
  WriteCsvCopy(table, [&bytes](QByteArrayView piece) { bytes += piece; });
  return bytes;
}

bool HasCsvHeading(const CsvTable& table, std::span<const int> columns) {
  if (table.RowCount() == 0) return false;
  bool hasNumber = false;
  table.VisitSourceRow(0, [&](int column, QStringView cell) {
    if (std::ranges::find(columns, column) != columns.end() && CsvNumberValue(cell, table.From())) hasNumber = true;
  });
  return !hasNumber;
}

std::optional<CsvColumn> ReadCsvColumn(const CsvTable& table, int column, int limit, bool hasHeading,
                                       const CsvProgress& carryOn) {
  CsvColumn read;
  const QStringView text = table.Source().Text;
  const RecordScanner scanner(text, QLatin1Char(table.From().DataSeparator));
  QString scratch;
  qsizetype row = hasHeading ? 1 : 0;
  // The records are read in one sweep from the first one below the heading.
  for (qsizetype i = row < table.RowCount() ? table.RowStart(row) : text.size(); i < text.size() && !read.IsCut;
       ++row) {
    if (carryOn && row % kRecordsPerReport == 0 && !carryOn(double(row) / double(table.RowCount()))) {
      return std::nullopt;
    }
    int at = 0;
    bool holdsSomething = false;
    std::optional<double> value;
    i = scanner.Scan(i, [&](const FieldSpan& field) {
      const QStringView cell = scanner.TextOf(field, scratch);
      holdsSomething = holdsSomething || !cell.trimmed().isEmpty();
      if (at++ == column) value = CsvNumberValue(cell, table.From());
    });
    // A row that holds nothing leaves no pair behind.
    if (!holdsSomething) continue;
    if (!value) {
      ++read.SkippedCells;
    } else if (std::ssize(read.Values) >= limit) {
      read.IsCut = true;
    } else {
      read.Values.push_back(*value);
    }
  }
  return read;
}

}  // namespace velquo::statistics
