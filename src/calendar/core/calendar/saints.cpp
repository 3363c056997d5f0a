/*
 * Loads the saints table into memory and looks records up by scanning it in order. The row order
 * of the query gives the index that FindDay and Search return and that DayOf turns back into a
 * date. The year in a record plays no part.
 */
#include "calendar/core/calendar/saints.h"

#include <algorithm>

#include "calendar/core/calendar/day_facts.h"
#include "platform/database/database.h"

namespace velquo::calendar {

std::optional<SaintsBook> SaintsBook::Open(const QString& path) {
  const std::optional<DataTable> table = QueryDatabase(path, "SELECT Fecha, Santos FROM Santoral ORDER BY rowid");
  if (!table) return std::nullopt;
  std::vector<Record> records;
  records.reserve(table->Rows.size());
  for (std::size_t row = 0; row < table->Rows.size(); ++row) {
    records.push_back({table->Cell(row, "Fecha"), table->Cell(row, "Santos")});
  }
  return SaintsBook(std::move(records));
}

int SaintsBook::FindDay(QDate day) const {
  const QString key = day.toString("dd/MM/");
  for (int index = 0; index < Count(); ++index) {
    if (records_[index].Fecha.contains(key)) return index;
  }
  return -1;
}

int SaintsBook::Search(const QString& text, int start) const {
  // A negative start counts as 0, and one past the end finds nothing. To go on after a hit at 41,
  // pass 42.
  for (int index = std::max(start, 0); index < Count(); ++index) {
    if (records_[index].Santos.contains(text, Qt::CaseInsensitive)) return index;
  }
  return -1;
}

std::optional<QDate> SaintsBook::DayOf(int index, int year) const {
  if (index < 0 || index >= Count()) return std::nullopt;
  const QString& fecha = records_[index].Fecha;
  bool isDay = false;
  bool isMonth = false;
  const int day = fecha.section('/', 0, 0).toInt(&isDay);
  const int month = fecha.section('/', 1, 1).toInt(&isMonth);
  // 2004 is a leap year, so 29 February passes here while 31 April is refused, and the loops below
  // only meet days that exist in some year.
  if (!isDay || !isMonth || !QDate::isValid(2004, month, day)) return std::nullopt;
  year = std::clamp(year, kFirstDate.year(), kLastDate.year());
  // Any day but 29 February is found at the first step. 29 February asked for 2025 fails up to
  // 2027 and is found in 2028, if the calendar reaches that far.
  for (int later = year; later <= kLastDate.year(); ++later) {
    if (QDate::isValid(later, month, day)) return QDate(later, month, day);
  }
  // No leap year is left within the calendar's years.
  for (int earlier = year - 1; earlier >= kFirstDate.year(); --earlier) {
    if (QDate::isValid(earlier, month, day)) return QDate(earlier, month, day);
  }
  return std::nullopt;
}

}  // namespace velquo::calendar
