/*
 * Runs work that reports its progress to a ProgressDialog and stops when Advance returns false.
 * Quick work must create no dialog, while long work must show one as a child of its owner, where a
 * timer finds and cancels it.
 */
#include "platform/ui/long_work.h"

#include <QElapsedTimer>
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

  QElapsedTimer sinceStart;
  sinceStart.start();
  ProgressDialog progress(&owner, "Working", "Cancel");
  QString shownText;
  qint64 shownAfter = -1;
  QTimer cancel;
  cancel.setInterval(20);
  // The work runs on this same thread, so the timer can fire only if Advance handles events.
  QObject::connect(&cancel, &QTimer::timeout, [&] {
    auto* dialog = owner.findChild<QProgressDialog*>();
    if (dialog == nullptr || !dialog->isVisible()) return;
    shownText = dialog->labelText() + '|' + dialog->windowTitle();
    shownAfter = sinceStart.elapsed();
    dialog->cancel();
  });
  cancel.start();
  // -1 would mean that the work ran through all 200 steps without noticing the cancel.
  EXPECT_NE(WorkUntilCancelled(progress), -1);
  // A slow machine can only show it later, never sooner.
  EXPECT_GE(shownAfter, 400);
  EXPECT_EQ(shownText, "Working|Owner");
}

}  // namespace
}  // namespace velquo
