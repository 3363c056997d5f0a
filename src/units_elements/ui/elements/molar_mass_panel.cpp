/*
 * Builds a panel of displays and keys that works out a molar mass from elements picked elsewhere
 * in the window. Each pick enters formula_ through AddElement, digits gather in the multiplier
 * display, and "=" hands them to the formula as the count of the latest element. ShowFormula then
 * redraws text and mass from formula_. The typed count has no variable of its own: the text of its
 * display is the state.
 */
#include "units_elements/ui/elements/molar_mass_panel.h"

#include <QLineEdit>

#include "platform/core/colour.h"
#include "texts/common.h"
#include "texts/elements.h"
#include "units_elements/ui/elements/look.h"

namespace velquo::elements {
namespace {

constexpr Surface kGround = {.Fill = ToColour(0xFFC0C0), .Radius = 10};
constexpr QColor kDisplayGround = ToColour(0xE0E0E0);
constexpr QColor kDigitFace = ToColour(0x80C0FF);
constexpr QColor kCommandFace = ToColour(0x8080FF);

// Keys are 375 by 255 on a pitch of 360 by 240, so neighbours overlap by 15 and share an edge.
constexpr TwipRect KeyPlace(int row, int column) { return {240 + 360 * column, 1200 + 240 * row, 375, 255}; }

// 7 8 9 0, with 4 5 6 and 1 2 3 below.
constexpr TwipRect DigitPlace(int digit) {
  // For 7, (7 - 1) / 3 is 2 and 6 % 3 is 0, which gives row 0, column 0. For 5 the result is row
  // 1, column 1.
  return digit == 0 ? KeyPlace(0, 3) : KeyPlace(2 - (digit - 1) / 3, (digit - 1) % 3);
}

}  // namespace

MolarMassPanel::MolarMassPanel(ToolWindow& window)
    : window_(window), panel_(Add<Panel>(window.Client(), "Shape2", {7440, 2490, 1935, 2325}, kGround)) {
  // Qt does not count a child of an unshown window as hidden, so without this call the panel would
  // appear with the window and IsOpen would be true from the start.
  panel_->hide();
  AddHeading("Label1(25)", {360, 30, 1215, 210}, Txt::ElementFormula, ToColour(0xC000C0));
  formulaText_ = AddDisplay("formula", {90, 240, 1725, 285});
  AddHeading("Label1(10)", {90, 570, 1215, 240}, Txt::ElementMolarMass, Qt::blue);
  mass_ = AddDisplay("masa", {90, 810, 1215, 285});
  multiplier_ = AddDisplay("nn", {1440, 810, 375, 285});
  AddKeys();
}

void MolarMassPanel::AddElement(const QString& symbol, double weight) {
  // A pick that finds the formula full starts a new one with that element.
  if (formula_.IsFull()) Clear();
  formula_.Add(symbol, weight);
  ShowFormula();
}

void MolarMassPanel::AddHeading(const QString& name, TwipRect place, Phrase text, const QColor& colour) {
  SetTextColour(AddCaption(panel_, name, place, window_.Text(text), Qt::AlignCenter), colour);
}

QLineEdit* MolarMassPanel::AddDisplay(const QString& name, TwipRect place) {
  auto* display = Add<QLineEdit>(panel_, name, place);
  display->setReadOnly(true);
  SetColours(display, Qt::red, kDisplayGround);
  return display;
}

void MolarMassPanel::AddKeys() {
  for (int digit = 0; digit <= 9; ++digit) {
    AddKey(ElementName("Command1", digit), DigitPlace(digit), QString::number(digit), kDigitFace,
           [this, digit] { TypeDigit(digit); });
  }
  Button* clear = AddKey("Command112", KeyPlace(1, 3), "C", kCommandFace, [this] { Clear(); });
  clear->setToolTip(window_.Text(Txt::ElementClearTip));
  Button* equals = AddKey("Command123", KeyPlace(2, 3), "=", kCommandFace, [this] { ApplyMultiplier(); });
  equals->setToolTip(window_.Text(Txt::Calculate));
  AddKey("Command124", {360, 1980, 1215, 255}, window_.Text(Txt::ElementClosePanel), kCommandFace, [this] { Close(); });
}

Button* MolarMassPanel::AddKey(const QString& name, TwipRect place, const QString& caption, const QColor& face,
                               std::function<void()> action) {
  auto* key = Add<Button>(panel_, name, place, caption, ButtonColours{.Face = face});
  OnClick(key, std::move(action));
  return key;
}

void MolarMassPanel::TypeDigit(int digit) {
  if (formula_.IsEmpty()) return;
  const QString typed = multiplier_->text();
  // A lone zero is replaced, not extended: "0" then 5 gives "5", while "1" then 0 gives "10".
  multiplier_->setText((typed == "0" ? QString() : typed) + QString::number(digit));
}

void MolarMassPanel::ApplyMultiplier() {
  if (formula_.IsEmpty()) return;
  // Digits beyond the range of a double give infinity, which is above the limit like any other large count.
  formula_.SetCountOfLatest(multiplier_->text().toDouble());
  multiplier_->clear();
  ShowFormula();
}

void MolarMassPanel::Clear() {
  formula_ = {};
  ShowFormula();
  multiplier_->clear();
  // Comes after ShowFormula, which writes its own text for the mass of the empty formula.
  mass_->setText("0");
}

void MolarMassPanel::Close() {
  Clear();
  // Clear leaves "0" here, so the display is emptied afterwards and is blank at the next opening.
  mass_->clear();
  panel_->hide();
}

void MolarMassPanel::ShowFormula() {
  formulaText_->setText(formula_.Text());
  // The box shows only the end of a long formula.
  formulaText_->setToolTip(formula_.Text());
  mass_->setText(' ' + window_.Numbers().Text(formula_.MolarMass()));
}

}  // namespace velquo::elements
