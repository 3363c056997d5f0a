#pragma once

#include "calendar/ui/calendar/calendar_tool.h"
#include "support/desk/desk.h"
#include "support/printers.h"

namespace velquo::calendar {

// A desk with the calendar on it. Its clock reads 12 October 2023.
class CalendarDesk : public Desk {
 public:
  explicit CalendarDesk(Language language = Language::Spanish, char decimalSeparator = '.')
      : Desk(language, decimalSeparator) {
    RegisterCalendar(Shell);
  }

  WindowDriver OpenCalendar() { return Open(Tool::Calendar); }
};

}  // namespace velquo::calendar
