#pragma once

#include <optional>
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

// The lines of a file, which end at CR, LF or CR LF; a UTF-8 byte-order mark before the first is left out. A line
// break at the very end adds no line.
QList<QByteArray> SplitCsvLines(const QByteArray& bytes);

// A file with a ";" anywhere in `text` is Spanish, any other English.
CsvConvention DetectCsvConvention(const QString& text);

// The line written the other way. A field in double quotes is one field and stays as it is; every other character
// passes unchanged, so UTF-8 text stays intact.
QByteArray ConvertCsvLine(const QByteArray& line, CsvConvention from, CsvConvention to);

// The fields of a line, split at `separator`; quoted fields lose their quotes, and a doubled quote in them is one.
QStringList SplitCsvFields(const QString& line, QChar separator);

// The converted copy of a file lies beside it. Its name is the source's in lower case, with "Vlq.csv" in place of each
// ".csv", or added to a name without one, so that it is never the source itself.
struct CsvCopy {
  QString Name;
  QString Path;
};
CsvCopy CsvCopyOf(const QString& sourcePath);

// Every line of a file, converted, and split into the fields of the output convention.
struct CsvConversion {
  std::vector<QStringList> Rows;
  // What the copy holds: each converted line ended by CR LF.
  QByteArray Copy;
};
CsvConversion ConvertCsvFile(const QByteArray& bytes, CsvConvention from, CsvConvention to);

// The numbers of one column of the rows, read with the decimal separator of the rows' convention. Cells that hold no
// number are passed over.
struct CsvColumn {
  std::vector<double> Values;
  // Numbers beyond `limit` were left out.
  bool IsCut = false;
};
CsvColumn ReadCsvColumn(const std::vector<QStringList>& rows, int column, CsvConvention convention, int limit);

}  // namespace velquo::statistics
