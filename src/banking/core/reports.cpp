/*
 * Builds the message texts of the side calculations: a loan's rate, its duration, an early
 * repayment and the sum of selected cells. The first two solve for the missing figure from
 * LoanFigures. The other two work on the cells of a finished ResultTable, reading their texts back
 * as cents, so that their sums agree with what the table shows. Each report then joins its entries
 * through Paragraphs.
 */
#include "banking/core/reports.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

#include "banking/core/amount.h"
#include "platform/core/checked_math.h"
#include "shell/core/error_catalogue.h"
#include "texts/banking.h"
#include "texts/common.h"

namespace velquo::banking {
namespace {

// A caption with its figure under it.
QString Entry(const QString& caption, const QString& figure) { return caption + '\n' + figure; }

QString Paragraphs(const QStringList& paragraphs) { return paragraphs.join("\n\n"); }

QString AmountEntry(const LoanFigures& loan, const Locale& locale) {
  return Entry(locale.Text(Txt::BankAmountBorrowed) + "  ", locale.Numbers.Text(loan.Amount));
}

QString PaymentEntry(const LoanFigures& loan, const Locale& locale) {
  return Entry(locale.Text(Txt::BankMonthlyPayment) + locale.Text(Txt::BankColon),
               locale.Numbers.Text(loan.MonthlyPayment));
}

// A month that is begun counts, unless it is only the noise of the arithmetic.
double WholeMonths(double months) {
  // 36.0000000001 stays 36 months, while 36.2 becomes 37. The result is at least 1.
  constexpr double kNoise = 1e-9;
  return std::max(1.0, std::ceil(months - kNoise));
}

// Amounts are added and compared in cents, as the cells show them: whole numbers, which two-double arithmetic adds
// exactly.
DoubleDouble SumOf(const ResultTable& table, CellRun cells) {
  // With 0 decimals the rounded cells are added, not the finer amounts behind them. Both ends of
  // the run count, and a run whose last row lies before its first gives 0.
  DoubleDouble cents = 0;
  for (int row = cells.FirstRow; row <= cells.LastRow; ++row) {
    cents = cents + ReadCents(table.Cell(row, cells.Column), table.Format().Numbers);
  }
  return cents;
}

// Takes principals off the money until it would go below 0. With 250.00 and principals of 100.00,
// 101.00 and 102.00 from row 0, what is left goes 150.00, 49.00, -53.00, so the answer is row 1.
// Money that runs out exactly still covers its row. If even the first principal is too much, the
// result is firstRow - 1.
int LastRowCovered(const ResultTable& loan, int firstRow, DoubleDouble availableCents) {
  DoubleDouble centsLeft = availableCents;
  for (int row = firstRow; row < loan.RowCount(); ++row) {
    centsLeft -= ReadCents(loan.Cell(row, kPrincipalColumn), loan.Format().Numbers);
    if (centsLeft < 0) return row - 1;
  }
  return loan.RowCount() - 1;
}

// The general form of a sum of cents.
QString SumText(DoubleDouble cents, const Locale& locale) { return locale.Numbers.Text((cents / kCentsInUnit).High); }

QString InputLines(const BankOperation& operation, const Locale& locale) {
  const auto line = [](const QString& caption, const QString& value) {
    return value.isEmpty() ? QString() : caption + " = " + value;
  };
  const QString unit = locale.Text(operation.TermInMonths ? Txt::BankMonths : Txt::BankYears);
  QStringList lines = {line(locale.Text(Txt::BankCapital), operation.Capital),
                       line(InterestCaption(locale), operation.Interest),
                       line(locale.Text(Txt::BankTerm), operation.Term) + " (" + unit + ')',
                       line(locale.Text(Txt::BankContribution), operation.Contribution),
                       line(locale.Text(Txt::BankIncrease), operation.Increase)};
  // A blank input gives an empty line, which is dropped here, so a loan without a contribution
  // does not mention one.
  lines.removeAll(QString());
  return lines.join('\n');
}

}  // namespace

QString LoanRateReport(const LoanFigures& loan, double years, ResultNumberFormat format, const Locale& locale) {
  // The term goes in as months because the payments are monthly, and the rate comes back per
  // month: 0.005 is shown as 0.005 · 12 · 100 = 6 percent a year.
  const double rate = PeriodicRate(years * kMonthsInYear, loan.MonthlyPayment, loan.Amount, loan.Timing);
  return Paragraphs({locale.Text(Txt::BankRateHeading), AmountEntry(loan, locale), PaymentEntry(loan, locale),
                     Entry(locale.Text(Txt::BankLoanYears), locale.Numbers.Text(years)),
                     Entry(locale.Text(Txt::BankRateFound), format.Text(rate * kMonthsInYear * kPercent))}) +
         "\n\n";
}

QString LoanDurationReport(const LoanFigures& loan, double annualPercent, const Locale& locale) {
  constexpr int kYearDecimals = 2;
  const NumberFormat& numbers = locale.Numbers;
  // The reverse of the rate report: 6 percent a year becomes 0.005 a month.
  const double rate = annualPercent / kPercent / kMonthsInYear;
  const double months = WholeMonths(NumberOfPeriods(rate, loan.MonthlyPayment, loan.Amount, loan.Timing));
  // The years are taken from the months already rounded up, so both figures describe the same
  // duration: 40 months and 3.33 years.
  const double years = RoundHalfEven(months / kMonthsInYear, kYearDecimals);
  const QString duration = numbers.Text(months) + ' ' + locale.Text(Txt::Months) + '\n' + numbers.Text(years) + ' ' +
                           locale.Text(Txt::BankYears) + '\n';
  return Paragraphs({locale.Text(Txt::BankDurationHeading), AmountEntry(loan, locale),
                     Entry(InterestCaption(locale) + locale.Text(Txt::BankColon), numbers.Text(annualPercent)),
                     PaymentEntry(loan, locale), Entry(locale.Text(Txt::BankDurationFound), duration)});
}

QString EarlyRepaymentReport(const ResultTable& loan, int firstRow, const QString& available, const Locale& locale) {
  const DoubleDouble availableCents = ReadCents(available, locale.Numbers);
  // The money pays off whole principals, so the last row covered fixes all the figures that
  // follow.
  const int lastRow = LastRowCovered(loan, firstRow, availableCents);
  if (lastRow < firstRow) throw MathWarning{ErrorCode::RepaymentTooSmall};
  const DoubleDouble repaid = SumOf(loan, {kPrincipalColumn, firstRow, lastRow});
  // Not negative, because LastRowCovered stops before the money is overdrawn.
  const DoubleDouble leftOver = (availableCents - repaid) / kCentsInUnit;
  // The interest of the repaid rows is what the borrower no longer pays.
  const DoubleDouble saved = SumOf(loan, {kInterestColumn, firstRow, lastRow}) / kCentsInUnit;
  // Cells of the period column carry their dates once the table is dated, and the period then
  // shows them.
  const QString period = loan.Cell(firstRow, kPeriodColumn) + "  -  " + loan.Cell(lastRow, kPeriodColumn);

  QString note;
  for (const Phrase line : {Txt::BankFeeNote1, Txt::BankFeeNote2, Txt::BankFeeNote3}) note += locale.Text(line) + '\n';
  // Rows count from 0, so with 120 rows and a last repaid row of 11, 120 - 1 - 11 = 108 payments
  // are left. The capital left is the debt cell of that same row.
  return Paragraphs({locale.Text(Txt::BankAvailable), available,
                     Entry(locale.Text(Txt::BankPeriodRepaid) + "  ", period),
                     Entry(locale.Text(Txt::BankCapitalRepaid), SumText(repaid, locale)),
                     Entry(locale.Text(Txt::BankLeftOver), loan.Format().Text(leftOver)),
                     Entry(locale.Text(Txt::BankInterestSaved), loan.Format().Text(saved)),
                     Entry(locale.Text(Txt::BankPaymentsLeft), QString::number(loan.RowCount() - 1 - lastRow)),
                     Entry(locale.Text(Txt::BankCapitalLeft), loan.Cell(lastRow, kDebtColumn)), note});
}

QString CellSumReport(const BankOperation& operation, const ResultTable& table, CellRun cells, const Locale& locale) {
  // The call with two texts fills %1 and %2 in one pass; each number then takes the lowest place
  // left, %3 and then %4. Rows 0 to 11 read as 1 to 12.
  const QString interval = QString("%1  %2  %3  -  %4")
                               .arg(locale.Text(Txt::BankInterval), locale.Text(table.Header(kPeriodColumn)))
                               .arg(cells.FirstRow + 1)
                               .arg(cells.LastRow + 1);
  // The empty paragraph widens the gap before the sum. The count includes both ends of the run,
  // which has to be in ascending order.
  return Paragraphs(
      {BankOperationTitle(operation.Type, locale), InputLines(operation, locale),
       locale.Text(Txt::BankSelectedColumn) + "  " + locale.Text(table.Header(cells.Column)),
       locale.Text(Txt::BankSelectedCellCount) + ' ' + QString::number(cells.LastRow - cells.FirstRow + 1), interval,
       "", locale.Text(Txt::BankSum) + ' ' + SumText(SumOf(table, cells), locale)});
}

}  // namespace velquo::banking
