/*
 * Supports the preferences window: copies its settings between two Settings objects, proposes
 * defaults and installs the user's alarm sound.
 */
#include "shell/core/preferences.h"

#include "platform/core/files.h"
#include "platform/sound/wav_file.h"

namespace velquo {

void CopyPreferences(const Settings& from, Settings& to) {
  // Assigns through pointers to members of different types. A setting added to the window must be
  // listed below, or its edited value never reaches `to`.
  const auto copy = [&](auto... setting) { ((to.*setting = from.*setting), ...); };
  copy(&Settings::LanguageNumber, &Settings::OsFamily, &Settings::MessageAutoCloseDelay, &Settings::SessionCounter,
       &Settings::WebAddress, &Settings::SoundEnabled, &Settings::OldCpuClass, &Settings::MenuColorEffects);
  copy(&Settings::CurrencyName1, &Settings::CurrencyName2, &Settings::ExchangeRate, &Settings::EquationSolveMode,
       &Settings::LargeDisplayEnabled);
  copy(&Settings::AlarmSoundFile, &Settings::AlarmDuration, &Settings::DefaultAlarmIndex,
       &Settings::AlarmSoundReminder);
  copy(&Settings::CalendarDataFile, &Settings::LoadCalendarFileAtStart);
}

Settings OriginalPreferences(const Settings& saved) {
  Settings original;
  // Differs on purpose from the initial values in Settings, where this mode is 1 and the menu
  // effects are off.
  original.EquationSolveMode = 0;
  original.MenuColorEffects = true;
  original.OsFamily = saved.OsFamily;
  original.SessionCounter = saved.SessionCounter;
  return original;
}

void InstallOwnAlarmSound(const QString& source, const QString& soundFolder) {
  constexpr qint64 kLargestSound = qint64{256} << 20;
  if (!IsWavFile(source)) throw FileError("not a WAV file");
  // The source is read before writing starts, so a failed read leaves the old sound alone.
  // `soundFolder` must end in "/", because the name is simply appended.
  WriteFileAtomically(soundFolder + kOwnAlarmSoundFile, ReadWholeFile(source, kLargestSound));
}

}  // namespace velquo
