#include "platform/help/page_layout.h"

#include <algorithm>

#include <QPainter>
#include <QSvgRenderer>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

#include "platform/core/typeface.h"

namespace velquo {
namespace {

constexpr int kBodyPixels = 15;
constexpr int kCodePixels = 14;
constexpr int kPageMargin = 28;
constexpr int kParagraphGap = 10;
constexpr int kListItemGap = 4;
constexpr int kInset = 24;
constexpr int kLineHeightPercent = 125;
constexpr int kCellPadding = 6;
// UserProperty is the first id that Qt leaves to applications. The value is a list of ints on a
// heading's block format.
constexpr int kTopicsProperty = QTextFormat::UserProperty;

constexpr QColor kHeadingColour(0x26, 0x23, 0x5c);
constexpr QColor kLinkColour(0x3f, 0x3c, 0xc4);
constexpr QColor kCodeColour(0x7a, 0x2e, 0x0e);
constexpr QColor kRuleColour(0xd5, 0xd9, 0xec);
constexpr QColor kTableHeadColour(0xe6, 0xe9, 0xfc);
constexpr QColor kStripeColour(0xf8, 0xf9, 0xfe);

struct HeadingStyle {
  int Pixels;
  int Above;
  int Below;
};
// Indexed by heading level less one. Deeper levels share the last entry.
constexpr HeadingStyle kHeadingStyles[] = {{27, 0, 14}, {20, 24, 8}, {16, 18, 6}};

// Markdown has no raised or lowered text. Its tags cross the Markdown reader as characters of the private use area.
struct Script {
  QStringView OpeningTag;
  QStringView ClosingTag;
  // One character stands for both tags, so opening and closing are told apart by their order in
  // the text alone.
  QChar Mark;
  QTextCharFormat::VerticalAlignment Alignment;
};
constexpr Script kScripts[] = {
    {u"<sup>", u"</sup>", u'\uE000', QTextCharFormat::AlignSuperScript},
    {u"<sub>", u"</sub>", u'\uE001', QTextCharFormat::AlignSubScript},
};

// The Markdown reader is told to take no HTML, so these tags must be replaced before it runs. A
// line separator breaks the line without starting a new block.
QString WithoutTags(QString markdown) {
  for (const Script& script : kScripts) {
    markdown.replace(script.OpeningTag.toString(), script.Mark).replace(script.ClosingTag.toString(), script.Mark);
  }
  return markdown.replace("<br>", QChar(QChar::LineSeparator));
}

// Covers the characters from `start` up to, but not including, `end`.
QTextCursor Selection(QTextDocument& document, int start, int end) {
  QTextCursor cursor(&document);
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  return cursor;
}

// Marks are taken in pairs. With M as the mark, "xM2M" first becomes "x2M" with the opening cursor
// at 1, then "x2" with the closing cursor at 2, so the format goes to the range 1 to 2. Merging
// leaves bold or link formatting in that range as it was.
void ApplyScript(QTextDocument& document, const Script& script) {
  QTextCharFormat format;
  format.setVerticalAlignment(script.Alignment);
  for (QTextCursor opening = document.find(script.Mark); !opening.isNull();
       opening = document.find(script.Mark, opening)) {
    opening.removeSelectedText();
    QTextCursor closing = document.find(script.Mark, opening);
    // A mark without a partner is already removed by now, and the text after it keeps its normal
    // height.
    if (closing.isNull()) return;
    closing.removeSelectedText();
    Selection(document, opening.position(), closing.position()).mergeCharFormat(format);
  }
}

// Takes the topic numbers out of a heading's text and keeps them in its format.
void HideTopicNumbers(QTextCursor& heading) {
  const HelpHeading parsed = ParseHelpHeading(heading.block().text());
  QTextBlockFormat format;
  format.setProperty(kTopicsProperty, QVariantList(parsed.Topics.begin(), parsed.Topics.end()));
  heading.mergeBlockFormat(format);
  heading.movePosition(QTextCursor::StartOfBlock);
  // The title is the start of the block's text, so its length is where the cut begins: 8 for
  // "Memories {#1010 1011}". Without topic numbers the title is the whole text and the selection
  // is empty.
  heading.setPosition(heading.position() + static_cast<int>(parsed.Title.size()));
  heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  heading.removeSelectedText();
}

// Gives null for a block that is no heading, whose level is 0. Level 5 is cut to 3 and gets the 16
// pixel style.
const HeadingStyle* HeadingStyleOf(const QTextBlockFormat& format) {
  const int level = std::min<int>(format.headingLevel(), std::size(kHeadingStyles));
  return level > 0 ? &kHeadingStyles[level - 1] : nullptr;
}

// Also answers for the invalid block after the last one, which has no properties and so is not
// code. StyleParagraph relies on this when it looks at the next block.
bool IsCode(const QTextBlock& block) { return block.blockFormat().hasProperty(QTextFormat::BlockCodeLanguage); }

// Starts from the block's present format, so properties such as the topic numbers survive. The
// branches exclude one another and the first match wins: heading, code, list item, then picture or
// quotation.
void StyleParagraph(QTextCursor& cursor) {
  const QTextBlock block = cursor.block();
  QTextBlockFormat format = block.blockFormat();
  const bool isPicture = block.text() == QChar(QChar::ObjectReplacementCharacter);
  format.setTopMargin(0);
  format.setBottomMargin(kParagraphGap);
  // A picture's line is as tall as the picture, so 125 percent would add a quarter of that height
  // as blank space.
  if (!isPicture) format.setLineHeight(kLineHeightPercent, QTextBlockFormat::ProportionalHeight);
  if (const HeadingStyle* heading = HeadingStyleOf(format)) {
    format.setTopMargin(heading->Above);
    format.setBottomMargin(heading->Below);
  } else if (IsCode(block)) {
    format.setLeftMargin(kInset);
    format.setNonBreakableLines(false);
    // Each line of code is a block of its own. The gap belongs after the last one, or the code
    // would fall apart into separate lines.
    if (IsCode(block.next())) format.setBottomMargin(0);
  } else if (block.textList() != nullptr) {
    // Items sit close together, and the last one keeps the full paragraph gap.
    if (block.next().textList() != nullptr) format.setBottomMargin(kListItemGap);
  } else if (isPicture || format.hasProperty(QTextFormat::BlockQuoteLevel)) {
    format.setLeftMargin(kInset);
    format.setRightMargin(0);
  }
  cursor.setBlockFormat(format);
}

// Later colours override earlier ones: heading or quotation, then code, then link. Code inside a
// level 2 heading is thus 20 pixels high, bold, monospaced and in the code colour, while a link
// there takes the link colour.
QTextCharFormat StyledText(QTextCharFormat format, const QTextBlock& block) {
  // Code within a sentence has no code block around it and is known by its font settings.
  const bool isCode = IsCode(block) || format.fontFixedPitch() || format.hasProperty(QTextFormat::FontFamilies);
  const HeadingStyle* heading = HeadingStyleOf(block.blockFormat());
  // Other ways of giving a size are cleared, so that the pixel size alone decides.
  format.clearProperty(QTextFormat::FontSizeAdjustment);
  format.clearProperty(QTextFormat::FontPointSize);
  format.setProperty(QTextFormat::FontPixelSize, heading ? heading->Pixels : isCode ? kCodePixels : kBodyPixels);
  if (heading != nullptr || block.blockFormat().hasProperty(QTextFormat::BlockQuoteLevel)) {
    format.setForeground(kHeadingColour);
  }
  if (heading != nullptr) format.setFontWeight(QFont::Bold);
  if (isCode) {
    format.setFontFamilies({FamilyName(Typeface::Mono)});
    format.setForeground(kCodeColour);
  }
  if (format.isAnchor()) {
    format.setForeground(kLinkColour);
    format.setFontUnderline(true);
  }
  return format;
}

// Bold quotes a caption, which reads as one piece: it breaks only after a separator of a menu path or a list of
// entries ("File › Import Statistics › CSV Conversion Tool", "File, Print, History"). A table's column may be narrower
// than a caption, which then breaks between its words rather than inside one.
void KeepBoldTogether(QTextDocument& document, const QTextBlock& block) {
  if (QTextCursor(block).currentTable() != nullptr) return;
  const QString text = block.text();
  for (const QTextLayout::FormatRange& run : block.textFormats()) {
    if (run.format.fontWeight() < QFont::Bold) continue;
    // Starting one past the run's start means that `before` always exists. In "File › Import
    // Statistics" the spaces at 4 and 13 become unbreakable, and the one at 6, after the
    // separator, stays.
    for (int at = run.start + 1; at < run.start + run.length; ++at) {
      const QChar before = text[at - 1];
      const bool endsPart =
          before == u'›' || before == u'▸' || before == u',' || (before == u'>' && at >= 2 && text[at - 2] == u' ');
      if (text[at] != u' ' || endsPart) continue;
      // One character replaces one, so the offsets in `text` and in the remaining runs stay right
      // while the document changes.
      QTextCursor space = Selection(document, block.position() + at, block.position() + at + 1);
      space.insertText(QString(QChar::Nbsp), run.format);
    }
  }
}

// The text is edited first, because the format runs read further down must match the final
// positions. HideTopicNumbers must also come before StyleParagraph, which writes back the whole
// block format with the topic property in it.
void StyleBlock(QTextDocument& document, const QTextBlock& block) {
  QTextCursor cursor(block);
  if (block.blockFormat().headingLevel() > 0) {
    HideTopicNumbers(cursor);
  } else {
    KeepBoldTogether(document, block);
  }
  // Blocks in table cells get no paragraph margins. StyleTable spaces them with cell padding
  // instead.
  if (cursor.currentTable() == nullptr) StyleParagraph(cursor);
  for (const QTextLayout::FormatRange& run : block.textFormats()) {
    const int start = block.position() + run.start;
    // This replaces the run's whole format, so StyledText builds on the old one to keep links,
    // bold and raised text.
    Selection(document, start, start + run.length).setCharFormat(StyledText(run.format, block));
  }
}

void StyleTable(QTextTable& table) {
  QTextTableFormat format = table.format();
  format.setBorder(0);
  format.setBorderCollapse(true);
  format.setCellSpacing(0);
  format.setCellPadding(kCellPadding);
  format.setTopMargin(kListItemGap);
  format.setBottomMargin(kParagraphGap + kListItemGap);
  table.setFormat(format);
  for (int row = 0; row < table.rows(); ++row) {
    for (int column = 0; column < table.columns(); ++column) {
      QTextTableCell cell = table.cellAt(row, column);
      QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
      // Row 0 is the head. Rows 2, 4 and so on are striped, and odd rows get no background.
      if (row % 2 == 0) cellFormat.setBackground(row == 0 ? kTableHeadColour : kStripeColour);
      // Overrides the table's padding at the sides, which leaves 6 above and below and 10 left and
      // right.
      cellFormat.setLeftPadding(kParagraphGap);
      cellFormat.setRightPadding(kParagraphGap);
      cellFormat.setBottomBorder(1);
      cellFormat.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      cellFormat.setBottomBorderBrush(kRuleColour);
      cell.setFormat(cellFormat);
    }
  }
}

// A picture of 100 by 50 at ratio 2 is drawn into 200 by 100 pixels and still takes up 100 by 50
// on the page. The ratio is set after painting, so the drawing fills the image in plain pixels.
QImage DrawPicture(const QByteArray& svg, qreal pixelRatio) {
  QSvgRenderer renderer(svg);
  QImage image(renderer.defaultSize() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  image.setDevicePixelRatio(pixelRatio);
  return image;
}

}  // namespace

void LayOutHelpPage(const HelpPage& page, const HelpBook& book, qreal pixelRatio, QTextDocument& document) {
  // The many edits below would otherwise each be recorded for undo.
  document.setUndoRedoEnabled(false);
  document.setDefaultFont(HelpFont(kBodyPixels));
  document.setIndentWidth(kInset);
  document.setMarkdown(WithoutTags(page.Markdown),
                       {QTextDocument::MarkdownDialectGitHub, QTextDocument::MarkdownNoHTML});
  document.setDocumentMargin(kPageMargin);
  for (const QString& link : page.Links()) {
    if (!link.endsWith(u".svg")) continue;
    // Stored under the link as written, since that is the name by which the document asks for the
    // image. The book needs the resolved path.
    document.addResource(QTextDocument::ImageResource, link, DrawPicture(book.Picture(page.Resolve(link)), pixelRatio));
  }
  for (const Script& script : kScripts) ApplyScript(document, script);
  // StyleBlock changes text within a block but never adds or removes one, so stepping to the next
  // block is sound. Blocks inside table cells are visited too.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) StyleBlock(document, block);
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) StyleTable(*table);
  }
}

// A block without the property yields an empty list, which contains nothing. The first heading
// with the number wins, and running off the end gives the invalid block.
QTextBlock HeadingOfTopic(const QTextDocument& document, int topic) {
  QTextBlock block = document.begin();
  while (block.isValid() && !block.blockFormat().property(kTopicsProperty).toList().contains(topic)) {
    block = block.next();
  }
  return block;
}

QFont HelpFont(int pixelSize) {
  QFont font(FamilyName(Typeface::Sans));
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace velquo
