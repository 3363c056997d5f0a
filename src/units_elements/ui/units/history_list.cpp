/*
 * Mirrors the converter's history by appending the lines it lacks, and keeps the latest conversion
 * selected.
 */
#include "units_elements/ui/units/history_list.h"

#include "platform/core/colour.h"
#include "platform/ui/events.h"
#include "platform/ui/theme.h"

namespace velquo::units {

HistoryList::HistoryList(QWidget* parent) : QListWidget(parent) {
  SetColours(this, ToColour(65280), ToColour(16384));
  setUniformItemSizes(true);
  MoveFormByDrag(viewport(), this, Qt::AllButtons);
  hide();
}

void HistoryList::Follow(const QStringList& history) {
  if (history.isEmpty()) clear();
  if (history.size() == count()) return;
  addItems(history.sliced(count()));
  SelectLatest();
}

void HistoryList::ShowOrHide() {
  setVisible(isHidden());
  if (!isHidden()) SelectLatest();
}

// A blank line ends each conversion.
void HistoryList::SelectLatest() {
  if (count() < 2) return;
  setCurrentRow(count() - 2);
  if (!isHidden()) scrollToBottom();
}

}  // namespace velquo::units
