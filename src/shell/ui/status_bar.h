#pragma once

#include <functional>
#include <vector>

#include <QTimer>

#include "platform/ui/label.h"
#include "shell/ui/shell.h"

class QHBoxLayout;

namespace velquo {

// A row of panels, added from left to right. Its clock, lock keys and indicators keep themselves up to date; hide a
// panel and the others close up.
class StatusBar : public Panel {
 public:
  StatusBar(Shell& shell, QWidget* parent);

  // Widths are in twips. A text panel takes a share of the spare room, the others keep their size.
  Label* AddText(int width);
  Label* AddClock();
  Label* AddDate();
  Label* AddLockKey(LockKey key);
  // Visible while sounds are on, or while an alarm or a shutdown is armed.
  QWidget* AddSoundIndicator();
  QWidget* AddAlarmIndicator();

  // Done whenever the window is activated or a key is released in it.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // A window that stretches its controls widens the panels of fixed size by as much.
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct FixedPanel {
    QWidget* Panel;
    int Width;     // In twips.
    bool MayGrow;  // A panel of text grows with its text.
  };

  Label* AddLabel(int width, int stretch);
  QWidget* AddIndicator(const QString& picture, Phrase tip, std::function<bool()> isOn);
  void AddPanel(QWidget* panel, int stretch);
  void AddFixedPanel(FixedPanel fixed);
  void FitWidth(const FixedPanel& fixed);
  void KeepUpToDate(std::function<void()> update);

  Shell& shell_;
  QHBoxLayout* row_;
  std::vector<std::function<void()>> updates_;
  std::vector<FixedPanel> fixedPanels_;
  QTimer nextMinute_;
};

}  // namespace velquo
