#pragma once

#include "app/suite/suite.h"
#include "support/desk/desk.h"

namespace velquo {

// A desk with every tool, wired as in the real program.
struct WholeSuite : private SharedState, Desk {
  explicit WholeSuite(Language language = Language::Spanish, char decimalSeparator = '.')
      : Desk(language, decimalSeparator) {
    RegisterTools(Shell, *this);
  }

  statistics::StatisticsStore& Statistics() { return SharedState::Statistics; }
};

// The tools that a user can open without having entered anything.
inline constexpr Tool kOpenableTools[] = {
    Tool::ControlCentre, Tool::Calculator, Tool::Evaluator,   Tool::UnitConverter, Tool::PeriodicTable,
    Tool::Banking,       Tool::Lottery,    Tool::Calendar,    Tool::Stopwatch,     Tool::Geometry,
    Tool::CsvConverter,  Tool::Chart,      Tool::Preferences, Tool::About};

}  // namespace velquo
