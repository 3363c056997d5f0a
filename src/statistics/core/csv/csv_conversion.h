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
// points, and it may put tabs between its fields. The mark that groups thousands is the other one of "," and "."; after
// a decimal ",", a blank, a no-break space or a narrow no-break space groups them too.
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

// The number that a cell writes in `format`, with blanks around it, one sign ("+", "-" or the minus sign "−"), group
// marks of one kind between groups of three ("1.234,50", "6.751.251", "1 234,50" in the Spanish way), the decimal
// separator and an exponent. Its digits go to `plain` in the invariant form, without group marks, with "-" for its
// sign and "." before the decimals. A number beyond the range of a double is no number.
bool ReadCsvNumber(QStringView cell, CsvFormat format, std::string& plain);
std::optional<double> CsvNumberValue(QStringView cell, CsvFormat format);

// The format of a sample of a file, the first lines of it.
//
// The data separator is the one of ";", tab and "," that splits the lines that hold something, outside quotes, most
// consistently into more than one field; where two do so alike, the one whose fields read as numbers more often. A ","
// that stands only within numbers, as in "1,20" or "6,751,251", is taken for a part of them where another reading
// splits the lines as well or better. Where nothing splits them the file has one column, and its separator is one that
// the sample does not hold. Lines that are all "1,20" allow two readings, one column of decimals or two of whole
// numbers: `localeDecimalSeparator` chooses.
//
// The decimal separator follows the cells that only one way of writing reads: "1,5", "1.234,50" or "12 500" tell ",",
// and "0.125", "6,751,251" tell "."; a cell that both read, as "12.500", tells nothing. Where the cells tell nothing, a
// sample whose every such cell groups with the same mark is read with that mark grouping thousands, since no writer
// gives every decimal three places; where they disagree, `localeDecimalSeparator` decides, and where the sample has no
// such figure at all, the decimals follow "," after ";" and the locale otherwise. After "," as the data separator the
// decimals follow ".".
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

// The text of a file, read and decoded a piece at a time as DecodeText decodes it, so that `carryOn` hears of the work
// from its start. Nothing when `carryOn` stops it; FileError as ReadWholeFile throws it.
std::optional<DecodedText> ReadCsvSource(const QString& path, qint64 maxBytes, const CsvProgress& carryOn = nullptr);

struct CsvColumn;

// The records of a file, read in one format and shown in another. It keeps the text and where some of its records
// begin, so that a file of any size and shape costs little more than its text; the records are read again when they
// are asked for.
class CsvTable {
 public:
  // Nothing when `carryOn` stops it.
  static std::optional<CsvTable> Read(DecodedText text, CsvFormat from, CsvFormat to,
                                      const CsvProgress& carryOn = nullptr);

  qsizetype RowCount() const { return rowCount_; }
  // Where a row begins in the source's text; the row after the last begins at its end.
  qsizetype RowStart(qsizetype row) const;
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
  friend bool WriteCsvCopy(const CsvTable&, const std::function<void(QByteArrayView)>&, const CsvProgress&);
  friend std::optional<CsvColumn> ReadCsvColumn(const CsvTable&, int, int, bool, const CsvProgress&);

  // A row whose start is known without reading the rows before it.
  struct RowMark {
    qsizetype Row = 0;
    qsizetype Start = 0;
  };

  CsvTable(DecodedText text, CsvFormat from, CsvFormat to);
  // The last mark at or before a row.
  const RowMark& MarkBefore(qsizetype row) const;

  DecodedText source_;
  CsvFormat from_;
  CsvFormat to_;
  // Every 64th row is marked, and the first to begin 64 Ki characters or more past the mark before it, so that no row
  // lies far from a mark in rows or in text. The last mark is the row after the last, at the end of the text.
  std::vector<RowMark> marks_;
  qsizetype rowCount_ = 0;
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
  // Cells below the heading that hold no number, in rows that hold something: texts, empty cells, and the cells
  // missing from a short row.
  int SkippedCells = 0;
};
// The first row is a heading when none of the chosen columns holds a number in it.
bool HasCsvHeading(const CsvTable& table, std::span<const int> columns);
// Nothing when `carryOn` stops it.
std::optional<CsvColumn> ReadCsvColumn(const CsvTable& table, int column, int limit, bool hasHeading,
                                       const CsvProgress& carryOn = nullptr);

}  // namespace velquo::statistics
