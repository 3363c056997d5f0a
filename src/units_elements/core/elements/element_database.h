#pragma once

#include <array>
#include <iterator>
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

// The fields that the card shows in calories or in joules.
inline constexpr Field kEnergies[] = {Field::Ionisation, Field::SpecificHeat, Field::FusionHeat,
                                      Field::VaporisationHeat, Field::ThermalConductivity};
inline constexpr int kEnergyCount = static_cast<int>(std::size(kEnergies));

// One element as it is stored: numbers have a decimal comma. Each energy is in calories, and once more in joules as its
// source gives it, to the source's digits; a file that lacks the joule figures leaves them empty.
struct ElementRecord {
  std::array<QString, kFieldCount> Values;
  std::array<QString, kEnergyCount> Joules;

  const QString& operator[](Field field) const { return Values[static_cast<int>(field)]; }
  // Empty for a field that is not an energy, or where the file has no joule figure.
  const QString& InJoules(Field field) const;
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
