#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include <QImage>
#include <QRectF>
#include <QString>

#include "platform/core/typeface.h"

class QPainter;

namespace velquo {

struct SheetFont {
  QString Family = FamilyName(Typeface::Sans);
  double Points = 10;

  bool operator==(const SheetFont&) const = default;
};

inline SheetFont SansFont(double points) { return {FamilyName(Typeface::Sans), points}; }
inline SheetFont MonoFont(double points) { return {FamilyName(Typeface::Mono), points}; }

// The column of an item that goes on right after the one before it.
inline constexpr int kAdjoining = 0;

// A piece of text at a print column. Column 1 is the left margin, and a column is 0.44 em of the line's font, or 0.6 em
// of a fixed-pitch one. An item whose column the line has passed drops to the next line; one that is too long wraps.
struct SheetItem {
  int Column = kAdjoining;
  QString Text;
  std::optional<SheetFont> Font;  // When it is not that of the line.
  bool EndsWithPageNumber = false;
};

// "Page 3", for the label "Page".
inline SheetItem PageNumberAt(int column, const QString& label) {
  return {.Column = column, .Text = label + ' ', .EndsWithPageNumber = true};
}

// Paints between (0, 0) and `size`, in pixels of 1/96 inch, so that code written for the screen serves as it is. It is
// called once for each copy, and should own what it needs.
using Drawing = std::function<void(QPainter& painter, QSizeF size)>;

inline constexpr int kSheetPixelsPerInch = 96;
inline constexpr int kTwipsPerSheetPixel = 15;

// What the print dialog starts with.
enum class PageOrientation { Portrait, Landscape, AsLastChosen };

// Where the head stands on the pages after the first.
enum class HeadPlace { Top, UnderFirstLine };

// The content of a printout, whatever the paper. Places are in twips from the top left of the printable area.
//
//   Sheet sheet;
//   sheet.SetPageHead(Sheet().SetFont(SansFont(7)).Line({{14, banner}, PageNumberAt(165, "Page")}).Blank(2));
//   sheet.Line(10, title).Blank(2);
//   sheet.TableHeading(Sheet().Line({{10, "X"}, {30, "F(x)"}}).Blank());
//   for (const Row& row : rows) sheet.Line({{10, row.X}, {30, row.Y}});
class Sheet {
 public:
  struct TextLine {
    SheetFont Font;
    std::vector<SheetItem> Items;
  };
  struct FixedText {
    QPointF Place;
    SheetFont Font;
    QString Text;
  };
  struct FixedDrawing {
    std::optional<QRectF> Area;  // The whole printable area when there is none.
    Drawing Paint;
  };
  struct FlowingDrawing {
    QSizeF Size;
    Drawing Paint;
  };
  struct Descent {
    double Top = 0;
  };
  struct PageBreak {
    std::optional<SheetFont> UnlessRoomFor;  // Only when no further line of this font fits.
  };
  struct PageHeadChange;
  struct TableHeadingChange;
  using Block = std::variant<TextLine, FixedText, FixedDrawing, FlowingDrawing, Descent, PageBreak, PageHeadChange,
                             TableHeadingChange>;
  struct PageHeadChange {
    std::vector<Block> Blocks;
    HeadPlace OnLaterPages = HeadPlace::Top;
  };
  struct TableHeadingChange {
    std::vector<Block> Blocks;
  };

  Sheet& SetOrientation(PageOrientation orientation);
  // Moves column 1 of the whole sheet to the right.
  Sheet& SetLeftMargin(double twips);

  // The font of what follows. A sheet starts with `SansFont(10)`.
  Sheet& SetFont(const SheetFont& font);
  Sheet& Line(std::vector<SheetItem> items);
  Sheet& Line(int column, const QString& text);
  // A line for each line of `text`; a line break at its very end adds none.
  Sheet& Lines(int column, const QString& text);
  // Empty lines, as high as the font. Those that do not fit on their page are dropped.
  Sheet& Blank(int count = 1);
  // Goes on at that height of the page, unless the text is already below it.
  Sheet& MoveDownTo(double twips);
  Sheet& NewPage();
  // Begins the next page here when no further line of the current font fits on this one, head and all.
  Sheet& NewPageIfFull();
  // Adds the content of `other`, in its own fonts.
  Sheet& Append(const Sheet& other);

  // Opens every page begun from here on, so the first one too if nothing is on it yet. An empty sheet ends the heads.
  Sheet& SetPageHead(const Sheet& head, HeadPlace onLaterPages = HeadPlace::Top);
  // Printed here, and again under the head of every further page. An empty sheet ends the table.
  Sheet& TableHeading(const Sheet& heading);

  // These lie on the current page and do not move the lines.
  Sheet& TextAt(QPointF topLeftTwips, const QString& text);
  Sheet& PictureAt(const QRectF& twips, const QImage& picture);
  Sheet& DrawAt(const QRectF& twips, Drawing paint);
  Sheet& DrawOnPage(Drawing paint);

  // These take their room among the lines, centred, and shrink if the page is too small for them.
  Sheet& Figure(QSizeF pixels, Drawing paint);
  Sheet& Figure(const QImage& picture);

  PageOrientation Orientation() const { return orientation_; }
  double LeftMargin() const { return leftMargin_; }
  const std::vector<Block>& Blocks() const { return blocks_; }

 private:
  Sheet& Add(Block block);

  PageOrientation orientation_ = PageOrientation::Portrait;
  double leftMargin_ = 0;
  SheetFont font_;
  std::vector<Block> blocks_;
};

}  // namespace velquo
