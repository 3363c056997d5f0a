/*
 * Lists the units of energy, power, pressure, flow, light and data, and binds each list to its
 * title and dimensions. Factors within one list share a base: joules, watts, torr, cubic metres
 * per second, luminous watts per square metre, or bits. Since the converter uses only the ratio of
 * two factors, the base may differ from the unit marked ¤, as it does for pressure. What matters
 * is that no row mixes in another base.
 */
#include "texts/units.h"
#include "units_elements/core/units/tables/measures.h"
#include "units_elements/core/units/tables/tables.h"

namespace velquo::units {
namespace {

// In joules. Products of power and time multiply watts by seconds, so a horsepower-hour is
// `kHorsepower * 3600` and a horsepower-second is the bare constant. Others follow from their
// definitions: an electronvolt is the elementary charge times one volt, an atmosphere-litre is
// 101325 Pa times 0.001 m³, or 101.325 J, and a kilopondmetre is the weight of one kilogram over
// one metre. The calorie rows rest on 4.184 J, but the tonnes of oil and coal on the International
// Table calorie, so the two calories must not be merged.
constexpr UnitEntry kEnergyUnits[] = {
    {u"Kilojulios  {kJ}", 1000},
    {u"¤ Julios  {J} (N·m)", 1},
    {u"Milijulios", 0.001},
    {u"Microjulios", 1e-6},
    {u"Quads", 1e15 * kInternationalTableBtu},
    {u"Megatones", 4.184e15},
    {u"Kilotones", 4.184e12},
    {u"Tonelada Equiv. de Petroleo", 1e10 * kInternationalTableCalorie},
    {u"Tonelada Equiv. de Carbón", 7e9 * kInternationalTableCalorie},
    {u"Tonelada Eq. Nuclear {Ton of TNT}", 4.184e9},
    {u"Tonelada de Refrigeración", 12670440},
    {u"B.T.U. media (British Thermal Unit)", 1055.87},
    {u"B.T.U. IT  (Internacional)", kInternationalTableBtu},
    {u"B.T.U. Th  (Termoquímica)", kThermochemicalBtu},
    {u"C.vapor-hora  (mecánico)", kHorsepower * 3600},
    {u"C.vapor-min  (mecánico)", kHorsepower * 60},
    {u"C.vapor-s  (mecánico)", kHorsepower},
    {u"C.vapor-hora  (métrico)", kMetricHorsepower * 3600},
    {u"C.vapor-min  (métrico)", kMetricHorsepower * 60},
    {u"C.vapor-s  (métrico)", kMetricHorsepower},
    {u"Atmósferas-litro", 101.325},
    {u"kpondios·metros  {kpm}", kGravity},
    {u"Megacalorías, Termias {Mcal th}", 4184000},
    {u"Kilocalorías  {kcal th}", 4184},
    {u"Calorías (Termoquímica) {cal th}", 4.184},
    {u"Calorías  {cal}", kThermochemicalCalorie},
    {u"Milicalorías (th)", 0.004184},
    {u"Microcalorías (th)", 4.184e-6},
    {u"Megawatios-hora  {MWh}", 3.6e9},
    {u"Kilowatios-hora  {kWh}", 3600000},
    {u"Kilowatios-min", 60000},
    {u"Kilowatios-s", 1000},
    {u"Watios-hora", 3600},
    {u"Watios-min", 60},
    {u"Watios-s  (J)", 1},
    {u"Ergios  {erg} (din·cm)", 1e-7},
    {u"Electrón-voltio  {eV}", kElementaryCharge},
    {u"Foot-pounds", kFootPound},
    {u"Foot-poundals", kPoundal* kFoot},
};

// In watts, as energy in joules over time in seconds. A kilojoule per hour is 1000 / 3600, written
// `10.0 / 36`, and one per minute is 1000 / 60, written `100.0 / 6`. The decimal point matters: in
// integers 10 / 36 would be 0, and a conversion to that unit would divide by zero.
constexpr UnitEntry kPowerUnits[] = {
    {u"Megawatio", 1000000},
    {u"KiloJulios/h", 10.0 / 36},
    {u"KiloJulios/min", 100.0 / 6},
    {u"Kilowatio (kJ/s)", 1000},
    {u"Julios/h", 1.0 / 3600},
    {u"Julios/min", 1.0 / 60},
    {u"¤ Watio {W} (J/s)", 1},
    {u"Miliwatio (mJ/s)", 0.001},
    {u"KiloCal./h", 4184.0 / 3600},
    {u"KiloCal./min", 4184.0 / 60},
    {u"KiloCal./s", 4184},
    {u"Calorías/h", 4.184 / 3600},
    {u"Calorías/min", 4.184 / 60},
    {u"Calorías/s {cal/s}", 4.184},
    {u"Ergios/h {erg/h}", 1e-7 / 3600},
    {u"Ergios/min {erg/m}", 1e-7 / 60},
    {u"Ergios/s {erg/s}", 1e-7},
    {u"Caballos de vapor (métrico){cv,hp}", kMetricHorsepower},
    {u"Caballos de vapor (mecánico)", kHorsepower},
    {u"Kilopondio·m/s {kpm/s}", kGravity},
    {u"Foot·pounds/h", kFootPound / 3600},
    {u"Foot·pounds/min", kFootPound / 60},
    {u"Foot·pounds/s", kFootPound},
    {u"BTU/h", kInternationalTableBtu / 3600},
    {u"BTU/min", kInternationalTableBtu / 60},
    {u"BTU/s", kInternationalTableBtu},
};

// In torr, a 760th of the standard atmosphere.
constexpr double kPascal = 760.0 / 101325;
// The conventional column of mercury, of 13.5951 g/cm³ under standard gravity. The columns of water are those of
// 4 °C.
constexpr double kMillimetreOfMercury = 133.322387415 * kPascal;
// One kilogram-force spread over a square metre: 9.80665 Pa, or about 0.07356 torr.
constexpr double kKilogramForcePerSquareMetre = kGravity * kPascal;

constexpr UnitEntry kPressureUnits[] = {
    {u"Pulgadas de mercurio {inHg 0°C}", 25.4 * kMillimetreOfMercury},
    {u"Centímet. de mercurio {cmHg 0°C}", 10 * kMillimetreOfMercury},
    {u"Torricellis {Torr, mmHg 0°C}", 1},
    {u"MiliTorr {mTorr}", 0.001},
    {u"Pulgadas de agua {inH2O 4°C}", 22.4191394136 / 12},
    {u"Metros de agua {m.c.a., mH2O 4°C}", 73.553607},
    {u"Centímetros de agua {cmH2O 4°C}", 0.73553607},
    {u"Milím.agua {mm.c.a., mmH2O 4°C}", 0.073553607},
    {u"Atmósferas (normal) {atm}", 760},
    {u"Atmósferas (técnica) {at}", 98066.5 * kPascal},
    {u"Bares {bar}", 100000 * kPascal},
    {u"Milibares (hectopascales) {mbar}", 100 * kPascal},
    {u"Microbares, Barias", 0.1 * kPascal},
    {u"kpondios/m² {kgf/m², kp/m²}", kKilogramForcePerSquareMetre},
    {u"kpondios/cm² {at,kgf/cm²,kp/cm²}", 98066.5 * kPascal},
    {u"pondios/m² {gf/m², p/m²}", kKilogramForcePerSquareMetre / 1000},
    {u"pondios/cm² {gf/cm², p/cm²}", 98.0665 * kPascal},
    {u"KiloPascales {kPa}", 1000 * kPascal},
    {u"HectoPascales {hPa}", 100 * kPascal},
    {u"¤ Newtons/m² (Pascal) {Pa}", kPascal},
    {u"MiliPascales {mPa}", 0.001 * kPascal},
    {u"Newtons/cm²", 10000 * kPascal},
    {u"Newtons/mm²", 1000000 * kPascal},
    {u"dinas/cm²", 0.1 * kPascal},
    {u"Libras-fuerza/pie², Pounds-force/ft²", kPoundForce / Raised(kFoot, 2) * kPascal},
    {u"KiloPSI {kPSI}", 1000 * kPoundForce / Raised(kInch, 2) * kPascal},
    {u"Libras-f/pulgada², Pounds-f/in² {PSI}", kPoundForce / Raised(kInch, 2) * kPascal},
    {u"MiliPSI {mPSI}", 0.001 * kPoundForce / Raised(kInch, 2) * kPascal},
    {u"Libras-fuerza/cm², Pounds-f/cm²", 10000 * kPoundForce* kPascal},
    {u"Onzas-fuerza/pie², Ounces-force/ft²", kPoundForce / (Raised(kFoot, 2) * 16) * kPascal},
    {u"Onzas-f/pulgada², Ounces-f/in²", kPoundForce / (Raised(kInch, 2) * 16) * kPascal},
    {u"Onzas-fuerza/cm², Ounces-f/cm²", 10000 * kPoundForce / 16 * kPascal},
    {u"Poundals/pie² {pdl/ft²}", kPoundal / Raised(kFoot, 2) * kPascal},
    {u"Poundals/pulgada² {pdl/in²}", kPoundal / Raised(kInch, 2) * kPascal},
};

// In cubic metres per second: each volume is divided by the 86400, 3600 or 60 seconds of its
// period. From m³/s to l/min the ratio is 1 / (0.001 / 60) = 60000. The oil barrel is 9702 cubic
// inches, which is 42 US gallons of 231 each. Whole numbers carry `.0` before a division, since `1
// / 3600` in integers would be 0.
constexpr UnitEntry kFlowUnits[] = {
    {u"hectómetros³/día  {hm³/d}", 1000000.0 / 86400},
    {u"hectómetros³/h  {hm³/h}", 1000000.0 / 3600},
    {u"hectómetros³/min  {hm³/min}", 1000000.0 / 60},
    {u"hectómetros³/s  {hm³/s}", 1000000},
    {u"metros³/día  {m³/d}", 1.0 / 86400},
    {u"metros³/h  {m³/h}", 1.0 / 3600},
    {u"metros³/min  {m³/min}", 1.0 / 60},
    {u"¤ metros³/s  {m³/s}", 1},
    {u"decímetros³/día, litros/día  {l/d}", 0.001 / 86400},
    {u"decímetros³/h, litros/h {l/h}", 0.001 / 3600},
    {u"decímetros³/min, litros/min {l/min}", 0.001 / 60},
    {u"decímetros³/s, litros/s  {l/s}", 0.001},
    {u"centímetros³/día  {cm³/d}", 1e-6 / 86400},
    {u"centímetros³/h  {cm³/h}", 1e-6 / 3600},
    {u"centímetros³/min  {cm³/min}", 1e-6 / 60},
    {u"centímetros³/s  {cm³/s}", 1e-6},
    {u"milímetros³/día  {mm³/d}", 1e-9 / 86400},
    {u"milímetros³/h  {mm³/h}", 1e-9 / 3600},
    {u"milímetros³/min  {mm³/min}", 1e-9 / 60},
    {u"milímetros³/s  {mm³/s}", 1e-9},
    {u"Barriles de Petroleo/h  (USA)", Raised(kInch, 3) * 9702 / 3600},
    {u"Barriles de Petroleo/min (USA)", Raised(kInch, 3) * 9702 / 60},
    {u"Barriles de Petroleo/s (USA)", Raised(kInch, 3) * 9702},
    {u"galones³/día,  {gal³/d} (USA)", kUsGallon / 86400},
    {u"galones³/h,  {gal³/h} (USA)", kUsGallon / 3600},
    {u"galones³/min,  {gal³/min} (USA)", kUsGallon / 60},
    {u"galones³/s,  {gal³/s} (USA)", kUsGallon},
    {u"galones³/día,  {gal³/d} (UK)", kImperialGallon / 86400},
    {u"galones³/h,  {gal³/h} (UK)", kImperialGallon / 3600},
    {u"galones³/min,  {gal³/min} (UK)", kImperialGallon / 60},
    {u"galones³/s,  {gal³/s} (UK)", kImperialGallon},
    {u"pies³/día, feet³/d  {ft³/d}", Raised(kFoot, 3) / 86400},
    {u"pies³/h, feet³/h {ft³/h}", Raised(kFoot, 3) / 3600},
    {u"pies³/min, feet³/min {ft³/min}", Raised(kFoot, 3) / 60},
    {u"pies³/s, feet³/s  {ft³/s}", Raised(kFoot, 3)},
    {u"pulgadas³/día, inches³/d  {in³/d}", Raised(kInch, 3) / 86400},
    {u"pulgadas³/h, inches³/h {in³/h}", Raised(kInch, 3) / 3600},
    {u"pulgad.³/min, inches³/min {in³/min}", Raised(kInch, 3) / 60},
    {u"pulgadas³/s, inches³/s  {in³/s}", Raised(kInch, 3)},
};

// One luminous watt is 683 lumens, so a lux is 1 / 683 of the base unit. Areas of a cm² and a mm²
// raise that by 1e4 and 1e6.
constexpr UnitEntry kLuminosityUnits[] = {
    {u"Lumen/m² (Lux)", 1.0 / 683},
    {u"Lumen/cm²", 1e4 / 683},
    {u"Lumen/mm²", 1e6 / 683},
    {u"¤ Watios Luminosos/m²", 1},
};

// In bits. Multiples are binary, but a DVD is measured in decimal gigabytes.
constexpr UnitEntry kDataUnits[] = {
    {u"KiloBits", 1024},
    {u"Bits", 1},
    {u"Petabytes", Raised(1024, 5) * 8},
    {u"Terabytes", Raised(1024, 4) * 8},
    {u"Gigabytes", Raised(1024, 3) * 8},
    {u"Megabytes", Raised(1024, 2) * 8},
    {u"Kilobytes", 8192},
    {u"Bytes", 8},
    {u"Nibbles", 4},
    {u"Disquete 3.5''", 11661312},
    {u"CDROM (650MB/74min)", Raised(1024, 2) * 5200},
    {u"CDROM (700MB/80min)", Raised(1024, 2) * 5600},
    {u"DVD 4.7GB (1 capa / 1 lado)", 4.7e9 * 8},
};

}  // namespace

constexpr UnitTable kEnergy{Txt::UnitsEnergy, u"M L² t⁻²", kEnergyUnits};
constexpr UnitTable kPower{Txt::UnitsPower, u"M L² t⁻³", kPowerUnits};
constexpr UnitTable kPressure{Txt::UnitsPressure, u"M L⁻¹ t⁻²", kPressureUnits};
constexpr UnitTable kFlow{Txt::UnitsFlow, u"L³ t⁻¹", kFlowUnits};
constexpr UnitTable kLuminosity{Txt::UnitsLuminosity, u"", kLuminosityUnits};
// Everything is counted in bits, so sizes known in bytes are multiplied by 8: the CD of 650 MB is
// 650 * 8 = 5200 binary megabits. A DVD's 4.7e9 bytes thus equal about 6.4 discs of 700 MB.
constexpr UnitTable kData{Txt::UnitsData, u"", kDataUnits};

}  // namespace velquo::units
