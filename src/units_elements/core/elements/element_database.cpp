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

}  // namespace

ElementDatabase::ElementDatabase(const QString& appFolder)
    : table_(QueryDatabase(appFolder + "vlqtp.dlj", kAllRecords).value_or(DataTable{})) {}

std::optional<ElementRecord> ElementDatabase::Find(int z) const {
  const auto row = std::ranges::find(table_.Rows, z, [](const QStringList& values) { return values.first().toInt(); });
  if (row == table_.Rows.end()) return std::nullopt;
  ElementRecord record;
  std::ranges::copy(*row, record.Values.begin());
  return record;
}

}  // namespace velquo::elements
