#pragma once

#include <vector>

#include "platform/printer/printer.h"
#include "platform/sheet/sheet.h"

namespace velquo {

// Keeps the sheets instead of printing them. With VELQUO_PRINTOUTS naming a folder, it also writes each sheet there as
// a PDF, so that a person can look at every printout the tests make.
class RecordingPrinter : public Printer {
 public:
  PrintOutcome Outcome = PrintOutcome::Printed;
  std::vector<Sheet> Printed;

  PrintOutcome Print(const Sheet& sheet, QWidget*) override;
};

}  // namespace velquo
