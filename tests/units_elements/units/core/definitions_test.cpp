// Every unit that has an exact definition, against GNU units (Debian's `units`), compared as the converter shows it.

#include <cmath>
#include <random>
#include <set>
#include <string>

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "support/oracle/shown_text.h"
#include "units_elements/core/units/converter.h"
#include "units_elements/core/units/tables/tables.h"
#include "units_elements/core/units/unit_catalogue.h"

namespace velquo::units {
namespace {

using oracle::Exact;

// Entries are written and read back with this one decimal-comma format, which the converter and
// the oracle also receive. If one of them used another format, the figures compared would no
// longer be the same text.
const NumberFormat kComma(',');

// IndexOf turns the caption into a position in the table, with spaces trimmed and an exact match
// preferred. A shortened caption such as "Años (Gregoriano" has to remain the start of a single
// unit: once a second unit starts the same way, the lookup gives -1 and both tests fail.
struct Defined {
  // The caption, or the start of the only one that starts so.
  const char16_t* Caption;
  // The unit in the language of GNU units.
  const char* Definition;
};

// The definitions of one table, with the unit they are all reduced to. The reference must have the
// same dimension as every definition, because GNU units otherwise answers with an error text
// instead of a number. Its size doesn't matter to the comparison, since it cancels when one unit's
// value is divided by another's.
struct DefinedTable {
  // This must refer to the catalogue's own table and not to a copy, since the tests match tables
  // by address.
  const UnitTable& Table;
  // What GNU units gives every unit of the table in.
  const char* Reference;
  // The order here is the order of the questions put to GNU units, so the value at k in GnuValues
  // belongs to the unit at k here. It need not follow the order of the table itself, whose
  // positions come from IndexOf.
  std::vector<Defined> Units;
};

// The conventions of the tables where a caption names no variant are those of resources/data/README.md.
const std::vector<DefinedTable>& DefinedTables() {
  // The list is built once, on the first call, and each later call returns the same vector. The
  // first test relies on that: it compares an iterator from one call with the end() of another,
  // which is valid only within one container. Two units may share a definition, as "Maxwell" and
  // "Líneas de Fuerza" do, but two captions must not lead to the same unit.
  static const std::vector<DefinedTable> tables = {
      {kLength,
       "m",
       {{u"Parsecs", "648000 au / pi"},
        {u"Año Luz", "lightyear"},
        {u"U. Astronómicas", "au"},
        {u"Kilómetros", "km"},
        {u"Hectómetros", "hm"},
        {u"Decámetros", "dam"},
        {u"¤ Metros", "m"},
        {u"Decímetros", "dm"},
        {u"Centímetros", "cm"},
        {u"Milímetros", "mm"},
        {u"Micras", "micron"},
        {u"Nanometros", "nm"},
        {u"Angstroms", "angstrom"},
        {u"Picometros", "pm"},
        {u"Fermis", "fermi"},
        {u"Leguas", "league"},
        {u"Leagues (naut)", "3 nauticalmile"},
        {u"Millas Estatuto", "mile"},
        {u"Millas Náuticas, Miles (naut,Int)", "nauticalmile"},
        {u"Millas Náuticas, Miles (naut,Ing)", "brnauticalmile"},
        {u"Furlongs", "furlong"},
        {u"Cables (USA)", "120 fathom"},
        {u"Cables (naut,Int)", "cable"},
        {u"Cables Length", "100 fathom"},
        {u"Cadenas", "chain"},
        {u"Ropes", "20 ft"},
        {u"Varas, Rods", "rod"},
        {u"Brazas", "fathom"},
        {u"Yardas", "yard"},
        {u"Pasos", "pace"},
        {u"Codos", "18 inch"},
        {u"Pies", "ft"},
        {u"Palmos", "9 inch"},
        {u"Manos", "hand"},
        {u"Palmas", "3 inch"},
        {u"Pulgadas", "inch"},
        {u"Picas", "computerpica"},
        {u"Puntos", "computerpoint"},
        {u"Mils", "mil"}}},
      {kArea,
       "m^2",
       {{u"Kilómetros²", "km^2"},
        {u"Hectómetros²", "hm^2"},
        {u"Decámetros²", "dam^2"},
        {u"¤ Metros²", "m^2"},
        {u"Decímetros²", "dm^2"},
        {u"Centímetros²", "cm^2"},
        {u"Milímetros²", "mm^2"},
        {u"Micras²", "micron^2"},
        {u"Nanometros²", "nm^2"},
        {u"Angstroms²", "angstrom^2"},
        {u"Picometros²", "pm^2"},
        {u"Hectáreas", "hectare"},
        {u"Areas", "are"},
        {u"Centiáreas", "centiare"},
        {u"Milla², (naut", "nauticalmile^2"},
        {u"Milla Est.²", "mile^2"},
        {u"Acres", "acre"},
        {u"Roods", "rood"},
        {u"Varas², Rods²", "rod^2"},
        {u"Yardas²", "yard^2"},
        {u"Pies²", "ft^2"},
        {u"Palmos²", "(9 inch)^2"},
        {u"Pulgadas²", "inch^2"},
        {u"Darcys", "darcy"},
        {u"Barns", "barn"}}},
      {kVolume,
       "m^3",
       {{u"Kilómetros³", "km^3"},
        {u"Hectómetros³", "hm^3"},
        {u"Decámetros³", "dam^3"},
        {u"¤ Metros³", "m^3"},
        {u"Decímetros³", "liter"},
        {u"Centímetros³", "cm^3"},
        {u"Milímetros³", "mm^3"},
        {u"Micras³", "micron^3"},
        {u"Nanometros³", "nm^3"},
        {u"Angstroms³", "angstrom^3"},
        {u"Picometros³", "pm^3"},
        {u"Millas Est.³", "mile^3"},
        {u"Cords", "cord"},
        {u"Yardas³", "yard^3"},
        {u"Barriles de Petroleo", "petroleumbarrel"},
        {u"Dry Barrels", "drybarrel"},
        {u"Kilderkins", "kilderkin"},
        {u"Bushel (USA)", "usbushel"},
        {u"Pies³", "ft^3"},
        {u"Pecks (UK)", "brpeck"},
        {u"Pecks (USA)", "uspeck"},
        {u"Galones Imperiales", "brgallon"},
        {u"Galones áridos", "drygallon"},
        {u"Galones, Gallons (USA)", "usgallon"},
        {u"Cuartos, Quartes (UK)", "brquart"},
        {u"Pintas, Pints (UK)", "brpint"},
        {u"Dry Pints", "drypint"},
        {u"Liquid Pints", "uspint"},
        {u"Tazas", "uscup"},
        {u"Gills (UK)", "brgill"},
        {u"Gills (USA)", "usgill"},
        {u"Onzas fl.,Fluid Ounces (USA)", "usfloz"},
        {u"Onzas fluidas, Fluid Ounces (UK)", "brfloz"},
        {u"Pulgadas³", "inch^3"},
        {u"Tablespoon", "ustablespoon"},
        {u"Teaspoon", "usteaspoon"},
        {u"Dramos Fl.", "brdram"},
        {u"Minims (USA)", "1|60 fluiddram"},
        {u"Minims (UK)", "brminim"}}},
      {kMass,
       "kg",
       {{u"Megatoneladas", "megatonne"},
        {u"Kilotoneladas", "kilotonne"},
        {u"Toneladas", "tonne"},
        {u"Quintales métricos", "quintal"},
        {u"¤ Kilogramos", "kg"},
        {u"Hectogramos", "hectogram"},
        {u"Decagramos", "dag"},
        {u"Gramos", "gram"},
        {u"Decigramos", "dg"},
        {u"Centigramos", "cg"},
        {u"Miligramos", "mg"},
        {u"Microgramos", "microgram"},
        {u"Nanogramos", "ng"},
        {u"Picogramos", "pg"},
        {u"UTM", "hyl"},
        {u"Long Tons", "longton"},
        {u"Short Tons", "shortton"},
        {u"Hundredweights long", "brhundredweight"},
        {u"Hundredweights short", "ushundredweight"},
        {u"Slugs", "slug"},
        {u"Cuartos, Quarters", "28 lb"},
        {u"Stones", "stone"},
        {u"Libras, Pounds", "lb"},
        {u"Libras Troy", "troypound"},
        {u"Onzas Troy", "troyounce"},
        {u"Onzas, Ounces", "ounce"},
        {u"Dracmas", "dram"},
        {u"Pennyweights", "pennyweight"},
        {u"Scruples", "apscruple"},
        {u"Carat", "metriccarat"},
        {u"Granos, Grains", "grain"},
        {u"Puntos, Points (UK)", "metriccarat / 100"}}},
      {kTime,
       "s",
       {{u"Eones", "1e9 gregorianyear"},
        {u"Crones", "1e6 gregorianyear"},
        {u"Milenios", "1000 gregorianyear"},
        {u"Siglos", "100 gregorianyear"},
        {u"Décadas", "10 gregorianyear"},
        {u"Años (366)", "366 day"},
        {u"Años (Gregoriano", "gregorianyear"},
        {u"Años (365)", "365 day"},
        {u"Meses (31d)", "31 day"},
        {u"Meses (30d)", "30 day"},
        {u"Meses (29d)", "29 day"},
        {u"Meses (28d)", "28 day"},
        {u"Quincenas", "15 day"},
        {u"Semanas", "week"},
        {u"Días", "day"},
        {u"Horas {h}", "hour"},
        {u"Minutos {min}", "min"},
        {u"¤ Segundos", "s"},
        {u"Decisegundos", "ds"},
        {u"Centisegundos", "cs"},
        {u"Milisegundos", "ms"},
        {u"Microsegundos", "microsecond"},
        {u"Nanosegundos", "ns"},
        {u"Picosegundos", "ps"},
        {u"Femtosegundos", "fs"},
        {u"Attosegundos", "attosecond"},
        {u"Shakes", "shake"}}},
      {kLinearVelocity,
       "m/s",
       {{u"Velocidad Luz en el vacío", "c"},
        {u"Unidades Astronóm./año", "au / julianyear"},
        {u"Kilómetros/h", "km/hr"},
        {u"Kilómetros/min", "km/min"},
        {u"Kilómetros/s", "km/s"},
        {u"Metros/h", "m/hr"},
        {u"Metros/min", "m/min"},
        {u"¤ Metros/s", "m/s"},
        {u"Centímetros/h", "cm/hr"},
        {u"Centímetros/min", "cm/min"},
        {u"Centímetros/s", "cm/s"},
        {u"Milímetros/h", "mm/hr"},
        {u"Milímetros/min", "mm/min"},
        {u"Milímetros/s", "mm/s"},
        {u"Millas Est./h", "mile/hr"},
        {u"Millas Est./min", "mile/min"},
        {u"Millas Est./s", "mile/s"},
        {u"Millas/h (naut", "nauticalmile/hr"},
        {u"Millas/min (naut", "nauticalmile/min"},
        {u"Millas/s", "nauticalmile/s"},
        {u"Rods/s", "rod/s"},
        {u"Nudos", "knot"},
        {u"Yardas/h", "yard/hr"},
        {u"Yardas/min", "yard/min"},
        {u"Yardas/s", "yard/s"},
        {u"Pies/h", "ft/hr"},
        {u"Pies/min", "ft/min"},
        {u"Pies/s", "ft/s"},
        {u"Pulgadas/h", "inch/hr"},
        {u"Pulgadas/min", "inch/min"},
        {u"Pulgadas/s", "inch/s"}}},
      {kAngularVelocity,
       "radian/s",
       {{u"Degrees/día", "deg/day"},
        {u"Degrees/h", "deg/hr"},
        {u"Degrees/min", "deg/min"},
        {u"Degrees/s", "deg/s"},
        {u"Radianes/día", "radian/day"},
        {u"Radianes/h", "radian/hr"},
        {u"Radianes/min", "radian/min"},
        {u"¤ Radianes/s", "radian/s"},
        {u"Revoluciones/día", "rev/day"},
        {u"Revoluciones/h", "rev/hr"},
        {u"Revoluciones/min", "rev/min"},
        {u"Revoluciones/s", "rev/s"}}},
      {kLinearAcceleration,
       "m/s^2",
       {{u"g (gravedad)", "gravity"},
        {u"Kilómetros/h²", "km/hr^2"},
        {u"Kilómetros/min²", "km/min^2"},
        {u"Kilómetros/s²", "km/s^2"},
        {u"Metros/h²", "m/hr^2"},
        {u"Metros/min²", "m/min^2"},
        {u"¤ Metros/s²", "m/s^2"},
        {u"Centímetros/h²", "cm/hr^2"},
        {u"Centímetros/min²", "cm/min^2"},
        {u"Centímetros/s²", "cm/s^2"},
        {u"Milímetros/h²", "mm/hr^2"},
        {u"Milímetros/min²", "mm/min^2"},
        {u"Milímetros/s²", "mm/s^2"},
        {u"Gal (Galileo)", "galileo"},
        {u"Millas Est./h²", "mile/hr^2"},
        {u"Millas Est./min²", "mile/min^2"},
        {u"Millas Est./s²", "mile/s^2"},
        {u"Millas/h²", "nauticalmile/hr^2"},
        {u"Millas/min²", "nauticalmile/min^2"},
        {u"Millas/s²", "nauticalmile/s^2"},
        {u"Rods/s²", "rod/s^2"},
        {u"Nudos/hora", "knot/hr"},
        {u"Nudos/min", "knot/min"},
        {u"Nudos/s", "knot/s"},
        {u"Yardas/h²", "yard/hr^2"},
        {u"Yardas/min²", "yard/min^2"},
        {u"Yardas/s²", "yard/s^2"},
        {u"Pies/h²", "ft/hr^2"},
        {u"Pies/min²", "ft/min^2"},
        {u"Pies/s²", "ft/s^2"},
        {u"Pulgadas/h²", "inch/hr^2"},
        {u"Pulgadas/min²", "inch/min^2"},
        {u"Pulgadas/s²", "inch/s^2"}}},
      {kAngularAcceleration,
       "radian/s^2",
       {{u"Degrees/h²", "deg/hr^2"},
        {u"Degrees/min²", "deg/min^2"},
        {u"Degrees/s²", "deg/s^2"},
        {u"Radianes/h²", "radian/hr^2"},
        {u"Radianes/min²", "radian/min^2"},
        {u"¤ Radianes/s²", "radian/s^2"},
        {u"Revoluciones/h²", "rev/hr^2"},
        {u"Revoluc./min²", "rev/min^2"},
        {u"Revoluciones/s²", "rev/s^2"},
        {u"rpm/s", "rpm/s"}}},
      {kPlaneAngle,
       "radian",
       {{u"Grados (sexag.)", "deg"},
        {u"Minutos (sexagesimal)", "arcmin"},
        {u"Segundos (sexagesimal)", "arcsec"},
        {u"¤ Radianes", "radian"},
        {u"Grados (centesimal)", "gon"},
        {u"Minutos (cent.)", "centesimalminute"},
        {u"segundos (centesimal)", "centesimalsecond"},
        {u"Revoluciones", "rev"}}},
      {kSolidAngle, "sr", {{u"Esferas", "sphere"}, {u"¤ Estereorad.", "sr"}, {u"Degrees²", "deg^2"}}},
      {kDensity,
       "kg/m^3",
       {{u"Ton/m³", "tonne/m^3"},
        {u"¤ kg/m³", "kg/m^3"},
        {u"g/m³", "gram/m^3"},
        {u"mg/m³", "mg/m^3"},
        {u"kg/l", "kg/liter"},
        {u"g/l", "gram/liter"},
        {u"mg/l", "mg/liter"},
        {u"microgramos/l", "microgram/liter"},
        {u"kg/cm³", "kg/cm^3"},
        {u"g/cm³", "gram/cm^3"},
        {u"mg/cm³", "mg/cm^3"},
        {u"microgramos/cm³", "microgram/cm^3"},
        {u"Libras/Pie³", "lb/ft^3"},
        {u"Libras/Galón, Pounds/Gal (USA)", "lb/usgallon"},
        {u"Libras/Galón, Pounds/Gal (UK)", "lb/brgallon"},
        {u"Libras/Pulgada³", "lb/inch^3"}}},
      {kForce,
       "N",
       {{u"Kilogramo-f.", "kgf"},
        {u"Gramo-fuerza", "gram force"},
        {u"Kilonewtons", "kN"},
        {u"¤ Newtons", "N"},
        {u"Milinewtons", "mN"},
        {u"Dinas", "dyne"},
        {u"Kilolibras-fuerza", "kip"},
        {u"Libras-fuerza", "lbf"},
        {u"Onzas-fuerza", "ounce force"},
        {u"Poundals", "poundal"}}},
      {kKinematicViscosity,
       "m^2/s",
       {{u"{m²/h}", "m^2/hr"},
        {u"{m²/min}", "m^2/min"},
        {u"¤ {m²/s}", "m^2/s"},
        {u"Stokes", "stokes"},
        {u"centistokes", "centistokes"}}},
      {kDynamicViscosity,
       "Pa s",
       {{u"Pascal·hora", "Pa hr"},
        {u"Pascal·minuto", "Pa min"},
        {u"¤ Pascal·segundo", "Pa s"},
        {u"Poises", "poise"},
        {u"centipoises", "centipoise"}}},
      {kFrequency,
       "Hz",
       {{u"Años⁻¹", "1/(365 day)"},
        {u"Días⁻¹", "1/day"},
        {u"Horas⁻¹", "1/hr"},
        {u"Minutos⁻¹", "1/min"},
        {u"¤ Segundos⁻¹", "Hz"},
        {u"Microsegundos⁻¹", "1/microsecond"},
        {u"Nanosegundos⁻¹", "1/ns"},
        {u"Picosegundos⁻¹", "1/ps"},
        {u"Becquerel", "Bq"},
        {u"Exahercios", "EHz"},
        {u"Petahercios", "PHz"},
        {u"Terahercios", "THz"},
        {u"Gigahercios", "GHz"},
        {u"Megahercios", "MHz"},
        {u"Kilohercios", "kHz"}}},
      {kWaveNumber, "1/m", {{u"cm⁻¹", "kayser"}, {u"¤ m⁻¹", "1/m"}}},
      {kEnergy,
       "J",
       {{u"Kilojulios", "kJ"},
        {u"¤ Julios", "J"},
        {u"Milijulios", "mJ"},
        {u"Microjulios", "microjoule"},
        {u"Quads", "quad"},
        {u"Megatones", "megaton tnt"},
        {u"Kilotones", "kiloton tnt"},
        {u"Tonelada Equiv. de Petroleo", "toe"},
        {u"Tonelada Equiv. de Carbón", "toncoal"},
        {u"Tonelada Eq. Nuclear", "ton tnt"},
        {u"B.T.U. IT", "btu_IT"},
        {u"B.T.U. Th", "btu_th"},
        {u"C.vapor-hora  (mecánico)", "horsepower hr"},
        {u"C.vapor-min  (mecánico)", "horsepower min"},
        {u"C.vapor-s  (mecánico)", "horsepower s"},
        {u"C.vapor-hora  (métrico)", "metrichorsepower hr"},
        {u"C.vapor-min  (métrico)", "metrichorsepower min"},
        {u"C.vapor-s  (métrico)", "metrichorsepower s"},
        {u"Atmósferas-litro", "atm liter"},
        {u"kpondios·metros", "kgf m"},
        {u"Megacalorías", "1e6 cal_th"},
        {u"Kilocalorías", "1000 cal_th"},
        {u"Calorías (Termoquímica)", "cal_th"},
        {u"Calorías  {cal}", "calorie"},
        {u"Milicalorías", "0.001 cal_th"},
        {u"Microcalorías", "1e-6 cal_th"},
        {u"Megawatios-hora", "MW hr"},
        {u"Kilowatios-hora", "kW hr"},
        {u"Kilowatios-min", "kW min"},
        {u"Kilowatios-s", "kW s"},
        {u"Watios-hora", "W hr"},
        {u"Watios-min", "W min"},
        {u"Watios-s", "W s"},
        {u"Ergios", "erg"},
        {u"Electrón-voltio", "eV"},
        {u"Foot-pounds", "ft lbf"},
        {u"Foot-poundals", "ft poundal"}}},
      {kPower,
       "W",
       {{u"Megawatio", "MW"},
        {u"KiloJulios/h", "kJ/hr"},
        {u"KiloJulios/min", "kJ/min"},
        {u"Kilowatio", "kW"},
        {u"Julios/h", "J/hr"},
        {u"Julios/min", "J/min"},
        {u"¤ Watio", "W"},
        {u"Miliwatio", "mW"},
        {u"KiloCal./h", "1000 calorie/hr"},
        {u"KiloCal./min", "1000 calorie/min"},
        {u"KiloCal./s", "1000 calorie/s"},
        {u"Calorías/h", "calorie/hr"},
        {u"Calorías/min", "calorie/min"},
        {u"Calorías/s", "calorie/s"},
        {u"Ergios/h", "erg/hr"},
        {u"Ergios/min", "erg/min"},
        {u"Ergios/s", "erg/s"},
        {u"Caballos de vapor (métrico)", "metrichorsepower"},
        {u"Caballos de vapor (mecánico)", "horsepower"},
        {u"Kilopondio·m/s", "kgf m/s"},
        {u"Foot·pounds/h", "ft lbf/hr"},
        {u"Foot·pounds/min", "ft lbf/min"},
        {u"Foot·pounds/s", "ft lbf/s"},
        {u"BTU/h", "btu/hr"},
        {u"BTU/min", "btu/min"},
        {u"BTU/s", "btu/s"}}},
      {kPressure,
       "Pa",
       {{u"Pulgadas de mercurio", "inHg"},
        {u"Centímet. de mercurio", "cm Hg"},
        {u"Torricellis", "torr"},
        {u"MiliTorr", "millitorr"},
        {u"Atmósferas (normal)", "atm"},
        {u"Atmósferas (técnica)", "technicalatmosphere"},
        {u"Bares", "bar"},
        {u"Milibares", "millibar"},
        {u"Microbares", "microbar"},
        {u"kpondios/m²", "kgf/m^2"},
        {u"kpondios/cm²", "kgf/cm^2"},
        {u"pondios/m²", "gram force/m^2"},
        {u"pondios/cm²", "gram force/cm^2"},
        {u"KiloPascales", "kPa"},
        {u"HectoPascales", "hPa"},
        {u"¤ Newtons/m²", "Pa"},
        {u"MiliPascales", "mPa"},
        {u"Newtons/cm²", "N/cm^2"},
        {u"Newtons/mm²", "N/mm^2"},
        {u"dinas/cm²", "dyne/cm^2"},
        {u"Libras-fuerza/pie²", "lbf/ft^2"},
        {u"KiloPSI", "1000 psi"},
        {u"Libras-f/pulgada²", "psi"},
        {u"MiliPSI", "0.001 psi"},
        {u"Libras-fuerza/cm²", "lbf/cm^2"},
        {u"Onzas-fuerza/pie²", "ounce force/ft^2"},
        {u"Onzas-f/pulgada²", "ounce force/inch^2"},
        {u"Onzas-fuerza/cm²", "ounce force/cm^2"},
        {u"Poundals/pie²", "poundal/ft^2"},
        {u"Poundals/pulgada²", "poundal/inch^2"}}},
      {kFlow,
       "m^3/s",
       {{u"hectómetros³/día", "hm^3/day"},
        {u"hectómetros³/h", "hm^3/hr"},
        {u"hectómetros³/min", "hm^3/min"},
        {u"hectómetros³/s", "hm^3/s"},
        {u"metros³/día", "m^3/day"},
        {u"metros³/h", "m^3/hr"},
        {u"metros³/min", "m^3/min"},
        {u"¤ metros³/s", "m^3/s"},
        {u"decímetros³/día", "liter/day"},
        {u"decímetros³/h", "liter/hr"},
        {u"decímetros³/min", "liter/min"},
        {u"decímetros³/s", "liter/s"},
        {u"centímetros³/día", "cm^3/day"},
        {u"centímetros³/h", "cm^3/hr"},
        {u"centímetros³/min", "cm^3/min"},
        {u"centímetros³/s", "cm^3/s"},
        {u"milímetros³/día", "mm^3/day"},
        {u"milímetros³/h", "mm^3/hr"},
        {u"milímetros³/min", "mm^3/min"},
        {u"milímetros³/s", "mm^3/s"},
        {u"Barriles de Petroleo/h", "petroleumbarrel/hr"},
        {u"Barriles de Petroleo/min", "petroleumbarrel/min"},
        {u"Barriles de Petroleo/s", "petroleumbarrel/s"},
        {u"galones³/día,  {gal³/d} (USA)", "usgallon/day"},
        {u"galones³/h,  {gal³/h} (USA)", "usgallon/hr"},
        {u"galones³/min,  {gal³/min} (USA)", "usgallon/min"},
        {u"galones³/s,  {gal³/s} (USA)", "usgallon/s"},
        {u"galones³/día,  {gal³/d} (UK)", "brgallon/day"},
        {u"galones³/h,  {gal³/h} (UK)", "brgallon/hr"},
        {u"galones³/min,  {gal³/min} (UK)", "brgallon/min"},
        {u"galones³/s,  {gal³/s} (UK)", "brgallon/s"},
        {u"pies³/día", "ft^3/day"},
        {u"pies³/h", "ft^3/hr"},
        {u"pies³/min", "ft^3/min"},
        {u"pies³/s", "ft^3/s"},
        {u"pulgadas³/día", "inch^3/day"},
        {u"pulgadas³/h", "inch^3/hr"},
        {u"pulgad.³/min", "inch^3/min"},
        {u"pulgadas³/s", "inch^3/s"}}},
      {kData,
       "bit",
       {{u"KiloBits", "kibibit"},
        {u"Bits", "bit"},
        {u"Petabytes", "pebibyte"},
        {u"Terabytes", "tebibyte"},
        {u"Gigabytes", "gibibyte"},
        {u"Megabytes", "mebibyte"},
        {u"Kilobytes", "kibibyte"},
        {u"Bytes", "byte"},
        {u"Nibbles", "nibble"}}},
      {kCapacitance,
       "F",
       {{u"Abfaradios", "abfarad"},
        {u"¤ Faradios", "F"},
        {u"Milifaradios", "mF"},
        {u"Microfaradios", "microfarad"},
        {u"Nanofaradios", "nF"},
        {u"Statfaradios", "statfarad"},
        {u"Picofaradios", "pF"}}},
      {kCharge,
       "C",
       {{u"Kiloculombios", "kC"},
        {u"Abculombios", "abcoulomb"},
        {u"¤ Culombios", "C"},
        {u"Miliculombios", "mC"},
        {u"Microculombios", "microcoulomb"},
        {u"Nanoculombios", "nC"},
        {u"Statculombios", "statcoulomb"},
        {u"Picoculombios", "pC"},
        {u"Amperios-hora", "A hr"},
        {u"Amperios-min", "A min"},
        {u"Amperios-s", "A s"},
        {u"Miliamperio-hora", "mA hr"},
        {u"Miliamperio-min", "mA min"},
        {u"MiliAmperios-s", "mA s"},
        {u"Carga elemental", "e"}}},
      {kConductance, "S", {{u"Abmho", "abmho"}, {u"¤ Siemens", "S"}, {u"mho", "mho"}, {u"Statmho", "statmho"}}},
      {kInductance,
       "H",
       {{u"Stathenrios", "stathenry"},
        {u"¤ Henrios", "H"},
        {u"Milihenrios", "mH"},
        {u"Microhenrios", "microhenry"},
        {u"Abhenrios", "abhenry"}}},
      {kCurrent,
       "A",
       {{u"Abamperios", "abampere"},
        {u"¤ Amperios", "A"},
        {u"Miliamperios", "mA"},
        {u"Microamperios", "microampere"},
        {u"Nanoamperios", "nA"},
        {u"Statamperios", "statampere"},
        {u"Picoamperios", "pA"}}},
      {kPotential,
       "V",
       {{u"Kilovóltios", "kV"},
        {u"Statvóltios", "statvolt"},
        {u"¤ Vóltios", "V"},
        {u"Milivóltios", "mV"},
        {u"Microvóltios", "microvolt"},
        {u"Abvóltios", "abvolt"}}},
      {kResistance,
       "ohm",
       {{u"Statóhmios", "statohm"},
        {u"Gigaóhmios", "gigaohm"},
        {u"Kiloóhmios", "kiloohm"},
        {u"¤ Ohmios", "ohm"},
        {u"Milióhmios", "milliohm"},
        {u"Microóhmios", "microohm"},
        {u"Abóhmios", "abohm"}}},
      {kMagneticIntensity,
       "T",
       {{u"¤ Weber/m²", "Wb/m^2"},
        {u"Weber/cm²", "Wb/cm^2"},
        {u"Weber/in²", "Wb/inch^2"},
        {u"Gausses", "gauss"},
        {u"Líneas/cm²", "maxwell/cm^2"},
        {u"Líneas/in²", "maxwell/inch^2"},
        {u"Maxwells/cm²", "maxwell/cm^2"},
        {u"Gammas", "nT"}}},
      {kMagneticFlux,
       "Wb",
       {{u"¤ Weber", "Wb"},
        {u"Tesla·m²", "T m^2"},
        {u"Gauss·cm²", "gauss cm^2"},
        {u"Maxwell", "maxwell"},
        {u"Líneas de Fuerza", "maxwell"}}},
      {kAbsorbedDose, "Gy", {{u"Sievert", "Sv"}, {u"¤ Gray", "Gy"}, {u"Rad {rad}", "rad"}, {u"Rem", "rem"}}},
      {kRadioactivity, "Bq", {{u"¤ Becquerel", "Bq"}, {u"Curios", "curie"}}},
  };
  return tables;
}

// Units whose figures were measured or chosen, not defined: they keep the figures they have always had.
const std::set<QString> kWithoutDefinition = {
    // Measured.
    "Velocidad Luz en aire", "Mach (V.sonido a nivel del mar)", "Mach (V.sonido a 0ºC)",
    "V.son. en agua (3.485% sal.,15.5ºC)", "Años siderales", "Años tropicales", "Meses (Sinódico Lunar)",
    "Días siderales", "Horas siderales", "Minutos  siderales", "Segundos siderales", "Dalton (Quim)", "Dalton (Fis)",
    "Faradays (Quim)", "Faradays (Fis)", "Pulgadas de agua {inH2O 4°C}", "Metros de agua {m.c.a., mH2O 4°C}",
    "Centímetros de agua {cmH2O 4°C}", "Milím.agua {mm.c.a., mmH2O 4°C}",
    // The mean British thermal unit, and the refrigeration that the table reckons in it.
    "B.T.U. media (British Thermal Unit)", "Tonelada de Refrigeración",
    // Measures of Spain among the common ones.
    "Fanegas de Castilla", "Marjales", "Estadales² (Castilla)", "Varas² (Castilla)", "Quintales (España)",
    "Arrobas (España)", "Libras de Castilla (España)", "Onzas (España)", "Granos (España)",
    // A density only in water.
    "Partes por Millón {ppm}", "Partes por Billón (1000 mill.) {ppb}",
    // Capacities of storage media.
    "Disquete 3.5''", "CDROM (650MB/74min)", "CDROM (700MB/80min)", "DVD 4.7GB (1 capa / 1 lado)"};

// The tables of historical measures, and light, which GNU units does not reckon in watts.
const std::vector<const UnitTable*> kWithoutGnuUnits = {
    &kCastilianLength,      &kProvincialLength, &kEgyptianLength,     &kCastilianMass,     &kProvincialMass,
    &kEgyptianMass,         &kCastilianArea,    &kAreaAlavaToCaceres, &kAreaCadizToLleida, &kAreaLogronoToTarragona,
    &kAreaTeruelToZaragoza, &kEgyptianArea,     &kCastilianVolume,    &kEgyptianVolume,    &kLuminosity};

// The index of the unit that a caption names: the one of that caption, or else the only one that starts so.
int IndexOf(const UnitTable& table, QStringView caption) {
  // Prefix matches are collected over the whole table instead of returned at once, because an
  // exact match may come later and a second prefix match makes the caption ambiguous. With units
  // "Pies" and "Pies (USA)", for example, "Pies" would find the first exactly, while "Pie" would
  // start both and give -1.
  std::vector<int> starting;
  for (int k = 0; k < std::ssize(table.Units); ++k) {
    // Spaces around a table's caption don't count in the lookup. The first test trims in the same
    // way before it searches kWithoutDefinition, so the names in that set must be written without
    // outer spaces.
    const QStringView unit = table.Units[k].Caption.trimmed();
    if (unit == caption) return k;
    // The comparison respects case, so "segundos (centesimal)" in the plane angles has to keep its
    // small initial.
    if (unit.startsWith(caption)) starting.push_back(k);
  }
  // No match and several matches both give -1. Callers must test for it before they use the result
  // as an index: one test expects at least 0, the other asserts that no -1 is left before it
  // touches the converter.
  return starting.size() == 1 ? starting.front() : -1;
}

// What GNU units makes of each definition, in the reference unit, to 17 digits: all of a table in one run.
std::vector<std::optional<Exact>> GnuValues(const DefinedTable& table) {
  QProcess units;
  // The options leave a bare number for each question, without prompts or explanations, so that
  // the output can be split by lines. Seventeen significant digits are enough to identify any
  // double, so the printing itself loses nothing that GNU units had computed.
  units.start("units", {"--terse", "--output-format", "%.17g", "--quiet"});
  QByteArray questions;
  // Each unit takes two input lines, the definition and then the reference, and gets one answer
  // line. For the mile, the lines "mile" and "m" bring back 1609.344, up to the rounding of a
  // double.
  for (const Defined& unit : table.Units) questions += QByteArray(unit.Definition) + '\n' + table.Reference + '\n';
  units.write(questions);
  // Closing the input tells the program that no more questions follow, so it ends after the last
  // one. Without this it would go on waiting for input, and the wait below would last its full 30
  // seconds.
  units.closeWriteChannel();
  units.waitForFinished(30000);
  // Trimming removes the final line break, which would otherwise add an empty answer and make the
  // count differ from the number of units. Output that is empty altogether still splits into one
  // empty element, which becomes an absent value below, so the caller's check stops there.
  const QList<QByteArray> answers = units.readAllStandardOutput().trimmed().split('\n');
  // An unknown unit takes the next line for another question, so every answer after it is off.
  std::vector<std::optional<Exact>> values;
  // The loop adds one value for every answer, number or not, so that positions keep matching the
  // definitions up to the first unknown unit. The caller then names that unit, and nothing after
  // it is compared.
  for (const QByteArray& answer : answers) {
    bool isNumber = false;
    // The conversion to double serves only to tell a number from an error text, and its result is
    // dropped. The value kept is built from the printed digits themselves.
    answer.toDouble(&isNumber);
    values.push_back(isNumber ? std::optional(Exact(answer.toStdString())) : std::nullopt);
  }
  return values;
}

// Looks for the program on the search path without starting it. The comparison test asks this
// first, so that a machine without GNU units reports which package to install instead of an
// unknown first definition.
bool HasGnuUnits() { return !QStandardPaths::findExecutable("units").isEmpty(); }

constexpr char kMissing[] =
    "GNU units is missing: install the Debian package `units`, which scripts/setup lists for the tests";

// Checks the lists in this file against the catalogue, in both directions and without running GNU
// units. Outside the tables in kWithoutGnuUnits, each unit must be either defined once or named in
// kWithoutDefinition. A unit added to a table therefore fails here until it is put in one of the
// two.
TEST(UnitDefinitions, EveryUnitIsDefinedOrKnownNotToBe) {
  // A working copy from which each caption is struck as its unit turns up, so whatever remains at
  // the end names no unit that was visited. A caption can be struck only once: if two tables held
  // an undefined unit of the same caption, the second would be reported as unexplained.
  std::set<QString> unused = kWithoutDefinition;
  const std::vector<const UnitTable*> catalogue = CatalogueTables();
  for (const UnitTable* table : catalogue) {
    // Tables are recognised by address, not by content. Those skipped here need no entry in
    // DefinedTables, and the captions of their units are not looked up in kWithoutDefinition
    // either.
    if (std::ranges::count(kWithoutGnuUnits, table) > 0) continue;
    const auto defined =
        std::ranges::find_if(DefinedTables(), [&](const DefinedTable& d) { return &d.Table == table; });
    // This has to be an assertion that ends the test, because the iterator is dereferenced just
    // below and must not be end().
    ASSERT_NE(defined, DefinedTables().end())
        << "No definitions for the table of " << table->Units.front().Caption.toString().toStdString();
    // Holds the table position for each definition. A caption that could not be resolved adds -1,
    // which equals no position in the loop below, so the unit it was meant for is also reported
    // there as lacking a definition.
    std::vector<int> covered;
    for (const Defined& unit : defined->Units) {
      const int index = IndexOf(*table, unit.Caption);
      EXPECT_GE(index, 0) << "No single unit " << QString::fromUtf16(unit.Caption).toStdString();
      covered.push_back(index);
    }
    for (int k = 0; k < std::ssize(table->Units); ++k) {
      const QString caption = table->Units[k].Caption.trimmed().toString();
      const bool isDefined = std::ranges::count(covered, k) > 0;
      // The expected count depends on whether there is any definition at all, so 0 and 1 both pass
      // here and only a unit defined twice fails, with 2 against 1. Whether 0 is acceptable is
      // decided by the next check.
      EXPECT_EQ(std::ranges::count(covered, k), isDefined ? 1 : 0) << caption.toStdString();
      // The two sides must differ. A defined unit that is not listed gives true and false, and a
      // listed unit without definition gives false and true; both pass. A unit that is in both
      // places, or in neither, gives equal values and fails. The erase runs for defined units too,
      // which is how a needless listing is noticed.
      EXPECT_NE(isDefined, unused.erase(caption) > 0)
          << caption.toStdString() << ": give its definition, or say why it has none";
    }
  }
  // The message is evaluated only when the check fails, so begin() is never dereferenced on an
  // empty set. It names just the first leftover caption, in the order of the set, so further ones
  // appear after that one is dealt with.
  EXPECT_TRUE(unused.empty()) << unused.begin()->toStdString();
  // The loop above starts from the catalogue and would never visit a defined table that the
  // catalogue lacks. This one starts from the definitions, and requires a count of exactly 1, so a
  // table missing from the catalogue (0) and one entered twice (2) both fail.
  for (const DefinedTable& defined : DefinedTables()) {
    EXPECT_EQ(std::ranges::count(catalogue, &defined.Table), 1)
        << "The magnitude menu lacks the table of " << defined.Table.Units.front().Caption.toString().toStdString();
  }
  for (const UnitTable* table : kWithoutGnuUnits) EXPECT_EQ(std::ranges::count(catalogue, table), 1);
}

// Each pair of defined units of a table, for 1 and for a value of any scale.
TEST(UnitDefinitions, EveryDefinedPairShowsTheFiguresOfGnuUnits) {
  // A missing program fails the test and doesn't skip it, so a run without GNU units cannot pass
  // for a successful comparison.
  ASSERT_TRUE(HasGnuUnits()) << kMissing;
  // The fixed seed makes the engine give the same sequence on each run, so a failing value comes
  // back when the test is repeated with the same standard library. Adding, removing or reordering
  // definitions shifts the values drawn for the pairs that follow.
  std::mt19937_64 random(31001);
  // Draws a leading figure from 1 up to 10 and a power of ten from -20 to 20, so small and large
  // scales are equally likely; 2.5 with exponent 3 gives 2500. The result is text, as the
  // converter takes it, and the expected value is later read from that same text, so any rounding
  // in the writing affects both sides alike.
  const auto typed = [&] {
    // Drawing this in a statement of its own fixes which draw comes first. Within a single
    // expression the order of the two draws would be left to the compiler, and the seed would no
    // longer settle the values.
    const double mantissa = std::uniform_real_distribution<double>(1, 10)(random);
    return kComma.Text(mantissa * std::pow(10.0, std::uniform_int_distribution<int>(-20, 20)(random)));
  };
  // One converter serves all the tables, so each pair has to leave it as it was found. The
  // function passed in always answers "0", which keeps that input constant throughout the test.
  Converter converter({.Numbers = kComma}, [] { return QString("0"); });
  for (const DefinedTable& table : DefinedTables()) {
    // One run of GNU units answers for the whole table, and the pairs are then worked out from
    // these values. A process for each pair would need many more starts: a table of 5 units has 20
    // ordered pairs.
    const std::vector<std::optional<Exact>> values = GnuValues(table);
    for (std::size_t k = 0; k < table.Units.size(); ++k) {
      // The size is tested before the element, since a run that broke off may have given fewer
      // answers than there are units. Ending the test here also keeps the dereferences below
      // valid. The first gap is the one worth naming, because an unknown unit upsets the answers
      // that follow it.
      ASSERT_TRUE(k < values.size() && values[k]) << "GNU units does not know " << table.Units[k].Definition;
    }
    // The loop above catches missing answers but not extra ones. A surplus would mean that answers
    // and definitions had slipped against each other, even if every line was a number.
    ASSERT_EQ(values.size(), table.Units.size()) << "GNU units answered more than it was asked";
    std::vector<int> indices;
    for (const Defined& unit : table.Units) indices.push_back(IndexOf(table.Table, unit.Caption));
    // Unresolved captions must stop the test here, before -1 could reach ToggleUnit as an index.
    ASSERT_EQ(std::ranges::count(indices, -1), 0);
    converter.ChooseTable(table.Table);
    for (std::size_t from = 0; from < values.size(); ++from) {
      // Both loops run over all the units, so each pair is tried in both directions, feet to
      // metres as well as metres to feet. The case of a unit with itself is left out because a
      // conversion needs two different units chosen.
      for (std::size_t to = 0; to < values.size(); ++to) {
        if (from == to) continue;
        // The order of the two calls sets the direction: the unit chosen first is the one
        // converted from, as the expected value below assumes.
        converter.ToggleUnit(indices[from]);
        converter.ToggleUnit(indices[to]);
        // Entry 1 shows the bare factor between the units, while the drawn value tries the same
        // factor at another scale. A new value is drawn for each pair.
        for (const QString& entry : {QString("1"), typed()}) {
          // The entry has to be set before the conversion, and the result is read only after both
          // calls.
          converter.SetEntry(entry);
          converter.ConvertEntry();
          // Both values are in the reference unit, so their quotient is the factor and the
          // reference drops out. For 1 foot in inches this is 1 × 0.3048 / 0.0254 = 12. The entry
          // is read back from its text, so the expected value starts from exactly what the
          // converter was given.
          const Exact exact = Exact(kComma.Read(entry)) * *values[from] / *values[to];
          // GNU units rounds each step of its definitions, as the tables do theirs.
          EXPECT_TRUE(oracle::ShownWithin(converter.Result(), exact, 8, kComma))
              << entry.toStdString() << " " << table.Units[from].Definition << " in " << table.Units[to].Definition;
        }
        // Toggling both units again releases them, so that the next pair starts with none chosen.
        // Left out, the old choice would mix with the next two calls.
        converter.ToggleUnit(indices[to]);
        converter.ToggleUnit(indices[from]);
        // The conversions of this pair are dropped from the history, which would otherwise grow
        // through all the pairs of all the tables.
        converter.ClearHistory();
      }
    }
    // A table is checked to its end even after a mismatch, so all its wrong pairs are reported
    // together. Later tables are not started, which keeps one cause from filling the log.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace velquo::units
