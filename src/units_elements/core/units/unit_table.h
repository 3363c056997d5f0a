#pragma once

#include <optional>
#include <span>

#include <QStringView>

#include "platform/core/phrase.h"

namespace velquo::units {

inline constexpr int kMaxUnitsInTable = 39;

struct UnitEntry {
  // The same in every language. "¤" marks the SI unit, and braces hold the symbol.
  QStringView Caption;
  // One such unit, in the table's base unit.
  double Factor = 1;
  // The other provinces that used a historical measure.
  QStringView AlsoAppliedIn;
};

// Units of one magnitude, any of which converts to any other.
struct UnitTable {
  Phrase Magnitude;
  QStringView Dimension;
  std::span<const UnitEntry> Units;
  std::optional<int> HelpTopic;
};

}  // namespace velquo::units
