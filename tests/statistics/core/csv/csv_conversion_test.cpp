#include "statistics/core/csv/csv_conversion.h"

#include <gtest/gtest.h>

namespace velquo::statistics {
namespace {

using enum CsvConvention;

TEST(CsvLines, EndAtEveryKindOfLineBreak) {
  EXPECT_EQ(SplitCsvLines("a\r\nb\rc\nd"), (QList<QByteArray>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitCsvLines("a\n\nb\n"), (QList<QByteArray>{"a", "", "b"}));
  EXPECT_EQ(SplitCsvLines("\xEF\xBB\xBF"
                          "1,5;2\r\n"),
            (QList<QByteArray>{"1,5;2"}));
  EXPECT_TRUE(SplitCsvLines("").isEmpty());
}

TEST(CsvConventions, AreDetectedBySemicolons) {
  EXPECT_EQ(DetectCsvConvention("x,y\n\"a;b\",1\n"), Spanish);
  EXPECT_EQ(DetectCsvConvention("1.5,2\n"), English);
}

struct ConversionCase {
  QByteArray Line;
  CsvConvention From;
  CsvConvention To;
  QByteArray Converted;
};

TEST(CsvConversion, SwapsSeparatorsOutsideQuotes) {
  const ConversionCase cases[] = {
      {"1.5,2.25", English, Spanish, "1,5;2,25"},
      {"1,5;2,25", Spanish, English, "1.5,2.25"},
      {"1,000.5", English, Spanish, "1;000,5"},
      {"a.b,1.5", English, Spanish, "a,b;1,5"},
      {"\"Gil, Ana\",1.5,10", English, Spanish, "\"Gil, Ana\";1,5;10"},
      {"1,5;2", Spanish, Spanish, "1,5;2"},
      {"Müller;3,5", Spanish, English, "Müller,3.5"},
  };
  for (const ConversionCase& example : cases) {
    EXPECT_EQ(ConvertCsvLine(example.Line, example.From, example.To), example.Converted) << example.Line.data();
  }
}

TEST(CsvFields, KeepAQuotedFieldWhole) {
  EXPECT_EQ(SplitCsvFields("\"Gil, Ana\",1.5,10", u','), (QStringList{"Gil, Ana", "1.5", "10"}));
  EXPECT_EQ(SplitCsvFields("a;b;", u';'), (QStringList{"a", "b", ""}));
  EXPECT_EQ(SplitCsvFields("\"say \"\"hi\"\"\";2", u';'), (QStringList{"say \"hi\"", "2"}));
  EXPECT_EQ(SplitCsvFields("single", u';'), QStringList{"single"});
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
  const CsvConversion conversion = ConvertCsvFile("x,y\n1.5,2\n\n\"a,b\",3\n", English, Spanish);
  EXPECT_EQ(conversion.Copy, "x;y\r\n1,5;2\r\n\r\n\"a,b\";3\r\n");
  ASSERT_EQ(conversion.Rows.size(), 4U);
  EXPECT_EQ(conversion.Rows[1], (QStringList{"1,5", "2"}));
  EXPECT_EQ(conversion.Rows[3], (QStringList{"a,b", "3"}));
}

TEST(CsvColumn, ReadsNumbersByTheConventionOfTheRows) {
  const std::vector<QStringList> rows = {{"x", "y"}, {"1,5", "2"}, {"abc", "3"}, {"2,25"}};
  const CsvColumn x = ReadCsvColumn(rows, 0, Spanish, 6000);
  EXPECT_EQ(x.Values, (std::vector<double>{1.5, 2.25}));
  EXPECT_EQ(ReadCsvColumn(rows, 1, Spanish, 6000).Values, (std::vector<double>{2, 3}));
}

TEST(CsvColumn, StopsAtTheLimitAndSaysSo) {
  std::vector<QStringList> rows;
  for (int i = 0; i < 7000; ++i) rows.push_back({QString::number(i)});
  const CsvColumn cut = ReadCsvColumn(rows, 0, English, 6000);
  EXPECT_EQ(cut.Values.size(), 6000U);
  EXPECT_TRUE(cut.IsCut);
  rows.resize(6000);
  rows.push_back({""});
  EXPECT_FALSE(ReadCsvColumn(rows, 0, English, 6000).IsCut);
}

}  // namespace
}  // namespace velquo::statistics
