#include "plot_analysis/ui/results_panel.h"

#include <algorithm>
#include <numeric>

#include <QHeaderView>
#include <QStyle>

#include "platform/ui/grid.h"
#include "texts/common.h"
#include "texts/plot_analysis.h"

namespace velquo::plot_analysis {
namespace {

constexpr QColor kPanelBlue{24, 100, 176};
constexpr QColor kTitleInk{255, 192, 128};
constexpr TwipSize kPanelSize{6405, 1185};
constexpr TwipRect kGridPlace{30, 300, 6360, 855};
constexpr int kColumnCount = 4;
// Those of a regression, its empty last row included; a longer list scrolls.
constexpr int kMostRowsInView = 4;
// A column that holds nothing still shows where it is.
constexpr int kEmptyColumnWidth = 300;
// Room at each side of the letters, besides the style's own margins.
constexpr int kCellPadding = 60;
constexpr double kGridPoints = 7.5;
constexpr int kGridRowPadding = 1;

}  // namespace

ResultsPanel::ResultsPanel(evaluator::PlotHost& host, std::function<void()> onCloseBox)
    : PlotPanel(host, {"Picture1", "Label4", "Image1", kPanelSize, kPanelBlue, kTitleInk},
                host.Frame().Text(Txt::AnalysisExtremaPanelTitle), std::move(onCloseBox)),
      host_(host) {
  CloseBox()->setToolTip(host.Frame().Text(Txt::Close));
  // The plot's own picture in the corner facing the close box, and a minimise box that stays hidden.
  Add<Picture>(this, "Image3", TwipRect{30, 30, 195, 195})->SetPicture("tools/plotter");
  auto* minimise = Add<Picture>(this, "Image2", TwipRect{5940, 30, 195, 195});
  minimise->setToolTip(host.Frame().Text(Txt::AnalysisMinimiseTip));
  minimise->hide();
  results_.Headings = {host.Frame().Text(Txt::AnalysisXMax), host.Frame().Text(Txt::AnalysisYMax),
                       host.Frame().Text(Txt::AnalysisXMin), host.Frame().Text(Txt::AnalysisYMin)};
  GridSource source{
      .RowCount = [this] { return static_cast<int>(results_.Rows.size()) + 1; },
      .ColumnCount = [] { return 4; },
      .Cell = [this](int row,
                     int column) { return row < std::ssize(results_.Rows) ? results_.Rows[row][column] : QString(); },
      .ColumnTitle = [this](int column) { return results_.Headings[column]; },
      .Alignment = [](int) { return Qt::AlignHCenter | Qt::AlignTop; },
  };
  grid_ = Add<Grid>(this, "MSFlexGrid1", kGridPlace, std::move(source));
  grid_->setFont(ScreenFont(kGridPoints));
  grid_->SetRowPadding(kGridRowPadding);
  // Only where the plot has no room for the whole panel: then a long number loses its middle digits, never its
  // exponent.
  grid_->setTextElideMode(Qt::ElideMiddle);
  MoveFormByDrag(grid_->viewport(), this);

  QMenu* menu = AddPopupMenu(this, "imprMym");
  AddEntry(menu, "imprMym1", ' ' + host.Frame().Text(Txt::PrintTable), [this] { host_.PrintResultsTable(results_); });
  OnPopupRequest(grid_, [menu](QPoint at) { menu->popup(at); });
  Clear();
}

void ResultsPanel::Show(const evaluator::ResultsTable& results) {
  results_ = results;
  Title()->setText(results.Title);
  grid_->Refresh();
  FitToResults();
  if (!isVisible()) OpenAtCorner();
}

// Every column as wide as its longest text, and the grid as high as the rows of a regression; the room that the panel
// has beyond that is shared out among the columns. The panel grows where it must, up to what the plot has room for.
// Worked in whole pixels, so that the columns fill the grid exactly and call for no scroll bar.
void ResultsPanel::FitToResults() {
  const int margin = 2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1);
  const QFontMetrics cells = grid_->fontMetrics();
  const QFontMetrics headings = grid_->horizontalHeader()->fontMetrics();
  std::array<int, kColumnCount> widths{};
  for (int column = 0; column < kColumnCount; ++column) {
    int letters = headings.horizontalAdvance(results_.Headings[column]);
    for (const auto& row : results_.Rows) letters = std::max(letters, cells.horizontalAdvance(row[column]));
    widths[column] = letters == 0 ? ToPixels(kEmptyColumnWidth) : letters + margin + ToPixels(kCellPadding);
  }
  const int rows = grid_->model()->rowCount();
  const int rowsInView = std::min(rows, kMostRowsInView);
  const int scrollBar = rows > rowsInView ? grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_) : 0;
  const int frame = 2 * grid_->frameWidth();
  const int needed = std::accumulate(widths.begin(), widths.end(), 0) + frame + scrollBar;
  const int room = ToPixels(kGridPlace.Width) - needed;
  for (int& width : widths) width += std::max(0, room) / kColumnCount;
  const int left = ToPixels(kGridPlace.Left);
  const int top = ToPixels(kGridPlace.Top);
  const int bottom = ToPixels(kPanelSize.Height - kGridPlace.Top - kGridPlace.Height);
  const QSize plot = parentWidget()->size();
  const int rowsHeight =
      grid_->horizontalHeader()->height() + rowsInView * grid_->verticalHeader()->defaultSectionSize() + frame;
  const QSize size(std::min(std::max(ToPixels(kGridPlace.Width), needed), plot.width() - 2 * left),
                   std::min(std::max(ToPixels(kGridPlace.Height), rowsHeight), plot.height() - top - bottom));
  std::vector<int> twips;
  for (const int width : widths) twips.push_back(width * kTwipsPerPixel);
  grid_->SetColumnWidths(twips);
  Place(grid_,
        {left * kTwipsPerPixel, top * kTwipsPerPixel, size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel});
  Resize({(size.width() + 2 * left) * kTwipsPerPixel, (top + size.height() + bottom) * kTwipsPerPixel});
}

void ResultsPanel::Clear() {
  results_.Rows.clear();
  grid_->Refresh();
}

}  // namespace velquo::plot_analysis
