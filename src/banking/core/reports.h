#pragma once

#include "banking/core/annuity.h"
#include "banking/core/operation.h"
#include "banking/core/result_table.h"

// The side calculations, each of which ends in the text of a message box. All throw MathError when there is no answer.

namespace velquo::banking {

struct LoanFigures {
  double Amount = 0;
  double MonthlyPayment = 0;
  PaymentTiming Timing = PaymentTiming::MonthEnd;
};

QString LoanRateReport(const LoanFigures& loan, double years, ResultNumberFormat format, const Locale& locale);

QString LoanDurationReport(const LoanFigures& loan, double annualPercent, const Locale& locale);

// `available` pays off the whole principals of consecutive payments, from `firstRow` on, as far as it reaches. Throws
// MathWarning when it does not cover even one.
QString EarlyRepaymentReport(const ResultTable& loan, int firstRow, const QString& available, const Locale& locale);

// Cells of one column, both ends included.
struct CellRun {
  int Column = 0;
  int FirstRow = 0;
  int LastRow = 0;
};

QString CellSumReport(const BankOperation& operation, const ResultTable& table, CellRun cells, const Locale& locale);

}  // namespace velquo::banking
