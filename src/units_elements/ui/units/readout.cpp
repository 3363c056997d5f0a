/*
 * Shows the chosen pair, its factor, the entry and the result, and feeds what is typed back to the
 * converter. Data flows both ways: `Refresh` copies the converter's texts into the controls, while
 * each change in the entry box goes to `SetEntry`. The two directions do not chase each other,
 * because a box that already shows the right text is left alone.
 */
#include "units_elements/ui/units/readout.h"

#include <QLineEdit>

#include "platform/ui/events.h"
#include "texts/units.h"

namespace velquo::units {
namespace {

constexpr int kInitialSide = 120;
// The middle column begins where the initial side ends, 120 + 3960 = 4080, and is 4740 - 4080 =
// 660 wide, which is the room for the "=" signs.
constexpr int kMiddle = 4080;
constexpr int kFinalSide = 4740;
constexpr int kSideWidth = 3960;
constexpr int kMiddleWidth = kFinalSide - kMiddle;

constexpr int kUnitRow = 4392;
constexpr int kFactorRow = 4704;
constexpr int kValueRow = 5016;
constexpr int kFieldHeight = 276;
constexpr int kValueHeight = 420;

constexpr Surface kUnitSurface{.Fill = {212, 250, 252}, .Border = Theme::kOutline};
constexpr Surface kNumberSurface{.Fill = Theme::kWindow, .Border = Theme::kOutline};
constexpr QColor kResultColour{255, 252, 214};

// Setting the same text again would move the cursor.
void Show(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}

}  // namespace

Readout::Readout(ToolWindow& window, Converter& converter) : window_(window), converter_(converter) {
  AddHeading();
  initialUnit_ = AddField("Label12(0)", {kInitialSide, kUnitRow, kSideWidth, kFieldHeight}, kUnitSurface, 9,
                          Txt::UnitsInitialUnitTip);
  finalUnit_ =
      AddField("Label12(1)", {kFinalSide, kUnitRow, kSideWidth, kFieldHeight}, kUnitSurface, 9, Txt::UnitsFinalUnitTip);

  // The left side of the factor line is the constant 1, so no pointer to it is kept for `Refresh`.
  AddField("Label2", {kInitialSide, kFactorRow, kSideWidth, kFieldHeight}, kNumberSurface, 9.75, {})->setText("1");
  AddField("Label1", {kMiddle, kFactorRow, kMiddleWidth, kFieldHeight}, {}, 12, {})->setText("=");
  factor_ =
      AddField("Label3", {kFinalSide, kFactorRow, kSideWidth, kFieldHeight}, kNumberSurface, 9.75, Txt::UnitsFactor);

  AddEntryBox();
  AddField("Label4", {kMiddle, kValueRow, kMiddleWidth, kValueHeight}, {}, 15, {})->setText("=");
  result_ = AddValueBox("Text4", kFinalSide);
  result_->setReadOnly(true);
  result_->setAccessibleName(window_.Text(Txt::UnitsFinalUnitTip));
  SetColours(result_, Theme::kInk, kResultColour);
}

void Readout::Refresh() {
  initialUnit_->setText(converter_.InitialUnit());
  finalUnit_->setText(converter_.FinalUnit());
  factor_->setText(converter_.FactorText());
  // When this changes the box, `textChanged` calls `SetEntry` with that same text before the
  // result is read on the next line.
  Show(entry_, converter_.Entry());
  Show(result_, converter_.Result());
}

// Blue letters over their own grey shadow.
void Readout::AddHeading() {
  const QString heading = window_.Text(Txt::UnitsFactor);
  Label* shadow =
      AddField("Label5(1)", {3000, 4044, 2820, 300}, {.Fill = ToColour(65535), .Border = Theme::kOutline}, 11.25, {});
  shadow->setText(" " + heading);
  SetTextColour(shadow, ToColour(12632256));
  // Lies 48 twips to the left of the shadow and is added after it, so it is drawn on top. It has
  // no fill of its own, which would cover the shadow.
  Label* letters = AddField("Label5(0)", {2952, 4044, 2820, 300}, {}, 11.25, {});
  letters->setText("  " + heading);
  SetTextColour(letters, ToColour(16711680));
}

Label* Readout::AddField(const QString& name, TwipRect place, const Surface& surface, double points, Phrase tip) {
  auto* field = Add<Label>(window_.Client(), name, place, QString(), Qt::AlignCenter);
  field->SetSurface(surface);
  field->setFont(BoldScreenFont(points));
  field->setToolTip(window_.Text(tip));
  return field;
}

QLineEdit* Readout::AddValueBox(const QString& name, int left) {
  auto* box = Add<QLineEdit>(window_.Client(), name, {left, kValueRow, kSideWidth, kValueHeight});
  box->setFont(BoldScreenFont(15));
  box->setAlignment(Qt::AlignCenter);
  return box;
}

void Readout::AddEntryBox() {
  entry_ = AddValueBox("Text2", kInitialSide);
  entry_->setToolTip(window_.Text(Txt::UnitsEntryTip));
  window_.FilterNumericKeys(entry_, FieldClass::General);
  // The converter thus knows the entry at each keystroke, and converting needs no text passed to
  // it.
  Connect(entry_, &QLineEdit::textChanged, entry_, [this](const QString& text) { converter_.SetEntry(text); });
  OnFocusGained(entry_, [this] { entry_->selectAll(); });
  // The click that brings the focus goes on to place the cursor, which undoes the selection.
  OnEvent(entry_, QEvent::FocusIn, [this](QEvent& event) {
    const bool byClick = static_cast<QFocusEvent&>(event).reason() == Qt::MouseFocusReason;
    // Deferred until the click has been dealt with. `entry_` is captured through `this`, so the
    // readout has to live as long as its box.
    if (byClick) Later(entry_, [this] { entry_->selectAll(); });
    return false;
  });
}

}  // namespace velquo::units
