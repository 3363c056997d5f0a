/*
 * Builds the calendar window around a month view and keeps its information grid, events pane, sky
 * pictures and year picker in step with the day selected there. A change of day goes through the
 * month view's selection to RefreshDay, which updates the other parts. ApplyView sets how many
 * months are shown, after which SizeWindow and PlaceLowerParts derive the window size and the
 * lower frames from the size the month view has taken. Construction builds the parts, while the
 * first Open checks the saints database and does the first layout. The menu ticks double as state
 * that the layout reads and MayClose partly stores.
 */
#include "calendar/ui/calendar/calendar_window.h"

#include <QAbstractScrollArea>
#include <QDateEdit>
#include <QScrollBar>

#include "calendar/core/calendar/day_facts.h"
#include "calendar/ui/calendar/calendar_tool.h"
#include "platform/ui/events.h"
#include "shell/core/help_topics.h"
#include "texts/calendar.h"
#include "texts/common.h"

namespace velquo::calendar {
namespace {

// Room at the foot of the single month, over which the moon and zodiac pictures are laid.
constexpr int kFooterPixels = 52;

struct View {
  int Months;
  int Columns;
  int Rows;
  double Points;
};
// The index is the menu position and the argument of ApplyView. Entry 0 supplies just its month
// count to the menu, because ApplyView sets the single month's layout and font size itself.
constexpr View kViews[] = {{1, 1, 1, 18}, {3, 3, 1, 12}, {6, 3, 2, 12}, {9, 3, 3, 7}, {12, 4, 3, 7}};

// Sunday comes first, so that menu number n is entry n - 1.
constexpr Phrase kWeekdays[] = {Txt::CalSunday,   Txt::CalMonday, Txt::CalTuesday, Txt::CalWednesday,
                                Txt::CalThursday, Txt::CalFriday, Txt::CalSaturday};

// The menu numbers weekdays from 1 Sunday, Qt from 1 Monday.
int QtWeekday(int menuDay) { return menuDay == 1 ? Qt::Sunday : menuDay - 1; }

}  // namespace

CalendarWindow::CalendarWindow(Shell& shell)
    : ToolWindow(shell, {.Name = "Form4", .Size = {5310, 6270}, .Frame = WindowFrame::Fixed, .Icon = "tools/calendar"}),
      settings_(shell.Settings) {
  SetToolName(Text(Txt::Calendar));
  // A failure is only kept here as an empty optional. Open acts on it, once the window is fully
  // built.
  saints_ = SaintsBook::Open(shell_.Session.AppFolder + kSaintsDatabaseName);

  monthView_ = Add<MonthView>(Client(), "MonthView1", {0, 0, 5220, 4770});
  monthView_->SetNames(UserLocale().DateNames());
  monthView_->SetToday(Today());
  monthView_->SetValue(Today());
  monthView_->setAccessibleName(Text(Txt::Calendar));
  // Hooked up after the first SetValue, so that setting today cannot run RefreshDay before the
  // grid, the events pane and the year viewer exist.
  monthView_->OnSelectionChanged = [this] { RefreshDay(); };
  monthView_->OnDateClicked = [this](QDate day) { FindDaySaints(day); };
  monthView_->OnDateDoubleClicked = [this] { NewEvent(); };

  BuildInfoGrid();
  BuildOperationsFrame();
  BuildEventsPane();

  moonPicture_ = Add<MoonPicture>(Client(), "Picture2", {4590, 4200, 555, 555});
  moonPicture_->setToolTip(Text(Txt::CalMoonPhase));
  zodiacPicture_ = Add<ZodiacPicture>(Client(), "Picture4", {3720, 4230, 765, 495});
  zodiacPicture_->setToolTip(Text(Txt::CalZodiacSign));
  moonPicture_->hide();
  zodiacPicture_->hide();

  yearViewer_ = Add<Panel>(Client(), "Picture1", {60, 0, 1000, 495});
  yearPicker_ = Add<QDateEdit>(yearViewer_, "DTPicker1", {60, 60, 880, 375});
  yearPicker_->setDisplayFormat("yyyy");
  yearPicker_->setDateRange(kFirstDate, kLastDate);
  yearPicker_->setToolTip(Text(Txt::CalYearViewerTip));
  Connect(yearPicker_, &QDateEdit::dateChanged, this, [this](QDate day) {
    // Ignores dates that the window itself puts into the picker. Only a change by the user moves
    // the calendar.
    if (!isSyncingYear_) ShowDay(day);
  });
  OnMousePress(yearPicker_, [this](QMouseEvent& mouse) {
    // Handed to Later and not called directly, because the toggle hides the very picker whose
    // mouse press is being handled.
    if (mouse.button() == Qt::RightButton) Later(this, [this] { ToggleYearViewer(); });
  });
  MoveFormByDrag(yearViewer_, yearViewer_);
  yearViewer_->hide();

  BuildColoursPanel();
  BuildMenus();

  // Two copies are taken of each stored colour: the one the swatches work with and the one the
  // window opened with.
  for (int slot = 0; slot < 7; ++slot) {
    swatchColours_[slot] = settings_.CalendarColours[slot];
    coloursAtOpening_[slot] = settings_.CalendarColours[slot];
    ShowSwatch(slot);
  }
  ApplyCalendarColours();
  SetMenuBarColor(Qt::white);
  // Restores just the ticks. The first Open brings the pictures in line with them through
  // ApplyView.
  for (int kind = 0; kind < 5; ++kind) infoRowEntries_[kind]->setChecked(settings_.CalendarInfoRows[kind]);
  SetCaption();
  // The scroll bars' and pickers' own menus would wait for an answer inside their handler.
  for (auto* area : findChildren<QAbstractScrollArea*>()) {
    area->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    area->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  }
  // This and the loop above have to follow the building of all parts, since findChildren sees only
  // widgets that already exist.
  for (auto* picker : findChildren<QDateEdit*>()) picker->setContextMenuPolicy(Qt::NoContextMenu);
}

// The work under wasOpened_ is done on the first call alone. Later calls go straight to the base
// class and keep the view and day as they were.
void CalendarWindow::Open() {
  if (!wasOpened_) {
    wasOpened_ = true;
    if (!saints_) {
      // Set before giving up, because RefreshDay and MayClose both test it: the first then does
      // nothing and the second agrees to close without offering to save.
      saintsDatabaseFailed_ = true;
      GiveUpOnBadData();
      return;
    }
    // Loaded before RefreshDay below, so that the first refresh already includes the events of the
    // file.
    if (!settings_.CalendarDataFile.isEmpty() && settings_.LoadCalendarFileAtStart) OpenDefaultEventsFile();
    ApplyView(0);
    RefreshDay();
  }
  ToolWindow::Open();
}

// Tick entries do not keep their own state: the handlers here and the Toggle methods set the tick
// themselves. A new tick entry needs a handler that does the same.
void CalendarWindow::BuildMenus() {
  QMenuBar* bar = MenuBar();
  const auto caption = [this](Phrase phrase) { return ' ' + Text(phrase); };

  QMenu* file = AddMenu(bar, "archivo", Text(Txt::FileMenu));
  AddEntry(file, "NuevoFile", caption(Txt::CalNew), [this] { NewFile(); });
  AddEntry(file, "FileAbre", caption(Txt::Open), [this] { OpenFile(); });
  AddEntry(file, "FileGuarda", caption(Txt::Save), [this] { SaveAddress(); });
  file->addSeparator();
  QMenu* print = AddMenu(file, "Prime", caption(Txt::Print));
  QMenu* printCalendar = AddMenu(print, "PrintCalenda", caption(Txt::Calendar) + " ...");
  AddEntry(
      printCalendar, "imprecal(0)", caption(Txt::Colour), [this] { PrintCalendar(true); }, Qt::CTRL | Qt::Key_I);
  AddEntry(printCalendar, "imprecal(1)", caption(Txt::CalBlackAndWhite), [this] { PrintCalendar(false); });
  AddEntry(print, "PrintFecha", caption(Txt::CalDateInformation), [this] { PrintDateSheet(); });
  QMenu* printList = AddMenu(print, "PrintLista", caption(Txt::CalEvents) + " ...");
  const Phrase kSelections[] = {Txt::CalPrintAll, Txt::CalPrintThisMonth, Txt::CalPrintThisDate,
                                Txt::CalPrintPendingMonth, Txt::CalPrintPendingAll};
  // The position in kSelections is the number PrintEventList receives, so the order of the phrases
  // carries meaning.
  for (int kind = 0; kind < 5; ++kind) {
    AddEntry(printList, ElementName("imprimeLista", kind), caption(kSelections[kind]),
             [this, kind] { PrintEventList(kind); });
  }
  file->addSeparator();
  AddEntry(file, "SysDate", caption(Txt::CalSystemDate), [this] {
    shell_.Computer.OpenDateTimeSettings();
    ShowDay(Today());
  });

  QMenu* view = AddMenu(bar, "visual0", Text(Txt::CalViewMenu));
  for (int index = 0; index < 5; ++index) {
    const QString months = QString::number(kViews[index].Months) + ' ' + Text(index == 0 ? Txt::CalMonth : Txt::Months);
    viewEntries_[index] = AddTickEntry(view, ElementName("visual", index), months, [this, index] { ApplyView(index); });
  }
  view->addSeparator();
  AddEntry(
      view, "fechahoy", caption(Txt::CalGoToToday), [this] { ShowDay(Today()); }, Qt::CTRL | Qt::Key_H);
  todayEntry_ = AddTickEntry(view, "calhoy", caption(Txt::CalShowToday), [this] {
    // The new state is taken from the month view, and the tick then follows it.
    const bool isShown = !monthView_->ShowsToday();
    todayEntry_->setChecked(isShown);
    monthView_->SetShowToday(isShown);
  });
  todayEntry_->setChecked(true);
  weekNumbersEntry_ = AddTickEntry(view, "MostSem", caption(Txt::CalShowWeekNumbers), [this] {
    weekNumbersEntry_->setChecked(!weekNumbersEntry_->isChecked());
    monthView_->SetShowWeekNumbers(weekNumbersEntry_->isChecked());
    // Applies the current view again, as the week numbers change the room the months need. The
    // single month also drops from 18 to 16 points to make way for them.
    for (int index = 0; index < 5; ++index) {
      if (viewEntries_[index]->isChecked()) ApplyView(index);
    }
  });
  QMenu* weekStart = AddMenu(view, "comienzo", caption(Txt::CalStartWeekOn));
  // The entries are indexed by menu number, 1 to 7, so loops over them start at 1.
  for (int day = 1; day <= 7; ++day) {
    weekdayEntries_[day] =
        AddTickEntry(weekStart, ElementName("diasemana", day), caption(kWeekdays[day - 1]), [this, day] {
          for (int other = 1; other <= 7; ++other) weekdayEntries_[other]->setChecked(other == day);
          monthView_->SetStartOfWeek(QtWeekday(day));
          if (!infoFrame_->isHidden()) FillDateInfoGrid();
        });
  }
  // Menu number 2 is Monday, which is also the default first weekday of MonthSheet. Only the tick
  // is set here.
  weekdayEntries_[2]->setChecked(true);
  view->addSeparator();

  QMenu* info = AddMenu(view, "ShowInfo", caption(Txt::CalShowInformation));
  // The kind is at once the index of the menu entry and that of the stored setting, so renumbering
  // the rows would mix up saved choices.
  const auto addRow = [this, info, &caption](int kind, const char* name, Phrase phrase, const QKeySequence& keys) {
    infoRowEntries_[kind] = AddTickEntry(
        info, name, caption(phrase), [this, kind] { ToggleInfoRow(kind); }, keys);
  };
  addRow(GeneralRow, "GenInfo", Txt::CalGeneralInformation, Qt::CTRL | Qt::Key_G);
  addRow(ReferenceRows, "ShowFin", Txt::CalTimeLeftOrPassed, Qt::CTRL | Qt::Key_T);
  for (int k = 1; k <= 2; ++k) {
    AddEntry(info, ElementName("DefRemainder", k), "        " + Text(Txt::CalSetDate) + ' ' + QString::number(k),
             [this, k] { SetReferenceDate(k); });
  }
  info->addSeparator();
  addRow(SaintsRow, "santoral", Txt::CalSaints, Qt::CTRL | Qt::Key_S);
  AddEntry(
      info, "santobusca", "        " + Text(Txt::CalSearch), [this] { SearchSaints(); }, Qt::CTRL | Qt::Key_B);
  searchNextEntry_ = AddEntry(
      info, "santobuscasig", "        " + Text(Txt::CalSearchNext), [this] { SearchNextSaint(); },
      Qt::CTRL | Qt::Key_N);
  // There is no search to continue yet.
  searchNextEntry_->setEnabled(false);
  info->addSeparator();
  addRow(MoonRow, "Moon", Txt::CalMoonPhase, Qt::CTRL | Qt::Key_L);
  addRow(ZodiacRow, "horoscopo", Txt::CalZodiacSign, {});

  yearEntry_ = AddTickEntry(
      view, "calano", caption(Txt::Year), [this] { ToggleYearViewer(); }, Qt::CTRL | Qt::Key_A);
  eventsEntry_ = AddTickEntry(
      view, "Events", caption(Txt::CalShowEvents), [this] { ToggleEvents(); }, Qt::CTRL | Qt::Key_E);
  view->addSeparator();
  AddEntry(
      view, "UserColor", caption(Txt::CalCustomColours), [this] { ToggleColoursPanel(); }, Qt::CTRL | Qt::Key_C);
  operationsEntry_ = AddTickEntry(
      view, "operacal", caption(Txt::CalOperations), [this] { ToggleOperations(); }, Qt::CTRL | Qt::Key_O);

  QMenu* help = AddMenu(bar, "ayucal", Text(Txt::HelpMenuBesideFile));
  AddEntry(help, "temasAyucal", caption(Txt::Topics), [this] { shell_.Help.ShowContextHelp(Topic::kCalendar); });
  AddEntry(help, "calcerca", caption(Txt::About), [this] { shell_.Tools.Open(Tool::About); });
}

// View 0 is the single month, the one view with room for the events pane and the sky pictures.
// Choosing a larger view also clears the events tick, so the pane stays away on return until it is
// asked for again, whereas the pictures come back by their own ticks.
void CalendarWindow::ApplyView(int view) {
  TickOnly(viewEntries_, view);
  const bool areWeeksShown = weekNumbersEntry_->isChecked();
  if (view > 0) {
    // Has to be zero before SizeWindow below, which adds it to the window's width.
    eventsPaneWidth_ = 0;
    eventsEntry_->setChecked(false);
    eventsPane_->hide();
    moonPicture_->hide();
    zodiacPicture_->hide();
    monthView_->SetFooter(0);
    monthView_->SetMonths(kViews[view].Columns, kViews[view].Rows, kViews[view].Points);
  } else {
    monthView_->SetFooter(kFooterPixels);
    monthView_->SetMonths(1, 1, areWeeksShown ? 16 : 18);
    // Measured only now, because the footer, the number of months and the font size decide how
    // large the month view is.
    const int width = MonthViewWidth();
    const int height = MonthViewHeight();
    Place(eventsPane_, {width + 30, 0, 4425, height + 15});
    LayOutEventsPane(height + 15);
    Place(moonPicture_, {width - 630, height - 570, 555, 555});
    Place(zodiacPicture_, {0, height - 540, 765, 495});
    eventsPane_->setVisible(eventsEntry_->isChecked());
    moonPicture_->setVisible(infoRowEntries_[MoonRow]->isChecked());
    zodiacPicture_->setVisible(infoRowEntries_[ZodiacRow]->isChecked());
    // Comes after the moon picture's visibility is settled, since the zodiac picture's place
    // depends on it.
    PlaceZodiacPicture();
  }
  SizeWindow(90);
}

// Takes twips. The 1500 below the months hold the lower frames, which start 20 down and are 1400
// high, leaving 80 free at the bottom.
void CalendarWindow::SizeWindow(int extraWidth) {
  SetClientSize({MonthViewWidth() + extraWidth + eventsPaneWidth_, MonthViewHeight() + 1500});
  PlaceLowerParts();
}

// Qt measures widgets in pixels while the layout here is in twips, so sizes are converted before
// they are mixed with the constants.
int CalendarWindow::MonthViewWidth() const { return monthView_->width() * kTwipsPerPixel; }
int CalendarWindow::MonthViewHeight() const { return monthView_->height() * kTwipsPerPixel; }

void CalendarWindow::ToggleEvents() {
  eventsEntry_->setChecked(!eventsEntry_->isChecked());
  ShowEventsPane();
}

// The pane exists only beside the single month, so from a larger view this switches to view 0, and
// ApplyView then does the placing and sizing. The width is set first because both branches end in
// SizeWindow, which reads it.
void CalendarWindow::ShowEventsPane() {
  eventsPaneWidth_ = eventsEntry_->isChecked() ? kEventsPaneWidth : 0;
  if (viewEntries_[0]->isChecked()) {
    eventsPane_->setVisible(eventsEntry_->isChecked());
    SizeWindow(100);
  } else {
    ApplyView(0);
  }
  RestoreToNormal();
  if (isVisible()) CentreAcrossScreen();
  RefreshDay();
}

void CalendarWindow::PlaceZodiacPicture() {
  const TwipRect place = PlaceOf(zodiacPicture_);
  // The offsets are meant for a month view 5220 wide. At 4920 everything moves 300 to the left, so
  // the picture stands at 3420 beside the moon, or at 4140, in the moon's place, when the moon is
  // hidden.
  const int left = (!moonPicture_->isHidden() ? 3720 : 4440) - (5220 - MonthViewWidth());
  Place(zodiacPicture_, {left, place.Top, place.Width, place.Height});
}

void CalendarWindow::PlaceLowerParts() {
  const int top = MonthViewHeight() + 20;
  // Both frames get the same corner below the months, but only this one grows with the events
  // pane.
  Place(infoFrame_, {45, top, MonthViewWidth() + 90 + eventsPaneWidth_ - 100, 1400});
  Place(operationsFrame_, {45, top, 2955, 1400});
  // A hidden viewer is skipped, as ToggleYearViewer places it when it is shown.
  if (!yearViewer_->isHidden()) {
    const TwipRect viewer = PlaceOf(yearViewer_);
    const int height = Client()->height() * kTwipsPerPixel;
    Place(yearViewer_, {viewer.Left, height - viewer.Height - 60, viewer.Width, viewer.Height});
  }
  // Filled again because the frame has just been given a new width.
  if (!infoFrame_->isHidden()) FillDateInfoGrid();
}

QDate CalendarWindow::Today() const { return shell_.Computer.Now().date(); }

void CalendarWindow::ShowDay(QDate day) {
  // Setting the same day again would bring no selection change, so the refresh is called directly.
  if (day == monthView_->Value()) return RefreshDay();
  monthView_->SetValue(day);  // Its selection change refreshes the day.
}

// Everything that shows the shown day is refreshed together, so that no part is left showing another day.
void CalendarWindow::RefreshDay() {
  // Stops refreshes while the window is closing or has no saints to look up.
  if (calendarClosing_ || saintsDatabaseFailed_) return;
  const QDate day = monthView_->Value();
  if (!yearViewer_->isHidden()) {
    // Without the flag, setDate would emit dateChanged, and its handler would come back here
    // through ShowDay.
    isSyncingYear_ = true;
    yearPicker_->setDate(day);
    isSyncingYear_ = false;
  }
  FindDaySaints(day);
  UpdateSkyPictures();
  RefreshEvents();
}

void CalendarWindow::ToggleYearViewer() {
  yearEntry_->setChecked(!yearEntry_->isChecked());
  yearViewer_->setVisible(yearEntry_->isChecked());
  if (!yearEntry_->isChecked()) return;
  isSyncingYear_ = true;
  // RefreshDay leaves a hidden picker alone, so its date may be out of step and is set each time
  // it is shown.
  yearPicker_->setDate(monthView_->Value());
  isSyncingYear_ = false;
  const TwipRect viewer = PlaceOf(yearViewer_);
  const int width = Client()->width() * kTwipsPerPixel;
  const int height = Client()->height() * kTwipsPerPixel;
  // The operations frame occupies the lower left, so the viewer moves to the right edge while that
  // frame is open.
  if (!operationsFrame_->isHidden()) {
    Place(yearViewer_, {width - viewer.Width - 60, height - 1000, viewer.Width, viewer.Height});
  } else {
    Place(yearViewer_, {viewer.Left, height - viewer.Height - 60, viewer.Width, viewer.Height});
  }
  yearViewer_->raise();
}

void CalendarWindow::SetCaption() {
  QString caption = ' ' + Text(Txt::CalTitle);
  if (!eventsFileTitle_.isEmpty()) caption += "  -  " + eventsFileTitle_;
  setWindowTitle(caption);
}

void CalendarWindow::OnActivated(FocusChange) {
  shell_.Help.EndWhatsThisMode();
  if (calendarClosing_) return;
  // The date may have changed since the window was last active, for instance past midnight.
  monthView_->SetToday(Today());
  FindDaySaints(monthView_->Value());
}

void CalendarWindow::focusInEvent(QFocusEvent* event) {
  ToolWindow::focusInEvent(event);
  monthView_->SetShowToday(true);
}

bool CalendarWindow::OnKeyPreview(QKeyEvent& key) {
  // The modifiers must match exactly, so Ctrl+Shift+F10 is passed on. Returning true marks the key
  // as handled.
  if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier) {
    shell_.RunPowerAction(PowerAction::ScreenSaver);
    return true;
  }
  return false;
}

// Returns whether the window may close. The information rows are stored first, even if the user
// then decides to stay.
bool CalendarWindow::MayClose() {
  // Set before the question is asked, so that activation or a refresh during it leaves the
  // window's parts alone. It is cleared again only when the window stays open.
  calendarClosing_ = true;
  for (int kind = 0; kind < 5; ++kind) settings_.CalendarInfoRows[kind] = infoRowEntries_[kind]->isChecked();
  const OperationScope scope = BeginOperation(Txt::CalClosing);
  if (saintsDatabaseFailed_ || events_.IsEmpty() || !eventsModified_) return true;
  // During a shutdown a refusal is not accepted and the question comes back until OfferToSave
  // returns true. Otherwise it is asked once, and a refusal keeps the window open.
  do {
    if (OfferToSave(ErrorCode::AskSaveFile)) return true;
  } while (shell_.Session.IsShuttingDown);
  calendarClosing_ = false;
  return false;
}

}  // namespace velquo::calendar

void velquo::RegisterCalendar(Shell& shell) { RegisterWindow<calendar::CalendarWindow>(shell, Tool::Calendar); }
