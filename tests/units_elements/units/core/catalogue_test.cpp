/*
 * Checks the tables of units as data, without running the converter. One test goes through the
 * whole catalogue for duplicates, table sizes and factors that can be divided by; the other
 * compares chosen pairs with known ratios. FactorOf finds a unit by the start of its caption, and
 * the quotient of two factors tells how many of the second unit make one of the first.
 */
#include <algorithm>
#include <numbers>

#include <gtest/gtest.h>

#include "units_elements/core/units/tables/tables.h"
#include "units_elements/core/units/unit_catalogue.h"

namespace velquo::units {
namespace {

// Takes the first match in table order, ignoring blanks around the caption. If none matches, the
// test fails, and the 1 merely keeps the caller's division valid.
double FactorOf(const UnitTable& table, const QString& captionStart) {
  for (const UnitEntry& unit : table.Units) {
    if (unit.Caption.trimmed().startsWith(captionStart)) return unit.Factor;
  }
  ADD_FAILURE() << "No unit " << captionStart.toStdString();
  return 1;
}

TEST(UnitCatalogue, ListsEveryTableOnceWithUsableFactors) {
  const std::vector<const UnitTable*> tables = CatalogueTables();
  int negativeExponents = 0;
  for (const UnitTable* table : tables) {
    // Compares addresses, so it finds the same table listed twice, not two tables with equal
    // contents.
    EXPECT_EQ(std::ranges::count(tables, table), 1);
    EXPECT_LE(table->Units.size(), kMaxUnitsInTable);
    for (const UnitEntry& unit : table->Units) EXPECT_GT(unit.Factor, 0) << unit.Caption.toString().toStdString();
    // Adds 0 or 1 for a table, however many negative exponents it has: "M L⁻¹ t⁻²" counts once. A
    // new table with such a dimension changes the total below.
    negativeExponents += table->Dimension.contains(u'⁻');
  }
  EXPECT_EQ(negativeExponents, 22);
  EXPECT_EQ(kPressure.Dimension.toString(), "M L⁻¹ t⁻²");
}

TEST(UnitCatalogue, FactorsAgreeWithTheirDefinitions) {
  using std::numbers::pi;
  const struct {
    const UnitTable& Table;
    const char* From;
    const char* To;
    double Factor;
    double Tolerance = 1e-14;
  } kCases[] = {
      {kLength, "Millas Estatuto", "Pulgadas", 63360},
      {kLength, "Furlongs", "Varas, Rods", 40},
      {kLength, "Parsecs", "U. Astronómicas", 648000 / pi},
      {kArea, "Acres", "Pies²", 43560},
      {kVolume, "Galones, Gallons (USA)", "Decímetros³", 3.785411784},
      {kVolume, "Tazas", "Teaspoon", 48},
      {kMass, "Onzas Troy", "Granos, Grains", 480},
      {kTime, "Años (Gregoriano", "Días", 365.2425},
      {kLinearVelocity, "Nudos", "Kilómetros/h", 1.852},
      {kLinearVelocity, "Unidades Astronóm.", "¤", 149597870700 / (365.25 * 86400)},
      {kAngularVelocity, "Revoluciones/min", "Degrees/s", 6},
      {kLinearAcceleration, "Kilómetros/min²", "Metros/h²", 3600000},
      {kAngularAcceleration, "rpm/s", "¤", pi / 30},
      {kPlaneAngle, "Revoluciones", "Segundos (sexagesimal)", 1296000},
      {kSolidAngle, "Degrees²", "¤", pi * pi / (180 * 180)},
      {kDensity, "Libras/Pulgada³", "Libras/Pie³", 1728},
      {kForce, "Libras-fuerza", "Kilogramo-f.", 0.45359237},
      {kKinematicViscosity, "¤", "centistokes", 1e6},
      {kDynamicViscosity, "Pascal·minuto", "Poises", 600},
      {kFrequency, "¤ Segundos⁻¹", "Minutos⁻¹", 60},
      {kWaveNumber, "cm⁻¹", "¤ m⁻¹", 100},
      {kEnergy, "Kilowatios-hora", "Ergios", 3.6e13},
      {kPower, "KiloJulios/h", "¤", 1 / 3.6},
      {kPressure, "Bares", "¤", 100000},
      {kPressure, "Libras-f/pulgada²", "¤", 0.45359237 * 9.80665 / (0.0254 * 0.0254)},
      {kFlow, "Barriles de Petroleo/min", "galones³/h", 42 * 60},
      {kLuminosity, "¤", "Lumen/m²", 683},
      {kData, "DVD", "Bytes", 4700000000},
      {kData, "Gigabytes", "Bytes", 1 << 30},
      {kCapacitance, "Abfaradios", "Picofaradios", 1e21},
      {kCharge, "Miliamperio-hora", "¤", 3.6},
      {kPotential, "Statvóltios", "¤", 299.792458},
      {kMagneticIntensity, "Weber/in²", "¤", 1 / (0.0254 * 0.0254)},
      {kRadioactivity, "Curios", "¤", 3.7e10},
      {kCastilianLength, "Varas", "Líneas", 432},
      {kEgyptianLength, "Khet", "Dedos", 2800},
      {kCastilianMass, "Dinerales de Oro", "Granos", 96},
      {kCastilianArea, "Fanega para tierras secano", "Pies²", 576 * 144},
      {kAreaAlavaToCaceres, "Barcelona. Mojada", "Barcelona. Varas²", 8100},
      {kEgyptianArea, "Setat", "Codos²", 10000},
      {kCastilianVolume, "Fanega", "Quinto", 60},
      {kEgyptianVolume, "Khar", "Ro", 6400},
  };
  for (const auto& row : kCases) {
    // One mile over one inch must give 63360. Dividing by the expected ratio makes the tolerance
    // relative, so the same 1e-14 suits a ratio of 1e21 and one of pi / 30.
    const double factor = FactorOf(row.Table, row.From) / FactorOf(row.Table, row.To);
    EXPECT_NEAR(factor / row.Factor, 1, row.Tolerance) << row.From;
  }
}

}  // namespace
}  // namespace velquo::units
