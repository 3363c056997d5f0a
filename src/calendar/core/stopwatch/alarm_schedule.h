#pragma once

#include <chrono>

#include <QDateTime>

namespace velquo::stopwatch {

enum class Precision { Second, Minute };

// When an armed time of day is next due. It goes by what the wall clock reads, summer time or not.
class AlarmSchedule {
 public:
  // A target in the current second, or minute, is due at once.
  AlarmSchedule(QTime target, const QDateTime& now, Precision precision);

  QTime Target() const { return due_.time(); }
  qint64 SecondsLeft(const QDateTime& now) const;
  bool IsDue(const QDateTime& now) const { return SecondsLeft(now) <= 0; }
  // From the start of the minute before the target's own.
  bool IsImminent(const QDateTime& now) const;

  // Moves on by whole intervals to the first time that is still to come.
  void Repeat(std::chrono::minutes interval, const QDateTime& now);
  // A target missed by more than a minute, as during a suspend, waits for its next day.
  void PostponeIfMissed(const QDateTime& now);
  // A target is never more than a day away, however far the clock is set back.
  void FollowClockSetBack(const QDateTime& now);

 private:
  QDateTime due_;
};

}  // namespace velquo::stopwatch
