#pragma once

#include "banking/core/annuity.h"
#include "banking/core/operation.h"
#include "banking/core/result_table.h"

namespace velquo::banking {

// As many as the plot window can take.
inline constexpr int kMaxTableRows = 32767;

struct TableTooLong {};

struct Calculation {
  BankResults Results;
  ResultTable Table;
};

// The operation with "0" in each empty field that its type uses.
BankOperation WithZerosForBlanks(BankOperation operation);

// False without interest, without a term, or without capital where nothing else is paid in. Throws MathError for a
// field that is no number.
bool HasEssentialFigures(const BankOperation& operation, NumberFormat numbers);

// Throws MathWarning for a savings plan whose figures make no sense together and for a figure whose cents are not
// held (kLargestHeldAmount), TableTooLong, and MathError.
Calculation CalculateBankOperation(const BankOperation& operation, PaymentTiming timing, ResultNumberFormat format);

}  // namespace velquo::banking
