/*
 * Feeds randomly damaged copies of the program's own files to the functions that read them. A
 * table row gives a file name, a writer of a good sample and a reader. One parameterised test runs
 * once for each row, in a fresh temporary folder: it writes the sample, checks that the reader
 * takes it, and then loops over damage, rewrite and read. What the reader returns is thrown away,
 * so a wrong value passes unnoticed, while an exception other than a file error fails the test.
 */
#include <functional>
#include <random>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "banking/core/operation_file.h"
#include "calendar/core/calendar/events.h"
#include "calendar/core/calendar/saints.h"
#include "evaluator/core/evaluator_file.h"
#include "lottery/core/bets_file.h"
#include "lottery/core/draws.h"
#include "platform/core/files.h"
#include "shell/core/settings_file.h"
#include "statistics/core/csv/csv_conversion.h"
#include "statistics/core/files/stat_files.h"
#include "support/program_folder.h"
#include "units_elements/core/elements/element_database.h"

namespace velquo {
namespace {

// A kind of file that the program reads: how to write a sound one at `path`, and how the program reads it.
struct FileKind {
  // Serves both as the file's name in the temporary folder and, with its dot replaced, as the
  // test's name. Readers that are given only the folder need the exact name that they look for
  // there.
  const char* Name;
  std::function<void(const QString& path)> WriteSound;
  std::function<void(const QString& path)> Read;
  // The rows that copy a built database set fewer rounds, since each round rewrites and reopens
  // the whole file.
  int Rounds = 300;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FileKind; without it a failure would show the parameter as raw bytes.
void PrintTo(const FileKind& kind, std::ostream* out) { *out << kind.Name; }

void CopyBuilt(const char* name, const QString& path) {
  WriteFileAtomically(path, ReadWholeFile(BuiltProgramFolder() + name, 1 << 26));
}

// Databases are read from a program folder, so the damaged one lies alone in a folder of its own.
QString FolderOf(const QString& path) { return QFileInfo(path).path() + '/'; }

const FileKind kFileKinds[] = {
    {"vqdata.txt",
     [](const QString& path) {
       Settings settings;
       settings.CalcMemory[3] = 1.5e300;
       settings.CurrencyName1 = "a\"b";
       settings.FavouriteNumberSets[2][7] = true;
       (void)SettingsFile(FolderOf(path)).SaveSettingsFile(settings);
     },
     [](const QString& path) {
       // A failed load is followed by a save over the same file, which lets the test compare any
       // backup with the damaged bytes.
       Settings settings;
       SettingsFile file(FolderOf(path));
       if (!file.LoadSettingsFile(settings)) (void)file.SaveSettingsFile(settings);
     }},
    {"stat.dat",
     [](const QString& path) {
       const double x[] = {1, -2.5, 1e300, 4};
       const double y[] = {0.125, 7, -1e-300, 8};
       WriteFileAtomically(path, statistics::StatDataFileBytes(x, y));
     },
     [](const QString& path) { (void)statistics::ReadStatDataFile(ReadWholeFile(path, 1 << 20)); }},
    {"stat.csv",
     [](const QString& path) {
       const double x[] = {1, -2.5, 3};
       const double y[] = {0.125, 7, 9};
       WriteFileAtomically(path, statistics::StatCsvBytes(x, y, NumberFormat(',')));
     },
     [](const QString& path) {
       DecodedText text = DecodeText(ReadWholeFile(path, 1 << 20));
       const statistics::CsvFormat format = statistics::DetectCsvFormat(text.Text, ',');
       const std::optional<statistics::CsvTable> table = statistics::CsvTable::Read(
           std::move(text), format, statistics::FormatOf(statistics::CsvConvention::English));
       const int columns[] = {0, 1, 2};
       const bool hasHeading = statistics::HasCsvHeading(*table, columns);
       for (const int column : columns) (void)statistics::ReadCsvColumn(*table, column, 6000, hasHeading);
       (void)statistics::CsvCopyBytes(*table);
     }},
    {"plot.evl",
     [](const QString& path) {
       evaluator::EvaluatorFile file;
       file.Interval = {"-1.5", "2", "200", "0.25", true};
       file.Constants = "a=2";
       file.F = "sin(x)*a";
       file.G = "x^2";
       evaluator::SaveEvaluatorFile(path, file);
     },
     [](const QString& path) { (void)evaluator::LoadEvaluatorFile(path, NumberFormat(',')); }},
    {"loan.ban",
     [](const QString& path) {
       banking::SaveOperation({banking::BankOperationType::Loan, "10000", "5,5", "10", true, "", ""}, path);
     },
     [](const QString& path) { (void)banking::LoadOperation(path, NumberFormat(',')); }},
    {"bets.lot",
     [](const QString& path) {
       lottery::BetList list;
       list.Add({49, 3, 17, 22, 30, 41}, QDate(2023, 10, 12));
       list.Add({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, QDate(2024, 2, 29));
       lottery::WriteBetsFile(path, list);
     },
     [](const QString& path) { (void)lottery::ReadBetsFile(path); }},
    {"year.age",
     [](const QString& path) {
       calendar::WriteEventsFile(path, {"01/01 New year", "29/02 \"leap\" day", "31/12 ñ€"});
     },
     [](const QString& path) { (void)calendar::ReadEventsFile(path); }},
    {"vlqtp.dlj", [](const QString& path) { CopyBuilt("vlqtp.dlj", path); },
     [](const QString& path) {
       const elements::ElementDatabase elements(FolderOf(path));
       for (int z = 0; z <= 112; ++z) (void)elements.Find(z);
     },
     40},
    {"vlqlp.dlj", [](const QString& path) { CopyBuilt("vlqlp.dlj", path); },
     [](const QString& path) {
       if (const auto draws = lottery::OpenDrawsDatabase(FolderOf(path))) {
         // Samples the rows to keep a round short: with 300 draws it asks for rows 0, 97, 194 and
         // 291.
         for (int row = 0; row < draws->Count(); row += 97) (void)draws->Description(row, Locale());
       }
     },
     25},
    {"vlqcl.dlj", [](const QString& path) { CopyBuilt(calendar::kSaintsDatabaseName, path); },
     [](const QString& path) {
       // Open takes the file's path here, not its folder, so the name in this row need not equal
       // the built database's name.
       if (const auto saints = calendar::SaintsBook::Open(path)) {
         (void)saints->FindDay(QDate(2024, 2, 29));
         (void)saints->Search("josé", 0);
       }
     },
     40},
};

// Cuts the file, overwrites, drops or repeats a few stretches of it.
QByteArray Damaged(QByteArray bytes, std::mt19937& random) {
  // The lower bound of 1 keeps the remainder from dividing by zero. Plain remainders of mt19937
  // give the same sequence with every standard library, which the standard distributions do not
  // promise.
  const auto below = [&](qsizetype limit) { return static_cast<qsizetype>(random() % std::max<qsizetype>(limit, 1)); };
  // Strikes one to three times, stopping early once a cut has left nothing to damage.
  for (int blow = 1 + below(3); blow > 0 && !bytes.isEmpty(); --blow) {
    const qsizetype at = below(bytes.size());
    // Small files lose or gain at most 8 bytes a blow, so that much of their structure survives
    // for the reader to go through; from 4096 bytes up a stretch may reach 4096.
    const qsizetype length = 1 + below(bytes.size() < 4096 ? 8 : 4096);
    switch (below(4)) {
      case 0:
        // The position is below the size, so a cut drops at least one byte, and at 0 it leaves an
        // empty file, which the reader must also cope with.
        bytes.truncate(at);
        break;
      case 1:
        // Fills the stretch with one repeated byte value. A stretch that runs past the end makes
        // the file grow: with 10 bytes, position 8 and length 5, two bytes go and five come,
        // giving 13.
        bytes.replace(at, length, QByteArray(length, static_cast<char>(random())));
        break;
      case 2:
        bytes.remove(at, length);
        break;
      default:
        // The copied stretch may come from anywhere in the file and is shorter than asked when it
        // meets the end.
        bytes.insert(at, bytes.mid(below(bytes.size()), length));
        break;
    }
  }
  return bytes;
}

class DamagedFile : public testing::TestWithParam<FileKind> {};

// Every damaged file is either read or refused with a file error; the sanitizers' build catches the rest.
TEST_P(DamagedFile, IsReadOrRefused) {
  const FileKind& kind = GetParam();
  const QTemporaryDir folder;
  const QString path = folder.filePath(kind.Name);
  kind.WriteSound(path);
  const QByteArray sound = ReadWholeFile(path, 1 << 26);
  // With an empty sample the damage loop would do nothing and the rounds would all read the same
  // empty file.
  ASSERT_FALSE(sound.isEmpty());
  // The undamaged sample has to pass first, as the rounds below accept a file error and would hide
  // a sample that is refused from the start.
  ASSERT_NO_THROW(kind.Read(path));

  // The fixed seed makes a failing round come back with the same damage, as long as the sample's
  // bytes stay the same.
  std::mt19937 random(15);
  for (int round = 0; round < kind.Rounds; ++round) {
    // Starts from the sound bytes each time, so damage does not pile up from round to round.
    const QByteArray damaged = Damaged(sound, random);
    WriteFileAtomically(path, damaged);
    try {
      // Only FileError counts as a refusal; another exception leaves the test body and GoogleTest
      // reports it as a failure.
      kind.Read(path);
    } catch (const FileError&) {
    }
    // A settings file that cannot be read is kept as its backup before anything replaces it.
    if (QFile::exists(path + ".bak")) {
      ASSERT_EQ(ReadWholeFile(path + ".bak", 1 << 26), damaged) << round;
      // Left in place, this backup would be compared with the next round's bytes.
      QFile::remove(path + ".bak");
    }
  }
}

// GoogleTest allows only letters, digits and underscores in these names, and no two alike, so
// "stat.dat" becomes "stat_dat".
INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedFile, testing::ValuesIn(kFileKinds),
                         [](const auto& test) { return QString(test.param.Name).replace('.', '_').toStdString(); });

}  // namespace
}  // namespace velquo
