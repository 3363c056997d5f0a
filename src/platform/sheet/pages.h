#pragma once

#include <vector>

#include <QPageLayout>

#include "platform/sheet/sheet.h"
#include "platform/sheet/typesetter.h"

namespace velquo {

struct PlacedDrawing {
  QRectF Area;
  QSizeF Pixels;  // The size that `Paint` is told.
  Drawing Paint;
};

// What is on one page, in twips from the top left of the printable area.
struct SheetPage {
  std::vector<TextRow> Rows;
  std::vector<PlacedDrawing> Drawings;
};

// A4, turned as the sheet asks.
QPageLayout StandardPaper(const Sheet& sheet);

// The part of the paper that a sheet uses, in twips.
QRectF PrintableArea(const QPageLayout& paper);

// How many print columns of `font` fit across an upright A4 page.
int ColumnsOnPage(const SheetFont& font);

// Breaks the sheet into pages, one at least.
std::vector<SheetPage> Paginate(const Sheet& sheet, const QPageLayout& paper);

}  // namespace velquo
