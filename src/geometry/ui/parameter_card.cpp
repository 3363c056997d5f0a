/*
 * Shows one row, a letter and a box, for each parameter of the current figure, and turns the typed
 * texts into numbers for the calculation. Rows are made once and then hidden or shown, which is
 * why their contents survive a change of figure. A double click on a box opens one menu shared by
 * all the rows, which copies a calculator's value into the box that was clicked.
 */
#include "geometry/ui/parameter_card.h"

#include <QLineEdit>

#include "geometry/ui/boxes.h"
#include "texts/common.h"
#include "texts/geometry.h"

namespace velquo::geometry {
namespace {

constexpr int kWidth = 3045;
constexpr int kFirstRowTop = 408;
// Row 2 starts at 408 + 2 * 336 = 1080. Six rows end exactly where the notes begin, at 2424.
constexpr int kRowPitch = 336;
constexpr int kRowHeight = 300;
constexpr int kLetterWidth = 384;

constexpr QColor kLetterInk{176, 22, 34};  // As in the drawings.
constexpr QColor kNotesInk{0, 0, 255};

// A separator that is selected does not count: the key replaces it.
QChar FilterParameterKey(QChar key, const QLineEdit& box, NumberFormat numbers) {
  const QChar typed = FilterNumericKey(key, FieldClass::General, numbers);
  // With "3.5" in the box and nothing selected, a typed "." finds 1 > 0 and is dropped; with all
  // of it selected, 1 > 1 is false and the key passes.
  const bool isSecondSeparator =
      typed == numbers.DecimalSeparator() && box.text().count(typed) > box.selectedText().count(typed);
  return isSecondSeparator ? QChar() : typed;
}

}  // namespace

ParameterCard::ParameterCard(ToolWindow& window, QWidget* parent)
    : Card(window, parent), heading_(AddHeading("Label6")) {
  for (int index = 0; index < kMostParameters; ++index) rows_[index] = AddRow(index);
  notes_ = Add<Label>(this, "Label3", {kPadding, 2424, kWidth, 588}, QString(), Qt::AlignLeft | Qt::AlignBottom);
  SetTextColour(notes_, kNotesInk);
  // Has to follow the loop, because the menu takes the first row's box as its starting target.
  AddCopyMenu();
}

void ParameterCard::ShowParametersOf(const Figure& figure) {
  for (int index = 0; const auto& [letter, box] : rows_) {
    // value() gives an empty string beyond the end of the list, and an empty caption hides the
    // row.
    const QString caption = figure.Parameters.value(index++);
    letter->setText(caption);
    letter->setVisible(!caption.isEmpty());
    box->setAccessibleName(caption);
    box->setVisible(!caption.isEmpty());
  }
  notes_->setText(NotesText(figure, window_.UserLocale()));
}

void ParameterCard::LoadTexts() {
  heading_->setText(Text(Txt::GeoParameters));
  for (const Row& row : rows_) row.Box->setToolTip(Text(Txt::GeoParameterTip));
  copyAnswer_->setText(Text(Txt::GeoCopyFrom) + ' ' + Text(Txt::Calculator));
  copyDisplay_->setText(Text(Txt::GeoCopyFrom) + ' ' + Text(Txt::CalculatorName));
}

void ParameterCard::Clear() {
  for (const Row& row : rows_) row.Box->clear();
}

std::optional<ParameterValues> ParameterCard::ReadValues(const Figure& figure) {
  // All values start at 0, so a box without a number needs no assignment below, and places beyond
  // the figure's parameters hold 0 too.
  ParameterValues values{};
  // The figure may not have more parameters than there are rows.
  for (int index = 0; index < figure.Parameters.size(); ++index) {
    QLineEdit* box = rows_[index].Box;
    if (const std::optional<double> value = window_.Numbers().Parse(box->text())) {
      values[index] = *value;
      continue;
    }
    const QString question = window_.WithColon(Txt::GeoUndefinedParameter) + ' ' + figure.Parameters[index];
    // Boxes already set to 0 for earlier questions keep it when a later one is cancelled.
    if (!AskToContinue(window_, BoxTitle(window_, Txt::Calculation), question, BoxStyle::Error)) return std::nullopt;
    // Written after the question, since the box may be gone if the window was closed meanwhile.
    box->setText("0");
  }
  return values;
}

ParameterCard::Row ParameterCard::AddRow(int index) {
  const int top = kFirstRowTop + index * kRowPitch;
  auto* letter = Add<Label>(this, ElementName("Label1", index + 1), {kPadding, top, kLetterWidth, kRowHeight});
  QFont letterFont = BoldScreenFont(9.75);
  letterFont.setItalic(true);
  letter->setFont(letterFont);
  SetTextColour(letter, kLetterInk);

  auto* box = Add<QLineEdit>(this, ElementName("Text1", index + 1),
                             {kPadding + kLetterWidth, top, kWidth - kLetterWidth, kRowHeight});
  box->setFont(ScreenFont(9));
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  FilterTypedKeys(box, [this, box](QChar key) { return FilterParameterKey(key, *box, window_.Numbers()); });
  OnDoubleClick(box, [this, box](const QMouseEvent& mouse) {
    // popup() returns at once and the entry is chosen later, so the box has to be remembered in a
    // member.
    parameterCopyTarget_ = box;
    copyMenu_->popup(mouse.globalPosition().toPoint());
  });
  return {letter, box};
}

void ParameterCard::AddCopyMenu() {
  // Gives the entries a valid box even before the first double click.
  parameterCopyTarget_ = rows_.front().Box;
  copyMenu_ = AddPopupMenu(this, "ParCopy");
  // The entries get their words in LoadTexts(). CalculatorAnswer is called at the moment of the
  // choice, so the window can set it after building the card.
  copyAnswer_ = AddEntry(copyMenu_, "FromCalc(0)", {}, [this] { CopyUnlessZero(CalculatorAnswer()); });
  copyDisplay_ = AddEntry(copyMenu_, "FromCalc(1)", {},
                          [this] { CopyUnlessZero(window_.Services().Links.CalculatorDisplayText()); });
}

void ParameterCard::CopyUnlessZero(const QString& text) {
  // Text that is no number counts as 0, so an empty answer or an error word leaves the box as it
  // was. Otherwise the text is copied as it stands, not written anew from the number.
  if (window_.Numbers().Parse(text).value_or(0) != 0) parameterCopyTarget_->setText(text);
}

}  // namespace velquo::geometry
