#include <algorithm>

#include "statistics/core/csv/csv_conversion.h"
#include "statistics/core/csv/csv_records.h"

namespace velquo::statistics {

using csv_records::FieldSpan;
using csv_records::RecordScanner;

namespace {

// How a sample splits at one separator.
struct SampleReading {
  QChar Separator;
  // The commonest count of fields in a record that holds something, the larger of two as common, and the share of such
  // records that have it.
  int Fields = 1;
  double Consistency = 1;
  // The share of the fields of those records that read as numbers.
  double NumberShare = 0;
  // Whether some field holds a "," outside its quotes, and whether every such field is a number.
  bool HasCommas = false;
  bool CommasInNumbers = true;
};

// What a cell tells of the decimal separator.
enum class DecimalEvidence { None, Comma, Point };

bool IsNumberInEither(QStringView cell, QChar separator, std::string& plain) {
  const char data = static_cast<char>(separator.unicode());
  return ReadCsvNumber(cell, {data, ','}, plain) || ReadCsvNumber(cell, {data, '.'}, plain);
}

// The separator of a sample read as one column: a character that no line holds.
constexpr QChar kNoSeparator = QChar(u'\0');

SampleReading ReadSample(QStringView sample, QChar separator) {
  const RecordScanner scanner(sample, separator);
  SampleReading reading{.Separator = separator};
  // Records, and numbers in them, by their count of fields.
  std::vector<qsizetype> counts;
  std::vector<qsizetype> numbersByCount;
  std::string plain;
  QString scratch;
  for (qsizetype i = 0; i < sample.size();) {
    int count = 0;
    int numbersHere = 0;
    bool holdsSomething = false;
    i = scanner.Scan(i, [&](const FieldSpan& field) {
      ++count;
      const QStringView text = scanner.TextOf(field, scratch);
      holdsSomething = holdsSomething || !text.trimmed().isEmpty();
      const bool isNumber = IsNumberInEither(text, separator, plain);
      numbersHere += isNumber ? 1 : 0;
      if (sample.sliced(field.PlainFrom, field.PlainTo - field.PlainFrom).contains(u',')) {
        reading.HasCommas = true;
        reading.CommasInNumbers = reading.CommasInNumbers && isNumber;
      }
    });
    if (!holdsSomething) continue;
    if (std::ssize(counts) <= count) {
      counts.resize(count + 1);
      numbersByCount.resize(count + 1);
    }
    ++counts[count];
    numbersByCount[count] += numbersHere;
  }
  if (counts.empty()) return reading;
  qsizetype records = 0;
  for (qsizetype count = 1; count < std::ssize(counts); ++count) {
    records += counts[count];
    if (counts[count] >= counts[reading.Fields]) reading.Fields = static_cast<int>(count);
  }
  reading.Consistency = double(counts[reading.Fields]) / double(records);
  reading.NumberShare = double(numbersByCount[reading.Fields]) / double(reading.Fields * counts[reading.Fields]);
  return reading;
}

DecimalEvidence EvidenceOf(QStringView cell, QChar separator, std::string& plain) {
  const char data = static_cast<char>(separator.unicode());
  const bool readsWithCommas = ReadCsvNumber(cell, {data, ','}, plain);
  const bool readsWithPoints = ReadCsvNumber(cell, {data, '.'}, plain);
  if (readsWithCommas == readsWithPoints) return DecimalEvidence::None;
  return readsWithCommas ? DecimalEvidence::Comma : DecimalEvidence::Point;
}

// The mark of a cell that both ways read, as "12.500": the one that groups its thousands in one of them.
QChar MarkOfEitherWay(QStringView cell) {
  for (const QChar c : cell) {
    if (c == u',' || c == u'.') return c;
  }
  return {};
}

char DecimalSeparatorOfSample(QStringView sample, QChar separator, char localeDecimalSeparator) {
  const RecordScanner scanner(sample, separator);
  bool tellsComma = false;
  bool tellsPoint = false;
  // The marks of the cells that tell nothing: "," or "." when all that have one have it, else a null character.
  std::optional<QChar> eitherWayMark;
  bool marksDisagree = false;
  std::string plain;
  QString scratch;
  for (qsizetype i = 0; i < sample.size();) {
    i = scanner.Scan(i, [&](const FieldSpan& field) {
      const QStringView text = scanner.TextOf(field, scratch);
      switch (EvidenceOf(text, separator, plain)) {
        case DecimalEvidence::Comma:
          tellsComma = true;
          return;
        case DecimalEvidence::Point:
          tellsPoint = true;
          return;
        case DecimalEvidence::None:
          break;
      }
      const QChar mark = IsNumberInEither(text, separator, plain) ? MarkOfEitherWay(text) : QChar();
      if (mark.isNull()) return;
      if (eitherWayMark && *eitherWayMark != mark) marksDisagree = true;
      eitherWayMark = mark;
    });
  }
  // Between commas a number in quotes is a text, whatever it reads as.
  if (separator == u',') return '.';
  if (tellsComma != tellsPoint) return tellsComma ? ',' : '.';
  if (!tellsComma && eitherWayMark && !marksDisagree) return *eitherWayMark == u'.' ? ',' : '.';
  // Without a figure to go by, semicolons are the Spanish way.
  if (!tellsComma && !eitherWayMark && separator == u';') return ',';
  return localeDecimalSeparator;
}

}  // namespace

CsvFormat DetectCsvFormat(QStringView sample, char localeDecimalSeparator) {
  if (sample.trimmed().isEmpty()) return FormatOf(CsvConvention::English);
  const SampleReading semicolons = ReadSample(sample, u';');
  const SampleReading tabs = ReadSample(sample, u'\t');
  const SampleReading commas = ReadSample(sample, u',');
  const SampleReading oneColumn = ReadSample(sample, kNoSeparator);
  std::vector<const SampleReading*> splitting;
  for (const SampleReading* reading : {&semicolons, &tabs, &commas}) {
    if (reading->Fields > 1) splitting.push_back(reading);
  }
  // Commas that stand only within the numbers of another reading, as good as theirs or better, belong to the numbers.
  const auto isCommaInNumbers = [&] {
    for (const SampleReading* other : {&semicolons, &tabs}) {
      if (other->Fields > 1 && other->HasCommas && other->CommasInNumbers && other->Consistency >= commas.Consistency) {
        return true;
      }
    }
    if (semicolons.Fields > 1 || tabs.Fields > 1 || !oneColumn.HasCommas || !oneColumn.CommasInNumbers) return false;
    // Every line one number: a heading or a line without a "," makes it one column, else the locale decides.
    return commas.Consistency < 1 || localeDecimalSeparator == ',';
  };
  if (commas.Fields > 1 && isCommaInNumbers()) std::erase(splitting, &commas);
  QChar separator;
  if (splitting.empty()) {
    // One column: a separator that no line holds outside quotes, so that it splits none.
    for (const SampleReading* reading : {&semicolons, &tabs, &commas}) {
      if (reading->Consistency == 1 && reading->Fields == 1 && separator.isNull()) separator = reading->Separator;
    }
    if (separator.isNull()) separator = u';';
  } else {
    // The first of the most consistent readings, and of those the one with the most numbers.
    const SampleReading* best = splitting.front();
    for (const SampleReading* reading : splitting) {
      if (std::pair(reading->Consistency, reading->NumberShare) > std::pair(best->Consistency, best->NumberShare)) {
        best = reading;
      }
    }
    separator = best->Separator;
  }
  const QChar decimalsRead = splitting.empty() ? kNoSeparator : separator;
  return {static_cast<char>(separator.unicode()),
          DecimalSeparatorOfSample(sample, decimalsRead, localeDecimalSeparator)};
}

}  // namespace velquo::statistics
