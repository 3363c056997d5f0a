/*
 * Turns the two lists into the bytes of a data file or a CSV export, and reads a data file back.
 * Reading splits the bytes into fields, takes the two counts, then lets one running position pass
 * through the X values and on to the Y values. Malformed content gives nothing, while a wrong
 * number of values throws CountMismatch, so that the caller can tell the two apart.
 */
#include "statistics/core/files/stat_files.h"

#include <algorithm>
#include <cmath>

#include <QList>

#include "platform/core/files.h"

namespace velquo::statistics {
namespace {

constexpr char kLineEnd[] = "\r\n";

std::optional<int> ReadCount(const QByteArray& field) {
  bool isNumber = false;
  const int count = field.trimmed().toInt(&isNumber);
  // The limit is checked here, before ReadValues reserves memory for that many values.
  if (!isNumber || count < 0 || count > kLargestFileCount) return std::nullopt;
  return count;
}

// Leaves next at the first field it did not read, which is where the following list begins.
std::optional<std::vector<double>> ReadValues(const QList<QByteArray>& fields, qsizetype& next, int count) {
  const NumberFormat invariant;
  std::vector<double> values;
  values.reserve(count);
  for (int i = 0; i < count; ++i) {
    if (next >= fields.size()) throw CountMismatch("the file holds fewer values than it counts");
    const std::optional<double> value = invariant.ParsePlain(QString::fromLatin1(fields[next++]));
    if (!value || !std::isfinite(*value)) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

}  // namespace

QByteArray StatDataFileBytes(std::span<const double> x, std::span<const double> y) {
  const NumberFormat invariant;
  QByteArray bytes = QByteArray::number(static_cast<qsizetype>(x.size())) + ',' +
                     QByteArray::number(static_cast<qsizetype>(y.size())) + kLineEnd;
  for (const auto list : {x, y}) {
    for (const double value : list) bytes += invariant.Text(value).toLatin1() + kLineEnd;
  }
  return bytes;
}

std::optional<StatLists> ReadStatDataFile(const QByteArray& bytes) {
  QList<QByteArray> fields;
  QByteArray field;
  bool afterLineEnd = false;
  // "2,1", then 5, 6 and 7 on lines of their own, gives the fields 2, 1, 5, 6, 7: X takes 5 and 6,
  // Y takes 7.
  for (const char c : bytes) {
    const bool endsLine = c == '\r' || c == '\n';
    if (endsLine && afterLineEnd) continue;  // CR LF, and blank lines, end one field.
    afterLineEnd = endsLine;
    if (endsLine || c == ',') {
      fields.push_back(std::exchange(field, {}));
    } else {
      field += c;
    }
  }
  // The last value counts even when no line end follows it.
  if (!field.isEmpty()) fields.push_back(field);
  if (fields.size() < 2) return std::nullopt;

  const std::optional<int> countX = ReadCount(fields[0]);
  const std::optional<int> countY = ReadCount(fields[1]);
  if (!countX || !countY) return std::nullopt;
  qsizetype next = 2;
  std::optional<std::vector<double>> x = ReadValues(fields, next, *countX);
  if (!x) return std::nullopt;
  std::optional<std::vector<double>> y = ReadValues(fields, next, *countY);
  if (!y) return std::nullopt;
  if (std::any_of(fields.begin() + next, fields.end(),
                  [](const QByteArray& rest) { return !rest.trimmed().isEmpty(); })) {
    throw CountMismatch("the file holds more values than it counts");
  }
  return StatLists{std::move(*x), std::move(*y)};
}

QByteArray StatCsvBytes(std::span<const double> x, std::span<const double> y, const NumberFormat& numbers) {
  const QString separator = numbers.DecimalSeparator() == u',' ? ";" : ",";
  QString text;
  const std::size_t rows = std::max(x.size(), y.size());
  for (std::size_t i = 0; i < rows; ++i) {
    if (i < x.size()) text += numbers.Text(x[i]);
    // Written even where x has run out, so that y stays in the second column.
    text += separator;
    if (i < y.size()) text += numbers.Text(y[i]);
    text += kLineEnd;
  }
  return text.toLatin1();
}

}  // namespace velquo::statistics
