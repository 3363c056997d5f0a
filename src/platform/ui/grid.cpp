/*
 * Shows a table without holding its cells: the model keeps just the row and column counts last
 * told to the view, and painting asks the source's functions for each value. After the source
 * changes, Refresh has to run, to bring those counts into line and repaint. Widths, row padding,
 * font, window stretch and the number of columns all lead to ApplySizes, which works the sizes out
 * again from the twips and pixels kept in the grid. AlignTopRow runs after the view's own layout
 * and scrolling and corrects the row offset they leave.
 */
#include "platform/ui/grid.h"

#include <algorithm>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>

#include "platform/ui/events.h"
#include "platform/ui/placement.h"

namespace velquo {

// The view is told rows_ and columns_, while the source may already be longer or shorter. So
// rowCount and columnCount answer from the former, and data, headerData and setData check against
// the latter.
class Grid::Model : public QAbstractTableModel {
 public:
  Model(GridSource source, QObject* parent) : QAbstractTableModel(parent), source_(std::move(source)) {}

  const GridSource& Source() const { return source_; }

  // Announces just the difference in size, as rows or columns added or removed at the end. A model
  // reset would lose the current cell and the selection. Changed cell values are not announced;
  // Grid::Refresh repaints for them.
  void Refresh() {
    SetColumnCount(source_.ColumnCount());
    SetRowCount(source_.RowCount());
    // Titles may change while the count stays the same. Without columns the last section would be
    // -1, which is no valid range.
    if (columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
  }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columns_; }

  QVariant data(const QModelIndex& cell, int role) const override {
    if (!IsInSource(cell)) return {};
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        return source_.Cell(cell.row(), cell.column());
      case Qt::TextAlignmentRole:
        return ((source_.Alignment ? source_.Alignment(cell.column()) : Qt::AlignRight) | Qt::AlignVCenter).toInt();
      case Qt::BackgroundRole:
        return CellColour(source_.BackColour, cell);
      default:
        return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role == Qt::TextAlignmentRole) return Qt::Alignment(Qt::AlignCenter).toInt();
    if (role != Qt::DisplayRole) return {};
    const auto& title = orientation == Qt::Horizontal ? source_.ColumnTitle : source_.RowTitle;
    // Counted in the source and not in rows_ or columns_, so a section still on screen after the
    // source has shrunk gets an empty title instead of a call with a number out of range.
    const int count = orientation == Qt::Horizontal ? source_.ColumnCount() : source_.RowCount();
    return title && section >= 0 && section < count ? title(section) : QString();
  }

  Qt::ItemFlags flags(const QModelIndex& cell) const override {
    return QAbstractTableModel::flags(cell) | (source_.Edit ? Qt::ItemIsEditable : Qt::NoItemFlags);
  }

  bool setData(const QModelIndex& cell, const QVariant& value, int role) override {
    if (role != Qt::EditRole || !source_.Edit || !IsInSource(cell)) return false;
    // Nothing is stored here: what the cell shows next is whatever Cell then returns.
    source_.Edit(cell.row(), cell.column(), value.toString());
    return true;
  }

 private:
  // The view may repaint between a change of the source and the next Refresh.
  bool IsInSource(const QModelIndex& cell) const {
    return cell.isValid() && cell.row() < source_.RowCount() && cell.column() < source_.ColumnCount();
  }

  static QVariant CellColour(const std::function<QColor(int, int)>& colourOf, const QModelIndex& cell) {
    const QColor colour = colourOf ? colourOf(cell.row(), cell.column()) : QColor();
    // An empty variant tells the view to leave the background alone; a brush made from an invalid
    // colour would still be painted.
    return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
  }

  void SetRowCount(int count) {
    if (count == rows_) return;
    const bool grows = count > rows_;
    // Qt takes the first and last row inclusive. From 10 rows to 13 it is told that 10 to 12 come
    // in, from 13 to 10 that 10 to 12 go. rows_ has to change between the begin and end calls.
    grows ? beginInsertRows({}, rows_, count - 1) : beginRemoveRows({}, count, rows_ - 1);
    rows_ = count;
    grows ? endInsertRows() : endRemoveRows();
  }

  void SetColumnCount(int count) {
    if (count == columns_) return;
    const bool grows = count > columns_;
    grows ? beginInsertColumns({}, columns_, count - 1) : beginRemoveColumns({}, count, columns_ - 1);
    columns_ = count;
    grows ? endInsertColumns() : endRemoveColumns();
  }

  GridSource source_;
  int rows_ = 0;
  int columns_ = 0;
};

// The grid is the model's parent and so deletes it.
Grid::Grid(GridSource source, QWidget* parent) : QTableView(parent), model_(new Model(std::move(source), this)) {
  setModel(model_);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  setSelectionMode(SingleSelection);
  setHorizontalScrollMode(ScrollPerPixel);
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setHighlightSections(false);
    // The style's own minimum would keep narrow columns wider than their twips ask for.
    header->setMinimumSectionSize(1);
    // Fitting a column to its contents measures the visible rows alone, so it stays quick in a
    // long table.
    header->setResizeContentsPrecision(0);
  }
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setVisible(model_->Source().ColumnTitle != nullptr);
  verticalHeader()->setVisible(model_->Source().RowTitle != nullptr);
  // The model starts with no columns, so it has to be filled before ApplySizes can walk over them.
  model_->Refresh();
  ApplySizes();
}

void Grid::Refresh() {
  const int columnsBefore = model_->columnCount({});
  model_->Refresh();
  // A new column arrives visible and at the default width, so its own width or hiding has still to
  // be applied.
  if (model_->columnCount({}) != columnsBefore) ApplySizes();
  viewport()->update();
  verticalHeader()->viewport()->update();
}

void Grid::SetColumnWidths(std::vector<int> twips) {
  columnWidths_ = std::move(twips);
  ApplySizes();
}

void Grid::SetRowTitleWidth(int twips) {
  rowTitleWidth_ = twips;
  ApplySizes();
}

void Grid::SetHeaderColours(const QColor& text, const QColor& background) {
  QPalette colours = palette();
  colours.setColor(QPalette::Button, background);
  colours.setColor(QPalette::Window, background);
  colours.setColor(QPalette::ButtonText, text);
  setPalette(colours);
}

// The index is checked against the counts of the last Refresh. A row just added to the source can
// be chosen only after Refresh; until then the index is invalid and leaves no current cell.
void Grid::SetCurrentCell(int row, int column) {
  setCurrentIndex(model_->index(row, column));
  scrollTo(currentIndex());
}

// Runs for changes made by code too, such as SetCurrentCell.
void Grid::OnCurrentCellChanged(std::function<void()> handler) {
  Connect(selectionModel(), &QItemSelectionModel::currentChanged, this, std::move(handler));
}

void Grid::resizeEvent(QResizeEvent* event) {
  // Most resizes leave the stretch as it was and need no new sizes. Its height is not compared,
  // since row heights come from the font.
  if (StretchOf(this).width() != appliedStretch_) ApplySizes();
  QTableView::resizeEvent(event);
}

void Grid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  // Row and header heights follow the font, which also changes when the window stretches.
  if (event->type() == QEvent::FontChange) ApplySizes();
}

void Grid::updateGeometries() {
  QTableView::updateGeometries();
  AlignTopRow();
}

void Grid::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  if (dy != 0) AlignTopRow();
}

// A grid scrolls by whole rows: the top row always shows whole, also at the end, where the view would otherwise put the
// last row against the bottom edge and cut a few pixels off the top one. The last rows fit all the same, since the
// scroll bar stops at the first of the rows that fit in the view.
void Grid::AlignTopRow() {
  // Only in this mode is the scroll bar's value the number of a row, as the header's call below
  // expects; otherwise it counts pixels.
  if (verticalScrollMode() != ScrollPerItem) return;
  QHeaderView& rows = *verticalHeader();
  const int offset = rows.offset();
  rows.setOffsetToSectionPosition(verticalScrollBar()->value());
  if (rows.offset() != offset) viewport()->update();
}

void Grid::SetRowPadding(int pixels) {
  rowPadding_ = pixels;
  ApplySizes();
}

// A font 14 pixels high with a padding of 5 gives rows of 19 pixels and a column header of 21.
void Grid::ApplySizes() {
  appliedStretch_ = StretchOf(this).width();
  const int rowHeight = fontMetrics().height() + rowPadding_;
  verticalHeader()->setDefaultSectionSize(rowHeight);
  horizontalHeader()->setFixedHeight(rowHeight + 2);
  if (rowTitleWidth_ > 0) verticalHeader()->setFixedWidth(ToPixels(rowTitleWidth_ * appliedStretch_));
  if (columnWidths_.empty()) return;
  // The last width serves the columns behind the others as the header's default, set in one pass over them: a
  // column resized on its own costs a pass of its own, which a grid of many thousands of columns cannot afford.
  const int sharedTwips = columnWidths_.back();
  // With widths 600 and 900 and no stretch, 900 becomes the default of 75 pixels and only column 0
  // gets a width of its own, 50 pixels. With 600 and 0 there is no shared width, and the columns
  // from 1 on are hidden.
  const int ownWidths = static_cast<int>(columnWidths_.size()) - (sharedTwips > 0 ? 1 : 0);
  // Has to come before the loop, because a new default also resizes columns that have a width of
  // their own.
  if (sharedTwips > 0) horizontalHeader()->setDefaultSectionSize(ToPixels(sharedTwips * appliedStretch_));
  for (int column = 0; column < model_->columnCount({}); ++column) {
    const int twips = columnWidths_[std::min<size_t>(column, columnWidths_.size() - 1)];
    setColumnHidden(column, twips == 0);
    if (twips > 0 && column < ownWidths) setColumnWidth(column, ToPixels(twips * appliedStretch_));
  }
}

}  // namespace velquo
