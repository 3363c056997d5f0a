#pragma once

#include <chrono>

#include <QString>
#include <QTime>

namespace velquo::stopwatch {

using Milliseconds = std::chrono::milliseconds;

QString TwoDigits(qint64 number);

// "hh:mm:ss" on the 24-hour clock.
QString TimeOfDayText(QTime time);

// "hh:mm:ss", cut down to the second. The hours go on past 23.
QString DurationText(Milliseconds duration);

// The two digits that follow the seconds of `duration`.
QString HundredthsText(Milliseconds duration);

// "dd:hh:mm:ss".
QString FormatSystemUptime(Milliseconds uptime);

}  // namespace velquo::stopwatch
