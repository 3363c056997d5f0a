/*
 * Shows the table of an operation in a grid and offers what can be done with it: dating its
 * periods, plotting a column, adding up cells and repaying early. The grid keeps no cells of its
 * own but reads `table_` and `shownRows_` through callbacks, so a change to either needs a
 * Refresh. A new table comes in through Replace, which also resets the selection, the date picker
 * and the buttons. Releasing the mouse or pressing Enter acts on the selected cells, while
 * repaying and summing are passed to the owner's commands.
 */
#include "banking/ui/table_panel.h"

#include <algorithm>
#include <numeric>

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

#include "banking/ui/look.h"
#include "texts/banking.h"
#include "texts/common.h"

namespace velquo::banking {
namespace {

constexpr int kEmptyRows = 6;
constexpr TwipRect kGridPlace = {kLeftEdge, 3780, kRightEdge - kLeftEdge, 1968};
// Both picker places start at the grid's top left corner, so the picker covers the first cells
// while it is open.
constexpr TwipRect kYearPickerPlace = {kGridPlace.Left, kGridPlace.Top, 1155, 285};
constexpr TwipRect kDatePickerPlace = {kGridPlace.Left, kGridPlace.Top, 1320, 285};

}  // namespace

TablePanel::TablePanel(ToolWindow& window, Commands commands) : window_(window), commands_(std::move(commands)) {
  defineDates_ = AddButton("Command14", kLeftEdge, 360, window.Text(Txt::BankDefineDates), Txt::BankDefineDatesTip,
                           [this] { ToggleDatePicker(); });
  applyDates_ = AddButton("Command15", 570, 360, window.Text(Txt::BankApplyDates), Txt::BankApplyDatesTip,
                          [this] { ApplyDateLabels(); });
  repay_ = AddButton("Command9", 2010, 1395, window.Text(Txt::BankRepay), Txt::BankRepayTip, commands_.RepayEarly);
  plot_ = AddButton("Command3", 3465, 1395, "ReDodu", Txt::BankPlotTip, [this] { SendBankTableToPlotter(); });
  AddGrid();
  AddDatePicker();
  AddSumMenu();
}

// Six blank rows keep the grid from looking empty when there is no table.
void TablePanel::ResetResultTable(BankOperationType type) { Replace(ResultTable(type), kEmptyRows); }

void TablePanel::Show(ResultTable table) {
  // Worked out before the table is moved away in the next statement. A deposit gets the fixed six
  // rows, whatever its row count.
  const int shownRows = table.Type() == BankOperationType::Deposit ? kEmptyRows : table.RowCount();
  Replace(std::move(table), shownRows);
}

Button* TablePanel::AddButton(const QString& name, int left, int width, const QString& caption, Phrase tip,
                              std::function<void()> action) {
  auto* button =
      Add<Button>(window_.Client(), name, {left, kToolRowTop, width, kToolRowHeight}, caption, kCommandColours);
  button->setToolTip(window_.Text(tip));
  button->setAccessibleDescription(window_.Text(tip));
  OnClick(button, std::move(action));
  return button;
}

void TablePanel::AddGrid() {
  // The grid may show more rows and columns than the table has, so these callbacks also ask for
  // cells and headers outside it.
  GridSource source{.RowCount = [this] { return shownRows_; },
                    .ColumnCount = [] { return kMaxColumns; },
                    .Cell = [this](int row, int column) { return table_.Cell(row, column); },
                    .ColumnTitle = [this](int column) { return window_.Text(table_.Header(column)); },
                    .Alignment = [](int) { return Qt::AlignCenter; }};
  grid_ = Add<Grid>(window_.Client(), "Bancolist", kGridPlace, std::move(source));
  grid_->setAccessibleName(window_.Text(Txt::BankResultsAndTables));
  // Keeps a selection to one rectangle, which is what SelectedRun expects.
  grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->horizontalHeader()->setSectionsClickable(false);
  grid_->SetHeaderColours(Theme::kInk, kCommandColours.Face);

  // The grid settles its selection only after it has seen the release itself.
  OnMouseRelease(grid_, [this](const QMouseEvent& mouse) {
    // The button and the position are copied because the event no longer exists when this runs.
    // Only the left button acts on the cell, but the sum is offered after any button.
    Later(grid_, [this, isClick = mouse.button() == Qt::LeftButton, at = mouse.globalPosition().toPoint()] {
      if (isClick) ActOnCurrentCell();
      OfferSum(at);
    });
  });
  OnKeyPress(grid_, [this](const QKeyEvent& key) { return TakeGridKey(key); });
  grid_->OnCurrentCellChanged([this] {
    // Moving to a blank cell turns plotting off at once; turning it on is left to
    // ActOnCurrentCell, after a click or Enter.
    if (!table_.HasCell(grid_->CurrentRow(), grid_->CurrentColumn())) plot_->setEnabled(false);
  });
}

void TablePanel::AddDatePicker() {
  picker_ = Add<QDateEdit>(window_.Client(), "DTPicker1", kDatePickerPlace);
  picker_->setAccessibleName(window_.Text(Txt::BankDefineDatesTip));
  picker_->setLocale(window_.UserLocale().DateNames());
  picker_->setDate(window_.Services().Computer.Now().date());
  picker_->hide();
  OnEnterKey(picker_, [this] {
    // Takes over a date still being typed, so that ApplyDateLabels reads the new one.
    picker_->interpretText();
    ApplyDateLabels();
  });
}

void TablePanel::AddSumMenu() {
  sumMenu_ = AddMenu(AddPopupMenu(&window_, "invisible1"), "OperaCell", " Operacell");
  AddEntry(sumMenu_, "SumaCol", ' ' + window_.Text(Txt::BankSumCells), [this] {
    // The selection is read when the entry is chosen, not when the menu opens.
    if (const std::optional<CellRun> cells = SelectedRun()) commands_.SumCells(*cells);
  });
  sumMenu_->addSeparator();
  AddEntry(sumMenu_, "OperaCancel", ' ' + window_.Text(Txt::Cancel), [this] { sumMenu_->close(); });
}

void TablePanel::Replace(ResultTable table, int shownRows) {
  // Comes first because clearing sends change signals: their handler then still looks up cells in
  // the old table, to which the selection belongs.
  grid_->selectionModel()->clear();
  table_ = std::move(table);
  shownRows_ = shownRows;
  grid_->Refresh();
  grid_->scrollToTop();
  FitColumns();
  picker_->hide();
  // Nothing is selected any more, so there is no column to plot until the user picks a cell.
  plot_->setEnabled(false);
  repay_->setEnabled(table_.Type() == BankOperationType::Loan);
  for (Button* button : {defineDates_, applyDates_}) button->setEnabled(table_.Type() != BankOperationType::Deposit);
}

// "11/2011  (120)" needs a little more room than a period's number. An amount of many digits widens its column, as far
// as the empty columns behind it give way and then with the grid scrolling sideways; the first and the last row hold
// the longest figures of a column.
void TablePanel::FitColumns() {
  constexpr int kCellPadding = 12;
  constexpr int kNarrowestEmptyColumn = 120;
  const bool hasLongLabels = table_.IsDated() && table_.Type() == BankOperationType::Loan;
  const int amountTwips = hasLongLabels ? 1250 : 1300;
  // The first width is that of the period column, which is why the loop below starts at column 1.
  std::vector<int> widths = {hasLongLabels ? 1345 : 1145};
  const QFontMetrics metrics(grid_->font());
  for (int column = 1; column < table_.ColumnCount(); ++column) {
    int pixels = 0;
    for (const int row : {0, table_.RowCount() - 1}) {
      pixels = std::max(pixels, metrics.horizontalAdvance(table_.Cell(row, column)) + kCellPadding);
    }
    widths.push_back(std::max(amountTwips, pixels * kTwipsPerPixel));
  }
  // A table without columns still counts as one, because the width of the period column is already
  // in the list.
  const int emptyColumns = kMaxColumns - std::max(table_.ColumnCount(), 1);
  const int scrollBar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) * kTwipsPerPixel;
  // An undated table of three columns with short amounts takes 1145 + 2 * 1300 = 3745 of the 6570
  // twips, which leaves 2825 less the scroll bar.
  const int room = kGridPlace.Width - scrollBar - std::accumulate(widths.begin(), widths.end(), 0);
  // The empty columns share the room evenly within limits. With 900 twips for three of them each
  // gets 300; with 200 the share of 66 is raised to 120, and the grid then scrolls sideways. A
  // negative room ends at 120 too.
  widths.push_back(emptyColumns == 0 ? amountTwips
                                     : std::clamp(room / emptyColumns, kNarrowestEmptyColumn, amountTwips));
  grid_->SetColumnWidths(widths);
}

void TablePanel::ActOnCurrentCell() {
  if (!grid_->selectionModel()->hasSelection() || !table_.HasCell(grid_->CurrentRow(), grid_->CurrentColumn())) {
    return plot_->setEnabled(false);
  }
  // A period has no amount to plot, so its cell opens or closes the date picker and leaves the
  // plot button as it is.
  if (grid_->CurrentColumn() == kPeriodColumn) return ToggleDatePicker();
  // The right edge of the selection must lie in the table as well: dragging from an amount into
  // the blank columns turns plotting off.
  plot_->setEnabled(table_.HasCell(grid_->CurrentRow(), grid_->selectionModel()->selection().first().right()));
}

std::optional<CellRun> TablePanel::SelectedRun() const {
  const QItemSelection selection = grid_->selectionModel()->selection();
  if (selection.size() != 1) return std::nullopt;
  const QItemSelectionRange& range = selection.first();
  // The bottom cell is tested because a selection that runs down into blank rows goes wrong there
  // first.
  const bool holdsAmounts = range.left() != kPeriodColumn && table_.HasCell(range.bottom(), range.left());
  // One cell is no sum, and cells of several columns are not added together. Rows 2 to 5 of column
  // 3 give a run with column 3, first row 2 and last row 5.
  if (!holdsAmounts || range.width() > 1 || range.height() < 2) return std::nullopt;
  return CellRun{.Column = range.left(), .FirstRow = range.top(), .LastRow = range.bottom()};
}

void TablePanel::OfferSum(QPoint globalPosition) {
  if (SelectedRun()) sumMenu_->popup(globalPosition);
}

// Enter does for the keyboard what releasing the mouse button does.
bool TablePanel::TakeGridKey(const QKeyEvent& key) {
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter && key.key() != Qt::Key_Menu) return false;
  // A cell can be current without being selected. Setting it again selects it, which the two steps
  // below depend on.
  if (!grid_->selectionModel()->hasSelection()) grid_->setCurrentIndex(grid_->currentIndex());
  // The menu key only offers the sum, as the right mouse button does.
  if (key.key() != Qt::Key_Menu) ActOnCurrentCell();
  // The cell's rectangle is in viewport coordinates, so the viewport has to do the mapping to the
  // screen.
  OfferSum(grid_->viewport()->mapToGlobal(grid_->visualRect(grid_->currentIndex()).center()));
  return true;
}

void TablePanel::ToggleDatePicker() {
  // Without rows there are no periods to date.
  if (table_.RowCount() == 0) return;
  // A loan is dated from a full date with a calendar to choose it in; otherwise only the year is
  // asked for, in a narrower box.
  const bool isMonthly = table_.Type() == BankOperationType::Loan;
  picker_->setDisplayFormat(isMonthly ? "dd/MM/yyyy" : "yyyy");
  picker_->setCalendarPopup(isMonthly);
  Place(picker_, isMonthly ? kDatePickerPlace : kYearPickerPlace);
  // The date returns to today whenever the picker is opened or closed here, so an entry that was
  // not applied is dropped.
  picker_->setDate(window_.Services().Computer.Now().date());
  picker_->setVisible(picker_->isHidden());
  if (picker_->isVisible()) picker_->setFocus();
}

void TablePanel::ApplyDateLabels() {
  if (table_.RowCount() == 0) return;
  // The picker's date counts even while it is hidden, so the button works without opening it
  // first.
  table_.ApplyDateLabels(picker_->date());
  // Done before hiding, because Qt would otherwise pass the focus on to another control. The focus
  // is left alone if it was elsewhere.
  if (picker_->hasFocus()) grid_->setFocus();
  picker_->hide();
  grid_->Refresh();
  // Dated labels of a loan need a wider first column, so the widths are worked out again.
  FitColumns();
}

void TablePanel::SendBankTableToPlotter() {
  const PlotSeries series = ColumnSeries(table_, grid_->CurrentColumn(), window_.UserLocale());
  // The button stays off after sending until a cell is clicked or confirmed with Enter again.
  plot_->setEnabled(false);
  window_.Services().Links.ShowSeriesInPlotter(series);
}

}  // namespace velquo::banking
