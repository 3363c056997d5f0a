#pragma once

#include <QDateEdit>

#include "banking/core/reports.h"
#include "platform/ui/grid.h"
#include "shell/ui/tool_window.h"

namespace velquo::banking {

// The result grid, and the row of buttons that work on it: dates, early repayment and the plot.
class TablePanel {
 public:
  struct Commands {
    std::function<void()> RepayEarly;
    std::function<void(CellRun)> SumCells;
  };

  TablePanel(ToolWindow& window, Commands commands);

  const ResultTable& Table() const { return table_; }
  // Leaves the headers of that type over a few empty rows.
  void ResetResultTable(BankOperationType type);
  void Show(ResultTable table);

  bool IsPickingDate() const { return picker_->hasFocus(); }

 private:
  Button* AddButton(const QString& name, int left, int width, const QString& caption, Phrase tip,
                    std::function<void()> action);
  void AddGrid();
  void AddDatePicker();
  void AddSumMenu();
  void Replace(ResultTable table, int shownRows);
  void FitColumns();

  void ActOnCurrentCell();
  // Two or more amounts of one column, if that is what is selected.
  std::optional<CellRun> SelectedRun() const;
  void OfferSum(QPoint globalPosition);
  bool TakeGridKey(const QKeyEvent& key);
  void ToggleDatePicker();
  void ApplyDateLabels();
  void SendBankTableToPlotter();

  ToolWindow& window_;
  Commands commands_;
  ResultTable table_;
  int shownRows_ = 0;
  Button* defineDates_ = nullptr;
  Button* applyDates_ = nullptr;
  Button* repay_ = nullptr;
  Button* plot_ = nullptr;
  Grid* grid_ = nullptr;
  QDateEdit* picker_ = nullptr;
  QMenu* sumMenu_ = nullptr;
};

}  // namespace velquo::banking
