#pragma once

#include "shell/core/settings.h"

namespace velquo {

inline constexpr char kOwnAlarmSoundFile[] = "alarma6.wav";

// Copies the settings that the preferences window edits, and leaves whatever the tools changed meanwhile.
void CopyPreferences(const Settings& from, Settings& to);

// What the defaults button proposes. Unlike "restore" it keeps the session counter and chooses Spanish.
Settings OriginalPreferences(const Settings& saved);

// Makes a copy of `source` the user's own alarm sound. Throws FileError, keeping the old sound, unless it is a WAV
// file.
void InstallOwnAlarmSound(const QString& source, const QString& soundFolder);

}  // namespace velquo
