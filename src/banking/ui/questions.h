#pragma once

#include "banking/core/reports.h"
#include "shell/ui/tool_window.h"

// The commands that are carried out in message boxes.

namespace velquo::banking {

// For a command that the figures entered are not enough for.
inline const ErrorBox kMissingDataBox{.MessageSoundId = Sound::Duck, .Style = BoxStyle::Warning};

PaymentTiming AskPaymentTiming(Shell& shell, const QString& title);

// Each of these is run for `window`, the banking window.
void ComputeLoanRate(const ToolWindow& window, ResultNumberFormat format);
void ComputeLoanDuration(const ToolWindow& window);
// `payment` and `available` are texts of the window.
void ComputeEarlyRepayment(const ToolWindow& window, const ResultTable& loan, const QString& payment,
                           const QString& available);
void SumSelectedCells(const ToolWindow& window, const BankOperation& operation, const ResultTable& table,
                      CellRun cells);

}  // namespace velquo::banking
