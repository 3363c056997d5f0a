/*
 * Takes one SpreadsheetFile at a time, from the list in Files() or from the corpus folder, through
 * DetectCsvFormat, CsvTable, ReadCsvColumn and CsvCopyBytes. What to expect comes from two sides
 * that must first agree: the figures stated with the file, and the results of ReadRfc4180,
 * PlainNumber and ReadPlainColumn, which do not call the functions under test. The same plain
 * reader then reads the copy back and compares it with the source cell by cell.
 */
#include <algorithm>
#include <cmath>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include "statistics/core/csv/csv_conversion.h"
#include "support/source_folder.h"

// Files as spreadsheets and editors write them, read the way the tool reads them: the format judged from the first ten
// lines, the records converted, two columns imported and the copy written. A plain reader of its own, written from
// RFC 4180 and the two ways of writing numbers, says what each file holds and what its copy holds.
namespace velquo::statistics {
namespace {

using namespace Qt::StringLiterals;

const CsvFormat kSpanish = FormatOf(CsvConvention::Spanish);
const CsvFormat kEnglish = FormatOf(CsvConvention::English);
constexpr CsvFormat kSemicolonsAndPoints{';', '.'};
// The most values taken from one column. The tested reader and the plain one both use it, and the
// file "long" has 7000 rows in order to exceed it.
constexpr int kLimit = 6000;

// ---- The plain reader.

struct PlainField {
  QString Text;
  // Keeps a field of "" alive at the end of a text, where it has no characters to show for itself,
  // and later tells text from number in a copy.
  bool IsQuoted = false;
};
using PlainRows = std::vector<std::vector<PlainField>>;

// Goes through the text once, looking one character ahead. A quote that is never closed takes
// everything behind it into its field, so the files given to this reader must close theirs.
PlainRows ReadRfc4180(const QString& text, QChar separator) {
  PlainRows rows;
  std::vector<PlainField> row;
  PlainField field;
  bool inQuotes = false;
  // The exchange hands the field over and leaves a fresh one, so neither its text nor its mark
  // reaches the next field.
  const auto endField = [&] { row.push_back(std::exchange(field, {})); };
  const auto endRow = [&] {
    endField();
    rows.push_back(std::exchange(row, {}));
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A null character stands for "nothing follows"; it is neither a quote nor a line feed, so the
    // last character needs no case of its own.
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    if (inQuotes) {
      if (c != u'"') {
        field.Text += c;
      } else if (next == u'"') {
        // Two quotes within quotes stand for one, so the second is passed over: "say ""hi"""
        // becomes say "hi".
        field.Text += c;
        ++i;
      } else {
        inQuotes = false;
      }
    } else if (c == u'"' && field.Text.isEmpty() && !field.IsQuoted) {
      // A quote opens a quoted field only before any text; later in the field, as in 5" pipe, it
      // is an ordinary character.
      inQuotes = field.IsQuoted = true;
    } else if (c == separator) {
      endField();
    } else if (c == u'\r' || c == u'\n') {
      // "\r\n" is one line end. Without the extra step the "\n" would end a second, empty row.
      if (c == u'\r' && next == u'\n') ++i;
      endRow();
    } else {
      field.Text += c;
    }
  }
  // Closes a last row that has no line end. After a line end all three conditions are false and no
  // empty row is added, while "1;2;" still has two fields waiting and gets its empty third.
  if (!field.Text.isEmpty() || field.IsQuoted || !row.empty()) endRow();
  return rows;
}

// A number as a person writes it in a format: a sign, the minus sign among them, and where `withGroups` group marks of
// one kind between groups of three: "," before decimal points; ".", a blank or a no-break space before decimal commas.
QRegularExpression NumberPattern(char decimalSeparator, bool withGroups) {
  const QString decimal = QRegularExpression::escape(QString(QLatin1Char(decimalSeparator)));
  const QString group = decimalSeparator == ',' ? "[. \\x{00A0}\\x{202F}]" : ",";
  // The back-reference holds every later mark to the kind of the first, so "1.234.567" matches and
  // "1.234 567" does not. The first group cannot begin with 0, which leaves "0.125" unmatched
  // where the point groups. Plain digits are the second alternative.
  const QString whole =
      withGroups ? "[1-9]\\d{0,2}(?:(?<group>" + group + ")\\d{3})(?:\\k<group>\\d{3})*|\\d+" : "\\d+";
  // Whole part and decimals may each be missing, for ",5" and "5,", so the pattern also matches an
  // empty cell or a lone sign; PlainNumber sorts those out.
  return QRegularExpression("^\\s*(?<sign>[+\\-\\x{2212}]?)(?<whole>" + whole + ")?(?:" + decimal +
                            "(?<decimals>\\d*))?(?:[eE](?<exponent>[+-]?\\d+))?\\s*$");
}

std::optional<double> PlainNumber(const QString& cell, CsvFormat format, bool withGroups) {
  // Compiled once and kept, since this runs for every cell. The first index is 0 for a decimal
  // comma and 1 for a point, the second 1 where group marks are allowed.
  static const QRegularExpression patterns[2][2] = {{NumberPattern(',', false), NumberPattern(',', true)},
                                                    {NumberPattern('.', false), NumberPattern('.', true)}};
  const QRegularExpression& pattern = patterns[format.DecimalSeparator == ',' ? 0 : 1][withGroups ? 1 : 0];
  const QRegularExpressionMatch match = pattern.match(cell);
  const QString whole = match.captured("whole");
  const QString decimals = match.captured("decimals");
  if (!match.hasMatch() || (whole.isEmpty() && decimals.isEmpty())) return std::nullopt;
  const QString digits = QString(whole).remove(QRegularExpression("\\D"));
  // Any sign but "+" becomes "-", the typographic minus included, and a missing whole part becomes
  // 0, so ",5" gives "0.5".
  const QString invariant = (match.captured("sign").isEmpty() || match.captured("sign") == "+" ? "" : "-") +
                            (digits.isEmpty() ? "0" : digits) + (decimals.isEmpty() ? "" : "." + decimals) +
                            (match.captured("exponent").isEmpty() ? "" : "e" + match.captured("exponent"));
  bool isNumber = false;
  const double value = invariant.toDouble(&isNumber);
  // An exponent too large for a double, as in "1e999", makes the cell no number rather than
  // infinity.
  if (!isNumber || !std::isfinite(value)) return std::nullopt;
  // Adding 0.0 turns a negative zero into the plain one and changes no other value.
  return value + 0.0;
}

struct PlainColumn {
  std::vector<double> Values;
  int Skipped = 0;
};

// Does by plain rules what HasCsvHeading and ReadCsvColumn do together. `chosen` decides only
// about the heading, and `column` is the one whose values are returned.
PlainColumn ReadPlainColumn(const PlainRows& rows, int column, const std::vector<int>& chosen, CsvFormat format) {
  const auto numberAt = [&](std::size_t row, int at) -> std::optional<double> {
    if (at >= std::ssize(rows[row])) return std::nullopt;
    return PlainNumber(rows[row][at].Text, format, true);
  };
  // The first row is a heading when none of the chosen columns holds a number there; one number is
  // enough to make it data.
  const bool hasHeading =
      !rows.empty() && std::ranges::none_of(chosen, [&](int at) { return numberAt(0, at).has_value(); });
  PlainColumn read;
  // Below the heading every cell counts, empty or missing from a short row, except in rows that hold nothing.
  for (std::size_t row = hasHeading ? 1 : 0; row < rows.size(); ++row) {
    if (std::ranges::all_of(rows[row], [](const PlainField& field) { return field.Text.trimmed().isEmpty(); })) {
      continue;
    }
    if (const std::optional<double> value = numberAt(row, column)) {
      // The stop comes at the first number beyond the limit, not at the last one taken, so cells
      // without a number between the two still count as skipped.
      if (std::ssize(read.Values) == kLimit) break;
      read.Values.push_back(*value);
    } else {
      ++read.Skipped;
    }
  }
  return read;
}

// ---- The files.

enum class Written { Utf8, Utf8WithMark, Latin1, Utf16 };

QByteArray BytesOf(const QString& text, Written as) {
  switch (as) {
    case Written::Utf8:
      return text.toUtf8();
    case Written::Utf8WithMark:
      return "\xEF\xBB\xBF" + text.toUtf8();
    case Written::Latin1:
      // Characters outside Latin-1 would be lost here, so a text with "€" has to be written in
      // another form.
      return text.toLatin1();
    case Written::Utf16: {
      QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
      return utf16.encode(text);
    }
  }
  return {};
}

// The lists below fill this by position, so a new member belongs at the end, with a default, or
// the values shift into the wrong ones.
struct SpreadsheetFile {
  std::string Name;
  // What the plain reader takes as the content of the file. Where Bytes is empty, the bytes are
  // made from it in the form that As names.
  QString Text;
  Written As;
  // The way its writer meant it.
  CsvFormat Meant;
  // From 0, -1 for none.
  int X;
  int Y;
  std::vector<double> XValues;
  std::vector<double> YValues;
  char Locale = ',';
  // The cells of X and Y that the import must tell of, as the writer's sheet has them, where they are known.
  std::vector<int> Told = {};
  // A file of one column may be read with any separator that it does not hold.
  bool HasOneColumn = false;
  // The bytes as a writer made them, where they were not made here.
  QByteArray Bytes = {};
};

// Every "%i" in the line takes the number of the turn, so "%i;%i,25" gives "3;3,25" in the fourth.
// The line is copied first, because replace changes the string it is called on.
QString Repeated(const QString& line, int times) {
  QString text;
  for (int i = 0; i < times; ++i) text += QString(line).replace("%i", QString::number(i));
  return text;
}

std::vector<double> Counting(int count, double plus) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(i + plus);
  return values;
}

const std::vector<SpreadsheetFile>& Files() {
  // Each name becomes a test name through TestNameOf, so names must still differ once their other
  // characters are "_". In "English text that reads as a Spanish number" the "1,5" is no number
  // for kEnglish, leaving only 2. "wide" joins 1999 repeated cells and one more into 2000 columns,
  // so column 1999 holds 1999.5 and column 0 holds 0.5.
  static const std::vector<SpreadsheetFile> files = {
      {"Spanish export, text and one decimal column",
       u"Producto;Precio\r\nPan;1,20\r\nLeche;0,95\r\n"_s,
       Written::Utf8,
       kSpanish,
       -1,
       1,
       {},
       {1.2, 0.95},
       '.'},
      {"French export in the ANSI code page",
       u"Ville;Température\r\nParis;12,5\r\nLyon;14,25\r\n"_s,
       Written::Latin1,
       kSpanish,
       -1,
       1,
       {},
       {12.5, 14.25},
       '.'},
      {"Spanish figures grouped in thousands",
       u"Mes;Ventas\r\nEnero;12.500\r\nFebrero;13.200\r\nMarzo;9.800\r\n"_s,
       Written::Utf8,
       kSpanish,
       -1,
       1,
       {},
       {12500, 13200, 9800},
       '.'},
      {"Catalan amounts grouped, the heading over them",
       u"Any;Import\r\n2021;1.234,50\r\n2022;987,25\r\n"_s,
       Written::Latin1,
       kSpanish,
       -1,
       1,
       {},
       {1234.5, 987.25}},
      {"Spanish populations and areas",
       u"Provincia;Población;Superficie\r\nMadrid;6.751.251;8.028,0\r\nSevilla;1.947.852;14.036,1\r\n"
       u"Soria;88.747;10.306,4\r\nCeuta;83.517;18,5\r\n"_s,
       Written::Utf8WithMark,
       kSpanish,
       1,
       2,
       {6751251, 1947852, 88747, 83517},
       {8028, 14036.1, 10306.4, 18.5}},
      {"Catalan populations in the ANSI code page",
       u"Població;Habitants\r\nLleida;140.403\r\nGirona;103.369\r\n"_s,
       Written::Latin1,
       kSpanish,
       -1,
       1,
       {},
       {140403, 103369},
       '.'},
      {"English export with quoted grouped figures",
       u"Item,Amount,Qty\r\nRent,\"1,234.50\",1\r\nFood,\"12,345\",2\r\nBus,3.5,\"1,000\"\r\n"_s,
       Written::Utf8,
       kEnglish,
       1,
       2,
       {1234.5, 12345, 3.5},
       {1, 2, 1000}},
      {"English text that reads as a Spanish number",
       u"Name,Value\r\nA,\"1,5\"\r\nB,2\r\n"_s,
       Written::Utf8,
       kEnglish,
       -1,
       1,
       {},
       {2}},
      {"English export with a mark and exponents",
       u"Name,Year,Amount\r\nPeña,2020,1234.5\r\nLee,2021,2.5E-3\r\n"_s,
       Written::Utf8WithMark,
       kEnglish,
       1,
       2,
       {2020, 2021},
       {1234.5, 0.0025}},
      {"semicolons between decimal points",
       u"x;y\n0.125;1.250\n-3.5;2\n"_s,
       Written::Utf8,
       kSemicolonsAndPoints,
       0,
       1,
       {0.125, -3.5},
       {1.25, 2}},
      {"numbers of both ways, in a decimal-comma locale",
       u"a;b\n1,5;0.125\n2,5;3\n"_s,
       Written::Utf8,
       kSpanish,
       0,
       1,
       {1.5, 2.5},
       {3},
       ','},
      {"numbers of both ways, in a decimal-point locale",
       u"a;b\n1,5;0.125\n2,5;3\n"_s,
       Written::Utf8,
       kSemicolonsAndPoints,
       1,
       -1,
       {0.125, 3},
       {},
       '.'},
      {"a Linux editor's UTF-8 without a mark",
       u"Nom;Prix €\nCafé;2,50\nThé;3\n"_s,
       Written::Utf8,
       kSpanish,
       -1,
       1,
       {},
       {2.5, 3}},
      {"Unicode text, separated by tabs",
       u"Nombre\tImporte\r\nAna\t1,5\r\nLuis\t2\r\n"_s,
       Written::Utf16,
       {'\t', ','},
       -1,
       1,
       {},
       {1.5, 2}},
      {"UTF-16 with semicolons",
       u"Año;Importe\r\n2021;1.234,50\r\n"_s,
       Written::Utf16,
       kSpanish,
       0,
       1,
       {2021},
       {1234.5}},
      {"quoted line breaks and separators",
       u"name,x,y\n\"Calle Mayor\n5\",1.5,10\n\"Gil, Ana\",2.5,20\n\"say \"\"hi\"\"\",3.5,30\n"_s,
       Written::Utf8,
       kEnglish,
       1,
       2,
       {1.5, 2.5, 3.5},
       {10, 20, 30}},
      {"text among the figures",
       u"n;x\na;1,5\nb;abc\nc;\nd;1.5\ne;2\n"_s,
       Written::Utf8,
       kSpanish,
       -1,
       1,
       {},
       {1.5, 2}},
      {"wide",
       Repeated(u"c%i;"_s, 1999) + u"c1999\r\n"_s + Repeated(u"%i,5;"_s, 1999) + u"1999,5\r\n"_s,
       Written::Utf8,
       kSpanish,
       1999,
       0,
       {1999.5},
       {0.5}},
      {"long", u"i;v\r\n"_s + Repeated(u"%i;%i,25\r\n"_s, 7000), Written::Utf8, kSpanish, 0, 1, Counting(6000, 0),
       Counting(6000, 0.25)},
      {"huge cell",
       u"Nota;Valor\r\n"_s + QString(1'000'000, u'ñ') + u";1,5\r\n"_s,
       Written::Utf8,
       kSpanish,
       -1,
       1,
       {},
       {1.5}},
  };
  return files;
}

// ---- The corpus: files that real writers made from sheets of ours, each beside the sheet and what it must import.

std::vector<SpreadsheetFile> CorpusFiles() {
  std::vector<SpreadsheetFile> files;
  QDirIterator found(QString(kSourceFolder) + "tests/statistics/core/csv/corpus/files", {"*.json"});
  QStringList paths;
  while (found.hasNext()) paths.push_back(found.next());
  // A folder is listed in no fixed order; sorting keeps the tests in the same one from run to run.
  paths.sort();
  for (const QString& path : paths) {
    QFile meantFile(path);
    // A pair of which one file does not open is left out without a word here; the count in the
    // Corpus test notices when too few remain.
    if (!meantFile.open(QIODevice::ReadOnly)) continue;
    const QJsonObject meant = QJsonDocument::fromJson(meantFile.readAll()).object();
    QFile csvFile(QString(path).replace(".json", ".csv"));
    if (!csvFile.open(QIODevice::ReadOnly)) continue;
    SpreadsheetFile& file = files.emplace_back();
    file.Name = QFileInfo(path).baseName().toStdString();
    file.Bytes = csvFile.readAll();
    // The text comes from DecodeText, so for these files the plain reader checks what happens
    // after the decoding.
    file.Text = DecodeText(file.Bytes).Text;
    const QJsonObject writtenWith = meant["written_with"].toObject();
    // How the file was written, kept apart from the decimal separator of the user's locale read
    // below: the two may differ, and the locale only helps the detection.
    file.Meant = {writtenWith["separator"].toString().at(0).toLatin1(),
                  writtenWith["decimal"].toString().at(0).toLatin1()};
    file.Locale = meant["decimal"].toString().at(0).toLatin1();
    const QJsonArray sheet = meant["sheet"].toArray();
    file.HasOneColumn = std::ranges::all_of(sheet, [](const QJsonValue& row) { return row.toArray().size() <= 1; });
    // With a separator that is not expected in the text, the plain reader splits nowhere, and a
    // comma in "1,20" stays in its cell.
    if (file.HasOneColumn) file.Meant.DataSeparator = '\0';
    // Set before the columns are read, since 0 would name the first column. A sheet with one
    // column to import leaves Y at -1.
    file.X = file.Y = -1;
    const QJsonArray columns = meant["columns"].toArray();
    for (qsizetype side = 0; side < std::min<qsizetype>(2, columns.size()); ++side) {
      // The JSON counts columns from 1 and the tests from 0, hence the subtraction. The first
      // entry goes to X and the second to Y.
      const QJsonObject column = columns[side].toObject();
      (side == 0 ? file.X : file.Y) = column["column"].toInt() - 1;
      std::vector<double>& values = side == 0 ? file.XValues : file.YValues;
      for (const QJsonValue& number : column["numbers"].toArray()) values.push_back(number.toDouble());
      // Added in the order of the sides, X first; the test finds the count for a side by its
      // position here.
      file.Told.push_back(column["told"].toInt());
    }
  }
  return files;
}

class SpreadsheetFiles : public testing::TestWithParam<SpreadsheetFile> {};

TEST_P(SpreadsheetFiles, GiveEveryNumberAsMeantCountTheRestAndComeBackWhole) {
  const SpreadsheetFile& file = GetParam();
  const QByteArray bytes = file.Bytes.isEmpty() ? BytesOf(file.Text, file.As) : file.Bytes;
  // Read with the format that the file is meant to have, not the detected one, so a wrong
  // detection cannot change what is expected.
  const PlainRows meant = ReadRfc4180(file.Text, QLatin1Char(file.Meant.DataSeparator));
  std::vector<int> chosen;
  for (const int column : {file.X, file.Y}) {
    if (column >= 0) chosen.push_back(column);
  }

  const QString sample = FirstCsvLines(DecodeText(bytes).Text, 10).join('\n');
  const CsvFormat from = DetectCsvFormat(sample, file.Locale);
  EXPECT_EQ(from.DecimalSeparator, file.Meant.DecimalSeparator);
  if (!file.HasOneColumn) {
    EXPECT_EQ(from.DataSeparator, file.Meant.DataSeparator);
  }
  // Each file goes to both outputs, so one of them may equal its own format; then group marks
  // still go while the decimal separator stays.
  for (const CsvFormat to : {kSpanish, kEnglish}) {
    SCOPED_TRACE(to == kSpanish ? "to Spanish" : "to English");
    const std::optional<CsvTable> table = CsvTable::Read(DecodeText(bytes), from, to);
    ASSERT_TRUE(table);
    // The loops below rely on equal counts, so a difference ends the test here.
    ASSERT_EQ(table->RowCount(), std::ssize(meant));

    const bool hasHeading = HasCsvHeading(*table, chosen);
    const std::pair<int, const std::vector<double>&> sides[] = {{file.X, file.XValues}, {file.Y, file.YValues}};
    for (std::size_t side = 0; side < std::size(sides); ++side) {
      const auto& [column, values] = sides[side];
      if (column < 0) continue;
      const PlainColumn plain = ReadPlainColumn(meant, column, chosen, file.Meant);
      // Comes before the tested reader, so that a wrong figure in the list or a slip in the plain
      // reader is not blamed on the import.
      ASSERT_EQ(plain.Values, values) << "the plain reader disagrees with the figures of the file";
      // Told is empty for the files of the list above; only the corpus states these counts.
      if (side < file.Told.size()) {
        ASSERT_EQ(plain.Skipped, file.Told[side]) << "the plain reader disagrees with the writer's sheet";
      }
      const CsvColumn read = *ReadCsvColumn(*table, column, kLimit, hasHeading);
      EXPECT_EQ(read.Values, values) << "column " << column;
      EXPECT_EQ(read.SkippedCells, plain.Skipped) << "column " << column;
    }

    // The copy holds the same records, each number as the same number in the output's way, every text as it was.
    const QByteArray copy = CsvCopyBytes(*table);
    const DecodedText copyText = DecodeText(copy);
    // A copy of ASCII characters only reads as UTF-8 whatever it was written in.
    if (!std::ranges::all_of(copy, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
      EXPECT_EQ(copyText.Form.TextEncoding, DecodeText(bytes).Form.TextEncoding);
    }
    const PlainRows back = ReadRfc4180(copyText.Text, QLatin1Char(to.DataSeparator));
    ASSERT_EQ(back.size(), meant.size());
    for (std::size_t row = 0; row < meant.size(); ++row) {
      ASSERT_EQ(back[row].size(), meant[row].size()) << "row " << row;
      for (std::size_t column = 0; column < meant[row].size(); ++column) {
        const QString& cell = meant[row][column].Text;
        const PlainField& copied = back[row][column];
        // A field in quotes is text.
        const std::optional<double> copiedNumber = copied.IsQuoted ? std::nullopt : PlainNumber(copied.Text, to, false);
        // Source cells count as numbers with or without quotes, while in the copy a quoted field
        // is text. So "1,234.50" in quotes must come back unquoted.
        if (const std::optional<double> number = PlainNumber(cell, file.Meant, true)) {
          ASSERT_EQ(copiedNumber, number)
              << "row " << row << ", column " << column << ": " << copied.Text.toStdString();
        } else {
          ASSERT_EQ(copied.Text, cell) << "row " << row << ", column " << column;
          // The text "1.5" of a Spanish file would be a number in the English copy, so it passes
          // only if it was written in quotes.
          ASSERT_EQ(copiedNumber, std::nullopt) << "row " << row << ", column " << column;
        }
      }
    }
  }
}

// GoogleTest takes only letters, digits and underscores in these names, and no name twice in a
// suite.
std::string TestNameOf(const testing::TestParamInfo<SpreadsheetFile>& info) {
  QString name = QString::fromStdString(info.param.Name);
  name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
  return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Csv, SpreadsheetFiles, testing::ValuesIn(Files()), TestNameOf);
// The tests follow from the files found, so a new pair of JSON and CSV in the folder is tested
// without a change here.
INSTANTIATE_TEST_SUITE_P(Corpus, SpreadsheetFiles, testing::ValuesIn(CorpusFiles()), TestNameOf);

TEST(Corpus, HoldsSixtyFilesOfEveryWriter) {
  const std::vector<SpreadsheetFile> files = CorpusFiles();
  // CorpusFiles gives an empty list when the folder is not found, and this check makes that fail.
  EXPECT_GE(files.size(), 60U);
  // The name is the file's base name, so a corpus file has to start with the prefix of its writer
  // to count for it.
  for (const char* writer : {"calc_", "ssconvert_", "pandas_", "pycsv_", "editor_"}) {
    EXPECT_TRUE(std::ranges::any_of(files, [writer](const SpreadsheetFile& file) {
      return file.Name.starts_with(writer);
    })) << writer;
  }
}

}  // namespace
}  // namespace velquo::statistics
