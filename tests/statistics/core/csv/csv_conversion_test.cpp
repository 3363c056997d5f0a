#include "statistics/core/csv/csv_conversion.h"

#include <gtest/gtest.h>

namespace velquo::statistics {

void PrintTo(const CsvFormat& format, std::ostream* out) {
  *out << '"' << format.DataSeparator << "\" \"" << format.DecimalSeparator << '"';
}

namespace {

using enum CsvConvention;
using namespace Qt::StringLiterals;

const CsvFormat kSpanish = FormatOf(Spanish);
const CsvFormat kEnglish = FormatOf(English);
constexpr CsvFormat kSemicolonsAndPoints{';', '.'};

std::vector<QStringList> TextsOf(const std::vector<CsvRecord>& records) {
  std::vector<QStringList> texts;
  for (const CsvRecord& record : records) {
    QStringList& row = texts.emplace_back();
    for (const CsvField& field : record) row.push_back(field.Text);
  }
  return texts;
}

TEST(CsvRecords, FollowQuotesOverSeparatorsAndLineBreaks) {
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
  const std::vector<CsvRecord> quoted = ReadCsvRecords(u"\"1,5\";2", u';');
  EXPECT_TRUE(quoted[0][0].IsQuoted);
  EXPECT_FALSE(quoted[0][1].IsQuoted);
}

TEST(CsvFormats, AreJudgedByTheNumbersOfTheSample) {
  const struct {
    const char* Sample;
    CsvFormat Format;
  } cases[] = {
      {"x;y\n0.125;1.250\n", kSemicolonsAndPoints},
      {"x;y\n1,5;10\n", kSpanish},
      {"1,5;2,5\n", kSpanish},
      {"\"x\";\"y\"\n\"1,5\";\"10\"\n\"2,5\";\"20\"\n", kSpanish},
      {"1;2;3\n", kSpanish},
      {"x,y\n1.5,10\n", kEnglish},
      {"name,comment,x\nAna,\"ok; fine\",1.5\n", kEnglish},
      {"a;b\n", kSpanish},
      {"a,b\n", kEnglish},
      {"", kEnglish},
  };
  for (const auto& example : cases) EXPECT_EQ(DetectCsvFormat(QString::fromUtf8(example.Sample)), example.Format);
}

TEST(CsvText, IsUtf8WhenValidAndElseWindows1252AndIsWrittenBackAsRead) {
  using enum CsvText::Encoding;
  const struct {
    QByteArray Bytes;
    QString Text;
    CsvText::Encoding TextEncoding;
    bool HasByteOrderMark;
  } cases[] = {
      {"A\xF1o;1,5", u"Año;1,5"_s, Windows1252, false},
      {"\x80 5", u"€ 5"_s, Windows1252, false},
      {"A\xC3\xB1o", u"Año"_s, Utf8, false},
      {"\xEF\xBB\xBF"
       "A\xC3\xB1o",
       u"Año"_s, Utf8, true},
      {"\xEF\xBB\xBF"
       "A\xF1o",
       u"Año"_s, Windows1252, true},
      {"plain", u"plain"_s, Utf8, false},
  };
  for (const auto& example : cases) {
    const CsvText text = DecodeCsvText(example.Bytes);
    EXPECT_EQ(text.Text, example.Text);
    EXPECT_EQ(text.TextEncoding, example.TextEncoding) << example.Bytes.data();
    EXPECT_EQ(text.HasByteOrderMark, example.HasByteOrderMark) << example.Bytes.data();
    EXPECT_EQ(EncodeCsvText(text.Text, text), example.Bytes);
  }
  EXPECT_TRUE(IsBinary(QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)));
  EXPECT_FALSE(IsBinary("x;y\r\n1,5;2\r\n"));
}

TEST(CsvLines, AreTheFirstLinesWithoutTheirEnds) {
  EXPECT_EQ(FirstCsvLines(u"a\r\nb\rc\nd", 10), (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(FirstCsvLines(u"a\n\nb\n", 10), (QStringList{"a", "", "b"}));
  EXPECT_EQ(FirstCsvLines(u"1\n2\n3\n", 2), (QStringList{"1", "2"}));
  EXPECT_TRUE(FirstCsvLines(u"", 10).isEmpty());
}

// Files as people have them, read the way the tool reads them: the format judged from the first ten lines, the file
// converted, and two of its columns read from the converted rows.
TEST(CsvFiles, GiveTheirNumbersWhateverTheyHoldBesides) {
  const struct {
    const char* Name;
    QByteArray Bytes;
    CsvFormat To;
    std::vector<double> X;
    std::vector<double> Y;
    int SkippedX = 0;
    int SkippedY = 0;
  } cases[] = {
      {"line break in a quoted field",
       "name,x,y\n\"Calle Mayor\n5\",1.5,10\n\"Gil, Ana\",2.5,20\nplain,3.5,30\n",
       kSpanish,
       {1.5, 2.5, 3.5},
       {10, 20, 30}},
      {"quotes within names", "item,x,y\n5\" pipe,1.5,10\n3\" pipe,2.5,20\n", kSpanish, {1.5, 2.5}, {10, 20}},
      {"a quote never closed", "item,x,y\n\"pipe,1.5,10\nrod,2.5,20\n", kEnglish, {1.5, 2.5}, {10, 20}},
      {"quoted numbers, to English",
       "\"n\";\"x\";\"y\"\n\"a\";\"1,5\";\"10\"\n\"b\";\"2,5\";\"20\"\n",
       kEnglish,
       {1.5, 2.5},
       {10, 20}},
      {"quoted numbers, kept Spanish",
       "\"n\";\"x\";\"y\"\n\"a\";\"1,5\";\"10\"\n\"b\";\"2,5\";\"20\"\n",
       kSpanish,
       {1.5, 2.5},
       {10, 20}},
      {"semicolons and decimal points", "n;x;y\na;0.125;1.250\nb;-2.5;1e3\n", kSpanish, {0.125, -2.5}, {1.25, 1000}},
      {"Spanish export in Windows-1252",
       "Nombre;A\xF1o;Importe\r\nPe\xF1\x61;2020;1234,5\r\nG\xF3mez;2021;-0,75\r\n",
       kEnglish,
       {2020, 2021},
       {1234.5, -0.75}},
      {"English export with a byte-order mark",
       "\xEF\xBB\xBF"
       "Name,Year,Amount\r\nPe\xC3\xB1\x61,2020,1234.5\r\nLee,2021,2.5E-3\r\n",
       kSpanish,
       {2020, 2021},
       {1234.5, 0.0025}},
      {"ragged rows and empty lines", "n,x,y\na,1,2\n\nb,3\nc,4,5,6\n,\n", kEnglish, {1, 3, 4}, {2, 5}},
      {"numbers in neither convention",
       "n;x;y\na;1,5;2\nb;abc;3\nc;1.234,5;4\nd;1e999;\ne;0x10;5\n",
       kSpanish,
       {1.5},
       {2, 3, 4, 5},
       4},
      {"thousands that the other convention reads as decimals",
       "n;x;y\r\na;1.000;2,5\r\nb;3,5;4\r\n",
       kEnglish,
       {3.5},
       {2.5, 4},
       1},
      {"a grouped number in quotes", "n,x,y\r\na,1.5,\"1,000\"\r\nb,2.5,3\r\n", kSpanish, {1.5, 2.5}, {3}, 0, 1},
      {"headings over several lines", "Sales 2024\n\nn,x,y\na,1.5,2\nb,total,3\n", kEnglish, {1.5}, {2, 3}, 1},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.Name);
    const QString text = DecodeCsvText(example.Bytes).Text;
    const CsvFormat from = DetectCsvFormat(QStringList(FirstCsvLines(text, 10)).join('\n'));
    const CsvConversion conversion = ConvertCsvFile(example.Bytes, from, example.To);
    const int columns[] = {1, 2};
    const int headings = CsvHeadingRows(conversion.SourceRows, columns, from.DecimalSeparator);
    const CsvColumn x = ReadCsvColumn(conversion.SourceRows, 1, from.DecimalSeparator, 6000, headings);
    const CsvColumn y = ReadCsvColumn(conversion.SourceRows, 2, from.DecimalSeparator, 6000, headings);
    EXPECT_EQ(x.Values, example.X);
    EXPECT_EQ(y.Values, example.Y);
    EXPECT_EQ(x.SkippedCells, example.SkippedX);
    EXPECT_EQ(y.SkippedCells, example.SkippedY);

    // The copy reads back as the rows that the preview shows, in the encoding of the source.
    const CsvText copy = DecodeCsvText(conversion.Copy);
    EXPECT_EQ(TextsOf(ReadCsvRecords(copy.Text, QLatin1Char(example.To.DataSeparator))), conversion.Rows);
    EXPECT_EQ(copy.TextEncoding, DecodeCsvText(example.Bytes).TextEncoding);
    EXPECT_EQ(copy.HasByteOrderMark, example.Bytes.startsWith("\xEF\xBB\xBF"));
  }
}

TEST(CsvConversion, ChangesTheDecimalsOfNumbersAndNothingElse) {
  const struct {
    QByteArray Line;
    CsvFormat From;
    CsvFormat To;
    QByteArray Copy;
  } cases[] = {
      {"1.5,2.25", kEnglish, kSpanish, "1,5;2,25\r\n"},
      {"1,5;2,25", kSpanish, kEnglish, "1.5,2.25\r\n"},
      {"1,000.5", kEnglish, kSpanish, "1;000,5\r\n"},
      {"a.b,1.5,v1.2", kEnglish, kSpanish, "a.b;1,5;v1.2\r\n"},
      {"\"Gil, Ana\",1.5,10", kEnglish, kSpanish, "\"Gil, Ana\";1,5;10\r\n"},
      {"\"1,5\";Gil, Ana", kSpanish, kEnglish, "\"1.5\",\"Gil, Ana\"\r\n"},
      {"a;b,1.5", kEnglish, kSpanish, "\"a;b\";1,5\r\n"},
      {"\"abc,1", kEnglish, kSpanish, "\"\"\"abc\";1\r\n"},
      {"0.125;1.250", kSemicolonsAndPoints, kSpanish, "0,125;1,250\r\n"},
      {"1,5;2", kSpanish, kSpanish, "1,5;2\r\n"},
      {"Müller;3,5", kSpanish, kEnglish, "Müller,3.5\r\n"},
  };
  for (const auto& example : cases) {
    EXPECT_EQ(ConvertCsvFile(example.Line, example.From, example.To).Copy, example.Copy) << example.Line.data();
  }
}

TEST(CsvCopy, LiesBesideItsSourceAndNeverOnIt) {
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

TEST(CsvFile, ConvertsEveryLineAndEndsTheCopysLinesWithCrLf) {
  const CsvConversion conversion = ConvertCsvFile("x,y\n1.5,2\n\n\"a,b\",3\n", kEnglish, kSpanish);
  EXPECT_EQ(conversion.Copy, "x;y\r\n1,5;2\r\n\r\n\"a,b\";3\r\n");
  ASSERT_EQ(conversion.Rows.size(), 4U);
  EXPECT_EQ(conversion.Rows[1], (QStringList{"1,5", "2"}));
  EXPECT_EQ(conversion.Rows[3], (QStringList{"a,b", "3"}));
}

TEST(CsvColumn, ReadsNumbersByTheDecimalSeparatorOfTheRows) {
  const std::vector<QStringList> rows = {{"x", "y"}, {"1,5", "2"}, {"abc", "3"}, {"2,25"}};
  const int columns[] = {0, 1};
  const int headings = CsvHeadingRows(rows, columns, ',');
  EXPECT_EQ(headings, 1);
  const CsvColumn x = ReadCsvColumn(rows, 0, ',', 6000, headings);
  EXPECT_EQ(x.Values, (std::vector<double>{1.5, 2.25}));
  EXPECT_EQ(x.SkippedCells, 1);
  EXPECT_EQ(ReadCsvColumn(rows, 1, ',', 6000, headings).Values, (std::vector<double>{2, 3}));
  EXPECT_EQ(ReadCsvColumn(rows, 0, '.', 6000).Values, std::vector<double>{});
}

TEST(CsvColumn, StopsAtTheLimitAndSaysSo) {
  std::vector<QStringList> rows;
  for (int i = 0; i < 7000; ++i) rows.push_back({QString::number(i)});
  const CsvColumn cut = ReadCsvColumn(rows, 0, '.', 6000);
  EXPECT_EQ(cut.Values.size(), 6000U);
  EXPECT_TRUE(cut.IsCut);
  rows.resize(6000);
  rows.push_back({""});
  EXPECT_FALSE(ReadCsvColumn(rows, 0, '.', 6000).IsCut);
}

}  // namespace
}  // namespace velquo::statistics
