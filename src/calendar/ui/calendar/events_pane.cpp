/*
 * Keeps the list of events: shows it with ticks, lets the user add, change and delete entries, and
 * reads and writes it as a file. The window and EventsModel share one EventList, so after its rows
 * change the model is reset before anything asks it for an index. RefreshEvents then works out the
 * counts, the day marker and the current row for the shown day. eventsModified_ records unsaved
 * edits, and starting or opening another file asks about them first.
 */
#include <QFileInfo>
#include <QListView>

#include "calendar/ui/calendar/calendar_window.h"
#include "platform/core/files.h"
#include "texts/calendar.h"
#include "texts/common.h"

namespace velquo::calendar {
namespace {

const FileKind kEventsFile = {Txt::EventsFileFilter, "age"};

}  // namespace

QVariant EventsModel::data(const QModelIndex& index, int role) const {
  // A row past the end gives an empty value instead of reaching into the list.
  if (!index.isValid() || index.row() >= events_.Count()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return events_.At(index.row());
  if (role == Qt::CheckStateRole) return events_.IsTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
  return {};
}

bool EventsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only the tick can be set through the model. The text changes through EditEvent, which is why
  // flags does not offer editing.
  if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= events_.Count()) return false;
  events_.SetTicked(index.row(), value.toInt() == Qt::Checked);
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags EventsModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}

void EventsModel::TicksChanged() {
  // An empty list has no first or last index to report, so no signal is sent for it.
  if (events_.Count() > 0) emit dataChanged(index(0), index(events_.Count() - 1), {Qt::CheckStateRole});
}

void CalendarWindow::BuildEventsPane() {
  eventsPane_ = Add<Panel>(Client(), "Frame1(2)", {5250, 0, 4425, 4785});
  banner_ = Add<Button>(eventsPane_, "Command8", {90, 60, 4245, 555}, Text(Txt::CalEventsBanner));
  banner_->setFocusPolicy(Qt::NoFocus);
  banner_->setFont(BoldScreenFont(7.5));
  banner_->SetColours({.Face = QColor(0x18, 0x64, 0xB0), .Text = Qt::white, .HoverFace = QColor(0x18, 0x64, 0xB0)});

  eventList_ = Add<QListView>(eventsPane_, "List1", {45, 675, 4335, 2940});
  // The list view is the model's parent and deletes it. The EventList stays with the window.
  eventsModel_ = new EventsModel(events_, eventList_);
  eventList_->setModel(eventsModel_);
  eventList_->setUniformItemSizes(true);
  eventList_->setFont(ScreenFont(8.25, Typeface::Sans));
  eventList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SetColours(eventList_, QColor(0xC0, 0, 0), Qt::white);

  keyLabel_ = Add<Label>(eventsPane_, "Label3", {60, 3700, 700, 300}, Text(Txt::CalKeyFormat));
  keyLabel_->setFont(BoldScreenFont());
  dayMarker_ = Add<Picture>(eventsPane_, "Image1", {800, 3680, 330, 330}, "tools/calendar");
  dayMarker_->setToolTip(Text(Txt::CalEventsOnDate));
  dayMarker_->setAccessibleName(Text(Txt::CalEventsOnDate));
  MakeClickable(dayMarker_, [this] { ShowFirstEventOfDay(); });
  dayMarker_->hide();

  auto* edit = Add<Button>(eventsPane_, "Command2", {1230, 3690, 1530, 330}, Text(Txt::CalEditEvent));
  OnClick(edit, [this] { EditEvent(); });
  auto* remove = Add<Button>(eventsPane_, "Command3", {2850, 3690, 1530, 330}, Text(Txt::CalDeleteEvent));
  OnClick(remove, [this] { DeleteEvent(); });

  countsLabel_ = Add<Label>(eventsPane_, "Label4", {45, 4080, 4335, 690}, QString(), Qt::AlignCenter);
  countsLabel_->setFont(BoldScreenFont(6.75));
  eventsPane_->hide();
}

// The list takes the height that the keys and the counts under it leave.
void CalendarWindow::LayOutEventsPane(int height) {
  // For a height of 4785 the keys start at 3690, the list is 2955 high and ends at 3630, and the
  // counts end at 4740, 45 above the bottom. The list has height left only when the pane is higher
  // than 1830.
  const int keysTop = height - 1095;
  Place(eventList_, {45, 675, 4335, keysTop - 735});
  Place(keyLabel_, {60, keysTop + 15, 700, 300});
  Place(dayMarker_, {800, keysTop - 10, 330, 330});
  // The two buttons are not kept in fields but found by the names BuildEventsPane gave them, so a
  // name must change in both places.
  Place(eventsPane_->findChild<Button*>("Command2"), {1230, keysTop, 1530, 330});
  Place(eventsPane_->findChild<Button*>("Command3"), {2850, keysTop, 1530, 330});
  Place(countsLabel_, {45, keysTop + 390, 4335, 660});
}

int CalendarWindow::CurrentEvent() const {
  const QModelIndex current = eventList_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void CalendarWindow::SetCurrentEvent(int row) {
  // Rows out of range are ignored, so a lookup that finds nothing can pass its negative result
  // straight in and the current event stays.
  if (row < 0 || row >= events_.Count()) return;
  const QModelIndex index = eventsModel_->index(row);
  eventList_->setCurrentIndex(index);
  eventList_->scrollTo(index);
}

// The ticks, the current event, the counts and the day marker, for the shown day.
void CalendarWindow::RefreshEvents() {
  const QString key = DayKey(monthView_->Value());
  const EventCounts counts = events_.Refresh(key);
  eventsModel_->TicksChanged();
  dayEventCount_ = counts.Day;
  dayMarker_->setVisible(counts.Day > 0);
  eventsSummary_.clear();
  if (!events_.IsEmpty()) eventsSummary_ = WithColon(Txt::CalEventsOnDate) + "  " + QString::number(counts.Day);
  // With 2 events on the day, 5 in the month and 3 of them pending, the summary has three lines,
  // ending in 2, 5 and 3. Without events in the month only the day's line remains, and an empty
  // list gives no text.
  if (counts.Month > 0) {
    eventsSummary_ += "\r\n" + WithColon(Txt::CalEventsThisMonth) + "  " + QString::number(counts.Month) + "\r\n" +
                      WithColon(Txt::CalPendingThisMonth) + "  " + QString::number(counts.Pending);
  }
  // replace changes the string it is called on, so the label gets a changed copy and
  // eventsSummary_ keeps its own line ends.
  countsLabel_->setText(QString(eventsSummary_).replace("\r\n", "\n"));
  if (counts.FirstOfMonth >= 0) SetCurrentEvent(counts.FirstOfMonth);
}

void CalendarWindow::NewEvent() {
  // Taken before the box opens, so the event goes to the day the prompt names even if another day
  // is selected meanwhile.
  const QDate day = monthView_->Value();
  const QString text = WithColon(Txt::Date) + "  " + UserLocale().DateNames().toString(day, "dd - MMMM") + "\n\n" +
                       WithColon(Txt::CalEnterEvent);
  const BoxAnswer answer =
      shell_.Boxes.ShowMessageBox({.Text = text,
                                   .Title = "Velquo  -  " + ToolName() + "  -  " + Text(Txt::CalNewEvent),
                                   .Style = BoxStyle::TextInput,
                                   .Buttons = ButtonSet::OkCancel,
                                   .Icon = BoxIcon::Question,
                                   .MessageSoundId = Sound::None,
                                   .FreeText = true});
  if (IsClosed() || answer.MessageBoxResult == 1) return;
  if (events_.Count() >= EventList::kMaxEvents) return;
  // The entry begins with the same DayKey that RefreshEvents and ShowFirstEventOfDay use to look
  // up a day, followed by two spaces and the text.
  events_.Insert(DayKey(day) + "  " + answer.InputBoxAnswer);
  // The reset must come before RefreshEvents, which makes indices for the new row count. It also
  // drops the view's current row, and RefreshEvents then selects the month's first event, if there
  // is one.
  eventsModel_->Reset();
  RefreshEvents();
  eventsModified_ = true;
}

void CalendarWindow::EditEvent() {
  const int row = CurrentEvent();
  if (events_.IsEmpty() || row < 0) return;
  const QString event = events_.At(row);
  shell_.PlaySoundEffect(Sound::Info);
  const BoxAnswer answer = shell_.Boxes.ShowMessageBox(
      {.Text = WithColon(Txt::CalCurrentEvent) + "  \n\n" + event + "\n\n" + Text(Txt::CalWriteChanges),
       .Title = "Velquo  -  " + ToolName() + "  -  " + Text(Txt::CalEditEvent),
       .Style = BoxStyle::TextInput,
       .Buttons = ButtonSet::OkCancel,
       .Icon = BoxIcon::Question,
       .InputBoxDefault = event,
       .FreeText = true});
  // The row was read before the box opened, so it is checked against the list again before use.
  if (IsClosed() || answer.MessageBoxResult == 1 || row >= events_.Count()) return;
  // The user edits the whole entry, day key included, and may move it to another day. It is
  // therefore removed and inserted anew rather than changed in its row.
  events_.Remove(row);
  events_.Insert(answer.InputBoxAnswer);
  eventsModel_->Reset();
  RefreshEvents();
  eventsModified_ = true;
}

void CalendarWindow::DeleteEvent() {
  const int row = CurrentEvent();
  if (events_.IsEmpty() || row < 0) return;
  const BoxAnswer answer =
      shell_.Boxes.ShowMessageBox({.Text = events_.At(row) + " \n\n" + Text(Txt::CalAskDeleteEvent),
                                   .Title = "Velquo  -  " + ToolName() + "  -  " + Text(Txt::CalDeleteEvent),
                                   .Style = BoxStyle::Question,
                                   .Buttons = ButtonSet::YesNo,
                                   .Icon = BoxIcon::Question,
                                   .MessageSoundId = Sound::Info,
                                   .MayCloseItself = false});
  // In a Yes/No box 0 is Yes, unlike the OK/Cancel boxes above, where 1 is the answer that stops
  // the work. Any other answer keeps the event.
  if (IsClosed() || answer.MessageBoxResult != 0 || row >= events_.Count()) return;
  events_.Remove(row);
  eventsModel_->Reset();
  eventsModified_ = true;
  RefreshEvents();
}

void CalendarWindow::ShowFirstEventOfDay() { SetCurrentEvent(events_.FirstOfDay(DayKey(monthView_->Value()))); }

bool CalendarWindow::OfferToSave(ErrorCode question) {
  const BoxAnswer answer = shell_.Boxes.ShowErrorMessage(
      question, {.MessageSoundId = Sound::Info, .Style = BoxStyle::Question, .Buttons = ButtonSet::YesNo});
  // Any answer but Yes goes on without saving. After Yes the work goes on only if SaveAddress
  // succeeds, so cancelling the file choice or a failed write stops the caller before it replaces
  // the list.
  return answer.MessageBoxResult != 0 || SaveAddress();
}

void CalendarWindow::NewFile() {
  const OperationScope scope = BeginOperation(Txt::Files);
  // The question comes only when there are unsaved edits and something to save; an edited list
  // that is now empty is dropped without asking.
  if (eventsModified_ && !events_.IsEmpty() && !OfferToSave(ErrorCode::AskSaveChanges)) return;
  events_.Clear();
  eventsModel_->Reset();
  eventsSummary_.clear();
  countsLabel_->clear();
  dayMarker_->hide();
  eventsModified_ = false;
  if (!eventsEntry_->isChecked()) ToggleEvents();
  eventsFileTitle_ = Text(Txt::CalNew);
  SetCaption();
}

bool CalendarWindow::ReadEvents(const QString& path) {
  try {
    // The file is read in full before Assign is called, so a FileError leaves the old list in
    // place, and the model needs no reset.
    events_.Assign(ReadEventsFile(path));
  } catch (const FileError& error) {
    shell_.Boxes.ShowErrorMessage(ReadFailure(error));
    return false;
  }
  eventsModel_->Reset();
  return true;
}

void CalendarWindow::OpenFile() {
  const OperationScope scope = BeginOperation(Txt::Files);
  if (eventsModified_ && !events_.IsEmpty() && !OfferToSave(ErrorCode::AskSaveChanges)) return;
  const OperationScope opening = BeginOperation(Txt::Open);
  const std::optional<QString> path = ChooseDataFile(FileAction::Open, Text(Txt::OpenEventsFileTitle), kEventsFile);
  // A file that cannot be read whole changes nothing, so that no save can lose what the list held.
  if (!path || IsClosed() || !ReadEvents(*path)) return;
  // The day goes to today and the caption is set before RefreshDay, which runs last so that it
  // works with the new list and the new day.
  monthView_->SetValue(Today());
  eventsModified_ = false;
  eventsFileTitle_ = QFileInfo(*path).fileName();
  SetCaption();
  if (!eventsEntry_->isChecked()) {
    eventsEntry_->setChecked(true);
    ShowEventsPane();
  }
  RefreshDay();
}

bool CalendarWindow::SaveAddress() {
  // With nothing to write this counts as saved, and no file is chosen or touched.
  if (events_.IsEmpty()) return true;
  const OperationScope scope = BeginOperation(Txt::Save);
  const std::optional<QString> path = ChooseDataFile(FileAction::Save, Text(Txt::CalSaveFileTitle), kEventsFile);
  if (!path) return false;
  try {
    WriteEventsFile(*path, events_.Texts());
  } catch (const FileError&) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::SaveFailed);
    // After a failed write the caption no longer names a file. eventsModified_ is left as it was,
    // so unsaved edits are still asked about later.
    eventsFileTitle_.clear();
    SetCaption();
    return false;
  }
  eventsModified_ = false;
  eventsFileTitle_ = QFileInfo(*path).fileName();
  SetCaption();
  return true;
}

void CalendarWindow::OpenDefaultEventsFile() {
  // The window is still being made, so its box would otherwise name the window that opened it.
  const OperationScope scope = BeginOperation(Txt::Open);
  const QString& path = settings_.CalendarDataFile;
  if (!path.endsWith("age", Qt::CaseInsensitive)) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::WrongTypeToOpen);
    return;
  }
  if (!ReadEvents(path)) return;
  // Unlike OpenFile, this neither shows the pane nor refreshes the day, as the window is not
  // finished. It records the menu tick and the pane's width instead.
  eventsEntry_->setChecked(true);
  eventsPaneWidth_ = kEventsPaneWidth;
  eventsFileTitle_ = QFileInfo(path).fileName();
  SetCaption();
}

}  // namespace velquo::calendar
