/*
 * Lets the user edit the axis and graph titles and switch the legends. Opening copies the table's
 * titles into atOpening_ and the boxes; Apply and OK write the typed texts to the table, while
 * Cancel and the close box write the copy back. Each of these redraws the plot.
 */
#include "evaluator/ui/plot/texts_panel.h"

#include <QCheckBox>
#include <QLineEdit>

#include "platform/ui/events.h"
#include "texts/common.h"
#include "texts/plotter.h"

namespace velquo::evaluator {
namespace {

// One line of the panel. The pointer to member lets the same table serve for filling the boxes and
// for reading them.
struct TitleRow {
  QString GraphTexts::*Title;
  const char* LabelName;
  Phrase Caption;
  const char* CaptionEnd;
  Phrase Tip;
};

// The position of a row is also its index in boxes_, so the Y title must stay at 1 for the typing
// limit.
constexpr TitleRow kRows[] = {
    {&GraphTexts::GraphXTitle, "Label10(0)", Txt::PlotAxis, " X", Txt::PlotXTitleTip},
    {&GraphTexts::GraphYTitle, "Label10(1)", Txt::PlotAxis, " Y", Txt::PlotYTitleTip},
    {&GraphTexts::GraphTitle, "Label10(2)", Txt::PlotTitle, " 1", Txt::PlotFTitleTip},
    {&GraphTexts::GraphTitleG, "Label10(4)", Txt::PlotTitle, " 2", Txt::PlotGTitleTip},
};

constexpr QColor kCaptionInk{0, 0, 192};
constexpr int kLongestTypedYTitle = 4;

// Only typing is limited: a longer title that another tool has set stays whole.
void LimitTyping(QLineEdit* box, int length) {
  FilterTypedKeys(box, [box, length](QChar key) {
    // Selected characters do not count, as the key replaces them. With a limit of 4, a full "Volt"
    // refuses a letter, but with two characters selected 4 - 2 = 2 lets it through. Keys that
    // print nothing, such as Backspace, always pass.
    const bool isFull = box->text().size() - box->selectionLength() >= length;
    return isFull && key.isPrint() ? QChar() : key;
  });
}

}  // namespace

TextsPanel::TextsPanel(PlotHost& host, bool& showsLegends)
    : PlotPanel(host, {"Picture4", "Label9", "Image5", {4035, 2385}, {192, 192, 255}, {255, 224, 192}},
                host.Frame().Text(Txt::PlotTextsTitle), [this] { CloseWith(atOpening_); }),
      host_(host) {
  for (int index = 0; index < std::ssize(kRows); ++index) AddRow(index);
  LimitTyping(boxes_[1], kLongestTypedYTitle);

  auto* legends = Add<QCheckBox>(this, "leyenda", {780, 1680, 3105, 255}, host.Frame().Text(Txt::PlotShowLegends));
  legends->setFont(ScreenFont(6.75));
  legends->setChecked(showsLegends);
  SetTextColour(legends, kCaptionInk);
  // The tick writes straight to the caller's option, which must outlive the panel, and does not
  // redraw by itself.
  Connect(legends, &QCheckBox::toggled, this, [&showsLegends](bool ticked) { showsLegends = ticked; });

  // The copy dates from the opening, so this also takes back titles that Apply has already set.
  AddKey("Command8", {90, 1980, 1005, 285}, Txt::Cancel, Txt::UndoChangesTip, [this] { CloseWith(atOpening_); });
  AddKey("Command9", {1485, 1980, 1005, 285}, Txt::Ok, Txt::SaveSelectionTip, [this] { CloseWith(Typed()); });
  AddKey("Command10", {2880, 1980, 1005, 285}, Txt::Apply, Txt::ApplyChangesTip, [this] { ApplyGraphTexts(Typed()); });
}

void TextsPanel::OpenOrCancel() {
  if (isVisible()) return CloseWith(atOpening_);
  atOpening_ = host_.Table().Titles;
  for (size_t i = 0; i < boxes_.size(); ++i) {
    boxes_[i]->setText(atOpening_.*kRows[i].Title);
    // A title longer than its box then shows its beginning.
    boxes_[i]->setCursorPosition(0);
  }
  OpenAtCorner();
  boxes_[0]->setFocus();
}

void TextsPanel::AddRow(int index) {
  const TitleRow& row = kRows[index];
  // The last row, index 3, starts at 360 + 990 = 1350 and ends at 1635, just above the legends box
  // at 1680.
  const int top = 360 + 330 * index;
  auto* caption =
      Add<Label>(this, row.LabelName, {90, top, 675, 285}, host_.Frame().Text(row.Caption) + row.CaptionEnd);
  caption->setFont(BoldScreenFont());
  caption->setToolTip(host_.Frame().Text(row.Tip));
  SetTextColour(caption, kCaptionInk);
  boxes_[index] = Add<QLineEdit>(this, ElementName("Text3", index), {780, top, 3105, 285});
  boxes_[index]->setAccessibleName(caption->toolTip());
}

GraphTexts TextsPanel::Typed() const {
  GraphTexts texts;
  for (size_t i = 0; i < boxes_.size(); ++i) texts.*kRows[i].Title = boxes_[i]->text();
  return texts;
}

void TextsPanel::ApplyGraphTexts(const GraphTexts& texts) {
  host_.Table().Titles = texts;
  host_.RedrawPlot();
}

void TextsPanel::CloseWith(const GraphTexts& texts) {
  Dismiss();
  ApplyGraphTexts(texts);
}

}  // namespace velquo::evaluator
