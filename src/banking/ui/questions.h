#pragma once

#include "banking/core/reports.h"
#include "shell/ui/shell.h"

// The commands that are carried out in message boxes.

namespace velquo::banking {

// For a command that the figures entered are not enough for.
inline const ErrorBox kMissingDataBox{.MessageSoundId = Sound::Duck, .Style = BoxStyle::Warning};

PaymentTiming AskPaymentTiming(Shell& shell, const QString& title);

void ComputeLoanRate(Shell& shell, ResultNumberFormat format);
void ComputeLoanDuration(Shell& shell);
// `payment` and `available` are texts of the window.
void ComputeEarlyRepayment(Shell& shell, const ResultTable& loan, const QString& payment, const QString& available);
void SumSelectedCells(Shell& shell, const BankOperation& operation, const ResultTable& table, CellRun cells);

}  // namespace velquo::banking
