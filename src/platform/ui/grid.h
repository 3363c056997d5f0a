#pragma once

#include <functional>
#include <vector>

#include <QTableView>

namespace velquo {

// Where a grid gets what it shows. It keeps no copy and asks only for the cells in view, so a table of any length
// costs the same. Rows and columns count from 0 and leave out the headers. Only the first three are required.
struct GridSource {
  std::function<int()> RowCount;
  std::function<int()> ColumnCount;
  std::function<QString(int row, int column)> Cell;
  // A header is shown only when its titles are given.
  std::function<QString(int column)> ColumnTitle;
  std::function<QString(int row)> RowTitle;
  // To the right when not given.
  std::function<Qt::Alignment(int column)> Alignment;
  // An invalid colour leaves the grid's own.
  std::function<QColor(int row, int column)> BackColour;
  // Makes the cells editable in place; called when an edit is committed.
  std::function<void(int row, int column, const QString& text)> Edit;
};

class Grid : public QTableView {
 public:
  Grid(GridSource source, QWidget* parent);

  // Call after the source has changed. The current cell and the scroll position stay where they can.
  void Refresh();

  // Widths are in twips and stretch with the window. The last one given also serves the columns behind it, and a
  // width of 0 hides a column.
  void SetColumnWidths(std::vector<int> twips);
  void SetRowTitleWidth(int twips);
  // Pixels between the letters of a row and the next row; 5 unless set.
  void SetRowPadding(int pixels);
  void SetHeaderColours(const QColor& text, const QColor& background);

  // -1 when there is no current cell.
  int CurrentRow() const { return currentIndex().row(); }
  int CurrentColumn() const { return currentIndex().column(); }
  // Also scrolls the cell into view.
  void SetCurrentCell(int row, int column);
  void OnCurrentCellChanged(std::function<void()> handler);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  class Model;

  void ApplySizes();
  void AlignTopRow();

  Model* model_;
  std::vector<int> columnWidths_;
  int rowTitleWidth_ = 0;
  int rowPadding_ = 5;
  double appliedStretch_ = 1;
};

}  // namespace velquo
