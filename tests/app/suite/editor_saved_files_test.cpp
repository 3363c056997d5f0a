#include <functional>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "calendar/core/calendar/events.h"
#include "evaluator/core/evaluator_file.h"
#include "platform/core/files.h"
#include "platform/core/text_encoding.h"
#include "shell/core/settings_file.h"
#include "statistics/core/csv/csv_conversion.h"

// A file of the program that a person opens in a Linux editor and saves again, as such editors do, in UTF-8 without a
// byte-order mark: every reader finds the same texts in it.
namespace velquo {
namespace {

using namespace Qt::StringLiterals;

const QString kName = u"Muñoz, 5 €"_s;

void SaveAsAnEditorDoes(const QString& path) {
  const QByteArray bytes = ReadWholeFile(path, 1 << 20);
  // What the program wrote is Windows-1252 here, as no character of these texts lacks a place in it.
  ASSERT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
  WriteFileAtomically(path, DecodeWindows1252(bytes).toUtf8());
}

struct Reader {
  const char* Name;
  std::function<void(const QString& path)> Write;
  // The texts that the reader finds in the file.
  std::function<QString(const QString& path)> Read;
};

const Reader kReaders[] = {
    {"events",
     [](const QString& path) {
       calendar::WriteEventsFile(path, {"01/01 " + kName, "31/12 Año nuevo"});
     },
     [](const QString& path) { return calendar::ReadEventsFile(path).join('|'); }},
    {"evaluator",
     [](const QString& path) {
       evaluator::EvaluatorFile file;
       file.Interval = {"-1,5", "2", "200", "0,25", true};
       file.Constants = kName;
       file.F = "x*2";
       evaluator::SaveEvaluatorFile(path, file);
     },
     [](const QString& path) { return evaluator::LoadEvaluatorFile(path, NumberFormat(',')).Constants; }},
    {"settings",
     [](const QString& path) {
       Settings settings;
       settings.CurrencyName1 = kName;
       ASSERT_TRUE(SettingsFile(QFileInfo(path).path() + '/').SaveSettingsFile(settings));
     },
     [](const QString& path) {
       Settings settings;
       EXPECT_TRUE(SettingsFile(QFileInfo(path).path() + '/').LoadSettingsFile(settings));
       return settings.CurrencyName1;
     }},
    {"statistics CSV",
     [](const QString& path) {
       WriteFileAtomically(path, EncodeWindows1252(u"Nombre;Importe\r\n"_s + kName + ";1\r\n"));
     },
     [](const QString& path) {
       const std::optional<statistics::CsvTable> table =
           statistics::CsvTable::Read(DecodeText(ReadWholeFile(path, 1 << 20)), {';', ','}, {',', '.'});
       return table->SourceCell(1, 0).value_or(QString());
     }},
};

TEST(EditorSavedFiles, ReadAsTheyWereWritten) {
  for (const Reader& reader : kReaders) {
    SCOPED_TRACE(reader.Name);
    const QTemporaryDir folder;
    const QString path = folder.filePath(reader.Name == std::string_view("settings") ? "vqdata.txt" : "file");
    reader.Write(path);
    const QString asWritten = reader.Read(path);
    EXPECT_TRUE(asWritten.contains(kName)) << asWritten.toStdString();
    SaveAsAnEditorDoes(path);
    EXPECT_EQ(reader.Read(path), asWritten);
  }
}

TEST(TextFiles, AreReadByTheirMarkElseAsUtf8WhenValidElseAsWindows1252) {
  using enum TextForm::Encoding;
  const struct {
    QByteArray Bytes;
    QString Text;
    TextForm Form;
  } cases[] = {
      {"Mu\xC3\xB1oz \xE2\x82\xAC", u"Muñoz €"_s, {Utf8, false}},
      {"Mu\xF1oz \x80", u"Muñoz €"_s, {Windows1252, false}},
      {"\xEF\xBB\xBF"
       "Mu\xC3\xB1oz",
       u"Muñoz"_s,
       {Utf8, true}},
      // A mark that is not followed by UTF-8 loses nothing.
      {"\xEF\xBB\xBF"
       "Mu\xF1oz",
       u"Muñoz"_s,
       {Windows1252, true}},
      {QByteArray("\xFF\xFEM\0\xF1\0\xAC\x20", 8), u"Mñ€"_s, {Utf16LittleEndian, true}},
      {QByteArray("\xFE\xFF\0M\0\xF1\x20\xAC", 8), u"Mñ€"_s, {Utf16BigEndian, true}},
      // A sequence cut short is no UTF-8.
      {"Mu\xC3", u"MuÃ"_s, {Windows1252, false}},
      {"plain", u"plain"_s, {Utf8, false}},
      {"", u""_s, {Utf8, false}},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.Bytes.toHex().toStdString());
    const DecodedText decoded = DecodeText(example.Bytes);
    EXPECT_EQ(decoded.Text, example.Text);
    EXPECT_EQ(decoded.Form, example.Form);
    EXPECT_EQ(DecodeFileText(example.Bytes), example.Text);
    EXPECT_EQ(EncodeText(decoded.Text, decoded.Form), example.Bytes);
  }
  // What the program writes stays as it was, and reads back as written.
  for (const QString& text : {u"Muñoz €"_s, u"Ã±"_s, u"π"_s, u"plain"_s}) {
    EXPECT_EQ(DecodeFileText(EncodeFileText(text)), text);
  }
  EXPECT_EQ(EncodeFileText(u"Muñoz €"_s), "Mu\xF1oz \x80");
}

TEST(TextFiles, StartWithTheirWholeCharacters) {
  const struct {
    QByteArray Start;
    QString Text;
  } cases[] = {
      {"A\xC3\xB1o;\xE2\x82", u"Año;"_s},
      {"A\xF1o;\xE2\x82", u"Año;â‚"_s},
      {QByteArray("\xFF\xFEM\0\xF1\0\xAC", 7), u"Mñ"_s},
  };
  for (const auto& example : cases) EXPECT_EQ(DecodeText(example.Start, false).Text, example.Text);
  EXPECT_EQ(DecodeText("A\xC3\xB1o;\xE2\x82").Text, u"AÃ±o;â‚"_s);
}

}  // namespace
}  // namespace velquo
