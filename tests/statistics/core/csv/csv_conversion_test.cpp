/*
 * Checks the CSV conversion from its smallest steps up to whole files: text split into records, a
 * format judged from a sample, cells read as numbers, then tables, the copies written from them,
 * the columns imported and sources read from disk. Most tests run a list of literal cases through
 * one function and name the case on failure. The later ones build their table with TableOf, which
 * decodes bytes and takes a source and a target format, and pass it to CsvCopyBytes, WriteCsvCopy
 * or ReadCsvColumn. The long calls also take a callback that receives the share done and answers
 * whether to go on, so both the order of the reports and a stop are checked.
 */
#include "statistics/core/csv/csv_conversion.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include "platform/core/files.h"

namespace velquo::statistics {

// GoogleTest finds this by argument-dependent lookup, which does not look into an unnamed
// namespace, so it has to stand outside the one below. The quotes make a tab visible in a failure
// message.
void PrintTo(const CsvFormat& format, std::ostream* out) {
  *out << '"' << format.DataSeparator << "\" \"" << format.DecimalSeparator << '"';
}

namespace {

using enum CsvConvention;
using namespace Qt::StringLiterals;

const CsvFormat kSpanish = FormatOf(Spanish);
const CsvFormat kEnglish = FormatOf(English);
// Neither convention gives this mix: fields split at ";", yet "1.250" is 1.25, where kSpanish
// takes such a point for a group mark and reads "12.500" as 12500.
constexpr CsvFormat kSemicolonsAndPoints{';', '.'};

// Keeps the texts and drops IsQuoted, so that records compare with plain lists. A test that cares
// about the quotes must look at the fields themselves.
std::vector<QStringList> TextsOf(const std::vector<CsvRecord>& records) {
  std::vector<QStringList> texts;
  for (const CsvRecord& record : records) {
    // The reference holds only until the next emplace_back, which may move the rows, so each row
    // is filled before another is added.
    QStringList& row = texts.emplace_back();
    for (const CsvField& field : record) row.push_back(field.Text);
  }
  return texts;
}

TEST(CsvRecords, FollowQuotesOverSeparatorsAndLineBreaks) {
  // A line end at the end of the text opens no further record, but an empty line between others is
  // a record of one empty field, and a separator at the end of a line opens one more field:
  // "4\n\n5;6;" gives {"4"}, {""} and {"5", "6", ""}. A "\r" alone ends a line too.
  const struct {
    const char* Text;
    char Separator;
    std::vector<QStringList> Records;
  } cases[] = {
      {"a,b,c\r\nd,e,f\r\n", ',', {{"a", "b", "c"}, {"d", "e", "f"}}},
      {"a,b\r\nc,d", ',', {{"a", "b"}, {"c", "d"}}},
      {"\"a,b\",\"say \"\"hi\"\"\",\"one\r\ntwo\"\r\n", ',', {{"a,b", "say \"hi\"", "one\r\ntwo"}}},
      {"name,x,y\n\"Calle Mayor\n5\",1.5,10\n\"Gil, Ana\",2.5,20\nplain,3.5,30\n",
       ',',
       {{"name", "x", "y"}, {"Calle Mayor\n5", "1.5", "10"}, {"Gil, Ana", "2.5", "20"}, {"plain", "3.5", "30"}}},
      // A quote within a field, and one that is never closed, are ordinary characters.
      {"5\" pipe,1.5,10\nx\"y\"z,2", ',', {{"5\" pipe", "1.5", "10"}, {"x\"y\"z", "2"}}},
      {"\"abc,1.5,10\nplain,2.5,20\n", ',', {{"\"abc", "1.5", "10"}, {"plain", "2.5", "20"}}},
      {"\"a\"b,c\n\"\",\"\"\"\"\n", ',', {{"ab", "c"}, {"", "\""}}},
      {"1;2;3\n4\n\n5;6;", ';', {{"1", "2", "3"}, {"4"}, {""}, {"5", "6", ""}}},
      {"a\rb\r\n\r\nc", ';', {{"a"}, {"b"}, {""}, {"c"}}},
      {"", ';', {}},
  };
  for (const auto& example : cases) {
    EXPECT_EQ(TextsOf(ReadCsvRecords(QString::fromUtf8(example.Text), QLatin1Char(example.Separator))), example.Records)
        << example.Text;
  }
  // The mark says that a field stood in quotes, not that it is text: a conversion below turns a
  // quoted "1,5" read with kSpanish into the number 1.5.
  const std::vector<CsvRecord> quoted = ReadCsvRecords(u"\"1,5\";2", u';');
  EXPECT_TRUE(quoted[0][0].IsQuoted);
  EXPECT_FALSE(quoted[0][1].IsQuoted);
}

TEST(CsvFormats, TakeTheSeparatorFromTheLinesAndTheDecimalsFromWhatReadsOneWayOnly) {
  // A figure like "12.500" leans towards grouped thousands and gives the decimal comma even in a
  // '.' locale, as "12,500" gives the decimal point in a ',' one. What cannot be a group weighs
  // more: "12,500;1,5" is kSpanish though the locale is '.', because "1,5" has one digit behind
  // its comma. Where both sides have equal evidence, as with "1,5" beside "0.125" or "12,500"
  // beside "12.500", the locale decides.
  const struct {
    const char* Sample;
    CsvFormat Format;
    // The user's decimal separator, which decides where the numbers disagree.
    char Locale = ',';
  } cases[] = {
      {"Producto;Precio\nPan;1,20\nLeche;0,95\n", kSpanish},
      {"Ville;Température\nParis;12,5\nLyon;14,25\n", kSpanish, '.'},
      {"Mes;Ventas\nEnero;12.500\nFebrero;13.200\nMarzo;9.800\n", kSpanish, '.'},
      {"Municipio;Habitantes\nSevilla;6.751.251\n", kSpanish, '.'},
      {"x;y\n0.125;1.250\n", kSemicolonsAndPoints},
      {"x;y\n3.14;2\n", kSemicolonsAndPoints},
      {"x;y\n1.5e3;2\n", kSemicolonsAndPoints},
      {"a;b\n1,5;0.125\n", kSpanish, ','},
      {"a;b\n1,5;0.125\n", kSemicolonsAndPoints, '.'},
      {"\"x\";\"y\"\n\"1,5\";\"10\"\n", kSpanish},
      {"1;2;3\n", kSpanish},
      {"a;b\n", kSpanish},
      {"x,y\n1.5,10\n", kEnglish},
      {"Item,Amount\nRent,\"1,234.50\"\n", kEnglish},
      // A ";" in quotes is text.
      {"name,comment,x\nAna,\"ok; fine\",1.5\n", kEnglish},
      {"", kEnglish},
      // Tabs, where the commas stand within numbers.
      {"Nombre\tImporte\nAna\t1,5\n", {'\t', ','}},
      {"Mes\tVentas\nEnero\t10234,75\nFebrero\t9876,5\nMarzo\t0,5\n", {'\t', ','}, '.'},
      {"10234,75\t1\n9876,5\t2\n", {'\t', ','}, '.'},
      {"Name\tNote\nGil, Ana\t1.5\nRuiz, Eva\t2.25\n", {'\t', '.'}},
      // One column: no line splits, whatever its commas.
      {"Precio\n1,20\n0,95\n8,75\n1.234,50\n", kSpanish, '.'},
      {"Price\n1.20\n0.95\n1,234.50\n", kSemicolonsAndPoints, ','},
      {"Population\n6,751,251\n88,884\n", kSemicolonsAndPoints, ','},
      // A column of "1,20" without a heading: one of decimals or two of whole numbers, as the locale writes.
      {"1,20\n0,95\n8,75\n", kSpanish, ','},
      {"1,20\n0,95\n8,75\n", kEnglish, '.'},
      // A ";" in one text of a "," file.
      {"Item,Note,Price\nCheese; aged,x,1.50\nWine,red,2.00\nBread,white,0.95\n", kEnglish, ','},
      // Grouped thousands of the English way between semicolons, and the "," that groups them as no evidence.
      {"County;Population\nKent;6,751,251\nRutland;88,884\nIsle of Wight;134,137\n", kSemicolonsAndPoints, ','},
      {"Mes;Ventas\nEnero;\"12,500\"\nFebrero;\"13,200\"\n", kSemicolonsAndPoints, '.'},
      {"x;y\n12,500;1\n", kSemicolonsAndPoints},
      {"x;y\n12,500;1.5\n", kSemicolonsAndPoints},
      {"x;y\n12,500;1,5\n", kSpanish, '.'},
      {"x;y\n12,500;12.500\n", kSpanish},
      {"x;y\n12,500;12.500\n", kSemicolonsAndPoints, '.'},
      // French groups and the minus sign.
      {"Mois;Ventes\nJanvier;12\u00A0500\nF\u00E9vrier;1\u202F234,50\n", kSpanish, '.'},
      {"Ville;Temp\nParis;\u22122,5\nLyon;3\n", kSpanish, '.'},
  };
  for (const auto& example : cases) {
    EXPECT_EQ(DetectCsvFormat(QString::fromUtf8(example.Sample), example.Locale), example.Format) << example.Sample;
  }
}

TEST(CsvNumbers, AreReadWithTheGroupMarksOfTheirFormat) {
  // A group mark counts only with three digits behind it and one to three before the first, not
  // starting with 0. So "12,345" is 12345 for kEnglish, while "1,2345", "1234,567" and, for
  // kSpanish, "0.125" are refused rather than read as something else. One number keeps to one kind
  // of mark, which rules out "1.234 567".
  const struct {
    const char* Cell;
    CsvFormat Format;
    std::optional<double> Value;
  } cases[] = {
      {"1,20", kSpanish, 1.2},
      {"1.234,50", kSpanish, 1234.5},
      {"6.751.251", kSpanish, 6751251},
      {"12.500", kSpanish, 12500},
      {" -0,75 ", kSpanish, -0.75},
      {"+3", kSpanish, 3},
      {",5", kSpanish, 0.5},
      {"2,5E-3", kSpanish, 0.0025},
      {"1.250", kSemicolonsAndPoints, 1.25},
      {"1,250", kSemicolonsAndPoints, 1250},
      {"1,234.50", kEnglish, 1234.5},
      {"12,345", kEnglish, 12345},
      {"-0", kEnglish, 0},
      // Group marks out of place, and what is no number at all.
      {"1,5", kEnglish, std::nullopt},
      {"1,2345", kEnglish, std::nullopt},
      {"1234,567", kEnglish, std::nullopt},
      {"0.125", kSpanish, std::nullopt},
      {"1.5", kSpanish, std::nullopt},
      {"12.50", kSpanish, std::nullopt},
      {".500", kSpanish, std::nullopt},
      {"1..500", kSpanish, std::nullopt},
      {"1e999", kEnglish, std::nullopt},
      {"1e", kEnglish, std::nullopt},
      {"0x10", kEnglish, std::nullopt},
      {"&h10", kEnglish, std::nullopt},
      {"inf", kEnglish, std::nullopt},
      {"nan", kEnglish, std::nullopt},
      {"-", kEnglish, std::nullopt},
      {"", kEnglish, std::nullopt},
      {"1 000", kEnglish, std::nullopt},
      // French groups, and the minus sign of typesetting.
      {"12 500", kSpanish, 12500},
      {"1\u00A0234,50", kSpanish, 1234.5},
      {"\u22121\u202F234\u202F567,5", kSpanish, -1234567.5},
      {"\u22122.5", kEnglish, -2.5},
      {"\u22120", kEnglish, 0},
      {"1.234 567", kSpanish, std::nullopt},
      {"1 23", kSpanish, std::nullopt},
      {"12 500", kSemicolonsAndPoints, std::nullopt},
      {"\u2212", kEnglish, std::nullopt},
      {"2\u22121", kEnglish, std::nullopt},
  };
  for (const auto& example : cases) {
    const std::optional<double> value = CsvNumberValue(QString::fromUtf8(example.Cell), example.Format);
    EXPECT_EQ(value, example.Value) << example.Cell;
    // A negative zero equals 0, so the comparison above cannot see it. Cells such as "-0" must
    // give the plain zero, and only the sign bit tells the two apart.
    EXPECT_FALSE(value && *value == 0 && std::signbit(*value)) << example.Cell;
  }
}

TEST(CsvText, RefusesWhatHoldsNulCharacters) {
  // The length is given because the literal holds NUL characters, at the first of which the array
  // would otherwise end: 8 bytes of signature, 4 of length and 4 letters make 16.
  EXPECT_TRUE(IsBinary(DecodeText(QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)).Text));
  // In UTF-16 every second byte of these letters is 0, so the question is put to the decoded text;
  // asked of the bytes, it would refuse a good file.
  EXPECT_FALSE(IsBinary(DecodeText(QByteArray("\xFF\xFEx\0;\0y\0", 8)).Text));
  EXPECT_FALSE(IsBinary(u"x;y\r\n1,5;2\r\n"));
}

TEST(CsvLines, AreTheFirstLinesWithoutTheirEnds) {
  EXPECT_EQ(FirstCsvLines(u"a\r\nb\rc\nd", 10), (QStringList{"a", "b", "c", "d"}));
  // An empty line between two others is kept, while the line end that closes the text opens no
  // further line.
  EXPECT_EQ(FirstCsvLines(u"a\n\nb\n", 10), (QStringList{"a", "", "b"}));
  EXPECT_EQ(FirstCsvLines(u"1\n2\n3\n", 2), (QStringList{"1", "2"}));
  EXPECT_TRUE(FirstCsvLines(u"", 10).isEmpty());
}

// Dereferences the result unchecked: Read gives no table when its callback stops it, and none is
// passed here. A test that means to stop the reading calls Read itself. The two formats have the
// same type, so the compiler does not notice if they are swapped.
CsvTable TableOf(const QByteArray& bytes, CsvFormat from, CsvFormat to) {
  return *CsvTable::Read(DecodeText(bytes), from, to);
}

TEST(CsvConversion, WritesNumbersInTheOutputFormatWithoutGroupMarksAndTextAsItStands) {
  // Numbers are rewritten as text, digit by digit: "1.234,50" loses its point, its comma becomes a
  // point, and the last 0 stays in "1234.50". Quotes are set anew for the output, so "Gil, Ana"
  // sheds them between semicolons and gets them between commas. Every record ends with "\r\n",
  // even where the source had "\n" or nothing.
  const struct {
    QByteArray Line;
    CsvFormat From;
    CsvFormat To;
    QByteArray Copy;
  } cases[] = {
      {"1.5,2.25", kEnglish, kSpanish, "1,5;2,25\r\n"},
      {"1,5;2,25", kSpanish, kEnglish, "1.5,2.25\r\n"},
      {"1.234,50;1.500;12.500", kSpanish, kEnglish, "1234.50,1500,12500\r\n"},
      {"1.234,50;-0,5", kSpanish, kSpanish, "1234,50;-0,5\r\n"},
      {"\"1,000\",\"12,345\",\"1,000.5\"", kEnglish, kSpanish, "1000;12345;1000,5\r\n"},
      // Text that the output would take for a number stands in quotes, the mark of a text field.
      {"\"1,5\",3.14", kEnglish, kSpanish, "\"1,5\";3,14\r\n"},
      {"3.14;1,5", kSpanish, kEnglish, "\"3.14\",1.5\r\n"},
      {"a.b,1.5,v1.2", kEnglish, kSpanish, "a.b;1,5;v1.2\r\n"},
      {"\"Gil, Ana\",1.5,10", kEnglish, kSpanish, "Gil, Ana;1,5;10\r\n"},
      {"\"1,5\";Gil, Ana", kSpanish, kEnglish, "1.5,\"Gil, Ana\"\r\n"},
      {"a;b,1.5", kEnglish, kSpanish, "\"a;b\";1,5\r\n"},
      {"\"abc,1", kEnglish, kSpanish, "\"\"\"abc\";1\r\n"},
      {"\"one\r\ntwo\",\"say \"\"hi\"\"\"", kEnglish, kSpanish, "\"one\r\ntwo\";\"say \"\"hi\"\"\"\r\n"},
      {"0.125;1.250", kSemicolonsAndPoints, kSpanish, "0,125;1,250\r\n"},
      {"Müller;3,5", kSpanish, kEnglish, "Müller,3.5\r\n"},
      {"x,y\n1.5,2\n\n\"a,b\",3\n", kEnglish, kSpanish, "x;y\r\n1,5;2\r\n\r\na,b;3\r\n"},
  };
  for (const auto& example : cases) {
    EXPECT_EQ(CsvCopyBytes(TableOf(example.Line, example.From, example.To)), example.Copy) << example.Line.data();
  }
}

TEST(CsvConversion, WritesTheCopyInTheEncodingOfTheSource) {
  // An encoder keeps its state and writes the mark only at the start of its output, so each call
  // makes a new one.
  const auto utf16 = [](const QString& text, bool little) {
    QStringEncoder encoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           QStringConverter::Flag::WriteBom);
    return QByteArray(encoder.encode(text));
  };
  // The byte F1 followed by "o" is not valid UTF-8, which tells the first source from the second,
  // where the same letter takes two bytes. The literals with a mark are split behind it because
  // the "A" that follows is a hexadecimal digit and would be drawn into the escape.
  const struct {
    QByteArray Source;
    QByteArray Copy;
  } cases[] = {
      {"A\xF1o;1,5\r\n", "A\xF1o,1.5\r\n"},
      {"A\xC3\xB1o;1,5\n", "A\xC3\xB1o,1.5\r\n"},
      {"\xEF\xBB\xBF"
       "A\xC3\xB1o;1,5",
       "\xEF\xBB\xBF"
       "A\xC3\xB1o,1.5\r\n"},
      {utf16(u"Año;1,5;€\r\n"_s, true), utf16(u"Año,1.5,€\r\n"_s, true)},
      {utf16(u"Año;1,5\r\n"_s, false), utf16(u"Año,1.5\r\n"_s, false)},
  };
  for (const auto& example : cases) {
    // Shown in hexadecimal, since the UTF-16 sources hold NUL bytes that would end a printed
    // string.
    EXPECT_EQ(CsvCopyBytes(TableOf(example.Source, kSpanish, kEnglish)), example.Copy) << example.Source.toHex().data();
  }
}

TEST(CsvConversion, WritesALongCopyInTheOrderOfItsRecordsBehindOneMark) {
  // Far more records than one piece of the copy takes, each told from the others by its number.
  QString source;
  QString copy;
  for (int i = 0; i < 50000; ++i) {
    source += u"\"Peña, Ana\";%1;%2,5\r\n"_s.arg(i).arg(i % 7);
    copy += u"\"Peña, Ana\",%1,%2.5\r\n"_s.arg(i).arg(i % 7);
  }
  const TextForm forms[] = {{TextForm::Encoding::Windows1252, false},
                            {TextForm::Encoding::Utf8, true},
                            {TextForm::Encoding::Utf16LittleEndian, true},
                            {TextForm::Encoding::Utf16BigEndian, true}};
  for (const TextForm& form : forms) {
    const QByteArray sourceBytes = EncodeText(source, form);
    std::vector<double> shares;
    QByteArray written;
    // The progress callback notes the share and gives true through the comma operator, so nothing
    // stops the writing and the call has to report success.
    EXPECT_TRUE(WriteCsvCopy(
        TableOf(sourceBytes, kSpanish, kEnglish), [&written](QByteArrayView piece) { written += piece; },
        [&shares](double share) { return shares.push_back(share), true; }));
    // Compared with the copy encoded in one go, so a mark repeated before a later piece, or pieces
    // out of order, would show.
    EXPECT_EQ(written, EncodeText(copy, form)) << int(form.TextEncoding);
    EXPECT_FALSE(shares.empty());
    EXPECT_TRUE(std::ranges::is_sorted(shares));
  }
}

TEST(CsvCopy, LiesBesideItsSourceAndNeverOnIt) {
  // The ending is dropped whatever its case, and only from the file name: the folder "a.csv" stays
  // as it is. "datoscsv" has no dot before its last letters, so the whole name is kept before
  // "Vlq.csv".
  const struct {
    QString Source;
    QString Name;
    QString Path;
  } cases[] = {
      {"/datos/Ventas.CSV", "ventasVlq.csv", "/datos/ventasVlq.csv"},
      {"/d/a.csv/a.csv", "aVlq.csv", "/d/a.csv/aVlq.csv"},
      {"/d/datoscsv", "datoscsvVlq.csv", "/d/datoscsvVlq.csv"},
  };
  for (const auto& example : cases) {
    const CsvCopy copy = CsvCopyOf(example.Source);
    EXPECT_EQ(copy.Name, example.Name);
    EXPECT_EQ(copy.Path, example.Path);
  }
}

// The table counts the records of a text alike whether their fields begin with quotes or not, and finds each row
// again from its marks, far past the first.
TEST(CsvTable, FindsTheRecordsThatTheReaderReads) {
  const char* const texts[] = {
      "a;b;c\r\nd\n\n;\r\r\n", "1;2;", "\"x;y\";\"p\nq\";3\r\n\"never closed;4\n5", "a;\"b\"c;d\n;\"\"\n", "\"", "\n\n",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    QString repeated;
    // The copies make the text long enough for the rows asked for below, which index the records
    // unchecked and need at least 65 of them. The lone quote, for example, pairs up with the one
    // in the next copy, so its 300 copies give 150 records.
    for (int copy = 0; copy < 300; ++copy) repeated += QString::fromUtf8(text) + u'\n';
    const std::vector<CsvRecord> records = ReadCsvRecords(repeated, u';');
    const CsvTable table = TableOf(repeated.toUtf8(), kSpanish, kEnglish);
    // Stops the test on a difference, since the last row is taken from the table's count and then
    // looked up in the records.
    ASSERT_EQ(table.RowCount(), std::ssize(records));
    std::size_t widest = 1;
    for (const CsvRecord& record : records) widest = std::max(widest, record.size());
    EXPECT_EQ(table.ColumnCount(), int(widest));
    for (const qsizetype row : {qsizetype{0}, qsizetype{63}, qsizetype{64}, table.RowCount() - 1}) {
      QStringList cells;
      // The cell comes as a view, which does not own its characters, so it is copied at once.
      table.VisitSourceRow(row, [&](int, QStringView cell) { cells.push_back(cell.toString()); });
      EXPECT_EQ(cells, TextsOf({records[row]}).front()) << "row " << row;
    }
  }
}

TEST(CsvTable, ShowsEveryRecordConvertedAndItsWidestRow) {
  // Four records: the heading, the numbers, the empty line and the quoted one. The last ends with
  // a separator and so has three fields, which makes the table three columns wide though the
  // others are narrower.
  const CsvTable table = TableOf("x;y\n1.234,5;2\n\n\"a;b\";3;\n", kSpanish, kEnglish);
  EXPECT_EQ(table.RowCount(), 4);
  EXPECT_EQ(table.ColumnCount(), 3);
  EXPECT_EQ(table.ConvertedRow(1), (QStringList{"1234.5", "2"}));
  EXPECT_EQ(table.ConvertedRow(2), QStringList{""});
  EXPECT_EQ(table.ConvertedRow(3), (QStringList{"a;b", "3", ""}));
  EXPECT_EQ(table.SourceCell(1, 0), u"1.234,5"_s);
  // Column 2 exists in the table but not in this row. The answer is no cell rather than an empty
  // one, so a short row can be told from an empty field.
  EXPECT_EQ(table.SourceCell(1, 2), std::nullopt);
  EXPECT_EQ(TableOf("", kSpanish, kEnglish).RowCount(), 0);
}

TEST(CsvTable, StopsWhenTold) {
  QByteArray bytes;
  // Many pieces of the copy.
  for (int i = 0; i < 300000; ++i) bytes += QByteArray::number(i) + ";1,5\n";
  std::vector<double> shares;
  // The share is noted before the answer is given, so the last one noted is the one that stopped
  // the work and must be at least 0.5.
  const auto stopHalfway = [&shares](double share) {
    shares.push_back(share);
    return share < 0.5;
  };
  EXPECT_FALSE(CsvTable::Read(DecodeText(bytes), kSpanish, kEnglish, stopHalfway));
  ASSERT_FALSE(shares.empty());
  EXPECT_TRUE(std::ranges::is_sorted(shares));
  EXPECT_GE(shares.back(), 0.5);

  const CsvTable table = TableOf(bytes, kSpanish, kEnglish);
  QByteArray written;
  shares.clear();
  EXPECT_FALSE(WriteCsvCopy(
      table, [&written](QByteArrayView piece) { written += piece; }, stopHalfway));
  // A whole copy would be longer than its source, as each row ends with "\r\n" instead of "\n":
  // "0;1,5" takes 6 bytes with its end and "0,1.5" takes 7. A shorter result therefore proves that
  // writing stopped early.
  EXPECT_LT(written.size(), bytes.size());
  shares.clear();
  // The limit equals the number of rows, so it cannot end the reading before the callback does.
  EXPECT_FALSE(ReadCsvColumn(table, 1, 300000, false, stopHalfway));
  EXPECT_GE(shares.back(), 0.5);
}

TEST(CsvColumn, TakesOnlyTheFirstLineForAHeadingAndCountsEveryOtherCellThatIsNoNumber) {
  // Chosen names the columns whose first cells decide whether there is a heading; Column is the
  // one read. In "x;1" the second chosen column holds a number, so the line is data and its "x"
  // counts as skipped. With headings over several lines only the first is dropped: "x" and "total"
  // make 2 skipped cells, and the empty line counts for nothing.
  const struct {
    const char* Name;
    QByteArray Bytes;
    std::vector<int> Chosen;
    int Column;
    std::vector<double> Values;
    int Skipped;
  } cases[] = {
      {"a heading over grouped figures",
       "A\xF1o;Importe\r\n2021;1.234,50\r\n2022;987,25\r\n",
       {1},
       1,
       {1234.5, 987.25},
       0},
      {"no heading", "1,5;2\r\nabc;3\r\n", {0, 1}, 0, {1.5}, 1},
      {"a first line with a number in a chosen column", "x;1\r\n2;3\r\n", {0, 1}, 0, {2}, 1},
      {"headings over several lines", "Ventas\r\n\r\nn;x\r\na;1,5\r\nb;total\r\n", {1}, 1, {1.5}, 2},
      {"empty cells and short rows are told, empty rows not",
       "x;y\r\n1;\r\n2\r\n;3\r\n\r\n;\r\n4;5\r\n",
       {0, 1},
       1,
       {3, 5},
       2},
      {"a column without numbers", "Nombre\tImporte\r\nAna\t1,5\r\n", {0}, 0, {}, 1},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.Name);
    const CsvTable table = TableOf(example.Bytes, kSpanish, kEnglish);
    const CsvColumn read = *ReadCsvColumn(table, example.Column, 6000, HasCsvHeading(table, example.Chosen));
    EXPECT_EQ(read.Values, example.Values);
    EXPECT_EQ(read.SkippedCells, example.Skipped);
  }
}

TEST(CsvColumn, StopsAtTheLimitAndSaysSo) {
  QByteArray bytes;
  for (int i = 0; i < 7000; ++i) bytes += QByteArray::number(i) + "\n";
  const CsvColumn cut = *ReadCsvColumn(TableOf(bytes, kEnglish, kEnglish), 0, 6000, false);
  EXPECT_EQ(cut.Values.size(), 6000U);
  EXPECT_TRUE(cut.IsCut);
  // Cuts the text before the line "6000", which leaves 0 to 5999, exactly as many values as the
  // limit allows. Reaching the limit is not yet a cut, and neither is the empty line added behind
  // it.
  bytes.truncate(bytes.indexOf("6000\n"));
  EXPECT_FALSE(ReadCsvColumn(TableOf(bytes + "\n", kEnglish, kEnglish), 0, 6000, false)->IsCut);
}

// Pieces of 4 MiB end where a character of several bytes, or a pair of UTF-16 units, may be cut.
TEST(CsvSource, DecodesAFileAPieceAtATimeAsDecodeTextDecodesItWhole) {
  constexpr qsizetype kPiece = qsizetype{1} << 22;
  QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
  const QString wide = QString(kPiece / 2 - 1, u'a') + u"😀ñ;1,5\r\n"_s + QString(kPiece / 2, u'b');
  // In the first case 4,194,303 letters put the byte C3 last in the first piece and B1 first in
  // the second. In the Windows-1252 case the whole first piece is also valid UTF-8, and the byte
  // that rules UTF-8 out comes only in the second, so the reader must still be able to change its
  // judgement there.
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"UTF-8 cut within a character", QByteArray(kPiece - 1, 'a') + "\xC3\xB1;\xE2\x88\x92"
                                                                     "2,5\n"},
      {"UTF-8 behind a mark", "\xEF\xBB\xBF" + QByteArray(kPiece - 2, 'a') + "\xF0\x9F\x98\x80;1\n"},
      {"Windows-1252 past the first piece", QByteArray(kPiece + 10, 'a') + "\xF1;1,5\n"},
      {"UTF-8 cut short at its end", "a;1\n\xC3"},
      {"UTF-16 cut within a pair", utf16.encode(wide)},
      {"UTF-16 of an odd length", utf16.encode(u"a;1\n"_s) + "x"},
      {"a second mark",
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "a;1"},
      {"empty", ""},
  };
  const QString path = QDir::temp().filePath("velquo_csv_source.csv");
  for (const auto& example : cases) {
    SCOPED_TRACE(example.Name);
    WriteFileAtomically(path, example.Bytes);
    std::vector<double> shares;
    const std::optional<DecodedText> read = ReadCsvSource(path, 1 << 30, [&](double share) {
      shares.push_back(share);
      return true;
    });
    ASSERT_TRUE(read);
    const DecodedText whole = DecodeText(example.Bytes);
    EXPECT_EQ(read->Form, whole.Form);
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts, millions of
    // characters long, on failure.
    EXPECT_TRUE(read->Text == whole.Text);
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_TRUE(shares.empty() || (shares.front() >= 0 && shares.back() <= 1));
  }
  // Reports come a piece at a time from the start, and a stop ends the reading.
  WriteFileAtomically(path, QByteArray(5 * kPiece, 'a'));
  int reports = 0;
  // The callback counts every call and refuses at the third, or earlier once half is done. Exactly
  // 3 reports thus mean that the first two came with shares below 0.5 and that none followed the
  // refusal.
  EXPECT_FALSE(ReadCsvSource(path, 1 << 30, [&](double share) { return ++reports < 3 && share < 0.5; }));
  EXPECT_EQ(reports, 3);
  // One byte over the limit throws, so a file that is too large differs from a stopped reading,
  // which gives an empty result.
  EXPECT_THROW(ReadCsvSource(path, 5 * kPiece - 1), FileError);
  QFile::remove(path);
}

}  // namespace
}  // namespace velquo::statistics
