/*
 * Exercises the text format for records: RecordWriter chains items into lines, and RecordReader
 * takes them back one by one in the same order, throwing FileError for an item of the wrong kind
 * or beyond the end. Further tests cover what lies beneath: reading a file up to a byte limit,
 * writing it atomically, and choosing between Windows-1252 and UTF-8. Files go to a temporary
 * folder that is removed when its test ends.
 */
#include "platform/core/record_file.h"

#include <functional>
#include <limits>
#include <random>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/core/text_encoding.h"

namespace velquo {
namespace {

TEST(RecordFile, WritesTheFormatAndReadsItBack) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("data");
  RecordWriter writer;
  writer.Number(3).EndLine().Text("a\"b,\n€").Text("").Flag(false).Number(-1.5e20).EndLine();
  writer.QuotedLine("Ver \"X\",\nhoy").Save(path);
  // Text doubles an inner quote and keeps the line break, while QuotedLine leaves inner quotes
  // alone and turns the break into a space. The euro sign is the single byte 0x80, as these
  // characters all fit Windows-1252.
  EXPECT_EQ(ReadWholeFile(path, 100), "3\r\n\"a\"\"b,\n\x80\",\"\",#FALSE#,-1.5E+20\r\n\"Ver \"X\", hoy\"\r\n");

  RecordReader reader = RecordReader::FromFile(path);
  EXPECT_EQ(reader.Integer(1, 3), 3);
  EXPECT_EQ(reader.Text(), "a\"b,\n€");
  EXPECT_EQ(reader.Text(), "");
  EXPECT_FALSE(reader.Flag());
  EXPECT_EQ(reader.Number(), -1.5e20);
  EXPECT_EQ(reader.QuotedLine(), "Ver \"X\", hoy");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(RecordFile, ReadsFilesWrittenByHand) {
  // Blanks around an item are dropped, what follows a closing quote is skipped, and a lone CR or
  // LF ends an item as a comma does. Read as an integer, 2.5 gives 2; read as a flag, -1 gives
  // true.
  RecordReader reader(" .5 ,\t\"2,5\" rest\n2.5\r-1,,3.50, two words \n#true#");
  EXPECT_EQ(reader.Number(), 0.5);
  EXPECT_EQ(reader.Number(), 2.5);
  EXPECT_EQ(reader.Integer(0, 9), 2);
  EXPECT_TRUE(reader.Flag());
  EXPECT_EQ(reader.Text(), "");
  // An unquoted number read as text is written anew in the given format, so 3.50 loses its last
  // zero.
  EXPECT_EQ(reader.Text(NumberFormat(',')), "3,5");
  EXPECT_EQ(reader.Text(), "two words");
  EXPECT_TRUE(reader.Flag());
  EXPECT_THROW(reader.Item(), FileError);
}

TEST(RecordFile, RefusesItemsOfTheWrongKind) {
  // 10 and -1 are well-formed and fail just for lying outside 0 to 9.
  for (const char* text : {"", " ", "\r\n", "x", "nan", "1E999", "\"1", "10", "-1"}) {
    EXPECT_THROW(RecordReader(text).Integer(0, 9), FileError) << text;
  }
  EXPECT_THROW(RecordReader("yes").Flag(), FileError);
  // Only the calculator reads group marks and based integers; a quoted "1,000" may mean 1 or 1000.
  for (const char* text : {"\"1,000\"", "\"-12,500\"", "\"1.000,5\"", "\"1,000.5\"", "&h1F", "&o17", "1E999"}) {
    EXPECT_THROW(RecordReader(text).Number(), FileError) << text;
    // The same item is still good as text, so the refusal comes from Number and not from splitting
    // the line.
    EXPECT_EQ(RecordReader(text).Text(), QString(text).remove(u'"')) << text;
  }
  // Here a comma can only be the decimal mark: no grouped number starts with a lone 0, and 1234 is
  // too long for a first group.
  for (const auto& [text, number] : {std::pair{"\"0,125\"", 0.125}, {"\"1234,5\"", 1234.5}, {"\"1.000\"", 1.0}}) {
    EXPECT_EQ(RecordReader(text).Number(), number) << text;
  }
  EXPECT_THROW(RecordReader("\"cut\r\n\"next\"").QuotedLine(), FileError);
}

// Items that stand across the end of a part read as they are, and a file far larger than the most it reads is no fault
// while the items that the reader takes lie before that.
TEST(RecordFile, ReadsTheStartOfAFileAsFarAsItsItemsGo) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("data");
  // The first part ends in each of the bytes of the last two items in turn, the two of "ñ" included.
  for (int shift = 0; shift < 12; ++shift) {
    QByteArray bytes = "\xEF\xBB\xBF" + QByteArray(shift, ' ');
    while (bytes.size() < (64 << 10) - 4) bytes += "7,";
    const qsizetype junk = shift == 11 ? RecordReader::kDefaultMaxBytes : 100;
    WriteFileAtomically(path, bytes + "123456,\"a\xC3\xB1o\"\r\n" + QByteArray(junk, 'x'));
    double number = 7;
    QString text;
    RecordReader::ReadFileStart(path, [&](RecordReader& reader) {
      // The loop sets number back to 7 itself, so the function gives the same result if it is run
      // more than once.
      for (number = 7; number == 7;) number = reader.Number();
      text = reader.Text();
    });
    EXPECT_EQ(number, 123456) << shift;
    EXPECT_EQ(text, "año") << shift;
  }
  EXPECT_THROW(RecordReader::ReadFileStart(path, [](RecordReader& reader) { reader.QuotedLine(), reader.Item(); }),
               FileError);
  EXPECT_THROW(RecordReader::ReadFileStart(folder.filePath("missing"), [](RecordReader&) {}), FileError);
}

TEST(RecordFile, WritesOnlyNumbersThatReadBack) {
  using Limits = std::numeric_limits<double>;
  // Rounded to 15 digits, the largest double would be written as 1.79769313486232E+308, which lies
  // above it and could not be read back.
  EXPECT_GT(RecordReader(RecordWriter().Number(Limits::max()).Contents()).Number(), 1.79e308);
  EXPECT_THROW(RecordWriter().Number(Limits::infinity()), FileError);
}

TEST(RecordFile, DamagedInputEndsInAnError) {
  const QByteArray sound =
      "\xEF\xBB\xBF"
      "2\r\n\"a\"\"b\",#TRUE#,-1.5E+20,&h1F,\"\n\"\r\n\"01/06  x\"\r\n";
  const std::function<void(RecordReader&)> kReads[] = {
      [](RecordReader& reader) { reader.Text(); }, [](RecordReader& reader) { reader.Integer(0, 9); },
      [](RecordReader& reader) { reader.Flag(); }, [](RecordReader& reader) { reader.QuotedLine(); }};
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    QByteArray bytes = sound;
    for (int hit = 0; hit < 4; ++hit) {
      // The first hit writes a random byte; the other three copy bytes of the sound file
      // elsewhere, so that quotes, commas and marks turn up in the wrong places.
      bytes[random() % bytes.size()] = hit == 0 ? static_cast<char>(random()) : sound[random() % sound.size()];
    }
    bytes.truncate(random() % bytes.size());
    RecordReader reader(DecodeFileText(bytes));
    // Every read takes at least one character, so this many cannot all succeed.
    const auto readPastTheEnd = [&] {
      // Truncation may leave no bytes, and the <= then still makes one read, which has to throw.
      for (qsizetype read = 0; read <= bytes.size(); ++read) kReads[random() % std::size(kReads)](reader);
    };
    ASSERT_THROW(readPastTheEnd(), FileError) << round;
  }
}

TEST(Files, ReportWhatCannotBeReadOrWritten) {
  const QTemporaryDir folder;
  WriteFileAtomically(folder.filePath("four"), "1234");
  EXPECT_EQ(ReadWholeFile(folder.filePath("four"), 4), "1234");
  // /dev/zero reports no size yet never ends, so the limit must hold during the reading itself.
  for (const QString& path :
       {folder.filePath("four"), folder.filePath("missing"), folder.path(), QString("/dev/zero")}) {
    EXPECT_THROW(ReadWholeFile(path, 3), FileError);
  }
  EXPECT_THROW(WriteFileAtomically(folder.filePath("missing/file"), "1"), FileError);
}

TEST(TextEncoding, UsesUtf8OnlyForWhatWindows1252Lacks) {
  EXPECT_EQ(EncodeFileText(u"ÓœŸ—"), "\xD3\x9C\x9F\x97");
  EXPECT_EQ(EncodeFileText(u"Óπ"), "\xEF\xBB\xBFÓπ");
  EXPECT_EQ(DecodeFileText("\xEF\xBB\xBFÓπ"), "Óπ");
  EXPECT_FALSE(FitsWindows1252(u"aπ"));

  QByteArray everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  // Windows-1252 leaves a few bytes such as 0x81 undefined. They must map to the control
  // characters of the same code for all 256 to survive the round trip.
  EXPECT_TRUE(FitsWindows1252(DecodeWindows1252(everyByte)));
  EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(everyByte)), everyByte);
}

TEST(TextEncoding, ConvertsWindows1252CharactersAmongLongRunsOfPlainOnes) {
  using namespace Qt::StringLiterals;
  const QString plain = u"Año 0123456789, ñú"_s;
  EXPECT_EQ(DecodeWindows1252("A\xF1o 0123456789, \xF1\xFA\x80\x81\x9F" + EncodeWindows1252(plain) + "\x85"),
            plain + u"€\u0081Ÿ"_s + plain + u"…"_s);
  // U+0085 becomes a question mark like π, because byte 0x85 already stands for the ellipsis,
  // whereas U+0081 keeps its own byte.
  EXPECT_EQ(EncodeWindows1252(plain + u"€π\u0081\u0085"_s + plain + u"—"_s),
            EncodeWindows1252(plain) + "\x80?\x81?" + EncodeWindows1252(plain) + "\x97");
}

}  // namespace
}  // namespace velquo
