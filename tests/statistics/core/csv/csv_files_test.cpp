#include <algorithm>
#include <cmath>

#include <QRegularExpression>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include "statistics/core/csv/csv_conversion.h"

// Files as spreadsheets and editors write them, read the way the tool reads them: the format judged from the first ten
// lines, the records converted, two columns imported and the copy written. A plain reader of its own, written from
// RFC 4180 and the two ways of writing numbers, says what each file holds and what its copy holds.
namespace velquo::statistics {
namespace {

using namespace Qt::StringLiterals;

const CsvFormat kSpanish = FormatOf(CsvConvention::Spanish);
const CsvFormat kEnglish = FormatOf(CsvConvention::English);
constexpr CsvFormat kSemicolonsAndPoints{';', '.'};
constexpr int kLimit = 6000;

// ---- The plain reader.

struct PlainField {
  QString Text;
  bool IsQuoted = false;
};
using PlainRows = std::vector<std::vector<PlainField>>;

PlainRows ReadRfc4180(const QString& text, QChar separator) {
  PlainRows rows;
  std::vector<PlainField> row;
  PlainField field;
  bool inQuotes = false;
  const auto endField = [&] { row.push_back(std::exchange(field, {})); };
  const auto endRow = [&] {
    endField();
    rows.push_back(std::exchange(row, {}));
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    if (inQuotes) {
      if (c != u'"') {
        field.Text += c;
      } else if (next == u'"') {
        field.Text += c;
        ++i;
      } else {
        inQuotes = false;
      }
    } else if (c == u'"' && field.Text.isEmpty() && !field.IsQuoted) {
      inQuotes = field.IsQuoted = true;
    } else if (c == separator) {
      endField();
    } else if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && next == u'\n') ++i;
      endRow();
    } else {
      field.Text += c;
    }
  }
  if (!field.Text.isEmpty() || field.IsQuoted || !row.empty()) endRow();
  return rows;
}

// A number as a person writes it in a format: group marks between groups of three where `withGroups`.
QRegularExpression NumberPattern(char decimalSeparator, bool withGroups) {
  const QString decimal = QRegularExpression::escape(QString(QLatin1Char(decimalSeparator)));
  const QString group = QRegularExpression::escape(decimalSeparator == ',' ? "." : ",");
  const QString whole = withGroups ? "[1-9]\\d{0,2}(?:" + group + "\\d{3})+|\\d+" : "\\d+";
  return QRegularExpression("^\\s*([+-]?)(" + whole + ")?(?:" + decimal + "(\\d*))?(?:[eE]([+-]?\\d+))?\\s*$");
}

std::optional<double> PlainNumber(const QString& cell, CsvFormat format, bool withGroups) {
  static const QRegularExpression patterns[2][2] = {{NumberPattern(',', false), NumberPattern(',', true)},
                                                    {NumberPattern('.', false), NumberPattern('.', true)}};
  const QRegularExpression& pattern = patterns[format.DecimalSeparator == ',' ? 0 : 1][withGroups ? 1 : 0];
  const QRegularExpressionMatch match = pattern.match(cell);
  if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty())) return std::nullopt;
  const QString digits = QString(match.captured(2)).remove(u'.').remove(u',');
  const QString invariant = match.captured(1) + (digits.isEmpty() ? "0" : digits) +
                            (match.captured(3).isEmpty() ? "" : "." + match.captured(3)) +
                            (match.captured(4).isEmpty() ? "" : "e" + match.captured(4));
  bool isNumber = false;
  const double value = invariant.toDouble(&isNumber);
  if (!isNumber || !std::isfinite(value)) return std::nullopt;
  return value + 0.0;
}

struct PlainColumn {
  std::vector<double> Values;
  int Skipped = 0;
};

PlainColumn ReadPlainColumn(const PlainRows& rows, int column, const std::vector<int>& chosen, CsvFormat format) {
  const auto numberAt = [&](std::size_t row, int at) -> std::optional<double> {
    if (at >= std::ssize(rows[row])) return std::nullopt;
    return PlainNumber(rows[row][at].Text, format, true);
  };
  const bool hasHeading =
      !rows.empty() && std::ranges::none_of(chosen, [&](int at) { return numberAt(0, at).has_value(); });
  PlainColumn read;
  for (std::size_t row = hasHeading ? 1 : 0; row < rows.size(); ++row) {
    if (column >= std::ssize(rows[row])) continue;
    if (const std::optional<double> value = numberAt(row, column)) {
      if (std::ssize(read.Values) == kLimit) break;
      read.Values.push_back(*value);
    } else if (!rows[row][column].Text.trimmed().isEmpty()) {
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
      return text.toLatin1();
    case Written::Utf16: {
      QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
      return utf16.encode(text);
    }
  }
  return {};
}

struct SpreadsheetFile {
  const char* Name;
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
};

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
       kEnglish,
       0,
       -1,
       {},
       {}},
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

class SpreadsheetFiles : public testing::TestWithParam<SpreadsheetFile> {};

TEST_P(SpreadsheetFiles, GiveEveryNumberAsMeantCountTheRestAndComeBackWhole) {
  const SpreadsheetFile& file = GetParam();
  const QByteArray bytes = BytesOf(file.Text, file.As);
  const PlainRows meant = ReadRfc4180(file.Text, QLatin1Char(file.Meant.DataSeparator));
  std::vector<int> chosen;
  for (const int column : {file.X, file.Y}) {
    if (column >= 0) chosen.push_back(column);
  }

  const QString sample = FirstCsvLines(DecodeText(bytes).Text, 10).join('\n');
  const CsvFormat from = DetectCsvFormat(sample, file.Locale);
  EXPECT_EQ(from, file.Meant);
  for (const CsvFormat to : {kSpanish, kEnglish}) {
    SCOPED_TRACE(to == kSpanish ? "to Spanish" : "to English");
    const std::optional<CsvTable> table = CsvTable::Read(DecodeText(bytes), from, to);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->RowCount(), std::ssize(meant));

    const bool hasHeading = HasCsvHeading(*table, chosen);
    const std::pair<int, const std::vector<double>&> sides[] = {{file.X, file.XValues}, {file.Y, file.YValues}};
    for (const auto& [column, values] : sides) {
      if (column < 0) continue;
      const PlainColumn plain = ReadPlainColumn(meant, column, chosen, file.Meant);
      ASSERT_EQ(plain.Values, values) << "the plain reader disagrees with the figures of the file";
      const CsvColumn read = *ReadCsvColumn(*table, column, kLimit, hasHeading);
      EXPECT_EQ(read.Values, values) << "column " << column;
      EXPECT_EQ(read.SkippedCells, plain.Skipped) << "column " << column;
    }

    // The copy holds the same records, each number as the same number in the output's way, every text as it was.
    const QByteArray copy = CsvCopyBytes(*table);
    const DecodedText copyText = DecodeText(copy);
    EXPECT_EQ(copyText.Form.TextEncoding, DecodeText(bytes).Form.TextEncoding);
    const PlainRows back = ReadRfc4180(copyText.Text, QLatin1Char(to.DataSeparator));
    ASSERT_EQ(back.size(), meant.size());
    for (std::size_t row = 0; row < meant.size(); ++row) {
      ASSERT_EQ(back[row].size(), meant[row].size()) << "row " << row;
      for (std::size_t column = 0; column < meant[row].size(); ++column) {
        const QString& cell = meant[row][column].Text;
        const PlainField& copied = back[row][column];
        // A field in quotes is text.
        const std::optional<double> copiedNumber = copied.IsQuoted ? std::nullopt : PlainNumber(copied.Text, to, false);
        if (const std::optional<double> number = PlainNumber(cell, file.Meant, true)) {
          ASSERT_EQ(copiedNumber, number)
              << "row " << row << ", column " << column << ": " << copied.Text.toStdString();
        } else {
          ASSERT_EQ(copied.Text, cell) << "row " << row << ", column " << column;
          ASSERT_EQ(copiedNumber, std::nullopt) << "row " << row << ", column " << column;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Csv, SpreadsheetFiles, testing::ValuesIn(Files()),
                         [](const testing::TestParamInfo<SpreadsheetFile>& info) {
                           QString name = QString::fromUtf8(info.param.Name);
                           name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
                           return name.toStdString();
                         });

}  // namespace
}  // namespace velquo::statistics
