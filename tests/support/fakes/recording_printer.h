#pragma once

#include <vector>

#include "platform/printer/printer.h"
#include "platform/sheet/sheet.h"

namespace velquo {

// Keeps the sheets instead of printing them.
class RecordingPrinter : public Printer {
 public:
  PrintOutcome Outcome = PrintOutcome::Printed;
  std::vector<Sheet> Printed;

  PrintOutcome Print(const Sheet& sheet, QWidget*) override {
    if (Outcome == PrintOutcome::Printed) Printed.push_back(sheet);
    return Outcome;
  }
};

}  // namespace velquo
