#include "platform/sheet/sheet.h"

#include <utility>

#include <QPainter>
#include <QStringList>

namespace velquo {
namespace {

Drawing PictureDrawing(const QImage& picture) {
  return [picture](QPainter& painter, QSizeF size) {
    QRectF target({}, QSizeF(picture.size()).scaled(size, Qt::KeepAspectRatio));
    target.moveCenter(QRectF({}, size).center());
    painter.drawImage(target, picture);
  };
}

QString ExpandTabs(QString line) {
  constexpr qsizetype kTabWidth = 8;
  for (qsizetype at = line.indexOf('\t'); at >= 0; at = line.indexOf('\t', at)) {
    line.replace(at, 1, QString(kTabWidth - at % kTabWidth, ' '));
  }
  return line;
}

}  // namespace

Sheet& Sheet::SetOrientation(PageOrientation orientation) {
  orientation_ = orientation;
  return *this;
}

Sheet& Sheet::SetLeftMargin(double twips) {
  leftMargin_ = twips;
  return *this;
}

Sheet& Sheet::SetFont(const SheetFont& font) {
  font_ = font;
  return *this;
}

Sheet& Sheet::Line(std::vector<SheetItem> items) { return Add(TextLine{font_, std::move(items)}); }

Sheet& Sheet::Line(int column, const QString& text) { return Line({SheetItem{column, text}}); }

Sheet& Sheet::Lines(int column, const QString& text) {
  QStringList lines = QString(text).remove('\r').split('\n');
  if (lines.last().isEmpty()) lines.removeLast();
  for (const QString& line : lines) Line(column, ExpandTabs(line));
  return *this;
}

Sheet& Sheet::Blank(int count) {
  for (int i = 0; i < count; ++i) Line({});
  return *this;
}

Sheet& Sheet::MoveDownTo(double twips) { return Add(Descent{twips}); }

Sheet& Sheet::NewPage() { return Add(PageBreak{}); }

Sheet& Sheet::NewPageIfFull() { return Add(PageBreak{font_}); }

Sheet& Sheet::Append(const Sheet& other) {
  blocks_.insert(blocks_.end(), other.blocks_.begin(), other.blocks_.end());
  return *this;
}

Sheet& Sheet::SetPageHead(const Sheet& head, HeadPlace onLaterPages) {
  return Add(PageHeadChange{head.blocks_, onLaterPages});
}

Sheet& Sheet::TableHeading(const Sheet& heading) { return Add(TableHeadingChange{heading.blocks_}); }

Sheet& Sheet::TextAt(QPointF topLeftTwips, const QString& text) { return Add(FixedText{topLeftTwips, font_, text}); }

Sheet& Sheet::PictureAt(const QRectF& twips, const QImage& picture) { return DrawAt(twips, PictureDrawing(picture)); }

Sheet& Sheet::DrawAt(const QRectF& twips, Drawing paint) { return Add(FixedDrawing{twips, std::move(paint)}); }

Sheet& Sheet::DrawOnPage(Drawing paint) { return Add(FixedDrawing{std::nullopt, std::move(paint)}); }

Sheet& Sheet::Figure(QSizeF pixels, Drawing paint) { return Add(FlowingDrawing{pixels, std::move(paint)}); }

Sheet& Sheet::Figure(const QImage& picture) { return Figure(picture.deviceIndependentSize(), PictureDrawing(picture)); }

Sheet& Sheet::Add(Block block) {
  blocks_.push_back(std::move(block));
  return *this;
}

}  // namespace velquo
