/*
 * Keeps a matrix of texts and shows it through a Grid view that fetches sizes, cells and titles by
 * callbacks. The changing methods replace or edit the texts and then call Refresh, which measures
 * them anew and redraws. Titles are either worked out on demand or frozen by KeepAndResize, and
 * the frozen ones win until SetCells drops them.
 */
#include "matrices/ui/text_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>

#include "platform/ui/placement.h"

namespace velquo::matrices {
namespace {

constexpr int kNarrowestColumn = 600;
constexpr int kRowTitleWidth = 330;
// Counted in pixels, as it is added to a measured text before the conversion to twips; the
// narrowest column is already in twips.
constexpr int kCellPadding = 10;
constexpr double kGridPoints = 6.75;
constexpr QColor kCellText{0, 0, 255};
constexpr QColor kHeaderText{255, 0, 0};
constexpr QColor kHeaderBack{255, 224, 192};
constexpr QColor kSelectionBack{255, 255, 128};
constexpr QColor kEmptyArea{192, 192, 255};

}  // namespace

// The callbacks capture this object's address, so it must stay in place for as long as the view
// can call them. The cells start as 1 by 1, which gives the view something to ask for at once.
TextGrid::TextGrid(QWidget* parent, Design design) : cells_(1, 1), columnTitle_(std::move(design.ColumnTitle)) {
  GridSource source{
      .RowCount = [this] { return cells_.Rows(); },
      .ColumnCount = [this] { return cells_.Columns(); },
      .Cell = [this](int row, int column) { return cells_(row, column); },
      .ColumnTitle = [this](int column) { return ColumnTitle(column); },
      .RowTitle = [this](int row) { return RowTitle(row); },
      .BackColour = [](int, int) { return QColor(Qt::white); },
  };
  view_ = Add<Grid>(parent, design.Name, design.Place, std::move(source));
  view_->setToolTip(design.Tip);
  view_->setAccessibleName(design.Tip);
  view_->setFont(ScreenFont(kGridPoints));
  // The headers are in the cells' type too, whatever the platform gives headers.
  for (QHeaderView* header : {view_->horizontalHeader(), view_->verticalHeader()}) header->setFont(view_->font());
  view_->SetHeaderColours(kHeaderText, kHeaderBack);
  view_->SetRowTitleWidth(kRowTitleWidth);
  QPalette colours = view_->palette();
  colours.setColor(QPalette::Text, kCellText);
  colours.setColor(QPalette::Highlight, kSelectionBack);
  colours.setColor(QPalette::HighlightedText, kCellText);
  // The cells are white; what the grid has beyond them shows in the colour of the empty area.
  colours.setColor(QPalette::Base, kEmptyArea);
  view_->setPalette(colours);
  view_->viewport()->setAutoFillBackground(true);
  // The view starts disabled, and the owner enables it through View when there is something to
  // fill.
  view_->setEnabled(false);
  // Has to follow the choice of font, because the column width is measured with the view's font.
  Refresh();
}

QString TextGrid::ColumnTitle(int column) const {
  // Frozen titles are used even when headers are hidden. A column added after the freeze has none:
  // with 4 kept titles, column 4 stays blank.
  if (keptColumnTitles_) return column < std::ssize(*keptColumnTitles_) ? (*keptColumnTitles_)[column] : QString();
  return headersShown_ ? columnTitle_(column) : QString();
}

QString TextGrid::RowTitle(int row) const {
  if (keptRowTitles_) return row < std::ssize(*keptRowTitles_) ? (*keptRowTitles_)[row] : QString();
  return headersShown_ ? QString::number(row + 1) : QString();
}

void TextGrid::SetCells(TextMatrix cells, bool showHeaders) {
  cells_ = std::move(cells);
  headersShown_ = showHeaders;
  keptColumnTitles_.reset();
  keptRowTitles_.reset();
  Refresh();
}

// Unlike SetCells, this leaves the size, the frozen titles and the header setting alone.
void TextGrid::EmptyCells() {
  cells_ = TextMatrix(Rows(), Columns());
  Refresh();
}

// Freezes the titles as they look now, then changes the size. A 3 by 4 system widened to 5 columns
// so keeps k i over its fourth column, where titles worked out anew would move it to the fifth.
void TextGrid::KeepAndResize(int rows, int columns) {
  std::vector<QString> columnTitles;
  for (int column = 0; column < Columns(); ++column) columnTitles.push_back(ColumnTitle(column));
  std::vector<QString> rowTitles;
  for (int row = 0; row < Rows(); ++row) rowTitles.push_back(RowTitle(row));
  // Stored only after both lists are complete, and before the cells change, since the titles
  // depend on the old column count.
  keptColumnTitles_ = std::move(columnTitles);
  keptRowTitles_ = std::move(rowTitles);
  TextMatrix cells(rows, columns);
  // Copies the corner that both sizes share: going from 4 by 5 to 2 by 4 keeps the first 2 rows
  // and 4 columns, and growing leaves the added cells blank.
  for (int row = 0; row < std::min(rows, Rows()); ++row) {
    for (int column = 0; column < std::min(columns, Columns()); ++column) cells(row, column) = cells_(row, column);
  }
  cells_ = std::move(cells);
  Refresh();
}

void TextGrid::SetCell(int row, int column, const QString& text) {
  cells_(row, column) = text;
  // The whole grid is measured again, since the new text may widen the columns or, by replacing
  // the widest one, narrow them.
  Refresh();
}

std::optional<std::pair<int, int>> TextGrid::CellAt(const QMouseEvent& press) const {
  // The position of the press is taken as relative to the viewport, which is what indexAt expects.
  const QModelIndex cell = view_->indexAt(press.position().toPoint());
  if (!cell.isValid()) return std::nullopt;
  return std::pair{cell.row(), cell.column()};
}

// Every column is as wide as the widest text needs, so that no number is cut short.
void TextGrid::Refresh() {
  // Only the longest texts can be the widest: measuring them alone keeps a large grid quick.
  qsizetype longest = 0;
  for (int row = 0; row < cells_.Rows(); ++row) {
    for (int column = 0; column < cells_.Columns(); ++column) longest = std::max(longest, cells_(row, column).size());
  }
  const QFontMetrics metrics(view_->font());
  int widest = 0;
  for (int row = 0; row < cells_.Rows(); ++row) {
    for (int column = 0; column < cells_.Columns(); ++column) {
      const QString& text = cells_(row, column);
      // The margin of two characters allows for shorter texts with wider letters: if the longest
      // has 8 characters, those of 6 and 7 are measured too.
      if (text.size() + 2 >= longest) widest = std::max(widest, metrics.horizontalAdvance(text));
    }
  }
  for (int column = 0; column < cells_.Columns(); ++column) {
    const QString title = ColumnTitle(column);
    // Titles do not raise the longest length. In an empty grid it is 0 and every title is
    // measured; beside a cell of 12 characters a title of 4 is passed over.
    if (title.size() + 2 >= longest) widest = std::max(widest, metrics.horizontalAdvance(title));
  }
  const double stretch = StretchOf(view_).width();
  // Dividing by the stretch turns measured pixels into unstretched twips, so at a stretch of 2 the
  // same text needs half as many. A stretch of 0 counts as 1, which avoids a division by zero.
  const int twips = qRound((widest + kCellPadding) * kTwipsPerPixel / (stretch > 0 ? stretch : 1));
  view_->SetColumnWidths({std::max(kNarrowestColumn, twips)});
  view_->Refresh();
}

}  // namespace velquo::matrices
