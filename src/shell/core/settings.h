#pragma once

#include <array>

#include <QDate>
#include <QString>

#include "platform/core/colour.h"
#include "platform/core/phrase.h"
#include "shell/core/product.h"

namespace velquo {

// 30 December 1899, which stands for a date that has not been set.
inline constexpr QDate kZeroDate = QDate::fromJulianDay(2415019);

inline constexpr int kMaxSessionCounter = 99999;

std::array<QString, 4> DefaultInterModuleMemoryLabels(Language language);

// The preferences, and everything else that is carried from one run to the next.
struct Settings {
  // Spanish for a `LanguageNumber` outside 1..4.
  Language TextLanguage() const;
  bool KnowsOsFamily() const { return OsFamily == 1 || OsFamily == 2; }

  bool operator==(const Settings&) const = default;

  // General.
  int LanguageNumber = 1;         // 1 Spanish, 2 English, 3 French, 4 Catalan.
  int OsFamily = 2;               // 1 or 2; 0 has the next start ask for it.
  int MessageAutoCloseDelay = 0;  // 0 never; 1..4 after 2, 5, 10 or 15 seconds.
  int SessionCounter = 0;
  bool SoundEnabled = true;
  bool OldCpuClass = false;
  bool MenuColorEffects = false;
  QString WindowsUserName;
  QString WebAddress = DefaultWebAddress();

  // Calculator.
  std::array<double, 21> CalcMemory{};        // Memory n is slot n; slot 0 is no memory.
  std::array<double, 4> InterModuleMemory{};  // R1 is slot 0.
  std::array<QString, 4> InterModuleMemoryLabel = DefaultInterModuleMemoryLabels(Language::Spanish);
  std::array<QString, 5> StoredPrograms;
  ColourNumber DisplayBackColor = 15708820;
  ColourNumber DisplayTextColor = 9719081;
  ColourNumber WindowBackColor = 11902587;
  double VatRate = 16;
  QString CurrencyName1 = "euro";
  QString CurrencyName2 = "pts";
  double ExchangeRate = 166.386;  // Units of currency 2 for one of currency 1.
  int EquationSolveMode = 1;      // 0 assisted, 1 advanced.
  bool ScientificMode = true;
  bool LargeDisplayEnabled = false;

  // Alarm.
  QString AlarmSoundFile = "alarma1.wav";
  int DefaultAlarmIndex = 4;  // 0..3 one of `AlarmPresetTimes`, 4 the current time.
  int AlarmDuration = 1;      // 1 short, 2 medium, 3 long.
  bool AlarmSoundReminder = true;
  std::array<QString, 5> AlarmPresetTimes = {"", "22:30:40", "", "", ""};  // "hh:mm:ss" or empty.

  // Calendar.
  std::array<QDate, 2> CalendarReferenceDates = {kZeroDate, kZeroDate};
  std::array<ColourNumber, 7> CalendarColours = {16776960, 12615808, 16777215, kButtonTextColour,
                                                 8438015,  16711680, 16777215};
  // General information, the year's end, saints, moon, zodiac.
  std::array<bool, 5> CalendarInfoRows = {true, true, false, true, false};
  QString CalendarDataFile;
  bool LoadCalendarFileAtStart = false;

  // Lottery: [s - 1][n - 1] tells whether set s holds the number n.
  std::array<std::array<bool, 49>, 3> FavouriteNumberSets{};

  // Chart colour n is slot n - 1; the last two are spare.
  std::array<ColourNumber, 10> ChartColourPalette = {255, 65280, 255, 65280, 16711680, 14737632, 192, 49152, 0, 0};
  std::array<ColourNumber, 15> PlotColorTable = {13026246, 4210688,  65280,    8684032,  65535,
                                                 16776960, 16776960, 255,      16761798, 16711935,
                                                 16744576, 8438015,  16761024, 33023,    14737632};
};

// Keeps the language, the system family, the reference dates, memories 4 to 20 and the spare chart colours. The
// labels of the inter-tool memories are written in `language`.
void RestoreDefaultSettings(Settings& settings, Language language);

}  // namespace velquo
