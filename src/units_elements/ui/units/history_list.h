#pragma once

#include <QListWidget>

namespace velquo::units {

// The conversions made so far. It lies over the unit buttons, and the mouse drags it out of the way.
class HistoryList : public QListWidget {
 public:
  explicit HistoryList(QWidget* parent);

  // `history` has either grown or been emptied since the last call.
  void Follow(const QStringList& history);
  void ShowOrHide();

 private:
  void SelectLatest();
};

}  // namespace velquo::units
