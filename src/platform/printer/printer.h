#pragma once

#include "platform/sheet/sheet.h"

class QWidget;

namespace velquo {

enum class PrintOutcome { Printed, Cancelled, Failed };

// Where printouts go. It shows no message of its own: the caller reports a failure.
class Printer {
 public:
  virtual ~Printer() = default;

  virtual PrintOutcome Print(const Sheet& sheet, QWidget* parent) = 0;
};

}  // namespace velquo
