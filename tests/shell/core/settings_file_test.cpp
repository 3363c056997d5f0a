/*
 * Checks that settings written to disk come back equal, and what a load makes of odd, cut,
 * overlong or missing files. The fixture gives each test its own temporary folder, one
 * SettingsFile and one target, loaded_, that is reused from load to load. Most tests save settings
 * to get valid bytes, alter those bytes, load them and compare the whole Settings value. Because
 * the SettingsFile object lives through a test, a save can also be checked for how it treats a
 * file whose load failed before.
 */
#include "shell/core/settings_file.h"

#include <functional>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "platform/core/record_file.h"

namespace velquo {
namespace {

class SettingsFileTest : public testing::Test {
 protected:
  QByteArray Bytes(const QString& suffix = {}) const { return ReadWholeFile(file_.Path() + suffix, 1 << 20); }

  // Goes through the real writer and returns what reached the disk. A failed save is recorded with
  // EXPECT, since ASSERT cannot be used in a function that returns a value.
  QByteArray Saved(const Settings& settings) {
    EXPECT_TRUE(file_.SaveSettingsFile(settings));
    return Bytes();
  }

  // Puts the bytes in place without SaveSettingsFile, so the writer's backup handling plays no
  // part here.
  bool Load(const QByteArray& bytes) {
    WriteFileAtomically(file_.Path(), bytes);
    return file_.LoadSettingsFile(loaded_);
  }

  // Loads the default file with another item behind `label`.
  bool LoadWith(const QByteArray& label, const QByteArray& item) {
    QByteArray bytes = Saved({});
    // The replaced item lies between the first comma after the label and the next comma. With the
    // label "#1899-12-30#," the search starts behind the first date and its comma, passes the end
    // of that record and lands on the second date.
    const qsizetype start = bytes.indexOf(',', bytes.indexOf(label) + label.size()) + 1;
    return Load(bytes.replace(start, bytes.indexOf(',', start) - start, item));
  }

  QTemporaryDir folder_;
  SettingsFile file_{folder_.path()};
  Settings loaded_;
};

TEST_F(SettingsFileTest, WritesTheAgreedLines) {
  Settings settings;
  settings.CalcMemory[20] = 0.25;
  // A language number of 0 reaches the file as 1, as the IDIOMA item below shows.
  settings.LanguageNumber = 0;
  // A quote inside a text is doubled in the file.
  settings.CurrencyName1 = "a\"b";
  // Index 48 is the last of 49 flags, so its line holds 48 zeros and then a 1.
  settings.FavouriteNumberSets[0][48] = true;
  // An empty label leaves nothing between its commas, while an empty program is written as a pair
  // of quotes.
  settings.InterModuleMemoryLabel[1].clear();
  // "|" stands for the end of a record and "'" for a double quote.
  const QStringList lines =
      QString::fromLatin1(Saved(settings)).replace(",\"\n\"", "|").replace('"', '\'').split("\r\n");
  // Must stop the test on a mismatch, because the loop below indexes the list with numbers up to
  // 79.
  ASSERT_EQ(lines.size(), 80);
  const std::pair<int, QString> kLines[] = {
      {1, "'Memoria 1',0|"},
      {21,
       "'MEMORIA R1',0,'Memoria Intermodular: R 1'|,'MEMORIA R2',0,|,"
       "'MEMORIA R3',0,'Memoria Intermodular: R 3'|,'MEMORIA R4',0,'Memoria Intermodular: R 4'|,"
       "'COLOR VISOR',15708820|,'COLOR TEXTO',9719081|,'COLOR FONDO',11902587|,'COLOR MENU',0|"},
      {22, "'Programa 0',''|"},
      {27,
       "'TIPO IVA',16|,'MONEDA 1','a''b'|,'MONEDA 2','pts'|,'CAMBIO MONETARIO',166.386|,"
       "'MODO RESOLUCIÓN SISTEMAS DE ECUACIONES',1|,'DESACTIVADO MENSAJES AUTOM.',0|,'MODO CALCULADORA',#TRUE#|,"
       "'SONIDO',1|,'TIPO DE ALARMA','alarma1.wav'|,'ALARMA PREDETERMINADA',4|,'DURACIÓN ALARMA',1|,"
       "'PREFENCIAS-SOUND',#TRUE#|,'VisorXL',#FALSE#|"},
      {29, "'Alarma 1','22:30:40'|"},
      {33, "'TIPO DE ORDENADOR',0|,'CONTADOR',0|,'USUARIO',''|,'VERSION WINDOWS',2|,'DIRECCIÓN WEB','" +
               DefaultWebAddress() + "'|,'IDIOMA',1|"},
      {34, "'FECHAS CALENDARIO'|,#1899-12-30#|,#1899-12-30#|"},
      {35, "'Loto Preferidos1'"},
      {36, QString("0,").repeated(48) + "1|"},
      {41, "'Color Graf15 1',255|"},
      {65, "'REDODU color 14',14737632|"},
      {69, "'CALENDARIO color 3',-2147483630|"},
      {75, "'CALENDARIO info 3',#FALSE#|"},
      {78, "'CALENDA DATA FILE',''|,'Carga File',0|"},
      {79, "'Memoria 21',0.25|"},
  };
  for (const auto& [number, line] : kLines) EXPECT_EQ(lines[number - 1], line);
}

TEST_F(SettingsFileTest, ChangedSettingsSurviveARestart) {
  Settings settings = FirstStartSettings(QLocale("fr_CA"));
  settings.CalcMemory[1] = -1.25e-20;
  // This memory is stored apart from the others, in the last line of the file.
  settings.CalcMemory[20] = 7;
  settings.DisplayBackColor = 16777215;
  // Quotes, a comma and a line break inside a quoted text must not end the item or the record.
  settings.StoredPrograms[4] = "x=\"a\",\r\n\"";
  // Longer than the expression box takes.
  settings.StoredPrograms[0] = QString("x+").repeated(50000) + 'x';
  // Ł is outside Latin-1, in which the accented labels are compared above, and still has to come
  // back unchanged.
  settings.WindowsUserName = "Łukasz";
  settings.SessionCounter = 99999;
  settings.OsFamily = 0;
  settings.SoundEnabled = false;
  settings.AlarmSoundFile = "alarma6.wav";
  settings.CalendarReferenceDates[1] = QDate(987, 2, 28);
  settings.FavouriteNumberSets[2][0] = true;
  // Names a file that exists by the time of the load. A path to a file that does not exist is
  // dropped, as the CALENDA DATA FILE case of the next test shows.
  settings.CalendarDataFile = file_.Path();
  settings.LoadCalendarFileAtStart = true;
  EXPECT_TRUE(Load(Saved(settings)));
  EXPECT_TRUE(loaded_ == settings);
}

TEST_F(SettingsFileTest, ReadsEveryFormOfAValueAndKeepsIndexesInRange) {
  // An empty function as the third member means that the item falls back and the result equals the
  // defaults. 1.677722E+07 is 16777220, five above the highest colour, and is brought down to
  // 16777215. A system number of 5 or -1 becomes 0, while 1 is kept.
  const std::tuple<const char*, const char*, std::function<void(Settings&)>> kCases[] = {
      {"COLOR VISOR", "1.677722E+07", [](Settings& s) { s.DisplayBackColor = 16777215; }},
      {"Color Graf15 1", "\"65280\"", [](Settings& s) { s.ChartColourPalette[0] = 65280; }},
      {"TIPO IVA", "\"7,5\"", [](Settings& s) { s.VatRate = 7.5; }},
      {"#1899-12-30#,", "#2024-02-29 13:05:00#",
       [](Settings& s) {
         // The time of day behind the date is dropped.
         s.CalendarReferenceDates[1] = {2024, 2, 29};
       }},
      {"#1899-12-30#,", "#00:00:00#", {}},
      {"REDODU color 0", "", {}},
      {"IDIOMA", "9", {}},
      {"VERSION WINDOWS", "5", [](Settings& s) { s.OsFamily = 0; }},
      {"VERSION WINDOWS", "-1", [](Settings& s) { s.OsFamily = 0; }},
      {"VERSION WINDOWS", "1", [](Settings& s) { s.OsFamily = 1; }},
      {"MEMORIA R2\",0", "", [](Settings& s) { s.InterModuleMemoryLabel[1].clear(); }},
      {"MEMORIA R2\",0", "\"\"", [](Settings& s) { s.InterModuleMemoryLabel[1].clear(); }},
      {"ALARMA PREDETERMINADA", "-1", {}},
      {"CONTADOR", "1E+07", {}},
      {"TIPO DE ALARMA", "\"../x.wav\"", {}},
      {"CALENDA DATA FILE", "\"/no/such/file.age\"", {}},
  };
  for (const auto& [label, item, change] : kCases) {
    Settings expected;
    // Calling an empty std::function would throw, so the cases without a change skip it.
    if (change) change(expected);
    EXPECT_TRUE(LoadWith(label, item)) << label;
    EXPECT_TRUE(loaded_ == expected) << label;
  }
}

// Unlike the values above, which are replaced while the load succeeds, these make it return false.
// A language number of 9 falls back, but 40000 is refused; 2023 had no 29 February.
TEST_F(SettingsFileTest, AnItemThatDoesNotFitFailsTheRead) {
  EXPECT_FALSE(LoadWith("IDIOMA", "40000"));
  EXPECT_FALSE(LoadWith("VERSION WINDOWS", "40000"));
  EXPECT_FALSE(LoadWith("Memoria 2", "nan"));
  EXPECT_FALSE(LoadWith("#1899-12-30#,", "#2023-02-29#"));
}

TEST_F(SettingsFileTest, NeedsNeitherItsLabelsNorTheLastMemory) {
  // Items are found by their position, so a renamed label does no harm, and plain line feeds serve
  // as well as CR LF.
  QByteArray bytes = Saved({}).replace("SONIDO", "SOUND").replace("\r\n", "\n");
  bytes.truncate(bytes.indexOf("\"Memoria 21\""));
  for (const char* tail : {"", "\"extra\",5,6\n", "\"unclosed"}) {
    EXPECT_TRUE(Load(bytes + tail)) << tail;
    EXPECT_TRUE(loaded_ == Settings()) << tail;
  }
}

TEST_F(SettingsFileTest, IgnoresWhatFollowsItsLastLineHoweverLong) {
  Settings settings;
  settings.CalcMemory[20] = 7;
  settings.CurrencyName2 = "yen";
  const QByteArray whole = Saved(settings);
  // One mebibyte more than the reader's default limit, so the tail alone exceeds it.
  const qsizetype junk = RecordReader::kDefaultMaxBytes + (1 << 20);
  const QByteArray tails[] = {QByteArray(junk, 'x'), QByteArray("1,2\r\n").repeated(junk / 5),
                              QByteArray(junk, '\xFF')};
  for (const QByteArray& tail : tails) {
    EXPECT_TRUE(Load(whole + tail));
    EXPECT_TRUE(loaded_ == settings);
  }
  settings.CalcMemory[20] = 0;
  // With the last memory cut off, the records "1,2" stand in its place. They must not be taken for
  // it, so memory 20 comes back as 0 and not as 2.
  EXPECT_TRUE(Load(whole.left(whole.indexOf("\"Memoria 21\"")) + tails[1]));
  EXPECT_TRUE(loaded_ == settings);
}

TEST_F(SettingsFileTest, ACutFileKeepsWhatItHasAndIsBackedUpOnce) {
  Settings settings;
  settings.CalcMemory[3] = 42;
  settings.CurrencyName2 = "yen";
  const QByteArray whole = Saved(settings);
  const QByteArray cut = whole.left(whole.indexOf("\"Alarma 0\""));
  // A leftover in the target has to be gone after the load, even though the load fails.
  loaded_.PlotColorTable[0] = 1;
  EXPECT_FALSE(Load(cut));
  EXPECT_TRUE(loaded_ == settings);

  // The first save after the failed load copies the cut file to ".bak" and writes the full one.
  // The second save must leave that copy alone, or the good file would replace the only trace of
  // the damaged one.
  EXPECT_EQ(Saved(loaded_), whole);
  Saved(loaded_);
  EXPECT_EQ(Bytes(".bak"), cut);
}

TEST_F(SettingsFileTest, ADamagedFileStaysWhileItCannotBeBackedUp) {
  EXPECT_FALSE(Load("damaged"));
  // A folder of that name keeps the backup from being written. The save then has to fail and leave
  // the damaged bytes as they are.
  ASSERT_TRUE(QDir().mkdir(file_.Path() + ".bak"));
  EXPECT_FALSE(file_.SaveSettingsFile(loaded_));
  EXPECT_EQ(Bytes(), "damaged");
}

TEST_F(SettingsFileTest, AMissingFileIsReportedAndThenWritten) {
  EXPECT_FALSE(file_.LoadSettingsFile(loaded_));
  EXPECT_TRUE(file_.SaveSettingsFile(loaded_));
  // The list holds the settings file alone, so a first save leaves neither a backup nor a
  // temporary file behind.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"vqdata.txt"});
  EXPECT_FALSE(SettingsFile(folder_.filePath("missing")).SaveSettingsFile(loaded_));
}

TEST(Settings, TheFirstStartSpeaksTheUsersLanguage) {
  // The country plays no part for es_MX, and languages without a number of their own, such as
  // German, get 2.
  const std::pair<const char*, int> kCases[] = {{"es_MX", 1}, {"fr_FR", 3}, {"ca_ES", 4}, {"de_DE", 2}, {"C", 2}};
  for (const auto& [name, number] : kCases) EXPECT_EQ(FirstStartSettings(QLocale(name)).LanguageNumber, number) << name;
}

TEST(Settings, RestoreKeepsWhatHasNoDefault) {
  Settings kept = FirstStartSettings(QLocale("en_GB"));
  kept.OsFamily = 1;
  kept.CalcMemory[4] = 4;
  kept.ChartColourPalette[8] = 9;
  kept.CalendarReferenceDates[0] = {2000, 1, 1};
  // The changes made to this copy are those that the restore must undo. Memory 3 is reset but
  // memory 4 stays, and palette entry 7 is reset but entry 8 stays.
  Settings settings = kept;
  settings.CalcMemory[3] = 3;
  settings.ChartColourPalette[7] = 8;
  settings.SessionCounter = 5;
  RestoreDefaultSettings(settings, Language::English);
  EXPECT_TRUE(settings == kept);
  // Labels count from one, so index 3 reads "R 4".
  EXPECT_EQ(settings.InterModuleMemoryLabel[3], "Intermodular Memory: R 4");
}

}  // namespace
}  // namespace velquo
