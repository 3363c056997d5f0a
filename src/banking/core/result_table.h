#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QDate>

#include "banking/core/operation.h"
#include "shell/core/tool_links.h"

namespace velquo::banking {

// Column 0 of every table names the period: a loan's month or a plan's year.
inline constexpr int kPeriodColumn = 0;
inline constexpr int kPrincipalColumn = 2;
inline constexpr int kInterestColumn = 3;
inline constexpr int kDebtColumn = 4;
inline constexpr int kMaxColumns = 5;

// The amounts of one period, from column 1 on.
using TableRow = std::array<DoubleDouble, kMaxColumns - 1>;

// The amortisation table of a loan, or the years of a savings plan. Rows count from 0, and a cell outside the table is
// empty. Texts are made when they are asked for.
class ResultTable {
 public:
  explicit ResultTable(BankOperationType type = BankOperationType::Loan, ResultNumberFormat format = {},
                       std::vector<TableRow> rows = {});

  BankOperationType Type() const { return type_; }
  const ResultNumberFormat& Format() const { return format_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  int ColumnCount() const;
  bool HasCell(int row, int column) const;

  Phrase Header(int column) const;
  QString Cell(int row, int column) const;
  // The number that a cell shows; in the period column, the period's number even when it is dated.
  double Value(int row, int column) const;

  // Names each period by its month or year, the first being that of `firstDate`.
  void ApplyDateLabels(QDate firstDate) { firstDate_ = firstDate; }
  bool IsDated() const { return firstDate_.has_value(); }

 private:
  QString PeriodLabel(int row) const;

  BankOperationType type_;
  ResultNumberFormat format_;
  std::vector<TableRow> rows_;
  std::optional<QDate> firstDate_;
};

// One column against the period numbers, as bars.
PlotSeries ColumnSeries(const ResultTable& table, int column, const Locale& locale);

}  // namespace velquo::banking
