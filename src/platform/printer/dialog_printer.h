#pragma once

#include <functional>
#include <memory>

#include "platform/printer/printer.h"

class QPrinter;

namespace velquo {

// Lets the user set `printer` up; false when they cancel.
bool ShowPrintDialog(QPrinter& printer, QWidget* parent);

// Asks where and how to print, starting from the user's last choice, and sends a job for each copy. A PDF file holds
// all the copies.
class DialogPrinter : public Printer {
 public:
  using Dialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

  explicit DialogPrinter(Dialog dialog = ShowPrintDialog);
  ~DialogPrinter() override;

  PrintOutcome Print(const Sheet& sheet, QWidget* parent) override;

 private:
  Dialog dialog_;
  std::unique_ptr<QPrinter> printer_;  // Made on first use: looking for printers can take seconds.
};

// Prints one copy on A4 to a file, without asking.
bool WritePdf(const Sheet& sheet, const QString& path);

}  // namespace velquo
