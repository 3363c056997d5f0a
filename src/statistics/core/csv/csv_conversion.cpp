#include "statistics/core/csv/csv_conversion.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <deque>
#include <future>
#include <thread>

#include <QFileInfo>

namespace velquo::statistics {
namespace {

constexpr QChar kQuote = u'"';
// The rows whose converted cells stay at hand: more than a preview shows at once.
constexpr qsizetype kRecentRows = 64;
// Records between two reports of progress; a piece of the copy holds as many at most.
constexpr int kRecordsPerReport = 4096;
// A piece of the copy ends sooner with the record that reaches this many characters of the source.
constexpr qsizetype kCopyPiece = qsizetype{1} << 20;
// The most threads that make pieces of the copy at once.
constexpr int kCopyWorkers = 8;

bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Most text is told from a number by its first character, which is asked here before a call is made.
bool MayBeNumber(QStringView cell, char decimalSeparator) {
  if (cell.isEmpty()) return true;
  const QChar c = cell[0];
  return c.isSpace() || IsDigit(c) || c == u'+' || c == u'-' || c == QLatin1Char(decimalSeparator);
}

// One field as it stands in the text: the part between its quotes, where it has them, and the plain part after it.
struct FieldSpan {
  bool IsQuoted = false;
  bool HasDoubledQuotes = false;
  qsizetype QuotedFrom = 0;
  qsizetype QuotedTo = 0;
  qsizetype PlainFrom = 0;
  qsizetype PlainTo = 0;
};

// Finds the fields of the records of a text without copying them.
class RecordScanner {
 public:
  RecordScanner(QStringView text, QChar separator)
      : text_(text),
        separator_(separator),
        stops_(std::uint64_t{1} << u'\r' | std::uint64_t{1} << u'\n' |
               (separator.unicode() < kStopsBelow ? std::uint64_t{1} << separator.unicode() : 0)) {}

  // Hands each field of the record that begins at `start` to `onField`, and returns where the next one begins.
  // Searching for a closing quote costs no more than the field it closes: after a quote that is never closed, every
  // later quote that opens a field finds its pair within its own run of quotes.
  template <typename OnField>
  qsizetype Scan(qsizetype start, OnField&& onField) const {
    const qsizetype size = text_.size();
    qsizetype i = start;
    while (true) {
      FieldSpan field;
      if (i < size && text_[i] == kQuote) {
        if (const std::optional<qsizetype> closing = ClosingQuote(i + 1, field.HasDoubledQuotes)) {
          field.IsQuoted = true;
          field.QuotedFrom = i + 1;
          field.QuotedTo = *closing;
          i = *closing + 1;
        }
      }
      field.PlainFrom = i;
      while (i < size && !IsStop(text_[i])) ++i;
      field.PlainTo = i;
      onField(field);
      if (i == size) return size;
      if (text_[i] == separator_) {
        // A separator at the very end leaves an empty field behind it.
        if (++i == size) onField(FieldSpan{.PlainFrom = size, .PlainTo = size});
        if (i == size) return size;
        continue;
      }
      if (text_[i] == u'\r' && i + 1 < size && text_[i + 1] == u'\n') ++i;
      return i + 1;
    }
  }

  // The text of a field, in `scratch` when it cannot be a part of the text itself.
  QStringView TextOf(const FieldSpan& field, QString& scratch) const {
    const QStringView plain = text_.sliced(field.PlainFrom, field.PlainTo - field.PlainFrom);
    if (!field.IsQuoted) return plain;
    const QStringView quoted = text_.sliced(field.QuotedFrom, field.QuotedTo - field.QuotedFrom);
    if (!field.HasDoubledQuotes && plain.isEmpty()) return quoted;
    scratch = quoted.toString();
    if (field.HasDoubledQuotes) scratch.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    scratch += plain;
    return scratch;
  }

 private:
  std::optional<qsizetype> ClosingQuote(qsizetype from, bool& hasDoubledQuotes) const {
    while (true) {
      const qsizetype quote = text_.indexOf(kQuote, from);
      if (quote < 0) return std::nullopt;
      if (quote + 1 < text_.size() && text_[quote + 1] == kQuote) {
        hasDoubledQuotes = true;
        from = quote + 2;
        continue;
      }
      return quote;
    }
  }

  // Whether a field ends at a character, asked of every character: by one bit for the characters below 64.
  static constexpr char16_t kStopsBelow = 64;
  bool IsStop(QChar c) const { return c.unicode() < kStopsBelow ? (stops_ >> c.unicode() & 1) != 0 : c == separator_; }

  QStringView text_;
  QChar separator_;
  std::uint64_t stops_;
};

char GroupMarkOf(char decimalSeparator) { return decimalSeparator == ',' ? '.' : ','; }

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
  const QChar group = QLatin1Char(GroupMarkOf(format.DecimalSeparator));
  const auto isDigitAt = [&](qsizetype at) { return at < size && IsDigit(text[at]); };
  const auto skipDigits = [&](qsizetype& at) {
    const qsizetype from = at;
    while (isDigitAt(at)) ++at;
    return at - from;
  };
  // The text is checked first and copied after, since most cells that begin like a number are none.
  qsizetype i = 0;
  if (i < size && (text[i] == u'+' || text[i] == u'-')) ++i;
  const qsizetype first = i;
  const qsizetype leading = skipDigits(i);
  if (i < size && text[i] == group) {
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
  // The invariant form drops a leading "+" and the group marks, and writes "." for the decimal separator; an
  // exponent's sign stays.
  plain.resize(size);
  char* out = plain.data();
  for (qsizetype at = 0; at < size; ++at) {
    const QChar c = text[at];
    if (c == group || (at == 0 && c == u'+')) continue;
    *out++ = c == decimal ? '.' : static_cast<char>(c.unicode());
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

CsvFormat DetectCsvFormat(QStringView sample, char localeDecimalSeparator) {
  // Read at ",", a ";" outside quotes stands in the part of a field that follows its quotes, or in one without any.
  const RecordScanner byCommas(sample, u',');
  bool hasSemicolons = false;
  for (qsizetype i = 0; i < sample.size() && !hasSemicolons;) {
    i = byCommas.Scan(i, [&](const FieldSpan& field) {
      hasSemicolons = hasSemicolons || sample.sliced(field.PlainFrom, field.PlainTo - field.PlainFrom).contains(u';');
    });
  }
  if (!hasSemicolons) return FormatOf(CsvConvention::English);
  const std::vector<CsvRecord> records = ReadCsvRecords(sample, u';');
  const CsvFormat spanish = FormatOf(CsvConvention::Spanish);
  const CsvFormat points{';', '.'};
  bool hasCommas = false;
  bool hasPoints = false;
  std::string plain;
  for (const CsvRecord& record : records) {
    for (const CsvField& field : record) {
      if (ReadCsvNumber(field.Text, spanish, plain)) {
        hasCommas = hasCommas || field.Text.contains(u',');
      } else if (ReadCsvNumber(field.Text, points, plain)) {
        hasPoints = hasPoints || field.Text.contains(u'.');
      }
    }
  }
  if (hasPoints && hasCommas) return {';', localeDecimalSeparator};
  return hasPoints ? points : spanish;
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
  table.starts_.push_back(0);
  for (qsizetype i = 0; i < whole.size();) {
    int fields = 0;
    i = scanner.Scan(i, [&fields](const FieldSpan&) { ++fields; });
    table.starts_.push_back(i);
    table.columns_ = std::max(table.columns_, fields);
    if (carryOn && table.starts_.size() % kRecordsPerReport == 0 && !carryOn(double(i) / double(whole.size()))) {
      return std::nullopt;
    }
  }
  table.starts_.shrink_to_fit();
  return table;
}

void CsvTable::VisitSourceRow(qsizetype row, const std::function<void(int column, QStringView cell)>& visit) const {
  const RecordScanner scanner(source_.Text, QLatin1Char(from_.DataSeparator));
  QString scratch;
  int column = 0;
  scanner.Scan(starts_[row], [&](const FieldSpan& field) { visit(column++, scanner.TextOf(field, scratch)); });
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

// The rows from `first` up to `last` of the copy, encoded. The buffer is kept from one piece to the next, so that its
// memory is not made afresh for each.
QByteArray CopyPieceBytes(const CsvTable& table, qsizetype first, qsizetype last, const TextForm& form,
                          std::vector<char16_t>& buffer) {
  const CsvFormat from = table.From();
  const CsvFormat to = table.To();
  const RecordScanner scanner(table.Source().Text, QLatin1Char(from.DataSeparator));
  const qsizetype end = table.RowStart(last);
  CopyPiece piece(std::move(buffer));
  piece.MakeRoom(end - table.RowStart(first) + (last - first) * 2);
  std::string plain;
  QString scratch;
  // The records follow one another, so they are read in one sweep rather than row by row.
  for (qsizetype i = table.RowStart(first); i < end;) {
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
  // piece ends at a record, so that the pieces add up to the copy made in one. Where no thread can be had, the piece
  // is made here when its turn comes.
  const int workers = std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, kCopyWorkers);
  // The pieces in work at once are no more than the workers, so that each piece has a buffer of its own.
  std::vector<std::vector<char16_t>> buffers(workers);
  std::deque<std::pair<qsizetype, std::future<QByteArray>>> inWork;
  qsizetype started = 0;
  qsizetype next = 0;
  const auto startPiece = [&] {
    if (next == rows) return;
    const qsizetype first = next;
    while (++next < rows && next - first < kRecordsPerReport &&
           table.RowStart(next) - table.RowStart(first) < kCopyPiece) {
    }
    std::vector<char16_t>& buffer = buffers[started++ % workers];
    inWork.emplace_back(next, std::async(std::launch::async | std::launch::deferred, CopyPieceBytes, std::cref(table),
                                         first, next, form, std::ref(buffer)));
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
  for (qsizetype row = hasHeading ? 1 : 0; row < table.RowCount() && !read.IsCut; ++row) {
    if (carryOn && row % kRecordsPerReport == 0 && !carryOn(double(row) / double(table.RowCount()))) {
      return std::nullopt;
    }
    table.VisitSourceRow(row, [&](int at, QStringView cell) {
      if (at != column || read.IsCut) return;
      const std::optional<double> value = CsvNumberValue(cell, table.From());
      if (!value) {
        if (!cell.trimmed().isEmpty()) ++read.SkippedCells;
        return;
      }
      if (std::ssize(read.Values) >= limit) {
        read.IsCut = true;
        return;
      }
      read.Values.push_back(*value);
    });
  }
  return read;
}

}  // namespace velquo::statistics
