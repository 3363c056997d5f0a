/*
 * Fills the grid of facts about the shown day, keeps the moon and zodiac pictures in step with it,
 * and searches the saints' book. Most changes end in FillDateInfoGrid, which gathers the day, the
 * ticked rows, the reference dates and the current saints' record, and builds infoRows_ anew. The
 * grid holds no rows of its own but reads infoRows_ through callbacks. currentSaint_ links the two
 * halves: it selects the saints text for the grid and marks where the next search goes on.
 */
#include <QScrollBar>

#include "calendar/core/calendar/day_facts.h"
#include "calendar/ui/calendar/calendar_window.h"
#include "texts/calendar.h"
#include "texts/common.h"

namespace velquo::calendar {

void CalendarWindow::BuildInfoGrid() {
  infoFrame_ = Add<Panel>(Client(), "Frame1(0)", {45, 4790, 5130, 1400});
  // The callbacks read infoRows_ and the settings at the time the grid calls them, so after a
  // change the grid needs a Refresh, not a new source.
  infoGrid_ = Add<Grid>(infoFrame_, "MSFlexGrid1", {0, 0, 5130, 1400},
                        GridSource{.RowCount = [this] { return static_cast<int>(infoRows_.size()); },
                                   .ColumnCount = [] { return 1; },
                                   .Cell = [this](int row, int) { return infoRows_[row].Value; },
                                   .RowTitle = [this](int row) { return infoRows_[row].Label; },
                                   .Alignment = [](int) { return Qt::AlignLeft | Qt::AlignVCenter; },
                                   .BackColour = [this](int, int) { return ToColour(settings_.CalendarColours[6]); }});
  infoGrid_->SetRowTitleWidth(1150);
  infoGrid_->SetColumnWidths({3900});
  infoGrid_->setWordWrap(true);
}

void CalendarWindow::FillDateInfoGrid() {
  const TwipRect frame = PlaceOf(infoFrame_);
  Place(infoGrid_, {0, 0, frame.Width, frame.Height});
  // A first width with a floor of 1000: a frame 5130 wide gives 3880, one 2000 wide gives 1000
  // instead of 750. The loop below sets the final width in pixels.
  infoGrid_->SetColumnWidths({std::max(frame.Width - 1250, 1000)});

  DayInformation information{.Day = monthView_->Value(), .ReferenceDates = settings_.CalendarReferenceDates};
  for (int kind = 0; kind < 5; ++kind) information.Shown[kind] = infoRowEntries_[kind]->isChecked();
  // currentSaint_ is negative when there is no record, and must not be used as an index then.
  if (saints_ && currentSaint_ >= 0) information.Saints = saints_->At(currentSaint_).Santos;
  information.FirstWeekday = monthView_->Sheet().FirstWeekday;
  infoRows_ = InformationRows(UserLocale(), information);
  int labelWidth = 1150;
  for (const InfoRow& row : infoRows_) {
    // Text is measured in pixels but the grid takes twips. A label 90 pixels wide asks for 104
    // pixels, converted; 1150 twips is the least the titles get.
    labelWidth = std::max(labelWidth, (infoGrid_->fontMetrics().horizontalAdvance(row.Label) + 14) * kTwipsPerPixel);
  }
  infoGrid_->SetRowTitleWidth(labelWidth);
  infoGrid_->Refresh();
  // A long value wraps onto a second line, so the whole of it reads without scrolling sideways. The column leaves room
  // for the vertical scroll bar when the rows need it.
  const int width = infoGrid_->width() - 2 * infoGrid_->frameWidth() - infoGrid_->verticalHeader()->width();
  const int height = infoGrid_->height() - 2 * infoGrid_->frameWidth();
  // The first pass tries the full width and ends the loop if the rows fit. With 90 pixels of
  // height and rows adding up to 100, the second pass narrows the column by the scroll bar and
  // wraps again. The width must be set before the rows are resized, because it decides where the
  // text wraps.
  for (const int columnWidth : {width, width - infoGrid_->verticalScrollBar()->sizeHint().width()}) {
    infoGrid_->setColumnWidth(0, columnWidth);
    infoGrid_->resizeRowsToContents();
    if (infoGrid_->verticalHeader()->length() <= height) break;
  }
  UpdateSkyPictures();
}

void CalendarWindow::UpdateSkyPictures() {
  const QDate day = monthView_->Value();
  moonPicture_->SetAge(MoonPhaseOn(day).Picture);
  moonPicture_->setToolTip(MoonPhaseText(UserLocale(), day));
  zodiacPicture_->SetSign(ZodiacSignOn(day));
  zodiacPicture_->setToolTip(ZodiacSignText(UserLocale(), day));
}

void CalendarWindow::ToggleInfoRow(int kind) {
  QAction* entry = infoRowEntries_[kind];
  // The tick is flipped by this method itself, so code such as SearchSaints can call it directly.
  // It must change before FillDateInfoGrid, which reads the ticks to choose its rows.
  entry->setChecked(!entry->isChecked());
  settings_.CalendarInfoRows[kind] = entry->isChecked();
  const bool isMonthAlone = viewEntries_[0]->isChecked();
  // The two pictures appear only while the first view entry is ticked, whatever their rows say.
  if (kind == MoonRow) moonPicture_->setVisible(entry->isChecked() && isMonthAlone);
  if (kind == ZodiacRow) zodiacPicture_->setVisible(entry->isChecked() && isMonthAlone);
  if (kind == MoonRow || kind == ZodiacRow) PlaceZodiacPicture();
  if (!infoFrame_->isHidden()) FillDateInfoGrid();
}

void CalendarWindow::SetReferenceDate(int k) {
  // k counts from 1, so k = 1 is element 0. The reference points into the settings, and assigning
  // to it below changes the stored date at once.
  QDate& reference = settings_.CalendarReferenceDates[k - 1];
  const bool isSet = reference.isValid() && reference != kZeroDate;
  const QString current = isSet ? ShortDate(UserLocale(), reference) : Text(Txt::CalNotSet);
  // The date box never closes by itself, which would put today in the place of the date.
  const BoxAnswer answer =
      shell_.Boxes.ShowMessageBox({.Text = WithColon(Text(Txt::CalCurrentDateValue) + ' ' + QString::number(k)) + "  " +
                                           current + '\n' + Text(Txt::CalChooseNewDate),
                                   .Title = Text(Txt::CalTitle) + "  -  " + Text(Txt::CalDates),
                                   .Style = BoxStyle::DateInput,
                                   .Buttons = ButtonSet::OkCancelClear,
                                   .Icon = BoxIcon::Question,
                                   .MessageSoundId = Sound::Info,
                                   .MayCloseItself = false});
  if (IsClosed() || answer.MessageBoxResult == 1) return;
  // Result 1 has already left the date alone. Result 2, the clear button, stores kZeroDate, as
  // does an answer without a valid date; isSet above treats that value as not set.
  reference = answer.MessageBoxResult == 2 || !answer.Date.isValid() ? kZeroDate : answer.Date;
  FillDateInfoGrid();
}

// The saints' record follows the shown day; without one the saints cell is empty.
void CalendarWindow::FindDaySaints(QDate day) {
  if (saintsDatabaseFailed_ || !saints_) return;
  currentSaint_ = saints_->FindDay(day);
  if (!infoFrame_->isHidden()) FillDateInfoGrid();
}

void CalendarWindow::SearchSaints() {
  // The saints row is switched on first, so that a match has a cell to appear in.
  if (!infoRowEntries_[SaintsRow]->isChecked()) ToggleInfoRow(SaintsRow);
  if (saintsDatabaseFailed_ || !saints_) return;
  const BoxAnswer answer = shell_.Boxes.ShowMessageBox({.Text = Text(Txt::CalSearchPrompt),
                                                        .Title = Text(Txt::CalSearchTitle),
                                                        .Style = BoxStyle::TextInput,
                                                        .Buttons = ButtonSet::OkCancel,
                                                        .Icon = BoxIcon::Question,
                                                        .FreeText = true});
  if (IsClosed() || answer.MessageBoxResult == 1) return;
  saintSearchText_ = answer.InputBoxAnswer;
  if (saintSearchText_.isEmpty()) return;
  // Enabled before the search is known to succeed; NoMoreSaints disables it again when nothing is
  // found.
  searchNextEntry_->setEnabled(true);
  const int found = saints_->Search(saintSearchText_);
  if (found < 0) return NoMoreSaints(Txt::CalNoMatches);
  GoToSaint(found);
}

void CalendarWindow::SearchNextSaint() {
  if (saintsDatabaseFailed_ || !saints_) return;
  // Goes on after the current record: from 12 when it is 11, and from 0 when it is -1. As
  // FindDaySaints moves that record too, the search continues from wherever it was last set.
  const int found = saints_->Search(saintSearchText_, currentSaint_ + 1);
  if (found < 0) return NoMoreSaints(Txt::CalNoMoreMatches);
  GoToSaint(found);
}

// The found day of the current year, whatever year is on show.
void CalendarWindow::GoToSaint(int record) {
  if (const std::optional<QDate> day = saints_->DayOf(record, Today().year())) ShowDay(*day);
  // Set after ShowDay, so that the found record stays current whatever the change of day selected.
  // If the record has no day in this year, the shown day stays and the record is still taken.
  currentSaint_ = record;
  if (!infoFrame_->isHidden()) FillDateInfoGrid();
}

void CalendarWindow::NoMoreSaints(Phrase message) {
  shell_.Boxes.ShowMessageBox({.Text = Text(message) + saintSearchText_,
                               .Title = Text(Txt::CalSearchTitle),
                               .Style = BoxStyle::DarkBlue,
                               .Buttons = ButtonSet::Ok,
                               .Icon = BoxIcon::Information,
                               .MessageSoundId = Sound::Tick});
  if (IsClosed()) return;
  // Returns to the record of the shown day, so the saints cell matches the calendar again once the
  // search is over.
  FindDaySaints(monthView_->Value());
  searchNextEntry_->setEnabled(false);
}

}  // namespace velquo::calendar
