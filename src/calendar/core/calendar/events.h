#pragma once

#include <vector>

#include <QCollator>
#include <QDate>
#include <QStringList>

namespace velquo::calendar {

// The key of an event's day, "mm/dd". It has "/" in every language, so that files travel.
QString DayKey(QDate day);

// What the events pane tells of the shown day.
struct EventCounts {
  int Day = 0;
  int Month = 0;
  // The month's events from the shown day on, the day's own included.
  int Pending = 0;
  // The first event of the shown month, or -1.
  int FirstOfMonth = -1;
};

// The yearly events: each one a day key, two blanks and a text, kept in alphabetical order without regard to case,
// which is the order of month, day and text. Each has a tick that is only shown.
class EventList {
 public:
  static constexpr int kMaxEvents = 32767;

  // Letters are ordered as in `locale`.
  explicit EventList(const QLocale& locale = QLocale());

  int Count() const { return static_cast<int>(events_.size()); }
  bool IsEmpty() const { return events_.empty(); }
  const QString& At(int row) const { return events_[row].Text; }
  bool IsTicked(int row) const { return events_[row].Ticked; }
  void SetTicked(int row, bool ticked) { events_[row].Ticked = ticked; }
  QStringList Texts() const;

  // Where it went in the order.
  int Insert(const QString& event);
  void Remove(int row);
  void Clear() { events_.clear(); }
  // All at once, and sorted once.
  void Assign(const QStringList& events);

  // Ticks the events of the month of `key` and unticks the others.
  EventCounts Refresh(const QString& key);
  // The first event of that day, or -1.
  int FirstOfDay(const QString& key) const;

 private:
  struct Event {
    QString Text;
    bool Ticked = false;
  };

  QCollator collator_;
  std::vector<Event> events_;
};

// The events file: the count on the first line, then each event in double quotes on a line of its own. An event is
// read back as everything between its line's first and last quote, so one that holds quotes comes back whole. Throws
// FileError, or CountMismatch when the count is not that of the event lines; blank lines may follow the last one.
QStringList ReadEventsFile(const QString& path);
// Replaces the file only once the whole of it is written; throws FileError.
void WriteEventsFile(const QString& path, const QStringList& events);

}  // namespace velquo::calendar
