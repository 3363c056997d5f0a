/*
 * Holds the amounts of a calculation and turns them into headers, cell texts and plot points on
 * request. The type decides the columns, the format decides the rounding, and a first date, once
 * applied, changes the period labels alone. Value reads its number back from Cell, so a plot
 * follows the figures on display.
 */
#include "banking/core/result_table.h"

#include <span>

#include "texts/banking.h"
#include "texts/common.h"

namespace velquo::banking {
namespace {

std::span<const Phrase> HeadersOf(BankOperationType type) {
  static constexpr Phrase kPlan[] = {Txt::Year, Txt::BankContribution, Txt::BankFinalCapital};
  static constexpr Phrase kLoan[] = {Txt::BankMonth, Txt::BankPayment, Txt::BankPrincipal, Txt::BankInterest,
                                     Txt::BankOutstanding};
  if (type == BankOperationType::SavingsPlan) return kPlan;
  if (type == BankOperationType::Loan) return kLoan;
  // A deposit has no columns, so ColumnCount is 0 and HasCell is false for any position.
  return {};
}

QString AxisTitle(const QString& header) {
  constexpr int kLongest = 5;
  // "Interest" becomes "Inter.", while a header of five letters or fewer stays whole.
  return header.size() > kLongest ? header.left(kLongest) + '.' : header;
}

}  // namespace

ResultTable::ResultTable(BankOperationType type, ResultNumberFormat format, std::vector<TableRow> rows)
    : type_(type), format_(format), rows_(std::move(rows)) {}

// Comes from the type and not from the width of TableRow: a plan shows two of the four amounts.
int ResultTable::ColumnCount() const { return static_cast<int>(HeadersOf(type_).size()); }

bool ResultTable::HasCell(int row, int column) const {
  return row >= 0 && row < RowCount() && column >= 0 && column < ColumnCount();
}

Phrase ResultTable::Header(int column) const { return column < ColumnCount() ? HeadersOf(type_)[column] : Phrase(); }

QString ResultTable::Cell(int row, int column) const {
  if (!HasCell(row, column)) return {};
  // The period is not stored in the row, so column 1 is element 0.
  return column == kPeriodColumn ? PeriodLabel(row) : format_.Text(rows_[row][column - 1]);
}

double ResultTable::Value(int row, int column) const {
  // With 2 decimals, an amount of 888.4879 gives 888.49.
  return column == kPeriodColumn ? row + 1 : format_.Numbers.Read(Cell(row, column));
}

QString ResultTable::PeriodLabel(int row) const {
  const QString number = QString::number(row + 1);
  if (!firstDate_) return number;
  const bool isMonthly = type_ == BankOperationType::Loan;
  // Counted from the first date each time, not from the row before, so a day cut off in a short
  // month does not carry on. Row 2 of a loan that starts in 11/2030 reads "01/2031  (3)".
  const QDate date = isMonthly ? firstDate_->addMonths(row) : firstDate_->addYears(row);
  const QString month = isMonthly ? QString::asprintf("%02d/", date.month()) : QString();
  return month + QString::asprintf("%04d", date.year()) + "  (" + number + ')';
}

PlotSeries ColumnSeries(const ResultTable& table, int column, const Locale& locale) {
  PlotSeries series{.GraphTitle = BankOperationTitle(table.Type(), locale),
                    .GraphXTitle = locale.Text(table.Header(kPeriodColumn)),
                    .GraphYTitle = AxisTitle(locale.Text(table.Header(column))),
                    .AsBars = true,
                    .Decimals = kCentDecimals};
  for (int row = 0; row < table.RowCount(); ++row) {
    series.Points.emplace_back(table.Value(row, kPeriodColumn), table.Value(row, column));
  }
  return series;
}

}  // namespace velquo::banking
