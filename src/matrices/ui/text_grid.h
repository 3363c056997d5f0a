#pragma once

#include <functional>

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
  void EmptyCells() { Resize(Rows(), Columns()); }
  // Headers are shown once the grid has been laid out for a matrix or a system.
  void SetCells(TextMatrix cells, bool showHeaders);
  void SetCell(int row, int column, const QString& text);

  // The cell under a mouse press on the grid, if it is on one.
  std::optional<std::pair<int, int>> CellAt(const QMouseEvent& press) const;

 private:
  void Refresh();

  Grid* view_;
  TextMatrix cells_;
  std::function<QString(int)> columnTitle_;
  bool headersShown_ = false;
};

}  // namespace velquo::matrices
