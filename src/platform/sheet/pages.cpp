#include "platform/sheet/pages.h"

#include <algorithm>
#include <utility>

namespace velquo {
namespace {

// In points. The sides are narrow because the columns of a sheet indent its text.
constexpr QMarginsF kLeastMargins(18, 24, 18, 36);

using Blocks = std::vector<Sheet::Block>;

// Lets blocks flow down the pages. A page is begun only when something is put on it.
class Paginator {
 public:
  Paginator(QSizeF area, double leftMargin) : area_(area), leftMargin_(leftMargin) {}

  std::vector<SheetPage> Run(const Blocks& blocks) {
    PlaceAll(blocks);
    if (pages_.empty()) BeginPage();
    return std::move(pages_);
  }

 private:
  void PlaceAll(const Blocks& blocks) {
    for (const Sheet::Block& block : blocks) std::visit([this](const auto& content) { Place(content); }, block);
  }

  void Place(const Sheet::TextLine& line) {
    std::vector<TextRow> rows = Set(line, leftMargin_);
    if (rows.front().Runs.empty()) {
      CurrentPage();
      if (!Fits(rows.front().Height())) return;
    } else if (MakeRoom(rows.front().Height())) {
      rows = Set(line, leftMargin_);  // The page number has changed.
    }
    for (TextRow& row : rows) {
      MakeRoom(row.Height());
      row.Top = std::exchange(top_, top_ + row.Height());
      CurrentPage().Rows.push_back(std::move(row));
    }
    if (!placingHead_) PlaceHead(std::exchange(postponedHead_, nullptr));
  }

  void Place(const Sheet::FixedText& text) {
    double top = text.Place.y();
    for (TextRow& row : Set({text.Font, {SheetItem{1, text.Text}}}, text.Place.x())) {
      row.Top = std::exchange(top, top + row.Height());
      CurrentPage().Rows.push_back(std::move(row));
    }
  }

  void Place(const Sheet::FixedDrawing& drawing) {
    const QRectF area = drawing.Area.value_or(QRectF({}, area_));
    CurrentPage().Drawings.push_back({area, area.size() / kTwipsPerSheetPixel, drawing.Paint});
  }

  void Place(const Sheet::FlowingDrawing& drawing) {
    if (drawing.Size.isEmpty()) return;
    const auto shrunk = [](QSizeF size, QSizeF room) { return size.scaled(size.boundedTo(room), Qt::KeepAspectRatio); };
    QSizeF size = shrunk(drawing.Size * kTwipsPerSheetPixel, area_);
    // It rather shrinks to half than leave a title alone on the page before.
    MakeRoom(size.height() / 2);
    size = shrunk(size, {area_.width(), area_.height() - top_});
    const QPointF topLeft((area_.width() - size.width()) / 2, top_);
    CurrentPage().Drawings.push_back({QRectF(topLeft, size), drawing.Size, drawing.Paint});
    top_ += size.height();
  }

  void Place(const Sheet::Descent& descent) {
    CurrentPage();
    top_ = std::max(top_, descent.Top);
  }

  void Place(const Sheet::PageBreak& pageBreak) {
    if (placingHead_) return;
    if (!pageBreak.UnlessRoomFor) {
      pageIsOpen_ = false;
      return;
    }
    CurrentPage();
    MakeRoom(Set({*pageBreak.UnlessRoomFor, {}}, leftMargin_).front().Height());
  }

  void Place(const Sheet::PageHeadChange& head) {
    pageHead_ = &head.Blocks;
    headPlace_ = head.OnLaterPages;
  }

  void Place(const Sheet::TableHeadingChange& heading) {
    if (placingHead_) return PlaceAll(heading.Blocks);
    tableHeading_ = nullptr;
    if (heading.Blocks.empty()) return;
    // A heading is not left at the foot of a page without a row under it.
    MakeRoom(2 * HeightOfLines(heading.Blocks));
    PlaceHead(&heading.Blocks);
    tableHeading_ = &heading.Blocks;
  }

  std::vector<TextRow> Set(const Sheet::TextLine& line, double left) {
    return typesetter_.Set(line, left, area_.width(), static_cast<int>(pages_.size()));
  }

  double HeightOfLines(const Blocks& blocks) {
    double height = 0;
    for (const Sheet::Block& block : blocks) {
      const auto* line = std::get_if<Sheet::TextLine>(&block);
      if (!line) continue;
      for (const TextRow& row : Set(*line, leftMargin_)) height += row.Height();
    }
    return height;
  }

  bool Fits(double height) const { return top_ + height <= area_.height(); }

  // Begins a page if one is needed, and tells whether it did. What fits on no page is placed all the same.
  bool MakeRoom(double height) {
    if (pageIsOpen_ && (Fits(height) || placingHead_ || top_ == bodyTop_)) return false;
    BeginPage();
    return true;
  }

  SheetPage& CurrentPage() {
    if (!pageIsOpen_) BeginPage();
    return pages_.back();
  }

  void BeginPage() {
    pages_.emplace_back();
    pageIsOpen_ = true;
    top_ = 0;
    if (headPlace_ == HeadPlace::UnderFirstLine && pages_.size() > 1) {
      postponedHead_ = pageHead_;
    } else {
      PlaceHead(pageHead_);
    }
    PlaceHead(tableHeading_);
    bodyTop_ = top_;
  }

  void PlaceHead(const Blocks* head) {
    if (!head) return;
    placingHead_ = true;
    PlaceAll(*head);
    placingHead_ = false;
  }

  const QSizeF area_;
  const double leftMargin_;
  Typesetter typesetter_;
  std::vector<SheetPage> pages_;
  const Blocks* pageHead_ = nullptr;
  HeadPlace headPlace_ = HeadPlace::Top;
  const Blocks* postponedHead_ = nullptr;
  const Blocks* tableHeading_ = nullptr;
  bool pageIsOpen_ = false;
  bool placingHead_ = false;
  double top_ = 0;
  double bodyTop_ = 0;
};

}  // namespace

QPageLayout StandardPaper(const Sheet& sheet) {
  const bool landscape = sheet.Orientation() == PageOrientation::Landscape;
  return QPageLayout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {});
}

QRectF PrintableArea(const QPageLayout& paper) {
  const QRectF whole = paper.fullRect(QPageLayout::Point);
  const QRectF points = (whole - kLeastMargins) & (whole - paper.margins(QPageLayout::Point));
  return {points.topLeft() * kTwipsPerPoint, points.size() * kTwipsPerPoint};
}

int ColumnsOnPage(const SheetFont& font) {
  return static_cast<int>(PrintableArea(StandardPaper({})).width() / Typesetter().ColumnWidth(font));
}

std::vector<SheetPage> Paginate(const Sheet& sheet, const QPageLayout& paper) {
  return Paginator(PrintableArea(paper).size(), sheet.LeftMargin()).Run(sheet.Blocks());
}

}  // namespace velquo
