/*
 * Shows a figure's results in a fixed set of slots, each with a caption, a value and a formula,
 * and copies the values to the memories that modules share. The outcome is kept unrounded in
 * figureResults_, and ShowValues() writes the boxes from it, so a change of decimals needs no new
 * calculation. The keys call functions that the window sets, apart from the switch between values
 * and formulas, which the card handles itself.
 */
#include "geometry/ui/result_card.h"

#include <algorithm>

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include "geometry/ui/boxes.h"
#include "platform/core/checked_math.h"
#include "platform/ui/events.h"
#include "texts/common.h"
#include "texts/geometry.h"

namespace velquo::geometry {
namespace {

constexpr int kLeft = 120;
constexpr int kKeysTop = 120;
constexpr int kKeyHeight = 396;
constexpr int kFirstSlotTop = 624;
constexpr int kSlotPitch = 456;
constexpr int kSlotHeight = 396;
constexpr int kCaptionWidth = 2160;

constexpr int kFirstDecimals = 4;
constexpr int kMostDecimals = 15;

constexpr ButtonColours kCalculateColours{.Face = Theme::kAccent, .Text = Theme::kPaper};
constexpr ButtonColours kClearColours{.Face = {255, 208, 200}};
constexpr ButtonColours kMemoryColours{.Face = {255, 230, 160}};
constexpr QColor kFormulaInk{0, 64, 64};

// Blanks still break a caption into lines, but push none of them off the middle.
QFont WithoutBlanks(QFont font) {
  // Word spacing is added to the width of each blank, so a blank 4 wide gets -4 and takes no room.
  font.setWordSpacing(-QFontMetricsF(font).horizontalAdvance(' '));
  return font;
}

}  // namespace

ResultCard::ResultCard(ToolWindow& window, QWidget* parent) : Card(window, parent) {
  AddKeys();
  // Runs before the slots exist, so nothing in it may write to them.
  AddRounding();
  for (int index = 0; index < kSlotCount; ++index) slots_[index] = AddSlot(index);

  // As high as three slots: 2 * 456 + 396 = 1308, from 624 down to 1932.
  constexpr TwipRect kBesideTheSlots{6396, kFirstSlotTop, 492, 2 * kSlotPitch + kSlotHeight};
  toMemories_ = Add<Button>(this, "chameleonButton3", kBesideTheSlots, " R1  R3", kMemoryColours);
  toMemories_->setFont(WithoutBlanks(BoldScreenFont(9.75)));
  OnClick(toMemories_, [this] { OnCopyToMemories(); });
}

void ResultCard::ShowSlotsOf(const Figure& figure) {
  for (int index = 0; const auto& [caption, box, formula] : slots_) {
    // Results are found by slot number, not by their place in the list, so a figure can leave a
    // gap: with slots 0 and 2 filled, row 1 is hidden. If two results named the same slot, the
    // first would be shown.
    const auto result = std::ranges::find(figure.Results, index++, &Result::Slot);
    const bool isFilled = result != figure.Results.end();
    caption->setText(isFilled ? result->Caption.In(window_.UserLocale()) : QString());
    formula->setText(isFilled ? result->Formula : "");
    box->setAccessibleName(caption->text());
    caption->setVisible(isFilled);
    box->setVisible(isFilled);
    formula->setVisible(isFilled);
  }
}

void ResultCard::LoadTexts() {
  const auto describe = [this](QWidget* control, Phrase tip) {
    control->setToolTip(Text(tip));
    control->setAccessibleName(Text(tip));
  };
  calculate_->setText(Text(Txt::Calculate));
  toggle_->setToolTip(Text(Txt::GeoToggleTip));
  describe(clearAll_, Txt::ClearAll);
  describe(toMemories_, Txt::GeoToMemoriesTip);
  describe(rounding_, Txt::GeoRoundingTip);
  describe(decimals_, Txt::GeoDecimalsTip);
  decimalsCaption_->setText(Text(Txt::Decimals));
  decimalsShown_->setToolTip(Text(Txt::GeoDecimalsTip));
  // Puts the switch's caption into the new language without changing what is on show.
  ShowFormulas(formulasShown_);
}

// An empty outcome has no values, so every box is emptied; captions and formulas stay.
void ResultCard::Clear() { ShowOutcome({}); }

void ResultCard::ShowFormulas(bool shown) {
  formulasShown_ = shown;
  // The caption names what the next click will show, not what is on show now.
  toggle_->setText(Text(shown ? Txt::Results : Txt::GeoFormulas));
  for (const Slot& slot : slots_) {
    // Box and formula lie in the same place and both stay visible, so the one raised last covers
    // the other. A covered box must not take the focus.
    shown ? slot.Formula->raise() : slot.Box->raise();
    slot.Box->setFocusPolicy(shown ? Qt::NoFocus : Qt::StrongFocus);
  }
}

void ResultCard::ShowOutcome(const Outcome& outcome) {
  figureResults_ = outcome.Values;
  // After a failure the values are written unrounded, whatever the check box says.
  ShowValues(rounding_->isChecked() && !outcome.Failure);
}

void ResultCard::CopyToMemories(const QString& figureName) {
  Settings& settings = window_.Services().Settings;
  bool hasCopied = false;
  for (int index = 0; index < kSlotCount; ++index) {
    // Reads the text on show, so a rounded result is stored as rounded: 3.1416, not 3.14159265. An
    // empty box gives no number, and its memory keeps the former value and label.
    const std::optional<double> value = window_.Numbers().Parse(slots_[index].Box->text());
    if (!value) continue;
    settings.InterModuleMemory[index] = *value;
    settings.InterModuleMemoryLabel[index] = figureName + " - " + slots_[index].Caption->text();
    hasCopied = true;
  }
  // The error is shown just when no box held a number; a single copied value is enough to end
  // quietly.
  if (hasCopied) return;
  ShowError(window_, QString(kProductName) + "  -  " + kToolName,
            window_.WithColon(Txt::ErrorWord) + ' ' + Text(Txt::GeoNothingToCopy));
}

void ResultCard::AddKeys() {
  calculate_ =
      Add<Button>(this, "chameleonButton2", {kLeft, kKeysTop, kCaptionWidth, kKeyHeight}, QString(), kCalculateColours);
  calculate_->setFont(BoldScreenFont(9));
  // OnCalculate is looked up at the click, not here, so the window can set it once the card is
  // built.
  OnClick(calculate_, [this] { OnCalculate(); });

  toggle_ = Add<Button>(this, "chameleonButton4", {2340, kKeysTop, 1320, kKeyHeight});
  OnClick(toggle_, [this] { ShowFormulas(!formulasShown_); });

  clearAll_ = Add<Button>(this, "chameleonButton5", {3720, kKeysTop, 504, kKeyHeight}, "C", kClearColours);
  clearAll_->setFont(BoldScreenFont(9));
  OnClick(clearAll_, [this] { OnClearAll(); });
}

void ResultCard::AddRounding() {
  rounding_ = Add<QCheckBox>(this, "Check1", {4764, kKeysTop, 240, kKeyHeight});
  rounding_->setChecked(true);
  decimalsCaption_ = Add<Label>(this, "Label8", {5016, kKeysTop, 960, kKeyHeight});
  decimalsShown_ = AddCounter("Label9", {6012, kKeysTop, 624, kKeyHeight});

  // Only its arrows show; the counter beside them shows its value.
  decimals_ = Add<QSpinBox>(this, "UpDown1", {6672, kKeysTop, 216, kKeyHeight});
  decimals_->findChild<QLineEdit*>()->hide();
  decimals_->setRange(0, kMostDecimals);
  // Set before the signal is connected: its handler writes to the slots, which are made later.
  // ShowDecimals() is therefore called directly for the first display.
  decimals_->setValue(kFirstDecimals);
  ShowDecimals();

  // Switching the rounding changes the counter and the arrows; the values are written anew by the
  // next outcome or step of the arrows.
  Connect(rounding_, &QCheckBox::toggled, this, [this] { ShowDecimals(); });
  Connect(decimals_, &QSpinBox::valueChanged, this, [this] {
    ShowDecimals();
    // The arrows work only while rounding is on, so the values are always rounded here.
    ShowValues(true);
  });
}

ResultCard::Slot ResultCard::AddSlot(int index) {
  const int top = kFirstSlotTop + index * kSlotPitch;
  auto* caption = Add<Label>(this, ElementName("Label2", index), {kLeft, top, kCaptionWidth, kSlotHeight}, QString(),
                             Qt::AlignCenter);
  caption->SetSurface({.Fill = {233, 236, 253}, .Border = Theme::kOutline});

  // One place for both formula and box; ShowFormulas() decides which of them is seen.
  const TwipRect place{2340, top, 3996, kSlotHeight};
  auto* formula = Add<Label>(this, ElementName("Picture3", index), place);
  formula->setFont(ScreenFont(9.75));
  formula->SetSurface({.Fill = kLilac, .Border = Theme::kOutline, .Radius = 2});
  SetTextColour(formula, kFormulaInk);

  auto* box = Add<QLineEdit>(this, ElementName("Text2", index), place);
  box->setFont(BoldScreenFont(11.25));
  box->setAlignment(Qt::AlignCenter);
  box->setReadOnly(true);
  SetColours(box, kValueInk, Theme::kPaper);
  return {caption, box, formula};
}

void ResultCard::ShowDecimals() {
  decimals_->setEnabled(rounding_->isChecked());
  // The chosen number is kept while rounding is off and comes back when it is switched on again.
  decimalsShown_->setText(rounding_->isChecked() ? QString::number(decimals_->value()) : "OFF");
}

void ResultCard::ShowValues(bool rounded) {
  for (int index = 0; index < kSlotCount; ++index) {
    std::optional<double> value = figureResults_[index];
    // Rounds a copy. With 2.71828, going from 2 decimals to 4 gives 2.7183, since the stored value
    // was never cut to 2.72.
    if (value && rounded) value = RoundHalfEven(*value, decimals_->value());
    // A slot without a value gets an empty text rather than 0, which CopyToMemories() relies on to
    // pass it over.
    slots_[index].Box->setText(value ? window_.Numbers().Text(*value) : QString());
  }
}

}  // namespace velquo::geometry
