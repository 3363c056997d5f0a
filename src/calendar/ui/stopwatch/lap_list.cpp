/*
 * Keeps the recorded laps in a list the user can clear, save to a file or print. The list widget
 * is the only store: `Laps` reads the texts back from it whenever they are needed. Saving and
 * printing are reached through a popup menu.
 */
#include "calendar/ui/stopwatch/lap_list.h"

#include <QListWidget>

#include "calendar/core/stopwatch/lap_times.h"
#include "calendar/ui/stopwatch/look.h"
#include "platform/core/files.h"
#include "texts/common.h"
#include "texts/stopwatch.h"

namespace velquo::stopwatch {

LapList::LapList(ToolWindow& window) : window_(window), area_(Add<QWidget>(window.Client(), "LapsArea", kLowerPart)) {
  area_->hide();
  const QString clearCaption = window_.Text(Txt::WatchClearLaps);
  auto* clear = Add<Button>(area_, "Command2", {kMargin, 0, kColumnWidth, 300}, clearCaption, kKeyColours);
  clear->setToolTip(clearCaption);
  // `list_` is read at the click, so the button may be made before the list.
  OnClick(clear, [this] { list_->clear(); });

  list_ = Add<QListWidget>(area_, "List1", {kMargin, 300 + kGap, kColumnWidth, 2808});
  list_->setFont(BoldScreenFont(10, Typeface::Lcd));
  list_->setUniformItemSizes(true);
  SetColours(list_, kTimingDigits, kTimingGround);
  AddCommands();
}

void LapList::Append(const QString& lap) {
  // Giving the list as parent appends the entry and hands over its ownership.
  auto* entry = new QListWidgetItem(lap, list_);
  entry->setTextAlignment(Qt::AlignCenter);
  // The digits fill their line from top to bottom.
  entry->setSizeHint({0, list_->fontMetrics().height() * 3 / 2});
  // Makes the newest lap the current one, so the list scrolls to it.
  list_->setCurrentItem(entry);
}

void LapList::AddCommands() {
  QMenu* menu = AddPopupMenu(&window_, "DataTiempos");
  AddEntry(menu, "GuardaTiempos", window_.Text(Txt::WatchSaveLaps), [this] { Save(); });
  menu->addSeparator()->setObjectName("sep1");
  AddEntry(menu, "ImprimeTiempos", window_.Text(Txt::WatchPrintLaps), [this] { Print(); });

  const auto offer = [this, menu](QPoint position) {
    // One right click can arrive both as a press and as a popup request; the visibility test keeps
    // the second from opening the menu again. An empty list offers no menu.
    if (list_->count() > 0 && !menu->isVisible()) menu->popup(position);
  };
  OnMousePress(list_, [offer](const QMouseEvent& mouse) { offer(mouse.globalPosition().toPoint()); });
  OnPopupRequest(list_, offer);
}

QStringList LapList::Laps() const {
  QStringList laps;
  // From the top down, which is the order in which laps were appended.
  for (int row = 0; row < list_->count(); ++row) laps << list_->item(row)->text();
  return laps;
}

void LapList::Save() {
  Shell& shell = window_.Services();
  const OperationScope scope = window_.BeginOperation(Txt::Save);
  const QStringList laps = Laps();
  // An empty list returns before any file is asked for.
  if (laps.isEmpty()) return;
  const std::optional<QString> path =
      window_.ChooseDataFile(FileAction::Save, window_.Text(Txt::WatchSaveTitle), {Txt::WatchFileFilter, "cro"});
  try {
    // No path means the user cancelled, which ends quietly. Only a `FileError` becomes a message;
    // other exceptions pass on to the caller.
    if (path) SaveLapTimesFile(*path, laps);
  } catch (const FileError&) {
    shell.Boxes.ShowErrorMessage(ErrorCode::SaveFailed);
  }
}

void LapList::Print() {
  Shell& shell = window_.Services();
  const OperationScope scope = window_.BeginOperation(Txt::Print);
  if (list_->count() > 0) shell.Print(LapTimesSheet(window_.UserLocale(), Laps()), window_.ToolName());
}

}  // namespace velquo::stopwatch
