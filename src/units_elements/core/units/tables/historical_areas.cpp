/*
 * Lists old Spanish and Egyptian units of area in square metres, next to the metric ones. Each
 * list of old units is joined with the same metric rows, so every table can convert to and from
 * modern areas. Old units are written either as a count of square varas, with the vara in metres,
 * or directly as square metres. The Spanish provinces are spread over four tables in alphabetical
 * order.
 */
#include "texts/units.h"
#include "units_elements/core/units/tables/measures.h"
#include "units_elements/core/units/tables/tables.h"

namespace velquo::units {
namespace {

// Shared by all the tables below, so a change here reaches each of them. Neighbouring units differ
// by 100, the square of ten.
constexpr UnitEntry kMetricAreas[] = {
    {u"Kilómetros²", 1000000},     {u"Hectómetros² (Hectáreas)", 10000},
    {u"Decámetros² (Areas)", 100}, {u"¤ Metros² {m ²}", 1},
    {u"Decímetros²", 0.01},        {u"Centímetros²", 0.0001},
    {u"Milímetros²", 1e-6},
};

// Most rows count square varas, and the smaller lengths are parts of the vara: a foot is a third,
// a palm a quarter, an inch a 36th. Squaring comes after that division, so a square foot is a
// ninth of a square vara. The square estadal is 4 by 4 varas, or 16, which makes the fanega of
// Burgos 9216 / 16 = 576 of them. The celemín is a twelfth of that fanega, 768.
constexpr UnitEntry kCastilianAreaRows[] = {
    {u"Cuarteradas", 7103.1184},
    {u"Fanega de Castilla", 6459.6},
    {u"Fanega para tierras secano (Burgos)", Raised(kVara, 2) * 9216},
    {u"Obradas de Tierra", 5383.1876},
    {u"Aranzadas de viña", Raised(kVara, 2) * 6400},
    {u"Fanega de puño o de sembradura", Raised(kVara, 2) * 6000},
    {u"Peonadas de prado", Raised(kVara, 2) * 5600},
    {u"Fanega (660 Estados x 49 pies²)", Raised(kVara / 3, 2) * 32340},
    {u"Huebras", Raised(kVara, 2) * 3200},
    {u"Días de bueyes", Raised(kVara, 2) * 1800},
    {u"Atahullas para tierras de riego", 1118.2336},
    {u"Celemines²", Raised(kVara, 2) * 768},
    {u"Estadales²", Raised(kVara, 2) * 16},
    {u"Estadales² Granadinos", 5.25},
    {u"Estados", Raised(kVara / 3, 2) * 49},
    {u"Varas² de Castilla", Raised(kVara, 2)},
    {u"Pies²", Raised(kVara / 3, 2)},
    {u"Palmos²", Raised(kVara / 4, 2)},
    {u"Pulgadas²", Raised(kVara / 36, 2)},
};
constexpr auto kCastilianAreaUnits = Joined(kMetricAreas, kCastilianAreaRows);

// The vara varied by province, so a row may use a local length instead of `kVara`: the jornal of
// Alicante is 0.912² * 5776, about 4804.15 m². Where a cana is given, it holds two varas.
// Barcelona's 1.555 m is therefore halved, and its mojada of 8100 square varas is 2025 square
// canas, about 4896.5 m². A province's rows need not share one vara: Almería's fanega uses
// `kVara`, but its square vara uses 0.833. The third value in some Burgos rows names other
// provinces.
constexpr UnitEntry kAreaAlavaToCaceresRows[] = {
    {u"Varas² de Castilla", Raised(kVara, 2)},
    {u"Alava. Fanega (32340 pies²)", 2510.7956},
    {u"Alava. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Albacete. Fanega", 7005.69},
    {u"Albacete. Varas²", Raised(0.837, 2)},
    {u"Alicante. Jornal de Tierra", Raised(0.912, 2) * 5776},
    {u"Alicante. Varas²", Raised(0.912, 2)},
    {u"Almería. Fanega para tierras secano", Raised(kVara, 2) * 9216},
    {u"Almería. Tahulla para tierras riego", 1118.2336},
    {u"Almería. Varas²", Raised(0.833, 2)},
    {u"Avila. Fanega", Raised(kVara, 2) * 5625},
    {u"Avila. Fanega de Puño", Raised(kVara, 2) * 6000},
    {u"Avila. Aranzada de Viña", Raised(kVara, 2) * 6400},
    {u"Avila. Huebra", Raised(kVara, 2) * 3200},
    {u"Avila. Peonada de Prado", Raised(kVara, 2) * 5600},
    {u"Avila. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Badajoz. Fanega superficial", Raised(kVara, 2) * 9216},
    {u"Badajoz. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Baleares. Cuarterada", 7103.12},
    {u"Baleares. Dresde Mallorquín sup.", 17.7578},
    {u"Baleares. Varas² (cana²=4 Varas²)", Raised(0.782, 2)},
    {u"Barcelona. Mojada sup. de Canas²", Raised(1.555 / 2, 2) * 8100},
    {u"Barcelona. Varas² (cana²=4 Varas²)", Raised(1.555 / 2, 2)},
    {u"Bilbao. Peonada superficial", 380.4236},
    {u"Bilbao. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Burgos. Fanega (576 estadales²)", Raised(kVara, 2) * 9216, u"Cuenca, Granada, Salamanca, Santander"},
    {u"Burgos. Arazada (400 estadales²)", Raised(kVara, 2) * 6400, u"Cuenca"},
    {u"Burgos. Estadal²", Raised(kVara, 2) * 16, u"Cuenca"},
    {u"Burgos. Varas² (Castilla)", Raised(kVara, 2), u"Cuenca, Granada, Salamanca, Santander"},
    {u"Cáceres. Fanega (24x24 estadales²)", Raised(kVara, 2) * 9216},
    {u"Cáceres. Varas² (Castilla)", Raised(kVara, 2)},
};
constexpr auto kAreaAlavaToCaceresUnits = Joined(kMetricAreas, kAreaAlavaToCaceresRows);

// Some plain figures still depend on a local vara given in a nearby row, and the two have to
// change together. Girona's vesana of 900 square canas is 3600 square varas of 0.7795 m, or
// 2187.4329 m². Lleida's jornal of 1800 square canas is 7200 * 0.778² = 4358.0448 m².
constexpr UnitEntry kAreaCadizToLleidaRows[] = {
    {u"Varas² de Castilla", Raised(kVara, 2)},
    {u"Cádiz. Fanega de Castilla", Raised(kVara, 2) * 9216},
    {u"Cádiz. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Canarias. Fanega superficial", 5248.2925},
    {u"Canarias. Varas²", Raised(0.842, 2)},
    {u"Castellón. Fanega (200 Brazas R.)", 831.0964},
    {u"Castellón. Varas²", Raised(0.906, 2)},
    {u"Ciudad Real. Fanega superficial", Raised(kVara, 2) * 9216},
    {u"Ciudad Real. Varas²", Raised(0.839, 2)},
    {u"Córdoba. Aranzada", 3672.7372},
    {u"Córdoba. Fanega superficial", 6121.228},
    {u"Córdoba. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Coruña. Ferrado superficial I", 639.5841},
    {u"Coruña. Ferrado superficial II", Raised(0.843, 2) * 625},
    {u"Coruña. Varas² (Madrid)", Raised(0.843, 2)},
    {u"Girona. Vesana tierra (900 Canas²)", 2187.4329},
    {u"Girona. Varas² (cana²=4 Varas²)", Raised(1.559 / 2, 2)},
    {u"Guadalajara. Fanega superficial", 3105.4985},
    {u"Guadalajara. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Guipuzcoa. Fanega superficial", 3432.7881},
    {u"Guipuzcoa. Varas²", Raised(0.837, 2)},
    {u"Huelva. Fanega superficial", Raised(kVara, 2) * 5280},
    {u"Huelva. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Huesca. Fanega superficial", 715.1808},
    {u"Huesca. Varas²", Raised(0.772, 2)},
    {u"Jaén. Fanega superficial", Raised(kVara, 2) * 8963},
    {u"Jaén. Varas²", Raised(0.839, 2)},
    {u"León. Emina sup. tierras secano", 939.4133},
    {u"León. Emina sup. tierras regadío", 626.2238},
    {u"León. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Lleida. Jornal sup. (1800 canas²)", 4358.0448},
    {u"Lleida. Varas² (cana²=4 Varas²)", Raised(0.778, 2)},
};
constexpr auto kAreaCadizToLleidaUnits = Joined(kMetricAreas, kAreaCadizToLleidaRows);

// Tarragona's 2500 square canas are 10000 square varas of 0.78 m, hence the round 6084 m².
// Pamplona's robada likewise uses the local 0.785, but Lugo's ferrado is counted in Castilian
// varas although the local one is 0.855.
constexpr UnitEntry kAreaLogronoToTarragonaRows[] = {
    {u"Varas² de Castilla", Raised(kVara, 2)},
    {u"Logroño. Fanega superficial", Raised(kVara, 2) * 2722},
    {u"Logroño. Varas²", Raised(0.837, 2)},
    {u"Lugo. Ferrado superficial", Raised(kVara, 2) * 625},
    {u"Lugo. Varas²", Raised(0.855, 2)},
    {u"Madrid. Marco o Fanega sup. Burgos", Raised(kVara, 2) * 4900},
    {u"Madrid. Marco o Fanega sup. Madrid", 3482.1801},
    {u"Madrid. Varas²", Raised(0.843, 2)},
    {u"Málaga. Fanega superficial", Raised(kVara, 2) * 8640},
    {u"Málaga. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Murcia. Fanega superficial", Raised(kVara, 2) * 9600},
    {u"Murcia. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Orense. Ferrado superficial", Raised(kVara, 2) * 900},
    {u"Orense. Cavadura", Raised(kVara, 2) * 625},
    {u"Orense. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Oviedo. Día de Bueyes", Raised(kVara, 2) * 1800},
    {u"Oviedo. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Palencia. Obrada de tierra", 5383.1876},
    {u"Palencia. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Pamplona. Robada superficial", Raised(0.785, 2) * 1458},
    {u"Pamplona. Varas²", Raised(0.785, 2)},
    {u"Pontevedra. Ferrado de sembradura", Raised(kVara, 2) * 900},
    {u"Pontevedra. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Segovia. Obrada tierra (400 estad.²)", Raised(kVara, 2) * 5625},
    {u"Segovia. Varas² (Albacete)", Raised(0.837, 2)},
    {u"Sevilla. Fanega superficial", 5944.7248},
    {u"Sevilla. Aranzada", 4755.7799},
    {u"Sevilla. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Soria. Fanega superficial", Raised(kVara, 2) * 3200},
    {u"Soria. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Tarragona. Cana Rey (2500 Canas²)", 6084},
    {u"Tarragona. Varas² (cana²=4 Varas²)", Raised(0.78, 2)},
};
constexpr auto kAreaLogronoToTarragonaUnits = Joined(kMetricAreas, kAreaLogronoToTarragonaRows);

// Teruel's fanega is counted in Castilian varas, as its caption says, and not in the local 0.768.
// Zaragoza's cuartal does use the local vara: 400 * 0.772² = 238.3936 m². Toledo's two fanegas
// stand in the ratio of their estadales, 400 to 500.
constexpr UnitEntry kAreaTeruelToZaragozaRows[] = {
    {u"Varas² de Castilla", Raised(kVara, 2)},
    {u"Teruel. Fanega tierra de varas Cast.", Raised(kVara, 2) * 1600},
    {u"Teruel. Varas²", Raised(0.768, 2)},
    {u"Toledo. Fanega de 400 estadales", 3757.6532},
    {u"Toledo. Fanega de 500 estadales", 4697.0665},
    {u"Toledo. Varas²", Raised(0.837, 2)},
    {u"Valencia. Fanega sup.", 831.0964},
    {u"Valencia. Varas²", Raised(0.906, 2)},
    {u"Valladolid. Obrada sup. (600 est.²)", 4658.2478},
    {u"Valladolid. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Zamora. Fanega sup.", Raised(kVara, 2) * 4800},
    {u"Zamora. Varas² (Castilla)", Raised(kVara, 2)},
    {u"Zaragoza. Cuartal (400 varas.² Ar.)", 238.3936},
    {u"Zaragoza. Varas²", Raised(0.772, 2)},
};
constexpr auto kAreaTeruelToZaragozaUnits = Joined(kMetricAreas, kAreaTeruelToZaragozaRows);

// All three build on a square cubit of 0.2734 m². The setat is a square of 100 cubits a side, so
// 10000 square cubits or 2734 m², and a hectare is about 3.66 of them.
constexpr UnitEntry kEgyptianAreaRows[] = {
    {u"Codos²", 0.2734},
    {u"Codos de tierra", 0.2734 * 100},
    {u"Setat o Arura griego (Khet²)", 0.2734 * 10000},
};
constexpr auto kEgyptianAreaUnits = Joined(kMetricAreas, kEgyptianAreaRows);

}  // namespace

constexpr UnitTable kCastilianArea{Txt::UnitsArea, u"L²", kCastilianAreaUnits};
// Choosing another table drops the selected units, so provinces in different tables cannot be
// paired directly. The metric rows and the Castilian square vara, repeated in all four, serve as
// the common step between them.
constexpr UnitTable kAreaAlavaToCaceres{Txt::UnitsArea, u"L²", kAreaAlavaToCaceresUnits, 2003};
constexpr UnitTable kAreaCadizToLleida{Txt::UnitsArea, u"L²", kAreaCadizToLleidaUnits, 2003};
constexpr UnitTable kAreaLogronoToTarragona{Txt::UnitsArea, u"L²", kAreaLogronoToTarragonaUnits, 2003};
constexpr UnitTable kAreaTeruelToZaragoza{Txt::UnitsArea, u"L²", kAreaTeruelToZaragozaUnits, 2003};
constexpr UnitTable kEgyptianArea{Txt::UnitsArea, u"L²", kEgyptianAreaUnits, 2006};

}  // namespace velquo::units
