#pragma once

namespace velquo {

class Shell;

// The calendar window: months, events, day information, saints, date operations and colours.
void RegisterCalendar(Shell& shell);

}  // namespace velquo
