/*
 * Builds the menu tree of unit tables, captioned in a given language, and can flatten it into a
 * plain list. An entry either points to a table or holds nested entries, and the flattening walks
 * the same tree, so the tree decides which tables the list contains and in what order. Entries
 * refer to the tables by address and do not own them.
 */
#include "units_elements/core/units/unit_catalogue.h"

#include "texts/common.h"
#include "texts/units.h"
#include "units_elements/core/units/tables/tables.h"

namespace velquo::units {

// The tree is built anew on each call. The captions are fixed at that moment, so a change of
// language needs another call.
std::vector<CatalogueEntry> UnitCatalogue(const Locale& locale) {
  // Keeps the address of its argument, so it must be given one of the namespace-level tables; a
  // temporary would leave the entry dangling. The caption is the table's own magnitude.
  const auto table = [&](const char* name, const UnitTable& units) {
    return CatalogueEntry{name, locale.Text(units.Magnitude), &units};
  };
  // The null table is what marks a submenu, and AddTables relies on it to add nothing for the
  // submenu itself.
  const auto submenu = [&](const char* name, Phrase caption, std::vector<CatalogueEntry> entries) {
    return CatalogueEntry{name, locale.Text(caption), nullptr, std::move(entries)};
  };
  // Captions for tables that share a magnitude. Through table(), the four lengths would all read
  // the same, so those entries are written out with one of these.
  const QString common = locale.Text(Txt::UnitsCommonMeasures);
  const QString spanish = locale.Text(Txt::UnitsSpanishMeasures);
  const QString general = spanish + " - " + locale.Text(Txt::General);
  const QString provincial = spanish + " - " + locale.Text(Txt::UnitsProvinces);
  const QString egyptian = locale.Text(Txt::UnitsEgyptianMeasures);

  // The order here is also the order of CatalogueTables. Qt reads the narrow literals joined to
  // the captions below as UTF-8, so the accents in names such as Cáceres depend on this source
  // staying in that encoding.
  return {
      submenu("aceleracion", Txt::UnitsAcceleration,
              {table("aceleracionlinear", kLinearAcceleration), table("aceleracionangular", kAngularAcceleration)}),
      submenu("angular", Txt::UnitsAngle, {table("anbidimensional", kPlaneAngle), table("angulosolido", kSolidAngle)}),
      table("densidad", kDensity),
      submenu("electricidad", Txt::UnitsElectricity,
              {table("capacidadelectrica", kCapacitance), table("cargaelectrica", kCharge),
               table("conductancia", kConductance), table("inductanciaelec", kInductance),
               table("intensidadelectrica", kCurrent), table("potencial", kPotential),
               table("resistenciaelectrica", kResistance)}),
      table("energia", kEnergy),
      table("flujo", kFlow),
      table("frecuencia", kFrequency),
      table("fuerza", kForce),
      table("informat", kData),
      submenu("Longi", Txt::UnitsLength,
              {{"Longitud", common, &kLength},
               {"Longitud0", general, &kCastilianLength},
               {"Longitud1", provincial, &kProvincialLength},
               {"Longitud2", egyptian, &kEgyptianLength}}),
      table("luminosidad", kLuminosity),
      submenu("magneticas", Txt::UnitsMagnetism,
              {table("intensidadmagnet", kMagneticIntensity), table("flujomag", kMagneticFlux)}),
      submenu("Mas", Txt::UnitsMass,
              {{"Masa", common, &kMass},
               {"Masa0", general, &kCastilianMass},
               {"Masa1", provincial, &kProvincialMass},
               {"Masa2", egyptian, &kEgyptianMass}}),
      table("numeronda", kWaveNumber),
      submenu("radiacion", Txt::UnitsRadiation, {table("dosisabs", kAbsorbedDose), table("radiactiv", kRadioactivity)}),
      table("potencia", kPower),
      table("presion", kPressure),
      submenu("Superf", Txt::UnitsArea,
              {{"Superficie", common, &kArea},
               {"Superficie0", general, &kCastilianArea},
               {"Superficie1", spanish + " (Alava - Cáceres)", &kAreaAlavaToCaceres},
               {"Superficie2", spanish + " (Cádiz - Lleida)", &kAreaCadizToLleida},
               {"Superficie3", spanish + " (Logroño - Tarragona)", &kAreaLogronoToTarragona},
               {"Superficie4", spanish + " (Teruel - Zaragoza)", &kAreaTeruelToZaragoza},
               {"Superficie5", egyptian, &kEgyptianArea}}),
      table("tiempo", kTime),
      submenu("velocidad", Txt::UnitsVelocity,
              {table("velocidadlinear", kLinearVelocity), table("velocidadangular", kAngularVelocity)}),
      submenu("viscosidad", Txt::UnitsViscosity,
              {table("cinematica", kKinematicViscosity), table("dinamica", kDynamicViscosity)}),
      submenu("Volume", Txt::UnitsVolume,
              {{"Volumen", common, &kVolume},
               {"Volumen1", spanish, &kCastilianVolume},
               {"Volumen2", egyptian, &kEgyptianVolume}}),
  };
}

namespace {

// Appends depth first, keeping the order of the tree: the list begins with linear and angular
// acceleration, then plane and solid angle, then density.
void AddTables(const std::vector<CatalogueEntry>& entries, std::vector<const UnitTable*>& tables) {
  for (const CatalogueEntry& entry : entries) {
    if (entry.Table) tables.push_back(entry.Table);
    // Ends by itself: a table entry has no nested entries, so the loop in that call does not run.
    AddTables(entry.Entries, tables);
  }
}

}  // namespace

// A table declared in tables.h but given no entry in UnitCatalogue does not appear here.
std::vector<const UnitTable*> CatalogueTables() {
  std::vector<const UnitTable*> tables;
  // The locale affects only captions, which are dropped with the temporary tree, so a default one
  // will do. The collected pointers outlive that tree because they refer to the namespace-level
  // tables.
  AddTables(UnitCatalogue({}), tables);
  return tables;
}

}  // namespace velquo::units
