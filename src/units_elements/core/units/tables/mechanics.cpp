/*
 * Conversion tables for motion, angles, density, force, viscosity, frequency and wave number. Each
 * array lists labels with the size of one unit in the table's base, which is the row marked ¤, and
 * the tables at the end bind an array to its magnitude and dimension text. Many factors start from
 * a constant in measures.h and are then divided by the seconds in the unit's time part. Quotients
 * of plain numbers begin with a floating operand, because integer division would turn them into 0
 * or drop the fraction.
 */
#include "texts/units.h"
#include "units_elements/core/units/tables/measures.h"
#include "units_elements/core/units/tables/tables.h"

namespace velquo::units {
namespace {

// In metres per second. The fractions are already reduced: a Kilómetro/h is 1000 / 3600 = 10.0 /
// 36, about 0.2778. An inch per minute is kFoot / 720 because 720 is 12 inches times 60 seconds.
// The astronomical unit per year uses the Julian year of 365.25 days, about 4740.5 m/s.
constexpr UnitEntry kLinearVelocityUnits[] = {
    {u"Velocidad Luz en el vacío", kSpeedOfLight},
    {u"Velocidad Luz en aire", 299707000},
    {u"Unidades Astronóm./año", kAstronomicalUnit / kJulianYear},
    {u"Mach (V.sonido a nivel del mar)", 340.46},
    {u"Mach (V.sonido a 0ºC)", 331.46},
    {u"V.son. en agua (3.485% sal.,15.5ºC)", 1507.35},
    {u"Kilómetros/h", 10.0 / 36},
    {u"Kilómetros/min", 100.0 / 6},
    {u"Kilómetros/s", 1000},
    {u"Metros/h", 1.0 / 3600},
    {u"Metros/min", 1.0 / 60},
    {u"¤ Metros/s", 1},
    {u"Centímetros/h", 0.01 / 3600},
    {u"Centímetros/min", 0.01 / 60},
    {u"Centímetros/s", 0.01},
    {u"Milímetros/h", 0.001 / 3600},
    {u"Milímetros/min", 0.001 / 60},
    {u"Milímetros/s", 0.001},
    {u"Millas Est./h, Miles/h {mph}", kMile / 3600},
    {u"Millas Est./min, Miles/min", kMile / 60},
    {u"Millas Est./s, Miles/s {mps}", kMile},
    {u"Millas/h (naut.Int.)", kNauticalMile / 3600},
    {u"Millas/min (naut.Int.)", kNauticalMile / 60},
    {u" Millas/s  (naut.Int)", kNauticalMile},
    {u"Rods/s", kRod},
    {u"Nudos {knots/s, mph naut.Int.}", kNauticalMile / 3600},
    {u"Yardas/h, Yards/h", kYard / 3600},
    {u"Yardas/min, Yards/min", kYard / 60},
    {u"Yardas/s, Yards/s", kYard},
    {u"Pies/h, Feet/h", kFoot / 3600},
    {u"Pies/min, Feet/min", kFoot / 60},
    {u"Pies/s, Feet/s", kFoot},
    {u"Pulgadas/h, Inches/h", kInch / 3600},
    {u"Pulgadas/min, Inches/min", kFoot / 720},
    {u"Pulgadas/s, Inches/s", kInch},
};

// In radians per second. Division runs left to right, so / 3600 / 24 divides by the 86400 seconds
// of a day, and the leading 1.0 keeps the whole chain floating. One rpm is 2π / 60, about 0.10472.
constexpr UnitEntry kAngularVelocityUnits[] = {
    {u"Degrees/día", kDegree / 3600 / 24},
    {u"Degrees/h", kDegree / 3600},
    {u"Degrees/min", kDegree / 60},
    {u"Degrees/s", kDegree},
    {u"Radianes/día", 1.0 / 3600 / 24},
    {u"Radianes/h", 1.0 / 3600},
    {u"Radianes/min", 1.0 / 60},
    {u"¤ Radianes/s", 1},
    {u"Revoluciones/día", kTurn / 3600 / 24},
    {u"Revoluciones/h", kTurn / 3600},
    {u"Revoluciones/min {rpm}", kTurn / 60},
    {u"Revoluciones/s", kTurn},
};

// In metres per second squared, so the time part is divided out twice: a Kilómetro/h² is 1000 /
// 3600² = 1 / 12960. The two times may differ, as in Nudos/min, where the knot brings 3600 and the
// minute 60: 1852 / 3600 / 60, about 0.00857. The literal 12960000000 exceeds a 32-bit int, and
// the language gives it a wider type by itself.
constexpr UnitEntry kLinearAccelerationUnits[] = {
    {u"g (gravedad)", kGravity},
    {u"Kilómetros/h²", 1.0 / 12960},
    {u"Kilómetros/min²", 10.0 / 36},
    {u"Kilómetros/s²", 1000},
    {u"Metros/h²", 1.0 / 12960000},
    {u"Metros/min²", 1.0 / 3600},
    {u"¤ Metros/s²", 1},
    {u"Centímetros/h²", 1.0 / 1296000000},
    {u"Centímetros/min²", 1.0 / 360000},
    {u"Centímetros/s²", 0.01},
    {u"Milímetros/h²", 1.0 / 12960000000},
    {u"Milímetros/min²", 1.0 / 3600000},
    {u"Milímetros/s²", 0.001},
    {u"Gal (Galileo)", 0.01},
    {u"Millas Est./h², Miles/h²", kMile / 3600 / 3600},
    {u"Millas Est./min², Miles/min²", kMile / 60 / 60},
    {u"Millas Est./s², Miles/s²", kMile},
    {u"Millas/h² (naut.Int.)", kNauticalMile / 3600 / 3600},
    {u"Millas/min² (naut.Int.)", kNauticalMile / 60 / 60},
    {u" Millas/s²  (naut.Int)", kNauticalMile},
    {u"Rods/s²", kRod},
    {u"Nudos/hora {knots/sh}", kNauticalMile / 3600 / 3600},
    {u"Nudos/min {knots/smin}", kNauticalMile / 3600 / 60},
    {u"Nudos/s {knots/s²}", kNauticalMile / 3600},
    {u"Yardas/h², Yards/h²", kYard / 3600 / 3600},
    {u"Yardas/min², Yards/min²", kYard / 60 / 60},
    {u"Yardas/s², Yards/s²", kYard},
    {u"Pies/h², Feet/h²", kFoot / 3600 / 3600},
    {u"Pies/min², Feet/min²", kFoot / 60 / 60},
    {u"Pies/s², Feet/s²", kFoot},
    {u"Pulgadas/h², Inches/h²", kInch / 3600 / 3600},
    {u"Pulgadas/min², Inches/min²", kFoot / 720 / 60},
    {u"Pulgadas/s², Inches/s²", kInch},
};

// In radians per second squared; 12960000 is 3600². For rpm/s only the minute is divided out,
// giving kTurn / 60, whereas Revoluc./min² divides by 60 twice.
constexpr UnitEntry kAngularAccelerationUnits[] = {
    {u"Degrees/h²", kDegree / 12960000},
    {u"Degrees/min²", kDegree / 3600},
    {u"Degrees/s²", kDegree},
    {u"Radianes/h²", 1.0 / 12960000},
    {u"Radianes/min²", 1.0 / 3600},
    {u"¤ Radianes/s²", 1},
    {u"Revoluciones/h²", kTurn / 12960000},
    {u"Revoluc./min²", kTurn / 3600},
    {u"Revoluciones/s²", kTurn},
    {u"rpm/s", kTurn / 60},
};

// Written from an eighth of a turn, which is 45 sexagesimal or 50 centesimal degrees. Hence 45 *
// 60 = 2700 minutes and 162000 seconds in the first system, but 50 * 100 = 5000 and 500000 in the
// second.
constexpr UnitEntry kPlaneAngleUnits[] = {
    {u"Grados (sexag.) (Degrees) {º}", kDegree},
    {u"Minutos (sexagesimal) {'}", kEighthTurn / 2700},
    {u"Segundos (sexagesimal) {''}", kEighthTurn / 162000},
    {u"¤ Radianes {rad}", 1},
    {u"Grados (centesimal) {g}", kEighthTurn / 50},
    {u"Minutos (cent.) {min}", kEighthTurn / 5000},
    {u"segundos (centesimal) {s}", kEighthTurn / 500000},
    {u"Revoluciones {r}", kTurn},
};

// In steradians. A whole sphere is 4π, that is 2 * kTurn, and a square degree is the square of a
// degree in radians, about 0.0003046, so a sphere holds about 41253 of them.
constexpr UnitEntry kSolidAngleUnits[] = {
    {u"Esferas", 2 * kTurn},
    {u"¤ Estereorad. {sr}", 1},
    {u"Degrees²", Raised(kDegree, 2)},
};

// In kilograms per cubic metre. Grams per litre come out at 1 because both parts shrink by a
// thousand. Parts per million and per billion have the factors of mg/l and microgramos/l, which
// equates them at the density of water: 1e-6 * 1000 kg/m³ = 0.001.
constexpr UnitEntry kDensityUnits[] = {
    {u"Ton/m³", 1000},
    {u"¤ kg/m³", 1},
    {u"g/m³", 0.001},
    {u"mg/m³", 0.000001},
    {u"kg/l", 1000},
    {u"g/l", 1},
    {u"mg/l", 0.001},
    {u"microgramos/l", 0.000001},
    {u"kg/cm³", 1000000},
    {u"g/cm³", 1000},
    {u"mg/cm³", 1},
    {u"microgramos/cm³", 0.001},
    {u"Partes por Millón {ppm}", 0.001},
    {u"Partes por Billón (1000 mill.) {ppb}", 0.000001},
    {u"Libras/Pie³, Pounds/foot³", kPound / Raised(kFoot, 3)},
    {u"Libras/Galón, Pounds/Gal (USA)", kPound / kUsGallon},
    {u"Libras/Galón, Pounds/Gal (UK)", kPound / kImperialGallon},
    {u"Libras/Pulgada³, Pounds/Inch³", kPound / Raised(kInch, 3)},
};

// In newtons. The pound-force rows are literals equal to 0.45359237 * 9.80665, with the Kip a
// thousand times that, so they do not follow kPound or kGravity, while the Poundal does follow
// kPound.
constexpr UnitEntry kForceUnits[] = {
    {u"Kilogramo-f., Kilopondios {kgf, kp}", kGravity},
    {u"Gramo-fuerza, Pondios {gf, p}", 0.00980665},
    {u"Kilonewtons {kN}", 1000},
    {u"¤ Newtons {N}", 1},
    {u"Milinewtons {mN}", 0.001},
    {u"Dinas {din, dyn}", 0.00001},
    {u"Kilolibras-fuerza, kPounds-f. {Kips}", 4448.2216152605},
    {u"Libras-fuerza (slug·foot/s²) {lbf}", 4.4482216152605},
    {u"Onzas-fuerza, Ounce-force {ozf}", 4.4482216152605 / 16},
    {u"Poundals {pdl}", kPoundal},
};

// In square metres per second. A Stokes is one square centimetre per second, 0.01² = 0.0001.
constexpr UnitEntry kKinematicViscosityUnits[] = {
    {u"{m²/h}", 1.0 / 3600},  {u"{m²/min}", 1.0 / 60},          {u"¤ {m²/s}", 1},
    {u"Stokes {St}", 0.0001}, {u"centistokes {cSt}", 0.000001},
};

// In pascal seconds. Time multiplies here instead of dividing, so the hour row is 3600 and not 1 /
// 3600 as in the kinematic table.
constexpr UnitEntry kDynamicViscosityUnits[] = {
    {u"   Pascal·hora   {Pa h}", 3600}, {u" Pascal·minuto  {Pa min}", 60},
    {u"¤ Pascal·segundo {Pa s}", 1},    {u"Poises {P}", 0.1},
    {u"centipoises {cP}", 0.001},
};

// In hertz. A reciprocal time is one over its seconds, so shorter times give larger factors:
// Microsegundos⁻¹ is 1 / 1e-6 = 1000000, the same as a megahertz. The year here is 365 days, 365 *
// 86400 = 31536000 s, not the kJulianYear used for speeds.
constexpr UnitEntry kFrequencyUnits[] = {
    {u"Años⁻¹", 1.0 / 31536000},
    {u"Días⁻¹", 1.0 / 86400},
    {u"Horas⁻¹", 1.0 / 3600},
    {u"Minutos⁻¹", 1.0 / 60},
    {u"¤ Segundos⁻¹, Hercios (hertz) {Hz}", 1},
    {u"Microsegundos⁻¹", 1000000},
    {u"Nanosegundos⁻¹", 1e9},
    {u"Picosegundos⁻¹", 1e12},
    {u"Becquerel {Bq}", 1},
    {u"Exahercios {EHz}", 1e18},
    {u"Petahercios {PHz}", 1e15},
    {u"Terahercios {THz}", 1e12},
    {u"Gigahercios {GHz}", 1e9},
    {u"Megahercios {MHz}", 1000000},
    {u"Kilohercios {kHz}", 1000},
};

// One wave per centimetre is 100 per metre, so the factor is the inverse of the centimetre's 0.01.
constexpr UnitEntry kWaveNumberUnits[] = {
    {u"cm⁻¹ (Kayser)", 100},
    {u"¤ m⁻¹", 1},
};

}  // namespace

// External linkage for this and the tables below comes from their extern declarations in tables.h;
// without that include the catalogue could not link to them.
constexpr UnitTable kLinearVelocity{Txt::UnitsLinearVelocity, u"L t⁻¹", kLinearVelocityUnits};
constexpr UnitTable kAngularVelocity{Txt::UnitsAngularVelocity, u"t⁻¹", kAngularVelocityUnits};
constexpr UnitTable kLinearAcceleration{Txt::UnitsLinearAcceleration, u"L t⁻²", kLinearAccelerationUnits};
constexpr UnitTable kAngularAcceleration{Txt::UnitsAngularAcceleration, u"t⁻²", kAngularAccelerationUnits};
constexpr UnitTable kPlaneAngle{Txt::UnitsPlaneAngle, u"", kPlaneAngleUnits};
constexpr UnitTable kSolidAngle{Txt::UnitsSolidAngle, u"", kSolidAngleUnits};
constexpr UnitTable kDensity{Txt::UnitsDensity, u"M L⁻³", kDensityUnits};
constexpr UnitTable kForce{Txt::UnitsForce, u"M L t⁻²", kForceUnits};
constexpr UnitTable kKinematicViscosity{Txt::UnitsKinematicViscosity, u"L² t⁻¹", kKinematicViscosityUnits};
constexpr UnitTable kDynamicViscosity{Txt::UnitsDynamicViscosity, u"M L-¹ t⁻¹", kDynamicViscosityUnits};
// Angular velocity has the same dimension text, t⁻¹, so that text does not identify a table; the
// magnitude differs.
constexpr UnitTable kFrequency{Txt::UnitsFrequency, u"t⁻¹", kFrequencyUnits};
constexpr UnitTable kWaveNumber{Txt::UnitsWaveNumber, u"L⁻¹", kWaveNumberUnits};

}  // namespace velquo::units
