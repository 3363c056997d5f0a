/*
 * Presents the units of the current table as a fixed grid of buttons, with the table's name and
 * dimension above it. The buttons are created once, as many as the largest table needs, and
 * `Refresh` relabels them whenever the table or the selection may have changed. A click reports
 * just the button's index to the callback; the board never changes the converter, and shows a new
 * selection at the next `Refresh`.
 */
#include "units_elements/ui/units/unit_board.h"

#include "texts/common.h"
#include "texts/units.h"

namespace velquo::units {
namespace {

constexpr int kUnitsInColumn = 13;

// `ToColour` takes red from the lowest byte: 255 is red, 16711680 (0xFF0000) is blue and 16776960
// (0xFFFF00) is cyan.
constexpr ButtonColours kFreeUnit{.Face = ToColour(12640511),
                                  .Text = ToColour(16711680),
                                  .HoverFace = ToColour(14737632),
                                  .HoverText = ToColour(255)};
// It stays cyan under the mouse, so that the click is seen to have worked.
constexpr ButtonColours kSelectedUnit{
    .Face = ToColour(16776960), .Text = kFreeUnit.Text, .HoverText = kFreeUnit.HoverText};

// Fills the columns from top to bottom. Index 14 falls in column 14 / 13 = 1 and row 14 % 13 = 1,
// so its left is 120 + 2880 = 3000 and its top 552 + 264 = 816.
constexpr TwipRect UnitPlace(int index) {
  return {120 + 2880 * (index / kUnitsInColumn), 552 + 264 * (index % kUnitsInColumn), 2820, 252};
}

}  // namespace

UnitBoard::UnitBoard(ToolWindow& window, const Converter& converter, const std::function<void(int)>& onUnitClick)
    : window_(window), converter_(converter) {
  const QFont font = ScreenFont(kStandardPoints, Typeface::Serif);
  for (int index = 0; index < kMaxUnitsInTable; ++index) {
    unitButtons_[index] = Add<Button>(window_.Client(), ElementName("Command1", index), UnitPlace(index));
    unitButtons_[index]->setFont(font);
    // The callback is captured by copy, since the argument may be a temporary that is gone after
    // construction.
    OnClick(unitButtons_[index], [onUnitClick, index] { onUnitClick(index); });
  }
  AddHeading();
  AddLegend();
}

void UnitBoard::Refresh() {
  const UnitTable& table = converter_.Table();
  magnitude_->setText(window_.Text(table.Magnitude));
  dimension_->setText(table.Dimension.toString());
  // Also guards the click handler in `AddHeading`, whose `value()` would throw for a table without
  // a help topic.
  moreInfo_->setVisible(table.HelpTopic.has_value());
  for (int index = 0; index < kMaxUnitsInTable; ++index) {
    const bool isUsed = index < std::ssize(table.Units);
    // Buttons beyond the table's last unit get an empty entry, which wipes the caption and tip
    // left by a longer table. They stay visible but disabled: with 5 units, those from index 5 on
    // are blank.
    const UnitEntry unit = isUsed ? table.Units[index] : UnitEntry{};
    Button* button = unitButtons_[index];
    button->setEnabled(isUsed);
    button->setText(unit.Caption.toString());
    button->setToolTip(ProvincesTip(unit));
    button->SetColours(converter_.IsSelected(index) ? kSelectedUnit : kFreeUnit);
  }
}

void UnitBoard::AddHeading() {
  magnitude_ = Add<Label>(window_.Client(), "Label11", {120, 84, 4020, 384}, QString(), Qt::AlignCenter);
  magnitude_->setFont(BoldScreenFont(14.25, Typeface::Mono));
  magnitude_->SetSurface({.Fill = Theme::kWindow, .Border = Theme::kOutline});
  magnitude_->setToolTip("Magnitud Física");

  dimension_ = Add<Label>(window_.Client(), "Label9", {4200, 84, 1620, 384}, QString(), Qt::AlignCenter);
  dimension_->setFont(BoldScreenFont(11.25, Typeface::Serif));
  dimension_->SetSurface({.Fill = Qt::yellow, .Border = Theme::kOutline});
  SetTextColour(dimension_, QColor(208, 0, 0));
  dimension_->setToolTip("Análisis Dimensional");

  moreInfo_ = Add<Button>(window_.Client(), "Command5", {5880, 84, 1380, 384}, window_.Text(Txt::MoreInfo));
  OnClick(moreInfo_, [this] { window_.Services().Help.ShowContextHelp(converter_.Table().HelpTopic.value()); });
}

void UnitBoard::AddLegend() {
  constexpr Surface kPlate{.Fill = QColor(255, 255, 255, 150)};
  const auto add = [&](const char* name, int left, Phrase text) {
    Add<Label>(window_.Client(), name, {left, 4068, 1680, 264}, window_.Text(text), Qt::AlignCenter)
        ->SetSurface(kPlate);
  };
  add("Label7", 120, Txt::UnitsSiLegend);
  add("Label8", 7020, Txt::UnitsSymbolLegend);
}

// An empty tip for a unit without further provinces means that no tip appears.
QString UnitBoard::ProvincesTip(const UnitEntry& unit) const {
  if (unit.AlsoAppliedIn.isEmpty()) return {};
  return window_.Text(Txt::UnitsAlsoAppliedIn) + ' ' + unit.AlsoAppliedIn.toString();
}

}  // namespace velquo::units
