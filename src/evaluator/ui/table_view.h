#pragma once

#include <vector>

#include "evaluator/core/values_table.h"
#include "platform/ui/grid.h"
#include "shell/ui/tool_window.h"

namespace velquo::evaluator {

// Shows the values table, and in edit mode lets the user type into it.
class TableView {
 public:
  TableView(ToolWindow& window, ValuesTable& table);

  QString Heading(Column column) const;
  int ExpressionResultCount() const { return expressionResultCount_; }

  // Each follows a change of the table.
  void ShowCleared(bool forFunctions);
  void ShowNewTable();
  void Refresh() { grid_->Refresh(); }
  void AddResult(const QString& text);

  void ToggleEditMode();
  void ToggleSidewaysScrolling();
  void ForgetEdits();
  // Ends the typing of the current cell.
  void CommitCell();
  // Makes the typed rows the table. False when X and F(x) do not end in the same row.
  bool AdoptEdits();

 private:
  GridSource Source();
  void AddMarkers();
  bool OnKey(const QKeyEvent& key);
  void Type(QChar key);
  void MoveToNextCell();
  void LeaveCell(int row, int column);
  void Write(int row, Column column, const QString& text);
  void SetSidewaysScrolling(bool on);
  bool ScrollsSideways() const;
  void SetWorkingColumnsWidth(int twips);

  ToolWindow& window_;
  ValuesTable& table_;
  bool forFunctions_ = true;
  int shownRows_ = 0;
  int expressionResultCount_ = 0;
  bool tableEditMode_ = false;
  bool hasEditedXOrF_ = false;
  std::vector<int> columnWidths_;
  Grid* grid_;
  QWidget* editModeMarker_ = nullptr;
  QWidget* modifiedMarker_ = nullptr;
  QWidget* typingMarker_ = nullptr;
};

}  // namespace velquo::evaluator
