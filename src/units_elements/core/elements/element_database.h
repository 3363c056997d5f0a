#pragma once

#include <array>
#include <optional>

#include "platform/database/database.h"

namespace velquo::elements {

enum class Field {
  AtomicNumber,
  Symbol,
  Weight,
  BoilingPoint,
  MeltingPoint,
  Valences,
  Density,
  Volume,
  AtomicRadius,
  CovalentRadius,
  IonicRadius,
  Structure,
  PaulingElectronegativity,
  RevisedElectronegativity,
  Ionisation,
  SpecificHeat,
  FusionHeat,
  VaporisationHeat,
  Conductance,
  ThermalConductivity,
  CrystalSystem,
  Character,
};
inline constexpr int kFieldCount = static_cast<int>(Field::Character) + 1;

// Stands in a field whose value nobody knows.
inline constexpr char kNoValue[] = "--";

// One element as it is stored: numbers have a decimal comma, and energies are in calories.
struct ElementRecord {
  std::array<QString, kFieldCount> Values;

  const QString& operator[](Field field) const { return Values[static_cast<int>(field)]; }
};

// The element data in the program's folder, read whole. A file that cannot be read holds no record.
class ElementDatabase {
 public:
  explicit ElementDatabase(const QString& appFolder);

  std::optional<ElementRecord> Find(int z) const;

 private:
  DataTable table_;
};

}  // namespace velquo::elements
