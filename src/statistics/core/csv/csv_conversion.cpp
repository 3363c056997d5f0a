#include "statistics/core/csv/csv_conversion.h"

#include <array>

#include <QFileInfo>
#include <QStringDecoder>

#include "platform/core/number_format.h"
#include "platform/core/text_encoding.h"

namespace velquo::statistics {
namespace {

constexpr QChar kQuote = u'"';
constexpr char kLineEnd[] = "\r\n";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr qsizetype kByteOrderMarkSize = 3;

bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// The quoted field that begins at `start`: its text and the place after its closing quote, or nothing when the quote
// is never closed.
std::optional<qsizetype> ReadQuotedField(QStringView text, qsizetype start, QString& field) {
  QString read;
  qsizetype from = start + 1;
  while (true) {
    const qsizetype quote = text.indexOf(kQuote, from);
    if (quote < 0) return std::nullopt;
    read += text.sliced(from, quote - from);
    if (quote + 1 < text.size() && text[quote + 1] == kQuote) {
      read += kQuote;
      from = quote + 2;
      continue;
    }
    field = std::move(read);
    return quote + 1;
  }
}

// A field as the copy writes it: in quotes where it stood in quotes, and where without them it would be split or
// taken for a quoted one.
QString CopyField(const QString& text, bool isQuoted, QChar separator) {
  const bool needsQuotes =
      isQuoted || text.startsWith(kQuote) || text.contains(separator) || text.contains(u'\r') || text.contains(u'\n');
  if (!needsQuotes) return text;
  return kQuote + QString(text).replace(kQuote, QStringLiteral("\"\"")) + kQuote;
}

struct SampleScore {
  int Numbers = 0;
  int Others = 0;
};

SampleScore ScoreOf(QStringView sample, CsvFormat format) {
  const NumberFormat numbers(format.DecimalSeparator);
  SampleScore score;
  for (const CsvRecord& record : ReadCsvRecords(sample, QLatin1Char(format.DataSeparator))) {
    for (const CsvField& field : record) {
      if (numbers.ParsePlain(field.Text)) {
        ++score.Numbers;
      } else if (!field.Text.trimmed().isEmpty()) {
        ++score.Others;
      }
    }
  }
  return score;
}

}  // namespace

char DataSeparatorOf(CsvConvention convention) { return convention == CsvConvention::Spanish ? ';' : ','; }

char DecimalSeparatorOf(CsvConvention convention) { return convention == CsvConvention::Spanish ? ',' : '.'; }

CsvFormat FormatOf(CsvConvention convention) { return {DataSeparatorOf(convention), DecimalSeparatorOf(convention)}; }

CsvText DecodeCsvText(const QByteArray& bytes) {
  const bool hasMark = bytes.startsWith(kByteOrderMark);
  const QByteArrayView body = QByteArrayView(bytes).sliced(hasMark ? kByteOrderMarkSize : 0);
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  QString text = utf8.decode(body);
  if (!utf8.hasError()) return {std::move(text), CsvText::Encoding::Utf8, hasMark};
  return {DecodeWindows1252(body), CsvText::Encoding::Windows1252, hasMark};
}

QByteArray EncodeCsvText(const QString& text, const CsvText& asRead) {
  QByteArray bytes = asRead.HasByteOrderMark ? QByteArray(kByteOrderMark) : QByteArray();
  bytes += asRead.TextEncoding == CsvText::Encoding::Utf8 ? text.toUtf8() : EncodeWindows1252(text);
  return bytes;
}

bool IsBinary(const QByteArray& bytes) { return bytes.contains('\0'); }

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
  std::vector<CsvRecord> records;
  CsvRecord record;
  const qsizetype size = text.size();
  qsizetype i = 0;
  while (i < size) {
    CsvField field;
    if (text[i] == kQuote) {
      if (const std::optional<qsizetype> end = ReadQuotedField(text, i, field.Text)) {
        field.IsQuoted = true;
        i = *end;
      }
    }
    const qsizetype start = i;
    while (i < size && text[i] != separator && !IsLineBreak(text[i])) ++i;
    field.Text += text.sliced(start, i - start);
    record.push_back(std::move(field));
    if (i == size) break;
    if (text[i] == separator) {
      // A separator at the very end leaves an empty field behind it.
      if (++i == size) record.emplace_back();
      continue;
    }
    if (text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
    ++i;
    records.push_back(std::exchange(record, {}));
  }
  if (!record.empty()) records.push_back(std::move(record));
  return records;
}

CsvFormat DetectCsvFormat(QStringView sample) {
  const CsvFormat spanish = FormatOf(CsvConvention::Spanish);
  const CsvFormat english = FormatOf(CsvConvention::English);
  const CsvFormat semicolonsAndPoints{';', '.'};
  // The first is taken when no other finds more.
  const std::array<CsvFormat, 3> candidates = sample.contains(u';') ? std::array{spanish, semicolonsAndPoints, english}
                                                                    : std::array{english, spanish, semicolonsAndPoints};
  CsvFormat best = candidates[0];
  SampleScore bestScore = ScoreOf(sample, best);
  for (const CsvFormat& candidate : std::span(candidates).subspan(1)) {
    const SampleScore score = ScoreOf(sample, candidate);
    if (score.Numbers > bestScore.Numbers ||
        (score.Numbers == bestScore.Numbers && score.Numbers > 0 && score.Others < bestScore.Others)) {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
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

CsvConversion ConvertCsvFile(const QByteArray& bytes, CsvFormat from, CsvFormat to) {
  const CsvText source = DecodeCsvText(bytes);
  const std::vector<CsvRecord> records = ReadCsvRecords(source.Text, QLatin1Char(from.DataSeparator));
  const NumberFormat input(from.DecimalSeparator);
  const QChar inputDecimal = QLatin1Char(from.DecimalSeparator);
  const QChar outputDecimal = QLatin1Char(to.DecimalSeparator);
  const QChar separator = QLatin1Char(to.DataSeparator);
  CsvConversion conversion;
  conversion.Rows.reserve(records.size());
  conversion.SourceRows.reserve(records.size());
  QString copy;
  copy.reserve(source.Text.size() + 2 * std::ssize(records));
  for (const CsvRecord& record : records) {
    QStringList row;
    row.reserve(std::ssize(record));
    QStringList& sourceRow = conversion.SourceRows.emplace_back();
    sourceRow.reserve(std::ssize(record));
    for (const CsvField& field : record) {
      sourceRow.push_back(field.Text);
      QString cell = field.Text;
      if (inputDecimal != outputDecimal && input.ParsePlain(cell)) cell.replace(inputDecimal, outputDecimal);
      if (!row.isEmpty()) copy += separator;
      copy += CopyField(cell, field.IsQuoted, separator);
      row.push_back(std::move(cell));
    }
    copy += QLatin1StringView(kLineEnd);
    conversion.Rows.push_back(std::move(row));
  }
  conversion.Copy = EncodeCsvText(copy, source);
  return conversion;
}

int CsvHeadingRows(const std::vector<QStringList>& rows, std::span<const int> columns, char decimalSeparator) {
  const NumberFormat numbers(decimalSeparator);
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (const int column : columns) {
      if (column >= 0 && column < rows[row].size() && numbers.ParsePlain(rows[row][column])) return row;
    }
  }
  return static_cast<int>(rows.size());
}

CsvColumn ReadCsvColumn(const std::vector<QStringList>& rows, int column, char decimalSeparator, int limit,
                        int headingRows) {
  const NumberFormat numbers(decimalSeparator);
  CsvColumn read;
  for (int row = 0; row < std::ssize(rows); ++row) {
    if (column >= rows[row].size()) continue;
    const QString& cell = rows[row][column];
    const std::optional<double> value = numbers.ParsePlain(cell);
    if (!value) {
      if (row >= headingRows && !cell.trimmed().isEmpty()) ++read.SkippedCells;
      continue;
    }
    if (std::ssize(read.Values) >= limit) {
      read.IsCut = true;
      break;
    }
    read.Values.push_back(*value);
  }
  return read;
}

}  // namespace velquo::statistics
