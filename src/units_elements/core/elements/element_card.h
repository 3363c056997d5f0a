#pragma once

#include <optional>

#include "platform/core/locale.h"
#include "units_elements/core/elements/element_database.h"

namespace velquo::elements {

enum class EnergyUnit { Joules, Calories };

// How a crystal system or an acid-base character is shown.
struct Trait {
  const char* Keyword;  // As the database has it.
  Phrase Caption;
  const char* Picture;
  Phrase SpelledOut;  // Only where the caption is an abbreviation.

  Phrase FullName() const { return SpelledOut.IsSet() ? SpelledOut : Caption; }
};

Phrase CaptionOf(Field field, EnergyUnit unit);
QString ThermalConductivityUnit(EnergyUnit unit);

// An element as the user reads it.
class ElementCard {
 public:
  // Without a record the card holds nothing but the name.
  ElementCard(int z, ElementRecord record, const Locale& locale);

  int AtomicNumber() const { return z_; }
  QString Name() const;
  QString Value(Field field, EnergyUnit unit = EnergyUnit::Calories) const;
  const Trait& CrystalSystem() const;
  const Trait& Character() const;

  // In g/mol; for an element without a stable isotope, the mass number that the card shows in parentheses.
  std::optional<double> Weight() const;
  // False when an energy is neither a number nor marked as unknown.
  bool HasSoundEnergies() const;

 private:
  QString InJoules(Field field) const;

  int z_;
  ElementRecord record_;
  Locale locale_;
};

}  // namespace velquo::elements
