#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "matrices/core/operations.h"
#include "platform/ui/grid.h"
#include "platform/ui/metrics.h"

namespace velquo::matrices {

// A grid of texts with a title over each column and a number beside each row, such as the matrices and the system.
// A press on a header touches no cell.
class TextGrid {
 public:
  struct Design {
    QString Name;
    TwipRect Place;
    QString Tip;
    // The title of column `column`, from 0.
    std::function<QString(int column)> ColumnTitle;
  };

  TextGrid(QWidget* parent, Design design);

  Grid* View() const { return view_; }
  const TextMatrix& Cells() const { return cells_; }
  int Rows() const { return cells_.Rows(); }
  int Columns() const { return cells_.Columns(); }

  // An empty grid of that size.
  void Resize(int rows, int columns) { SetCells(TextMatrix(rows, columns), headersShown_); }
  // Every cell empty; the size and the headers stay.
  void EmptyCells();
  // Headers are shown once the grid has been laid out for a matrix or a system.
  void SetCells(TextMatrix cells, bool showHeaders);
  // A new size that keeps the texts of the cells and headers that remain; new cells and headers are empty, and the
  // headers stay as they read until the grid is laid out again.
  void KeepAndResize(int rows, int columns);
  void SetCell(int row, int column, const QString& text);

  // The cell under a mouse press on the grid, if it is on one.
  std::optional<std::pair<int, int>> CellAt(const QMouseEvent& press) const;

 private:
  void Refresh();
  QString ColumnTitle(int column) const;
  QString RowTitle(int row) const;

  Grid* view_;
  TextMatrix cells_;
  std::function<QString(int)> columnTitle_;
  bool headersShown_ = false;
  // The headers that a resize left as they stood.
  std::optional<std::vector<QString>> keptColumnTitles_;
  std::optional<std::vector<QString>> keptRowTitles_;
};

}  // namespace velquo::matrices
