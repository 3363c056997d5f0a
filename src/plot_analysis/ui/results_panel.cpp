#include "plot_analysis/ui/results_panel.h"

#include <algorithm>

#include "platform/ui/grid.h"
#include "texts/common.h"
#include "texts/plot_analysis.h"

namespace velquo::plot_analysis {
namespace {

constexpr QColor kPanelBlue{24, 100, 176};
constexpr QColor kTitleInk{255, 192, 128};
constexpr int kColumnWidth = 1538;
constexpr int kWideColumnWidth = 2138;
constexpr int kNarrowColumnWidth = 2 * kColumnWidth - kWideColumnWidth;
constexpr double kGridPoints = 7.5;
constexpr int kGridRowPadding = 1;

}  // namespace

ResultsPanel::ResultsPanel(evaluator::PlotHost& host, std::function<void()> onCloseBox)
    : PlotPanel(host, {"Picture1", "Label4", "Image1", {6405, 1185}, kPanelBlue, kTitleInk},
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
  grid_ = Add<Grid>(this, "MSFlexGrid1", {30, 300, 6360, 855}, std::move(source));
  grid_->SetColumnWidths({kColumnWidth});
  // Tight enough for the heading and the three rows of a regression. A long number loses its middle digits, never its
  // exponent.
  grid_->setFont(ScreenFont(kGridPoints));
  grid_->SetRowPadding(kGridRowPadding);
  grid_->setTextElideMode(Qt::ElideMiddle);
  MoveFormByDrag(grid_->viewport(), this);

  QMenu* menu = AddPopupMenu(this, "imprMym");
  AddEntry(menu, "imprMym1", ' ' + host.Frame().Text(Txt::PrintTable), [this] { host_.PrintResultsTable(results_); });
  OnPopupRequest(grid_, [menu](QPoint at) { menu->popup(at); });
  Clear();
}

void ResultsPanel::Show(const evaluator::ResultsTable& results) {
  results_ = results;
  // A last column that holds nothing lends room to the first, whose heading names a whole regression.
  const bool lastIsEmpty = results.Headings[3].isEmpty() &&
                           std::ranges::all_of(results.Rows, [](const auto& row) { return row[3].isEmpty(); });
  grid_->SetColumnWidths(lastIsEmpty
                             ? std::vector<int>{kWideColumnWidth, kColumnWidth, kColumnWidth, kNarrowColumnWidth}
                             : std::vector<int>{kColumnWidth});
  Title()->setText(results.Title);
  grid_->Refresh();
  if (!isVisible()) OpenAtCorner();
}

void ResultsPanel::Clear() {
  results_.Rows.clear();
  grid_->Refresh();
}

}  // namespace velquo::plot_analysis
