/*
 * Keeps the yearly events in the collator's order, counts and finds them by day key, and reads and
 * writes their file. Days and months are matched by the first five or two characters of the text,
 * so no date is parsed. Insert and Assign add events unticked; Refresh sets the ticks anew and
 * counts in the same pass, so it belongs after a change of the list or of the shown day.
 */
#include "calendar/core/calendar/events.h"

#include <algorithm>

#include "platform/core/files.h"
#include "platform/core/record_file.h"

namespace velquo::calendar {

QString DayKey(QDate day) { return day.toString("MM/dd"); }

EventList::EventList(const QLocale& locale) : collator_(locale) { collator_.setCaseSensitivity(Qt::CaseInsensitive); }

QStringList EventList::Texts() const {
  QStringList texts;
  texts.reserve(Count());
  for (const Event& event : events_) texts << event.Text;
  return texts;
}

int EventList::Insert(const QString& text) {
  // The upper bound puts a new event after those that compare equal to it.
  const auto place = std::ranges::upper_bound(
      events_, text, [this](const QString& a, const QString& b) { return collator_.compare(a, b) < 0; }, &Event::Text);
  // The insertion may move the events, so the distance is taken from the new beginning.
  const auto inserted = events_.insert(place, Event{text, false});
  return static_cast<int>(inserted - events_.begin());
}

void EventList::Remove(int row) {
  if (row >= 0 && row < Count()) events_.erase(events_.begin() + row);
}

void EventList::Assign(const QStringList& events) {
  // The sort key is made once for each text instead of in every comparison, and the index leads
  // back to the text.
  struct Keyed {
    QCollatorSortKey Key;
    qsizetype Index;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(events.size());
  for (qsizetype index = 0; index < events.size(); ++index) keyed.push_back({collator_.sortKey(events[index]), index});
  std::ranges::stable_sort(keyed, [](const Keyed& a, const Keyed& b) { return a.Key.compare(b.Key) < 0; });
  events_.clear();
  events_.reserve(keyed.size());
  for (const Keyed& entry : keyed) events_.push_back({events[entry.Index], false});
}

EventCounts EventList::Refresh(const QString& key) {
  // The key needs at least two characters; DayKey gives five for a valid day.
  const QStringView month = QStringView(key).first(2);
  EventCounts counts;
  for (int row = 0; row < Count(); ++row) {
    Event& event = events_[row];
    const QStringView text(event.Text);
    event.Ticked = text.first(std::min<qsizetype>(2, text.size())) == month;
    const QStringView day = text.first(std::min<qsizetype>(5, text.size()));
    if (event.Ticked) {
      if (counts.FirstOfMonth < 0) counts.FirstOfMonth = row;
      ++counts.Month;
      // With the key "03/15", events of "03/15" and "03/20" are pending and one of "03/02" is not.
      if (day.compare(key) >= 0) ++counts.Pending;
    }
    if (day == key) ++counts.Day;
  }
  return counts;
}

int EventList::FirstOfDay(const QString& key) const {
  for (int row = 0; row < Count(); ++row) {
    if (QStringView(events_[row].Text).first(std::min<qsizetype>(5, events_[row].Text.size())) == key) return row;
  }
  return -1;
}

QStringList ReadEventsFile(const QString& path) {
  RecordReader reader = RecordReader::FromFile(path);
  const int count = reader.Integer(0, EventList::kMaxEvents);
  QStringList read;
  read.reserve(count);
  for (int item = 0; item < count; ++item) {
    // Asked before the line is read, so that a short file is reported as a wrong count.
    if (reader.OnlyBlanksLeft()) throw CountMismatch("the file holds fewer events than it counts");
    read << RequireUndamaged(reader.QuotedLine());
  }
  if (!reader.OnlyBlanksLeft()) throw CountMismatch("the file holds more events than it counts");
  return read;
}

void WriteEventsFile(const QString& path, const QStringList& events) {
  RecordWriter writer;
  writer.Bare(QString::number(events.size())).EndLine();
  for (const QString& event : events) writer.QuotedLine(event);
  writer.Save(path);
}

}  // namespace velquo::calendar
