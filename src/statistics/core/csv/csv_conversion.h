#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/core/text_encoding.h"

namespace velquo::statistics {

// How a CSV file writes its data: the Spanish way puts ";" between fields and "," before decimals, the English way ","
// and ".".
enum class CsvConvention { Spanish, English };

char DataSeparatorOf(CsvConvention convention);
char DecimalSeparatorOf(CsvConvention convention);

// The two separators that a file is written with. A file may mix the conventions, as ";" between numbers with decimal
// points. The mark that groups thousands is the other one of "," and ".".
struct CsvFormat {
  char DataSeparator = ';';
  char DecimalSeparator = ',';
  friend bool operator==(const CsvFormat&, const CsvFormat&) = default;
};
CsvFormat FormatOf(CsvConvention convention);

// A text file holds no NUL character.
bool IsBinary(QStringView text);

// At most `count` of the lines of a text, which end at CR, LF or CR LF, without their ends.
QStringList FirstCsvLines(QStringView text, int count);

// One field of a record, and whether it stood in double quotes.
struct CsvField {
  QString Text;
  bool IsQuoted = false;
};
using CsvRecord = std::vector<CsvField>;

// The records of a text. A record ends at a line break outside quotes; records may differ in their number of fields,
// and an empty line is a record of one empty field. A field that begins with a double quote runs to the next lone
// quote, over separators and line breaks, and two quotes in it stand for one; what follows the closing quote up to the
// separator belongs to the field as well. A quote anywhere else is an ordinary character, and so is an opening quote
// that is never closed, so that a stray one loses nothing.
std::vector<CsvRecord> ReadCsvRecords(QStringView text, QChar separator);

// The number that a cell writes in `format`, with blanks around it, one sign, group marks between groups of three
// ("1.234,50", "6.751.251" in the Spanish way), the decimal separator and an exponent. Its digits go to `plain` in the
// invariant form, without group marks and with "." before the decimals. A number beyond the range of a double is no
// number.
bool ReadCsvNumber(QStringView cell, CsvFormat format, std::string& plain);
std::optional<double> CsvNumberValue(QStringView cell, CsvFormat format);

// The format of a sample of a file. The data separator is ";" when a line holds one outside quotes, else ",". After ","
// the decimals follow "."; after ";" they follow "," unless some number uses "." as a decimal point and none uses ",".
// A "." that may group thousands, as in "12.500", tells nothing. Where the numbers disagree, `localeDecimalSeparator`
// decides.
CsvFormat DetectCsvFormat(QStringView sample, char localeDecimalSeparator);

// The converted copy of a file lies beside it. Its name is the source's in lower case, with "Vlq.csv" in place of each
// ".csv", or added to a name without one, so that it is never the source itself.
struct CsvCopy {
  QString Name;
  QString Path;
};
CsvCopy CsvCopyOf(const QString& sourcePath);

// Told now and then what share of a long work is done; returning false stops it.
using CsvProgress = std::function<bool(double share)>;

// The records of a file, read in one format and shown in another. It keeps the text and where each record begins, so
// that a file of any size costs little more than its text; the records are read again when they are asked for.
class CsvTable {
 public:
  // Nothing when `carryOn` stops it.
  static std::optional<CsvTable> Read(DecodedText text, CsvFormat from, CsvFormat to,
                                      const CsvProgress& carryOn = nullptr);

  qsizetype RowCount() const { return std::ssize(starts_) - 1; }
  // Where a row begins in the source's text; the row after the last begins at its end.
  qsizetype RowStart(qsizetype row) const { return starts_[row]; }
  int ColumnCount() const { return columns_; }
  CsvFormat From() const { return from_; }
  CsvFormat To() const { return to_; }
  const DecodedText& Source() const { return source_; }

  // Hands each field of a row, as the file has it, to `visit`.
  void VisitSourceRow(qsizetype row, const std::function<void(int column, QStringView cell)>& visit) const;
  // One field of a row, or nothing when the row is shorter.
  std::optional<QString> SourceCell(qsizetype row, int column) const;
  // The cells of a row in the output format: a number in the input format is written in the output one, without group
  // marks; any other field stays as it is. The last rows asked for are kept at hand.
  const QStringList& ConvertedRow(qsizetype row) const;

 private:
  CsvTable(DecodedText text, CsvFormat from, CsvFormat to);

  DecodedText source_;
  CsvFormat from_;
  CsvFormat to_;
  // Where each record begins, and the end of the text.
  std::vector<qsizetype> starts_;
  int columns_ = 1;
  mutable std::vector<std::pair<qsizetype, QStringList>> recentRows_;
};

// What the copy holds: each converted record ended by CR LF, in the encoding of the source. A field is in quotes where
// it holds the output's data separator, a quote or a line break, and a text that would read as a number in the output
// format stands in quotes too, the mark of a text field. It is handed to `write` piece by piece; false when `carryOn`
// stopped it.
bool WriteCsvCopy(const CsvTable& table, const std::function<void(QByteArrayView)>& write,
                  const CsvProgress& carryOn = nullptr);
QByteArray CsvCopyBytes(const CsvTable& table);

// The numbers of one column of a table, read in its input format.
struct CsvColumn {
  std::vector<double> Values;
  // Numbers beyond `limit` were left out.
  bool IsCut = false;
  // Cells below the heading that hold something other than a number.
  int SkippedCells = 0;
};
// The first row is a heading when none of the chosen columns holds a number in it.
bool HasCsvHeading(const CsvTable& table, std::span<const int> columns);
// Nothing when `carryOn` stops it.
std::optional<CsvColumn> ReadCsvColumn(const CsvTable& table, int column, int limit, bool hasHeading,
                                       const CsvProgress& carryOn = nullptr);

}  // namespace velquo::statistics
