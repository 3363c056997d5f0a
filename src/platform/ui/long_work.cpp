/*
 * Shows that work is going on and keeps the windows responding meanwhile. Once the quiet time is
 * over, Advance makes the dialog and then leaves it to the Breather how often the bar moves and
 * events run.
 */
#include "platform/ui/long_work.h"

#include <algorithm>

#include <QApplication>
#include <QProgressDialog>

namespace velquo {

// Qt stacks override cursors, so nested busy pointers each take off one.
BusyPointer::BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyPointer::~BusyPointer() { QApplication::restoreOverrideCursor(); }

void Breather::RunPendingEvents() {
  QApplication::processEvents();
  // Restarted after the events, so time spent in handlers does not shorten the loop's next turn.
  sinceLast_.restart();
}

ProgressDialog::ProgressDialog(QWidget* owner, QString text, QString cancelText)
    : owner_(owner), text_(std::move(text)), cancelText_(std::move(cancelText)) {
  sinceStart_.start();
}

ProgressDialog::~ProgressDialog() = default;

bool ProgressDialog::Advance(double share) {
  if (!dialog_ && !sinceStart_.hasExpired(kQuietTime.count())) return true;
  constexpr int kSteps = 1000;
  if (!dialog_) {
    dialog_ = std::make_unique<QProgressDialog>(text_, cancelText_, 0, kSteps, owner_);
    dialog_->setObjectName("ProgressDialog");
    dialog_->setWindowTitle(owner_ ? owner_->window()->windowTitle() : QString());
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    // Otherwise the dialog would reset and hide itself on reaching the last step, even if the work
    // still went on.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->show();
  }
  breather_.Breathe([&] { dialog_->setValue(static_cast<int>(std::clamp(share, 0.0, 1.0) * kSteps)); });
  // Read after the breath, since the click on the cancel button arrives while pending events run.
  return !dialog_->wasCanceled();
}

}  // namespace velquo
