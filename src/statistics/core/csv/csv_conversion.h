#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace velquo::statistics {

// How a CSV file writes its data: the Spanish way puts ";" between fields and "," before decimals, the English way ","
// and ".".
enum class CsvConvention { Spanish, English };

char DataSeparatorOf(CsvConvention convention);
char DecimalSeparatorOf(CsvConvention convention);

// The two separators that a file is written with. A file may mix the conventions, as ";" between numbers with decimal
// points.
struct CsvFormat {
  char DataSeparator = ';';
  char DecimalSeparator = ',';
  friend bool operator==(const CsvFormat&, const CsvFormat&) = default;
};
CsvFormat FormatOf(CsvConvention convention);

// The text of a file. What is valid UTF-8 is read as UTF-8, anything else as Windows-1252; a UTF-8 byte-order mark is
// left out of the text and kept for writing.
struct CsvText {
  enum class Encoding { Utf8, Windows1252 };
  QString Text;
  Encoding TextEncoding = Encoding::Utf8;
  bool HasByteOrderMark = false;
};
CsvText DecodeCsvText(const QByteArray& bytes);
// The text written back the way it was read.
QByteArray EncodeCsvText(const QString& text, const CsvText& asRead);
// A text file holds no NUL byte.
bool IsBinary(const QByteArray& bytes);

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

// The format of a sample of a file: the one that finds the most numbers in it, and of those the one that leaves the
// fewest other fields. Without any number it is the Spanish way when the sample has a ";", else the English way.
CsvFormat DetectCsvFormat(QStringView sample);

// The converted copy of a file lies beside it. Its name is the source's in lower case, with "Vlq.csv" in place of each
// ".csv", or added to a name without one, so that it is never the source itself.
struct CsvCopy {
  QString Name;
  QString Path;
};
CsvCopy CsvCopyOf(const QString& sourcePath);

// Every record of a file, written in the other format: a field that is a number in the input format gets the output's
// decimal separator, every other field stays as it is.
struct CsvConversion {
  std::vector<QStringList> Rows;
  // The same fields as the file has them. Its numbers are read from these by the input's decimal separator: a field
  // left as it was because it is no number there, as "1.000" in a Spanish file, would read as another number by the
  // output's.
  std::vector<QStringList> SourceRows;
  // What the copy holds: each converted record ended by CR LF, in the encoding of the source. A field is in quotes
  // where it was, and where it would else be split or read otherwise.
  QByteArray Copy;
};
CsvConversion ConvertCsvFile(const QByteArray& bytes, CsvFormat from, CsvFormat to);

// The numbers of one column of the rows, read with `decimalSeparator` and no group separators.
struct CsvColumn {
  std::vector<double> Values;
  // Numbers beyond `limit` were left out.
  bool IsCut = false;
  // Cells that hold something other than a number, below the headings.
  int SkippedCells = 0;
};
// The rows before the first one that has a number in any of `columns` are headings.
int CsvHeadingRows(const std::vector<QStringList>& rows, std::span<const int> columns, char decimalSeparator);
CsvColumn ReadCsvColumn(const std::vector<QStringList>& rows, int column, char decimalSeparator, int limit,
                        int headingRows = 0);

}  // namespace velquo::statistics
