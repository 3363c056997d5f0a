#include "platform/sheet/typesetter.h"

#include <algorithm>

#include <QStringList>
#include <QTextLayout>

namespace velquo {
namespace {

constexpr double kProportionalColumnEms = 0.44;
constexpr double kFixedColumnEms = 0.6;
// A text is moved left sooner than wrapped in less than this share of the line.
constexpr double kNarrowestWrap = 0.25;

QString WithoutTrailingBlanks(QString text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

QStringList Wrap(QString text, const QFont& font, double width) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QTextLayout layout(text.remove('\r').replace('\n', QChar::LineSeparator), font);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  QStringList pieces;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    pieces << WithoutTrailingBlanks(text.mid(line.textStart(), line.textLength()));
  }
  layout.endLayout();
  return pieces;
}

void MakeRoom(TextRow& row, const QFontMetricsF& metrics) {
  row.Ascent = std::max(row.Ascent, metrics.ascent());
  row.Descent = std::max(row.Descent, metrics.lineSpacing() - metrics.ascent());
}

}  // namespace

std::vector<TextRow> Typesetter::Set(const Sheet::TextLine& line, double left, double right, int pageNumber) {
  const Face& lineFace = FaceOf(line.Font);
  const double columnWidth = ColumnWidth(line.Font);
  // Fixed-pitch items may touch, give or take the rounding of their widths; others would then read as one.
  const double gap = lineFace.FixedPitch ? -columnWidth / 4 : columnWidth / 2;
  TextRow emptyRow;
  MakeRoom(emptyRow, lineFace.Metrics);

  std::vector<TextRow> rows = {emptyRow};
  double position = left;
  for (const SheetItem& item : line.Items) {
    const Face& face = item.Font ? FaceOf(*item.Font) : lineFace;
    const QString text = item.EndsWithPageNumber ? item.Text + QString::number(pageNumber) : item.Text;
    const QString visibleText = WithoutTrailingBlanks(text);
    if (visibleText.isEmpty()) continue;

    const double width = face.Metrics.horizontalAdvance(visibleText);
    const double wanted = item.Column == kAdjoining ? position : left + (item.Column - 1) * columnWidth;
    const double start = std::min(wanted, right - std::min(width, (right - left) * kNarrowestWrap));
    const bool adjoins = item.Column == kAdjoining && start == wanted;
    bool needsNewRow = !adjoins && !rows.back().Runs.empty() && start < rows.back().Runs.back().Right + gap;

    const bool isOnePiece = start <= right - width && !visibleText.contains('\n');
    for (const QString& piece : isOnePiece ? QStringList{visibleText} : Wrap(visibleText, face.Font, right - start)) {
      if (std::exchange(needsNewRow, true)) rows.push_back(emptyRow);
      position = start + (isOnePiece ? width : face.Metrics.horizontalAdvance(piece));
      MakeRoom(rows.back(), face.Metrics);
      rows.back().Runs.push_back({item.Column, start, position, piece, face.Font});
    }
    const QString trailingBlanks = text.mid(visibleText.size());
    position += face.Metrics.horizontalAdvance(trailingBlanks);
    rows.back().Runs.back().Text += trailingBlanks;
  }
  return rows;
}

double Typesetter::ColumnWidth(const SheetFont& font) {
  return font.Points * kTwipsPerPoint * (FaceOf(font).FixedPitch ? kFixedColumnEms : kProportionalColumnEms);
}

const Typesetter::Face& Typesetter::FaceOf(const SheetFont& font) {
  const std::pair key(font.Family, font.Points);
  if (const auto known = faces_.find(key); known != faces_.end()) return known->second;

  QFont inTwips(font.Family);
  inTwips.setPixelSize(std::max(1, qRound(font.Points * kTwipsPerPoint)));
  inTwips.setHintingPreference(QFont::PreferNoHinting);
  // A ligature would be copied out of a PDF as a character that no search finds.
  inTwips.setStyleStrategy(QFont::PreferNoShaping);
  const QFontMetricsF metrics(inTwips);
  const bool fixedPitch = metrics.horizontalAdvance('i') == metrics.horizontalAdvance('W');
  return faces_.emplace(key, Face{inTwips, metrics, fixedPitch}).first->second;
}

}  // namespace velquo
