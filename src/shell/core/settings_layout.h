#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "shell/core/settings.h"

// Where each setting stands in the settings file, and in which form. The reader and the writer both follow this.

namespace velquo::settings_layout {

// A label or the end of a record. It is written for people and never looked at: only the position of an item counts.
struct Filler {
  QString Text;
};

struct Colour {
  ColourNumber* Value;
};

// A whole number that picks from a list. One outside the bounds leaves the default in place, or gives `Otherwise`.
struct Bounded {
  int* Value;
  int Lowest;
  int Highest;
  std::optional<int> Otherwise = std::nullopt;
};

// A text that may hold nothing, which is written as an empty item. A quoted empty text reads the same.
struct OptionalText {
  QString* Value;
};

// A flag written as 0 or 1.
struct Bit {
  bool* Value;
};

// The name of one of the alarm sounds. Any other text leaves the default in place.
struct AlarmSound {
  QString* Value;
};

using Field = std::variant<Filler, double*, bool*, QString*, QDate*, Colour, Bounded, Bit, AlarmSound, OptionalText>;
using Line = std::vector<Field>;

inline constexpr char kEndOfRecord[] = "\n";

// The lines that every file has. Their fields point into `settings`.
std::vector<Line> RequiredLines(Settings& settings);

// The line that follows them, with the last memory. A file is sound without it.
Line LastMemoryLine(Settings& settings);

}  // namespace velquo::settings_layout
