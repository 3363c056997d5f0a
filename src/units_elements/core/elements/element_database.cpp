#include "units_elements/core/elements/element_database.h"

#include <algorithm>

namespace velquo::elements {
namespace {

// In the order of `Field`. In brackets, because a name in double quotes that the table lacks would pass for a text.
constexpr Sql kAllRecords =
    "SELECT [z], [simbolo], [Peso atomico], [punto ebullicion], [punto de fusion], [valencias], [densidad], "
    "[volumen atómico], [radio atomico], [radio covalente], [radio ionico], [estructura electronica], "
    "[electroneg pauling], [electroneg af pauling], [ionización], [calor especifico], [calor fusion], "
    "[calor vaporizacion], [conductancia elec], [Conductividad termica], [sistema cristalino], [caracter] FROM Tabla1";
// The same, and then the energies in joules in the order of `kEnergies`.
constexpr Sql kAllRecordsWithJoules =
    "SELECT [z], [simbolo], [Peso atomico], [punto ebullicion], [punto de fusion], [valencias], [densidad], "
    "[volumen atómico], [radio atomico], [radio covalente], [radio ionico], [estructura electronica], "
    "[electroneg pauling], [electroneg af pauling], [ionización], [calor especifico], [calor fusion], "
    "[calor vaporizacion], [conductancia elec], [Conductividad termica], [sistema cristalino], [caracter], "
    "[ionización kJ], [calor especifico J], [calor fusion kJ], [calor vaporizacion kJ], [Conductividad termica J] "
    "FROM Tabla1";

// A file made before the joule figures were kept has only the calories, which the card then converts.
DataTable ReadTable(const QString& path) {
  if (std::optional<DataTable> table = QueryDatabase(path, kAllRecordsWithJoules)) return *std::move(table);
  return QueryDatabase(path, kAllRecords).value_or(DataTable{});
}

}  // namespace

ElementDatabase::ElementDatabase(const QString& appFolder) : table_(ReadTable(appFolder + "vlqtp.dlj")) {}

const QString& ElementRecord::InJoules(Field field) const {
  static const QString kNone;
  const auto* const energy = std::ranges::find(kEnergies, field);
  return energy == std::end(kEnergies) ? kNone : Joules[energy - std::begin(kEnergies)];
}

std::optional<ElementRecord> ElementDatabase::Find(int z) const {
  const auto row = std::ranges::find(table_.Rows, z, [](const QStringList& values) { return values.first().toInt(); });
  if (row == table_.Rows.end()) return std::nullopt;
  ElementRecord record;
  const auto joules = std::ranges::copy_n(row->begin(), kFieldCount, record.Values.begin()).in;
  std::ranges::copy(joules, row->end(), record.Joules.begin());
  return record;
}

}  // namespace velquo::elements
