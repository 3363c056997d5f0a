#pragma once

#include <QRegularExpression>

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
  // Written with a point in every locale.
  bool ResultIsInvariant = false;
};

// With a decimal comma, each point between two digits of the case becomes a comma.
inline QString InLocale(const char* text, char decimalSeparator) {
  QString written = QString::fromUtf8(text);
  if (decimalSeparator == ',') written.replace(QRegularExpression(R"((\d)\.(\d))"), R"(\1,\2)");
  return written;
}

inline void RunCases(std::span<const KeyCase> cases, char decimalSeparator = '.') {
  for (const KeyCase& row : cases) {
    SCOPED_TRACE(row.Name);
    ScientificDesk desk(Language::Spanish, decimalSeparator);
    CalculatorDesk& calculator = desk.Calculator;
    if (*row.Typed) calculator.Enter(InLocale(row.Typed, decimalSeparator));
    calculator.Keys(row.Keys);
    if (row.Display) {
      EXPECT_EQ(calculator.Display(), InLocale(row.Display, decimalSeparator));
    }
    EXPECT_EQ(calculator.Result(), row.ResultIsInvariant ? row.Result : InLocale(row.Result, decimalSeparator));
  }
}

}  // namespace velquo::scientific
