/*
 * Sends three kinds of printout to the shell: the months, the list of events and the sheet for the
 * selected day. Each method gathers the window's present state into a sheet and hands it to
 * `shell_.Print` with the tool's name. The two event printouts refresh the events before they read
 * the texts, and both carry the logo.
 */
#include "calendar/core/calendar/calendar_sheets.h"
#include "calendar/ui/calendar/calendar_window.h"
#include "platform/ui/pictures.h"
#include "texts/calendar.h"
#include "texts/common.h"

namespace velquo::calendar {
namespace {

// Sheet pixels are 1/96 inch.
constexpr double kSheetPixelsPerPoint = 96.0 / 72;

}  // namespace

QImage CalendarWindow::Logo() const { return PicturePixmap("shell/logo", {32, 32}, 4).toImage(); }

// The months alone, as the window shows them, without the today marker. The colours in force stay as they are.
void CalendarWindow::PrintCalendar(bool inColour) {
  const OperationScope scope = BeginOperation(Txt::Print);
  // A copy, so the changes below do not reach the months on screen.
  MonthSheet months = monthView_->Sheet();
  const double points = viewEntries_[0]->isChecked() ? 22 : monthView_->Points();
  // At 22 points this comes to 22 * 96 / 72, about 29.3 pixels.
  months.FontPixels = points * kSheetPixelsPerPoint;
  months.ShowToday = false;
  months.ShowsPageArrows = false;
  if (!inColour) months.Colours = BlackAndWhite();
  shell_.Print(MonthsSheet(months), ToolName());
}

void CalendarWindow::PrintEventList(int selection) {
  // Tested before the operation begins, so an empty list leaves without any effect.
  if (events_.IsEmpty()) return;
  const OperationScope scope = BeginOperation(Txt::Print);
  RefreshEvents();
  // The caller passes the number of an `EventSelection` value; the cast does not check its range.
  shell_.Print(EventListSheet(UserLocale(), {.Logo = Logo(),
                                             .Day = monthView_->Value(),
                                             .FileTitle = eventsFileTitle_,
                                             .Selection = static_cast<EventSelection>(selection),
                                             .Events = events_.Texts()}),
               ToolName());
}

void CalendarWindow::PrintDateSheet() {
  // At least one information row must be ticked, or the user gets a message and nothing is
  // refreshed or printed.
  if (std::ranges::none_of(infoRowEntries_, [](const QAction* entry) { return entry->isChecked(); })) {
    shell_.Boxes.ShowMessageBox({.Text = Text(Txt::CalNoInformationChosen),
                                 .Title = Text(Txt::CalTitle) + "  -  " + Text(Txt::CalInformation),
                                 .Style = BoxStyle::DarkBlue,
                                 .Buttons = ButtonSet::Ok,
                                 .Icon = BoxIcon::Information,
                                 .MessageSoundId = Sound::Info});
    return;
  }
  const OperationScope scope = BeginOperation(Txt::Print);
  RefreshEvents();
  // The rows are those of the shown day, even while the grid is hidden by the date operations.
  FindDaySaints(monthView_->Value());
  // The order matters: saints first, then the grid, and only then are `infoRows_` read for the
  // sheet.
  FillDateInfoGrid();
  shell_.Print(DateSheet(UserLocale(), {.Logo = Logo(),
                                        .Day = monthView_->Value(),
                                        .FileTitle = eventsFileTitle_,
                                        .Rows = infoRows_,
                                        .Summary = eventsSummary_,
                                        .Events = events_.Texts()}),
               ToolName());
}

}  // namespace velquo::calendar
