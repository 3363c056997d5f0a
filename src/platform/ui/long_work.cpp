#include "platform/ui/long_work.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace velquo {

BusyPointer::BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyPointer::~BusyPointer() { QApplication::restoreOverrideCursor(); }

void Breather::RunPendingEvents() {
  QApplication::processEvents();
  sinceLast_.restart();
}

void WaitSeconds(double seconds) {
  if (seconds <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(qRound(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace velquo
