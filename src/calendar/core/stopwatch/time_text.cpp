/*
 * Formats durations by whole-number division of chrono units, so fractions are dropped and not
 * rounded.
 */
#include "calendar/core/stopwatch/time_text.h"

namespace velquo::stopwatch {

using namespace std::chrono_literals;

// Pads but never cuts: 7 gives "07" and 123 stays "123".
QString TwoDigits(qint64 number) { return QString::number(number).rightJustified(2, '0'); }

QString TimeOfDayText(QTime time) { return DurationText(Milliseconds(time.msecsSinceStartOfDay())); }

QString DurationText(Milliseconds duration) {
  // 3,725,999 ms gives 1 hour, 2 minutes and 5 seconds, "01:02:05".
  return TwoDigits(duration / 1h) + ':' + TwoDigits(duration % 1h / 1min) + ':' + TwoDigits(duration % 1min / 1s);
}

QString HundredthsText(Milliseconds duration) { return TwoDigits(duration % 1s / 10ms); }

QString FormatSystemUptime(Milliseconds uptime) { return TwoDigits(uptime / 24h) + ':' + DurationText(uptime % 24h); }

}  // namespace velquo::stopwatch
