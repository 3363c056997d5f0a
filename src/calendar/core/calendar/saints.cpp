#include "calendar/core/calendar/saints.h"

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
  if (!isDay || !isMonth || !QDate::isValid(2004, month, day)) return std::nullopt;
  while (!QDate::isValid(year, month, day) && year < 9999) ++year;
  return QDate(year, month, day);
}

}  // namespace velquo::calendar
