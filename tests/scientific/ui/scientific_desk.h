#pragma once

#include <gmock/gmock.h>

#include "scientific/ui/scientific_plug_in.h"
#include "scientific/ui/solvers_plug_in.h"
#include "support/calculator/calculator_desk.h"

namespace velquo::scientific {

// A calculator with all the scientific keys and the resistor panel, as the program has it, whose random numbers always
// come in the same order.
struct ScientificDesk {
  explicit ScientificDesk(Language language = Language::Spanish, char decimalSeparator = '.')
      : Calculator({calculator::FactoryOf<ScientificPlugIn>(Random), calculator::FactoryOf<SolversPlugIn>(Statistics)},
                   language, decimalSeparator) {}

  RandomNumbers Random{2024};
  statistics::StatisticsStore Statistics;
  CalculatorDesk Calculator;
};

// What the user types, the keys pressed, and what the display and the result line then show.
struct KeyCase {
  const char* Name;
  // Entered as if typed, so that signs and marks need no key.
  const char* Typed;
  std::vector<CalculatorDesk::Input> Keys;
  // Not checked when null.
  const char* Display;
  const char* Result;
};

inline void RunCases(std::span<const KeyCase> cases) {
  for (const KeyCase& row : cases) {
    SCOPED_TRACE(row.Name);
    ScientificDesk desk;
    CalculatorDesk& calculator = desk.Calculator;
    if (*row.Typed) calculator.Enter(row.Typed);
    calculator.Keys(row.Keys);
    if (row.Display) {
      EXPECT_EQ(calculator.Display(), row.Display);
    }
    EXPECT_EQ(calculator.Result(), row.Result);
  }
}

}  // namespace velquo::scientific
