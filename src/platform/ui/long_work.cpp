#include "platform/ui/long_work.h"

#include <QApplication>

namespace velquo {

BusyPointer::BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyPointer::~BusyPointer() { QApplication::restoreOverrideCursor(); }

void Breather::RunPendingEvents() {
  QApplication::processEvents();
  sinceLast_.restart();
}

}  // namespace velquo
