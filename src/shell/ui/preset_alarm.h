#pragma once

#include <optional>

#include "shell/core/box_request.h"

namespace velquo {

class Shell;

// Shows `question`, a text input with "OK" and "Cancel", and asks again with the error box until the answer is a time
// of day. Gives that time as it was typed, nothing for "Cancel", and an empty text for a third button, "Clear".
std::optional<QString> AskTimeOfDay(Shell& shell, const BoxRequest& question);

// The same, for the preset alarm `index` (from 0), starting from its present time, with two-digit minutes and seconds
// ("7:5" gives "7:05"). It stores nothing.
std::optional<QString> AskPresetAlarmTime(Shell& shell, int index, ButtonSet buttons);

}  // namespace velquo
