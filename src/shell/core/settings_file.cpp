/*
 * Loads and saves the settings as a sequence of items in a text file. The layout describes each
 * line as fields that point into a Settings object, and two visitors, FieldReader and FieldWriter,
 * go through the same description, so both directions keep one order. Faults travel as FileError
 * up to SettingsFile, which turns them into false. A failed load also makes the next save back up
 * the old file first.
 */
#include "shell/core/settings_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QDir>
#include <QFileInfo>
#include <QTime>

#include "platform/core/locale.h"
#include "platform/core/record_file.h"
#include "shell/core/settings_layout.h"

namespace velquo {
namespace {

using namespace settings_layout;

// Covers "alarma1.wav" to "alarma6.wav", the last being the user's own sound.
constexpr int kAlarmSoundCount = 6;
constexpr double kWhite = 0xFFFFFF;
constexpr double kLargestShortInteger = std::numeric_limits<std::int16_t>::max();

// "#2024-12-25#", perhaps with a time of day behind the date. A time alone is the zero date.
QDate ReadDate(const QString& item) {
  // "#2024-12-25 10:30:00#" gives 25 December 2024, and "#10:30:00#" gives kZeroDate. A lone "#"
  // passes this test but has no day, so it ends at the last throw.
  if (!item.startsWith(u'#') || !item.endsWith(u'#')) throw FileError("an item is not a date");
  const QString day = item.section(u'#', 1, 1).section(u' ', 0, 0);
  if (const QDate date = QDate::fromString(day, Qt::ISODate); date.isValid()) return date;
  if (day.contains(u':') && QTime::fromString(day, Qt::ISODate).isValid()) return kZeroDate;
  throw FileError("a date does not exist");
}

QString DateItem(QDate date) {
  const QString day = date.toString(Qt::ISODate);
  // Qt gives no text for an invalid date, which is then written as the zero date. The recursion
  // ends there, since kZeroDate has a text.
  return day.isEmpty() ? DateItem(kZeroDate) : u'#' + day + u'#';
}

bool IsAlarmSound(const QString& name) {
  for (int number = 1; number <= kAlarmSoundCount; ++number) {
    if (name == QString("alarma%1.wav").arg(number)) return true;
  }
  return false;
}

struct FieldReader {
  // The item is dropped, but it must be read so that the next field finds its own.
  void operator()(const Filler&) const { File.Item(); }
  void operator()(double* value) const { *value = NumberOr(*value); }
  void operator()(bool* value) const { *value = File.Flag(); }
  void operator()(QString* value) const { *value = File.Text(); }
  void operator()(QDate* value) const { *value = ReadDate(File.Item().Text); }
  void operator()(Bit field) const { *field.Value = File.Flag(); }

  void operator()(Colour field) const {
    // Colours outside 0..0xFFFFFF are pulled to the nearer end, so -5 becomes 0. kButtonTextColour
    // is exempt and stays as it is.
    const double number = NumberOr(*field.Value);
    *field.Value = static_cast<ColourNumber>(number == kButtonTextColour ? number : std::clamp(number, 0.0, kWhite));
  }

  void operator()(Bounded field) const {
    // Rounds before testing the range. For a field of 1..3, 2.8 is stored as 3, while 7 gives
    // `Otherwise`, or leaves the present value if there is none.
    const double number = std::nearbyint(NumberOr(*field.Value));
    if (number >= field.Lowest && number <= field.Highest) {
      *field.Value = static_cast<int>(number);
    } else if (field.Highest <= kLargestShortInteger && std::abs(number) > kLargestShortInteger) {
      // A number beyond 32767 in size, such as 40000, rejects the file where the field's own limit
      // fits in a short integer. A field with a higher limit goes on to `Otherwise`.
      throw FileError("a number is too large for its setting");
    } else if (field.Otherwise) {
      *field.Value = *field.Otherwise;
    }
  }

  void operator()(OptionalText field) const { *field.Value = File.Text(); }

  // Names are compared in lower case. An unknown one is no fault and leaves the present sound.
  void operator()(AlarmSound field) const {
    if (const QString name = File.Text().toLower(); IsAlarmSound(name)) *field.Value = name;
  }

  // An empty item is a setting that was never set.
  double NumberOr(double unset) const {
    const RecordItem item = File.Item();
    if (item.Text.isEmpty()) return unset;
    if (const std::optional<double> number = item.Number()) return *number;
    throw FileError("a setting is not a number");
  }

  RecordReader& File;
};

struct FieldWriter {
  void operator()(const Filler& field) const { File.Text(field.Text); }
  void operator()(const double* value) const { File.Number(*value); }
  void operator()(const bool* value) const { File.Flag(*value); }
  void operator()(const QString* value) const { File.Text(*value); }
  void operator()(const QDate* value) const { File.Bare(DateItem(*value)); }
  // A Bit is written as the number 1 or 0, unlike a plain bool, which goes through File.Flag.
  void operator()(Bit field) const { File.Number(*field.Value ? 1 : 0); }
  void operator()(Colour field) const { File.Number(*field.Value); }
  void operator()(Bounded field) const { File.Number(*field.Value); }
  void operator()(AlarmSound field) const { File.Text(*field.Value); }
  void operator()(OptionalText field) const {
    if (field.Value->isEmpty()) {
      // An empty optional text is written as a bare item, not through File.Text as other texts
      // are.
      File.Bare({});
    } else {
      File.Text(*field.Value);
    }
  }

  RecordWriter& File;
};

void ReadLine(RecordReader& file, const Line& line) {
  // Each field stores its value at once, so a fault further on leaves the earlier settings already
  // changed.
  for (const Field& field : line) std::visit(FieldReader{file}, field);
}

void WriteLine(RecordWriter& file, const Line& line) {
  for (const Field& field : line) std::visit(FieldWriter{file}, field);
  file.EndLine();
}

// Whatever else follows the required lines is no fault, and is not read beyond what that record could take.
bool ContinuesWithNumberRecord(const RecordReader& file) {
  constexpr qsizetype kLongestNumberRecord = 1024;
  RecordReader ahead = file.Ahead(kLongestNumberRecord);
  try {
    // Each call to Item takes the next item, and && fixes the order: a quoted item, a number, then
    // the end mark. A number 0 counts, because the test is whether the optional holds a value.
    return ahead.Item().Quoted && ahead.Item().Number() && ahead.Item().Text == kEndOfRecord;
  } catch (const FileError&) {
    // Running out of items here only means that the optional record is absent.
    return false;
  }
}

// Also turns off loading at start, which would otherwise ask for a file that is gone.
void ForgetMissingCalendarFile(Settings& settings) {
  if (settings.CalendarDataFile.isEmpty() || QFileInfo::exists(settings.CalendarDataFile)) return;
  settings.CalendarDataFile.clear();
  settings.LoadCalendarFileAtStart = false;
}

// Works on a copy, so replacing language number 0 with 1 does not reach the caller. The last
// memory line is optional when reading but is written every time.
RecordWriter Written(Settings settings) {
  if (settings.LanguageNumber == 0) settings.LanguageNumber = 1;
  RecordWriter file;
  for (const Line& line : RequiredLines(settings)) WriteLine(file, line);
  WriteLine(file, LastMemoryLine(settings));
  return file;
}

void BackUp(const QString& path) {
  if (!QFileInfo::exists(path)) return;
  WriteFileAtomically(path + ".bak", ReadWholeFile(path, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

SettingsFile::SettingsFile(const QString& appFolder) : path_(QDir(appFolder).filePath("vqdata.txt")) {}

bool SettingsFile::LoadSettingsFile(Settings& settings) {
  // Gives the caller the defaults even if the file cannot be opened.
  settings = {};
  try {
    RecordReader::ReadFileStart(path_, [&settings](RecordReader& file) {
      // Starts from the defaults again, so that nothing from an earlier pass remains should the
      // reader call this more than once.
      settings = {};
      for (const Line& line : RequiredLines(settings)) ReadLine(file, line);
      if (ContinuesWithNumberRecord(file)) ReadLine(file, LastMemoryLine(settings));
    });
  } catch (const FileError&) {
    needsBackup_ = true;
    return false;
  }
  needsBackup_ = false;
  ForgetMissingCalendarFile(settings);
  return true;
}

bool SettingsFile::SaveSettingsFile(const Settings& settings) {
  try {
    if (needsBackup_) BackUp(path_);
    // Cleared only after BackUp returns. If the backup throws, the old file has not been touched
    // and the next save tries the backup again.
    needsBackup_ = false;
    Written(settings).Save(path_);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

Settings FirstStartSettings(const QLocale& locale) {
  Language spoken = Language::English;
  for (const Language language : kLanguages) {
    // Compares the language without the country, so a Canadian French system gets French.
    if (Locale{language, {}}.DateNames().language() == locale.language()) spoken = language;
  }
  Settings settings;
  // Relies on the enumerators of Language counting from 0 in the order of kLanguages, since
  // TextLanguage subtracts the 1 again.
  settings.LanguageNumber = static_cast<int>(spoken) + 1;
  // Keeps the LanguageNumber just set and writes the memory labels in that language.
  RestoreDefaultSettings(settings, spoken);
  return settings;
}

}  // namespace velquo
