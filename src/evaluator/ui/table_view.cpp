/*
 * Shows the values table in a grid and, in edit mode, turns key presses into changes of its cells.
 * The grid asks for its contents through the callbacks of `Source`, so a change of the row count
 * or the table needs a repaint or refresh to show. Keys go through `OnKey` and `Type` to `Write`,
 * which marks the table as modified. Leaving a cell runs `LeaveCell`, which empties it if its text
 * is no number. Typed X and F(x) values set the table's row count only in `AdoptEdits`;
 * `CommitCell` before it gets the last cell checked as well.
 */
#include "evaluator/ui/table_view.h"

#include <QScrollBar>

#include "platform/ui/events.h"
#include "texts/common.h"
#include "texts/evaluator.h"

namespace velquo::evaluator {
namespace {

constexpr int kEmptyRows = 5;
constexpr int kColumnWidth = 1450;
// Without a scroll bar F(x) has more room.
constexpr int kShortTableFWidth = 1650;
constexpr int kLongestShortTable = 3;
constexpr int kFIndex = static_cast<int>(Column::F);

}  // namespace

// `grid_` is declared after the counters, flags and widths, so these already have their values if
// the grid calls back through `Source` while it is built. The callbacks hold `this`, so the object
// has to stay at its address as long as the grid uses them.
TableView::TableView(ToolWindow& window, ValuesTable& table)
    : window_(window),
      table_(table),
      columnWidths_(kColumnCount, kColumnWidth),
      grid_(Add<Grid>(window.Client(), "MSFlexGrid1", {150, 4380, 3195, 1335}, Source())) {
  grid_->setFont(ScreenFont(7));
  grid_->setTextElideMode(Qt::ElideMiddle);  // Keeps the exponent in sight.
  grid_->setAccessibleName(window.Text(Txt::TableOfValues));
  SetSidewaysScrolling(false);
  AddMarkers();

  OnKeyPress(grid_, [this](QKeyEvent& key) { return OnKey(key); });
  OnFocusLeft(grid_, [this] { typingMarker_->hide(); });
  Connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, grid_,
          [this](const QModelIndex&, const QModelIndex& left) {
            // The first move has no cell before it, so `left` is invalid with row -1, which
            // `LeaveCell` ignores.
            if (grid_->hasFocus()) LeaveCell(left.row(), left.column());
          });
}

QString TableView::Heading(Column column) const {
  if (!forFunctions_ && table_.RowCount() == 0) return column == Column::F ? window_.Text(Txt::EvalValue) : QString();
  // Indexed by the value of `Column`, so the order here has to follow that enum.
  const QString headings[] = {"X",   "F(x)", "F'(x)", "F''(x)", "F'''(x)", window_.Text(Txt::Smoothing) + " F(x)",
                              "G(x)"};
  return headings[static_cast<int>(column)];
}

// Resets only what the view keeps; `table_` itself is not cleared here.
void TableView::ShowCleared(bool forFunctions) {
  forFunctions_ = forFunctions;
  shownRows_ = kEmptyRows;
  expressionResultCount_ = 0;
  ForgetEdits();
  typingMarker_->hide();
  columnWidths_[kFIndex] = kColumnWidth;
  grid_->SetColumnWidths(columnWidths_);
  grid_->Refresh();
  grid_->SetCurrentCell(0, 0);
}

void TableView::ShowNewTable() {
  // One blank row follows the filled ones: a table of 11 rows shows 12.
  shownRows_ = table_.RowCount() > 0 ? table_.RowCount() + 1 : kEmptyRows;
  expressionResultCount_ = 0;
  ForgetEdits();
  columnWidths_[kFIndex] = table_.RowCount() <= kLongestShortTable ? kShortTableFWidth : kColumnWidth;
  grid_->SetColumnWidths(columnWidths_);
  // The columns between F(x) and G(x) shrink to nothing, which brings these two side by side.
  if (table_.HasG) SetWorkingColumnsWidth(0);
  SetSidewaysScrolling(table_.HasG);
  grid_->Refresh();
}

void TableView::AddResult(const QString& text) {
  const int row = expressionResultCount_++;
  table_.SetText(row, Column::F, text, window_.Numbers());
  // Keeps the blank rows below the results: `ShowCleared` leaves 5 rows, and three results make
  // them 8.
  ++shownRows_;
  grid_->Refresh();
  grid_->clearFocus();  // This move of the current cell is not the user's, and ends no typing.
  grid_->SetCurrentCell(row, kFIndex);
  grid_->setFocus();
}

void TableView::ToggleEditMode() {
  tableEditMode_ = !tableEditMode_;
  editModeMarker_->setVisible(tableEditMode_);
  typingMarker_->hide();
  SetWorkingColumnsWidth(tableEditMode_ ? kColumnWidth : 0);
}

void TableView::ToggleSidewaysScrolling() { SetSidewaysScrolling(!ScrollsSideways()); }

void TableView::ForgetEdits() {
  modifiedMarker_->hide();
  hasEditedXOrF_ = false;
}

void TableView::CommitCell() { LeaveCell(grid_->CurrentRow(), grid_->CurrentColumn()); }

// With X filled to 6 rows and F(x) to 5 it returns false and changes nothing; the flag stays set,
// so a later call compares them again.
bool TableView::AdoptEdits() {
  if (!hasEditedXOrF_) return true;
  const int rows = table_.FilledRows(Column::X);
  if (rows != table_.FilledRows(Column::F)) return false;
  table_.SetRowCount(rows);
  table_.FillDerivativeColumns();
  hasEditedXOrF_ = false;
  grid_->Refresh();
  return true;
}

GridSource TableView::Source() {
  return {.RowCount = [this] { return shownRows_; },
          .ColumnCount = [] { return kColumnCount; },
          .Cell = [this](int row, int column) { return table_.Text(row, Column{column}, window_.Numbers()); },
          .ColumnTitle = [this](int column) { return Heading(Column{column}); },
          .Alignment = [](int column) { return column == 0 ? Qt::AlignLeft : Qt::AlignRight; }};
}

void TableView::AddMarkers() {
  QWidget* client = window_.Client();
  Add<Label>(client, "lblResult", {150, 4125, 1050, 240}, window_.WithColon(Txt::EvalResult));
  editModeMarker_ = Add<Label>(client, "Label3", {1230, 4125, 1530, 240}, window_.Text(Txt::EvalEditMode));
  editModeMarker_->setFont(BoldScreenFont());
  SetTextColour(editModeMarker_, {160, 0, 32});
  typingMarker_ = Add<Picture>(client, "Image4(1)", {2850, 4125, 225, 225}, "evaluator/typing");
  modifiedMarker_ = Add<Picture>(client, "Image4(0)", {3120, 4125, 225, 225}, "evaluator/modified");
  for (const auto& [marker, tip] : {std::pair{editModeMarker_, Txt::EvalEditModeTip},
                                    {typingMarker_, Txt::EvalTypingTip},
                                    {modifiedMarker_, Txt::EvalModifiedTip}}) {
    marker->setToolTip(window_.Text(tip));
    marker->hide();
  }
}

bool TableView::OnKey(const QKeyEvent& key) {
  const bool isEnter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  const QChar typed = isEnter ? QChar(u'\r') : key.text().isEmpty() ? QChar() : key.text().front();
  // Enter and Backspace are let through by name because neither prints. Outside edit mode the
  // accepted keys still count as handled, though they type nothing.
  if (!isEnter && typed != u'\b' && !typed.isPrint()) return false;
  if (tableEditMode_) Type(typed);
  return true;
}

void TableView::Type(QChar key) {
  const int row = grid_->CurrentRow();
  const Column column{grid_->CurrentColumn()};
  // Below row 0, a cell takes keys only when the one above it in its column is filled. Enter is
  // held back by this too.
  const bool wouldLeaveGap = row > 0 && table_.IsEmpty(row - 1, column);
  if (row < 0 || wouldLeaveGap) return;
  typingMarker_->show();
  const QString text = table_.Text(row, column, window_.Numbers());
  if (key == u'\r') return MoveToNextCell();
  if (key != u'\b') return Write(row, column, text + key);
  if (!text.isEmpty()) Write(row, column, text.chopped(1));
}

void TableView::MoveToNextCell() {
  const int row = grid_->CurrentRow();
  int column = grid_->CurrentColumn() + 1;
  // Without sideways scrolling Enter goes from F(x) to the next row: in row 4, column 1, `column`
  // becomes 2 and the current cell moves to row 5, column 0.
  const bool endsRow = column == kFIndex + 1 && !ScrollsSideways();
  while (column < kColumnCount && grid_->isColumnHidden(column)) ++column;
  if (!endsRow && column < kColumnCount) return grid_->SetCurrentCell(row, column);
  // The next row has to exist before it becomes current: from row 4 of 5 shown, the count becomes
  // 6.
  shownRows_ = std::max(shownRows_, row + 2);
  grid_->Refresh();
  grid_->SetCurrentCell(row + 1, 0);
}

void TableView::LeaveCell(int row, int column) {
  if (!tableEditMode_ || row < 0) return;
  // An empty cell is passed over, so walking through the grid does not mark the table as modified.
  if (!table_.IsEmpty(row, Column{column}) && !table_.Number(row, Column{column})) Write(row, Column{column}, {});
  typingMarker_->hide();
}

void TableView::Write(int row, Column column, const QString& text) {
  table_.SetText(row, column, text, window_.Numbers());
  hasEditedXOrF_ = hasEditedXOrF_ || column <= Column::F;
  modifiedMarker_->show();
  grid_->viewport()->update();
}

void TableView::SetSidewaysScrolling(bool on) {
  // Goes back to the first column, since without the bar the user could not scroll there.
  if (!on) grid_->horizontalScrollBar()->setValue(0);
  grid_->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool TableView::ScrollsSideways() const { return grid_->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff; }

// Those of the derivatives and the smoothed values.
void TableView::SetWorkingColumnsWidth(int twips) {
  // Of the 7 columns this sets 2 to 5; X and F(x) in front and G(x) at the end keep their widths.
  std::fill(columnWidths_.begin() + kFIndex + 1, columnWidths_.end() - 1, twips);
  grid_->SetColumnWidths(columnWidths_);
}

}  // namespace velquo::evaluator
