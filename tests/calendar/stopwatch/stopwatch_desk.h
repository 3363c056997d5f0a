#pragma once

#include <chrono>

#include <QLineEdit>
#include <QTimer>

#include "calendar/ui/stopwatch/stopwatch_tool.h"
#include "platform/ui/placement.h"
#include "support/desk/desk.h"

namespace velquo::stopwatch {

using namespace std::chrono_literals;

// A desk with the stopwatch on it. Its clock starts at 10:30:00.
class StopwatchDesk : public Desk {
 public:
  explicit StopwatchDesk(Language language = Language::Spanish) : Desk(language) { RegisterStopwatch(Shell); }

  WindowDriver OpenStopwatch() { return Open(Tool::Stopwatch); }

  // Lets that time pass without a tick, and then has each running timer tick once.
  void Pass(std::chrono::milliseconds time) {
    System.Advance(time);
    for (QTimer* timer : Drive(Tool::Stopwatch).Window().findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
      if (timer->isActive()) QMetaObject::invokeMethod(timer, "timeout");
    }
    Settle();
  }

  // To the next time that the clock reads "hh:mm:ss".
  void PassTo(const QString& time) {
    const std::chrono::milliseconds ahead(System.Now().time().msecsTo(QTime::fromString(time)));
    Pass((ahead + 24h) % 24h);
  }
};

}  // namespace velquo::stopwatch
