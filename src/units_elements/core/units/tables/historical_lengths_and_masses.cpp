/*
 * Conversion tables for old Spanish and ancient Egyptian lengths and masses. Each row pairs a
 * label with the metres or kilograms in one unit, so two rows of a table relate through the
 * quotient of their factors. The historical rows are joined behind a shared list of metric rows,
 * and the joined arrays feed the public tables at the end. The data is constexpr, so it is in
 * place before any run-time initialisation.
 */
#include "texts/units.h"
#include "units_elements/core/units/tables/measures.h"
#include "units_elements/core/units/tables/tables.h"

namespace velquo::units {
namespace {

// Shared by the three length tables below, so an edit here changes them all. The row marked ¤ has
// factor 1: it is the unit the other factors are measured in.
constexpr UnitEntry kMetricLengths[] = {
    {u"Kilómetros", 1000}, {u"Hectómetros", 100},  {u"Decámetros", 10},    {u"¤ Metros {m}", 1},
    {u"Decímetros", 0.1},  {u"Centímetros", 0.01}, {u"Milímetros", 0.001},
};

// Rows written with kVara follow that constant; the literals do not, and stay put if it changes.
// Several of them hold the same vara: a Braza is 2 * 0.835905 = 1.67181 m, a Cable is 240 varas,
// and 27.584865 is 33 varas, which makes the Codo Real 33 Dedos of 1/48 vara.
constexpr UnitEntry kCastilianLengthRows[] = {
    {u"Leguas", 5572.7278635},
    {u"Cables", 200.6172},
    {u"Estadales", 3.34362},
    {u"Brazas", 1.67181},
    {u"Pasos", 1.3936},
    {u"Varas (de Castilla)", kVara},
    {u"Codos Reales", 27.584865 / 48},
    {u"Codos comunes", kVara / 2},
    {u"Pies", kVara / 3},
    {u"Cuartas o Palmos", kVara / 4},
    {u"Sesmas", 1.3936 / 10},
    {u"Coto de Castilla", kVara / 8},
    {u"Pulgadas", kVara / 36},
    {u"Dedos", kVara / 48},
    {u"Líneas", kVara / 432},
};
// Joined reads both counts from the array types, so a new row needs no size adjusted, and it keeps
// the order given. Its result is a std::array, which it does not accept as input, so joins cannot
// be chained.
constexpr auto kCastilianLengthUnits = Joined(kMetricLengths, kCastilianLengthRows);

// Only the first row has a third value, its provinces in one comma-separated string. Adjacent
// literals merge with nothing between them, so the comma ending the first piece is what keeps
// Orense and Oviedo apart.
constexpr UnitEntry kProvincialLengthRows[] = {
    {u"Varas de Castilla (Varas)", kVara,
     u"Alava,Avila,Badajoz,Burgos,Cáceres,Cádiz,Córdoba,Cuenca,Granada,Guadalajara,Huelva,León,Málaga,Murcia,Orense,"
     u"Oviedo,Palencia,Pontevedra,Salamanca,Santander,Sevilla,Soria,Valladolid,Vizcaya,Zamora"},
    {u"Varas de Albacete", 0.837},
    {u"Varas de Alicante", 0.912},
    {u"Varas de Almería", 0.833},
    {u"Varas de Albacete", 0.837},
    {u"Varas de Canarias", 0.842},
    {u"Varas de Castellón", 0.906},
    {u"Varas de Ciudad Real", 0.839},
    {u"Varas de Coruña (Madrid)", 0.843},
    {u"Varas de Guipúzcoa", 0.837},
    {u"Varas de Huesca", 0.772},
    {u"Varas de Jaén", 0.839},
    {u"Varas de Logroño", 0.837},
    {u"Varas de Lugo", 0.855},
    {u"Varas de Madrid", 0.843},
    {u"Varas de Pamplona", 0.785},
    {u"Varas de Segovia (Albacete)", 0.837},
    {u"Varas de Teruel", 0.768},
    {u"Varas de Toledo", 0.837},
    {u"Varas de Valencia", 0.906},
    {u"Varas de Zaragora", 0.772},
    {u"Media Cana (4 palmos) de Baleares", 0.782},
    {u"Media Cana (4 palmos) de Lleida", 0.778},
    {u"Media Cana (4 palmos) Tarragona", 0.78},
    {u"Canas (8 palmos) de Barcelona", 1.555},
    {u"Canas (8 palmos) de Girona", 1.559},
    {u"Dresdes de Mallorca", 4.214},
};
constexpr auto kProvincialLengthUnits = Joined(kMetricLengths, kProvincialLengthRows);

// Seven Palmos make the royal cubit, 0.5229 / 7 = 0.0747 m, and four Dedos a Palmo, 0.0747 / 4 =
// 0.018675 m. The Khet is 100 cubits. These are literals, so they do not follow a change to
// kRoyalCubit.
constexpr UnitEntry kEgyptianLengthRows[] = {
    {u"Codos Reales", kRoyalCubit}, {u"Codos Cortos", 0.4482},        {u"Remen", 0.3735},
    {u"Antebrazos", 0.2988},        {u"Puños Cerrados", 0.1494},      {u"Palmos", 0.0747},
    {u"Dedos", 0.018675},           {u"Khet (Vara o Cuerda)", 52.29}, {u"Iteru (Río)", 10500},
};
constexpr auto kEgyptianLengthUnits = Joined(kMetricLengths, kEgyptianLengthRows);

// The base is the kilogram, not the gram, hence Gramos at 0.001.
constexpr UnitEntry kMetricMasses[] = {
    {u" ¤ Kilogramos  {kg}", 1}, {u"Hectogramos", 0.1},  {u"Decagramos", 0.01}, {u"Gramos {g}", 0.001},
    {u"Decigramos", 0.0001},     {u"Centigramos", 1e-5}, {u"Miligramos", 1e-6},
};

constexpr UnitEntry kCastilianMassRows[] = {
    {u"Toneladas", 920.1664},
    {u"Quintales", 46.00832},
    {u"Arrobas", 11.50208},
    {u"Libras", 0.4600832},
    {u"Libras Medicinales", 0.3450624},
    {u"Marcos", 0.2300416},
    {u"Cuarterones", 0.1150208},
    {u"Onzas", 0.0287552},
    {u"Dinerales de Plata", 0.0143776},
    {u"Dinerales de Oro", (8.0 / 3) * 0.0017972},
    {u"Ochavas o Dracmas", 0.0035944},
    {u"Adarmes", 0.0017972},
    {u"Dineros o Escrúpulos", 0.0017972 / 1.5},
    {u"Tomines o Óbolos", 0.0017972 / 3},
    {u"Quilates o Carácteres", 0.0017972 / 9},
    {u"Granos", 0.0017972 / 36},
    {u"Fanegas de trigo", 43.2478208},
    {u"Fanegas de centeno", 41.407488},
    {u"Fanegas de cebada", 32.205824},
};
constexpr auto kCastilianMassUnits = Joined(kMetricMasses, kCastilianMassRows);

// The province list is split inside a name: the space ending its first piece belongs to Ciudad
// Real.
constexpr UnitEntry kProvincialMassRows[] = {
    {u"Libra de Castilla", 0.460093,
     u"Alava,Almería,Avila,Badajoz,Burgos,Cádiz,Canarias,Ciudad "
     u"Real,Córdoba,Cuenca,Granada,Guadalajara,Huelva,Jaén,León,Logroño,Madrid,Málaga,Murcia,Oviedo,Palencia,Salamanca,"
     u"Santander,Segovia,Sevilla,Soria,Toledo,Valladolid,Zamora"},
    {u"Albacete. Libra", 0.458},
    {u"Alicante. Libra", 0.533},
    {u"Baleares. Libra", 0.407},
    {u"Barcelona. Libra", 0.4},
    {u"Barcelona. Libra medicinal", 0.3},
    {u"Cáceres. Libra", 0.456},
    {u"Castellón. Libra", 0.358},
    {u"Coruña. Libra", 0.575},
    {u"Girona. Libra", 0.4},
    {u"Guipuzcoa. Libra", 0.492},
    {u"Huesca. Libra", 0.351},
    {u"Lleida. Libra", 0.401},
    {u"Lugo. Libra", 0.573},
    {u"Orense. Libra", 0.574},
    {u"Pamplona. Libra", 0.372},
    {u"Pontevedra. Libra", 0.579},
    {u"Tarragona. Libra", 0.4},
    {u"Teruel. Libra", 0.367},
    {u"Valencia. Libra", 0.355},
    {u"Vizcaya. Libra", 0.488},
    {u"Zaragoza. Libra", 0.35},
};
constexpr auto kProvincialMassUnits = Joined(kMetricMasses, kProvincialMassRows);

// Ten silver Kites make a silver Deben: 0.091 / 10 = 0.0091 kg.
constexpr UnitEntry kEgyptianMassRows[] = {
    {u"Deben de Plata", 0.091},
    {u"Kite de Plata", 0.0091},
    {u"Deben de Cobre", 0.00091},
};
constexpr auto kEgyptianMassUnits = Joined(kMetricMasses, kEgyptianMassRows);

}  // namespace

// A constexpr variable has internal linkage by default. The extern declarations in tables.h,
// included above, are what let the catalogue link to these six names.
constexpr UnitTable kCastilianLength{Txt::UnitsLength, u"L", kCastilianLengthUnits};
// The three length tables carry the same Txt::UnitsLength, so the magnitude cannot tell them
// apart; UnitCatalogue captions each one itself.
constexpr UnitTable kProvincialLength{Txt::UnitsLength, u"L", kProvincialLengthUnits, 2002};
constexpr UnitTable kEgyptianLength{Txt::UnitsLength, u"L", kEgyptianLengthUnits, 2005};
constexpr UnitTable kCastilianMass{Txt::UnitsMass, u"M", kCastilianMassUnits};
constexpr UnitTable kProvincialMass{Txt::UnitsMass, u"M", kProvincialMassUnits, 2004};
constexpr UnitTable kEgyptianMass{Txt::UnitsMass, u"M", kEgyptianMassUnits, 2008};

}  // namespace velquo::units
