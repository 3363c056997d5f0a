#include "platform/sheet/draw_sheet.h"

#include <utility>

#include <QPainter>

#include "platform/sheet/pages.h"

namespace velquo {
namespace {

constexpr double kTwipsPerInch = 1440;

void Draw(QPainter& painter, const PlacedDrawing& drawing) {
  if (drawing.Area.isEmpty()) return;
  painter.save();
  painter.translate(drawing.Area.topLeft());
  painter.scale(drawing.Area.width() / drawing.Pixels.width(), drawing.Area.height() / drawing.Pixels.height());
  drawing.Paint(painter, drawing.Pixels);
  painter.restore();
}

void Draw(QPainter& painter, const TextRow& row) {
  for (const TextRun& run : row.Runs) {
    painter.setFont(run.Font);
    painter.drawText(QPointF(run.Left, row.Top + row.Ascent), run.Text);
  }
}

void DrawPage(QPainter& painter, const SheetPage& page, const QPageLayout& paper) {
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
  painter.scale(painter.device()->logicalDpiX() / kTwipsPerInch, painter.device()->logicalDpiY() / kTwipsPerInch);
  painter.translate(PrintableArea(paper).topLeft() - paper.paintRect(QPageLayout::Point).topLeft() * kTwipsPerPoint);
  for (const PlacedDrawing& drawing : page.Drawings) Draw(painter, drawing);
  for (const TextRow& row : page.Rows) Draw(painter, row);
  painter.restore();
}

}  // namespace

bool DrawSheet(const Sheet& sheet, QPagedPaintDevice& device, int copies, const std::function<void()>& abort) {
  const QPageLayout paper = device.pageLayout();
  const std::vector<SheetPage> pages = Paginate(sheet, paper);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  bool isFirstPage = true;
  for (int copy = 0; copy < copies; ++copy) {
    for (const SheetPage& page : pages) {
      if (!std::exchange(isFirstPage, false) && !device.newPage()) {
        abort();
        return false;
      }
      DrawPage(painter, page, paper);
    }
  }
  return painter.end();
}

}  // namespace velquo
