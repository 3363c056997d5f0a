#pragma once

#include <optional>
#include <vector>

#include <QDate>
#include <QString>

namespace velquo::calendar {

inline constexpr char kSaintsDatabaseName[] = "vlqcl.dlj";

// The saints of every day of the year, read once from the saints database.
class SaintsBook {
 public:
  struct Record {
    QString Fecha;  // "dd/mm/2003"
    QString Santos;
  };

  // Nothing when the file is missing or is not a saints database.
  static std::optional<SaintsBook> Open(const QString& path);
  explicit SaintsBook(std::vector<Record> records) : records_(std::move(records)) {}

  int Count() const { return static_cast<int>(records_.size()); }
  const Record& At(int index) const { return records_[index]; }

  // The first record of that day and month, or -1.
  int FindDay(QDate day) const;
  // The first record from `start` on whose saints hold `text`, whatever the case of its letters; -1 when none does.
  int Search(const QString& text, int start = 0) const;
  // The day of record `index` in `year`; 29 February of a common year moves on to the next leap year, or back to the
  // last one when no later one is left in the calendar.
  std::optional<QDate> DayOf(int index, int year) const;

 private:
  std::vector<Record> records_;
};

}  // namespace velquo::calendar
