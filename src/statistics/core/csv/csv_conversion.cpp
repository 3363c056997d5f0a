#include "statistics/core/csv/csv_conversion.h"

#include <cmath>

#include <QFileInfo>

#include "platform/core/number_format.h"

namespace velquo::statistics {
namespace {

constexpr char kQuote = '"';
constexpr char kLineEnd[] = "\r\n";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

char Converted(char c, CsvConvention from, CsvConvention to) {
  if (from == to) return c;
  if (c == DataSeparatorOf(from)) return DataSeparatorOf(to);
  if (c == DecimalSeparatorOf(from)) return DecimalSeparatorOf(to);
  return c;
}

}  // namespace

char DataSeparatorOf(CsvConvention convention) { return convention == CsvConvention::Spanish ? ';' : ','; }

char DecimalSeparatorOf(CsvConvention convention) { return convention == CsvConvention::Spanish ? ',' : '.'; }

QList<QByteArray> SplitCsvLines(const QByteArray& bytes) {
  QList<QByteArray> lines;
  const qsizetype size = bytes.size();
  qsizetype start = bytes.startsWith(kByteOrderMark) ? 3 : 0;
  for (qsizetype i = start; i < size; ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.mid(start, i - start));
    if (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < size) lines.push_back(bytes.mid(start));
  return lines;
}

CsvConvention DetectCsvConvention(const QString& text) {
  return text.contains(u';') ? CsvConvention::Spanish : CsvConvention::English;
}

QByteArray ConvertCsvLine(const QByteArray& line, CsvConvention from, CsvConvention to) {
  QByteArray converted = line;
  bool isQuoted = false;
  for (char& c : converted) {
    if (c == kQuote) isQuoted = !isQuoted;
    if (!isQuoted) c = Converted(c, from, to);
  }
  return converted;
}

QStringList SplitCsvFields(const QString& line, QChar separator) {
  QStringList fields;
  QString field;
  bool isQuoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == u'"') {
      // Within quotes, two quotes stand for one.
      if (isQuoted && i + 1 < line.size() && line[i + 1] == u'"') {
        field += c;
        ++i;
      } else {
        isQuoted = !isQuoted;
      }
    } else if (c == separator && !isQuoted) {
      fields.push_back(std::exchange(field, {}));
    } else {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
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

CsvConversion ConvertCsvFile(const QByteArray& bytes, CsvConvention from, CsvConvention to) {
  CsvConversion conversion;
  const QList<QByteArray> lines = SplitCsvLines(bytes);
  conversion.Rows.reserve(lines.size());
  conversion.Copy.reserve(bytes.size() + lines.size());
  const QChar separator = QLatin1Char(DataSeparatorOf(to));
  for (const QByteArray& line : lines) {
    const QByteArray converted = ConvertCsvLine(line, from, to);
    conversion.Copy += converted;
    conversion.Copy += kLineEnd;
    conversion.Rows.push_back(SplitCsvFields(QString::fromUtf8(converted), separator));
  }
  return conversion;
}

CsvColumn ReadCsvColumn(const std::vector<QStringList>& rows, int column, CsvConvention convention, int limit) {
  const NumberFormat numbers(DecimalSeparatorOf(convention));
  CsvColumn read;
  for (const QStringList& row : rows) {
    if (column >= row.size()) continue;
    const std::optional<double> value = numbers.Parse(row[column]);
    if (!value || !std::isfinite(*value)) continue;
    if (std::ssize(read.Values) >= limit) {
      read.IsCut = true;
      break;
    }
    read.Values.push_back(*value);
  }
  return read;
}

}  // namespace velquo::statistics
