#include "platform/ui/long_work.h"

#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace velquo {
namespace {

// Works until told to stop, or for two seconds at most.
int WorkUntilCancelled(ProgressDialog& progress) {
  for (int step = 0; step < 200; ++step) {
    if (!progress.Advance(step / 200.0)) return step;
    QThread::msleep(10);
  }
  return -1;
}

TEST(ProgressDialog, StaysHiddenForQuickWorkAndCancelsLongWork) {
  QWidget owner;
  owner.setWindowTitle("Owner");
  owner.show();
  {
    ProgressDialog quick(&owner, "Working", "Cancel");
    for (int step = 0; step < 10; ++step) EXPECT_TRUE(quick.Advance(step / 10.0));
    EXPECT_EQ(owner.findChild<QProgressDialog*>(), nullptr);
  }

  ProgressDialog progress(&owner, "Working", "Cancel");
  QString shownText;
  QTimer cancel;
  cancel.setInterval(20);
  QObject::connect(&cancel, &QTimer::timeout, [&] {
    auto* dialog = owner.findChild<QProgressDialog*>();
    if (dialog == nullptr || !dialog->isVisible()) return;
    shownText = dialog->labelText() + '|' + dialog->windowTitle();
    dialog->cancel();
  });
  cancel.start();
  const int stoppedAt = WorkUntilCancelled(progress);
  // Shown only after half a second, which is 50 steps.
  EXPECT_GE(stoppedAt, 50);
  EXPECT_EQ(shownText, "Working|Owner");
}

}  // namespace
}  // namespace velquo
