/*
 * Lets the user recolour the calendar through a panel with seven colour slots. Choices gather in a
 * working copy, swatchColours_, and reach the settings and the widgets only with OK or Apply.
 * Opening the panel loads that copy from the settings and keeps a second one, to which cancelling
 * returns. SetColourTargets hands the slots out to the month view, the panes and the information
 * grid, so all of these must exist before colours are applied.
 */
#include <QHeaderView>

#include "calendar/ui/calendar/calendar_window.h"
#include "texts/calendar.h"
#include "texts/common.h"

namespace velquo::calendar {
namespace {

// The slot order is shared by this table, kSlotNames, the settings and the indices in
// SetColourTargets. Moving an entry in one place alone would give a button the name or the default
// of another colour.
constexpr std::array<ColourNumber, 7> kDefaultColours = {16776960, 12615808, 16777215, kButtonTextColour,
                                                         8438015,  16711680, 16777215};
constexpr Phrase kSlotNames[] = {Txt::CalColourMonthTitle, Txt::CalColourTitleBack, Txt::CalColourBack,
                                 Txt::CalColourDays,       Txt::CalColourTrailing,  Txt::CalInformation,
                                 Txt::CalInformationBack};

}  // namespace

void CalendarWindow::BuildColoursPanel() {
  constexpr QColor kPanel(0xC0, 0xC0, 0xFF);
  coloursPanel_ =
      Add<Panel>(Client(), "Picture3", {120, 750, 4965, 3195}, Surface{.Fill = kPanel, .Border = Theme::kOutline});
  auto* title = Add<Label>(coloursPanel_, "Label6", {0, 0, 4965, 270}, Text(Txt::CalColoursTitle), Qt::AlignCenter);
  title->setFont(BoldScreenFont());
  title->SetSurface({.Fill = QColor(0x18, 0x64, 0xB0), .Radius = 0});
  SetTextColour(title, kPanel);
  MoveFormByDrag(title, coloursPanel_);
  MoveFormByDrag(coloursPanel_, coloursPanel_);
  auto* close =
      Add<PictureButton>(coloursPanel_, "Image7", {4680, 30, 225, 225}, "common/close", Text(Txt::CancelOrCloseTip));
  OnClick(close, [this] { CancelColours(); });
  Add<Label>(coloursPanel_, "Label8(0)", {2940, 330, 780, 210}, Text(Txt::DefaultHeading), Qt::AlignCenter);
  Add<Label>(coloursPanel_, "Label8(1)", {3720, 330, 1065, 210}, Text(Txt::CurrentHeading), Qt::AlignCenter);

  // One menu serves all seven buttons, so it acts on lastPressedSlot_, which the popup handler
  // below sets before showing it. It changes the swatch only; the calendar keeps its colours until
  // they are applied.
  QMenu* defaults = AddPopupMenu(this, "DefColor");
  AddEntry(defaults, "DefColor1", Text(Txt::ByDefault), [this] {
    swatchColours_[lastPressedSlot_] = kDefaultColours[lastPressedSlot_];
    ShowSwatch(lastPressedSlot_);
  });
  for (int slot = 0; slot < 7; ++slot) {
    // Rows are 300 twips apart: slot 0 has its top at 540 and slot 6 at 2340, whose button ends at
    // 2580, just above the keys at 2730.
    const int top = 540 + 300 * slot;
    auto* button = Add<Button>(coloursPanel_, ElementName("CalendaColor", slot), {150, top - 30, 2775, 270},
                               Text(kSlotNames[slot]));
    button->setToolTip(Text(Txt::ChangeColourTip));
    OnClick(button, [this, slot] { PickColour(slot); });
    OnMousePress(button, [this, slot](QMouseEvent&) { lastPressedSlot_ = slot; });
    OnPopupRequest(button, [this, slot, defaults](QPoint where) {
      lastPressedSlot_ = slot;
      defaults->popup(where);
    });
    auto* fixed = Add<Label>(coloursPanel_, ElementName("Label7", slot), {3030, top, 615, 240});
    fixed->SetSurface({.Fill = ToColour(kDefaultColours[slot]), .Border = Theme::kInk, .Radius = 2});
    swatches_[slot] = Add<Label>(coloursPanel_, ElementName("Label5", slot), {3720, top, 1065, 240});
  }
  const auto addKey = [this](const char* name, int left, int width, Phrase caption, Phrase tip,
                             std::function<void()> action) {
    auto* key = Add<Button>(coloursPanel_, name, {left, 2730, width, 315}, Text(caption));
    key->setToolTip(Text(tip));
    OnClick(key, std::move(action));
  };
  addKey("Command4", 120, 1605, Txt::Defaults, Txt::RestoreColoursTip, [this] {
    swatchColours_ = kDefaultColours;
    for (int slot = 0; slot < 7; ++slot) ShowSwatch(slot);
  });
  addKey("Command7", 1830, 945, Txt::Cancel, Txt::UndoChangesTip, [this] { CancelColours(); });
  addKey("Command5", 2850, 945, Txt::Ok, Txt::SaveSelectionTip, [this] {
    coloursPanel_->hide();
    ApplyCalendarColours();
  });
  // Apply leaves the panel open and does not renew coloursAtOpening_, so a later Cancel also takes
  // back what was applied since the panel opened.
  addKey("Command6", 3870, 945, Txt::Apply, Txt::ApplyChangesTip, [this] { ApplyCalendarColours(); });
  coloursPanel_->hide();
}

void CalendarWindow::ShowSwatch(int slot) {
  swatches_[slot]->SetSurface({.Fill = ToColour(swatchColours_[slot]), .Border = Theme::kInk, .Radius = 2});
}

void CalendarWindow::ToggleColoursPanel() {
  // Closing by the toggle counts as a cancel, not as an OK.
  if (!coloursPanel_->isHidden()) return CancelColours();
  swatchColours_ = settings_.CalendarColours;
  coloursAtOpening_ = settings_.CalendarColours;
  for (int slot = 0; slot < 7; ++slot) ShowSwatch(slot);
  coloursPanel_->show();
  coloursPanel_->raise();
}

void CalendarWindow::PickColour(int slot) {
  lastPressedSlot_ = slot;
  // An empty result means that no colour was chosen, and the slot keeps the one it had.
  if (const std::optional<QColor> colour = shell_.StandardDialogs.ChooseColour(std::nullopt, this)) {
    swatchColours_[slot] = ToColourNumber(*colour);
    ShowSwatch(slot);
  }
}

void CalendarWindow::ApplyCalendarColours() {
  settings_.CalendarColours = swatchColours_;
  SetColourTargets(settings_.CalendarColours);
}

// Writes the opening colours back even if nothing was applied. They are filled in by
// ToggleColoursPanel, so this must not run before the panel has been opened once.
void CalendarWindow::CancelColours() {
  settings_.CalendarColours = coloursAtOpening_;
  SetColourTargets(settings_.CalendarColours);
  coloursPanel_->hide();
}

void CalendarWindow::SetColourTargets(const std::array<ColourNumber, 7>& colours) {
  const auto colour = [&colours](int slot) { return ToColour(colours[slot]); };
  // Slot 2 serves twice here, as the month's background and as the background around it.
  monthView_->SetColours({.TitleText = colour(0),
                          .TitleBack = colour(1),
                          .MonthBack = colour(2),
                          .DayText = colour(3),
                          .Trailing = colour(4),
                          .Back = colour(2)});
  SetTextColour(keyLabel_, colour(0));
  SetBackground(colour(1));
  for (Panel* frame : {infoFrame_, operationsFrame_, eventsPane_, yearViewer_}) {
    frame->SetSurface({.Fill = colour(1), .Radius = 0});
  }
  // The cells show slot 6, and the area around them slot 1.
  SetColours(infoGrid_, colour(5), colour(1));
  infoGrid_->SetHeaderColours(colour(6), colour(5));
  // The header's palette is copied, changed in one role and set again, so its other colours stay
  // as they are.
  QPalette around = infoGrid_->verticalHeader()->palette();
  around.setColor(QPalette::Window, colour(1));
  infoGrid_->verticalHeader()->setPalette(around);
  infoGrid_->Refresh();
  SetTextColour(countsLabel_, colour(5));
  countsLabel_->SetSurface({.Fill = colour(6), .Border = Theme::kOutline, .Radius = 2});
}

}  // namespace velquo::calendar
