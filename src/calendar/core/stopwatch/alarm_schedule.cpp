/*
 * Keeps one due moment and compares it with the wall clock, both relabelled as UTC so that
 * differences count clock time. The constructor sets the moment, and Repeat, PostponeIfMissed and
 * FollowClockSetBack then move it.
 */
#include "calendar/core/stopwatch/alarm_schedule.h"

namespace velquo::stopwatch {
namespace {

constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kSecondsPerDay = 86'400;
constexpr qint64 kToleratedDelay = 60;

// Labelled as UTC, in which every day has every time of day exactly once.
QDateTime ClockReading(const QDateTime& now, Precision precision = Precision::Second) {
  const QTime time = now.time();
  return {now.date(), QTime(time.hour(), time.minute(), precision == Precision::Second ? time.second() : 0), Qt::UTC};
}

QDateTime FirstOccurrence(QTime target, const QDateTime& from) {
  const QDateTime sameDay(from.date(), target, Qt::UTC);
  return sameDay < from ? sameDay.addDays(1) : sameDay;
}

}  // namespace

AlarmSchedule::AlarmSchedule(QTime target, const QDateTime& now, Precision precision)
    : due_(FirstOccurrence(target, ClockReading(now, precision))) {}

qint64 AlarmSchedule::SecondsLeft(const QDateTime& now) const { return ClockReading(now).secsTo(due_); }

bool AlarmSchedule::IsImminent(const QDateTime& now) const {
  // For 10:30:20 the limit is 60 + 20 = 80 seconds, which is reached at 10:29:00.
  return SecondsLeft(now) <= kSecondsPerMinute + Target().second();
}

void AlarmSchedule::Repeat(std::chrono::minutes interval, const QDateTime& now) {
  const qint64 step = std::chrono::seconds(interval).count();
  // The interval must not be zero, as it divides here. Due at 10:00 and repeated every 5 minutes,
  // at 10:12 it has missed 720 / 300 = 2 steps, so 3 are added, giving 10:15.
  const qint64 missed = -SecondsLeft(now) / step;
  due_ = due_.addSecs((missed + 1) * step);
}

void AlarmSchedule::PostponeIfMissed(const QDateTime& now) {
  if (SecondsLeft(now) < -kToleratedDelay) due_ = FirstOccurrence(Target(), ClockReading(now));
}

void AlarmSchedule::FollowClockSetBack(const QDateTime& now) {
  if (SecondsLeft(now) > kSecondsPerDay) due_ = FirstOccurrence(Target(), ClockReading(now));
}

}  // namespace velquo::stopwatch
