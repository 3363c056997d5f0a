/*
 * Volume tables for the old measures of Castile and ancient Egypt, with factors in cubic metres
 * per unit. Each puts the metric rows first and its own after them, joined at compile time. The
 * Castilian rows keep separate scales for grain, wine and oil, so one name, such as Arroba or
 * Cuartillo, can stand for different volumes.
 */
#include "texts/units.h"
#include "units_elements/core/units/tables/measures.h"
#include "units_elements/core/units/tables/tables.h"

namespace velquo::units {
namespace {

// A step of ten in length is a thousand here: a cubic decimetre is 0.1³ = 0.001.
constexpr UnitEntry kMetricVolumes[] = {
    {u"Kilómetros³", 1000000000},     {u"Hectómetros³", 1000000},
    {u"Decámetros³", 1000},           {u"¤ Metros³  {m ³} (Kilolitros)", 1},
    {u"Decímetros³ (Litros)", 0.001}, {u"Centímetros³ (Mililitros)", 1e-6},
    {u"Milímetros³", 1e-9},
};

// Nominal volumes, scaled so that the cahíz holds 666 litres and the carral 645.32.
constexpr UnitEntry kCastilianVolumeRows[] = {
    {u"Cahíz (grano)", 441.925632 / 663.552},
    {u"Carga (grano)", 147.308544 / 663.552},
    {u"Fanega (grano)", 36.827136 / 663.552},
    {u"Almud o media fanega (grano)", 18.413568 / 663.552},
    {u"Cuartilla (grano)", 9.206784 / 663.552},
    {u"Celemín (grano)", 3.068928 / 663.552},
    {u"Medio (medio celemín) (grano)", 1.534464 / 663.552},
    {u"Cuartillo (grano)", 0.767232 / 663.552},
    {u"Quinto (grano)", 16.0 / 5 * 4 * 0.000072 * 666 / 663.552},
    {u"Ochavo (grano)", 0.191808 / 663.552},
    {u"Ochavillo (grano)", 0.047952 / 663.552},
    {u"Carral (vino)", 416.3088384 / 645.12},
    {u"Moyo (vino)", 166.52353536 / 645.12},
    {u"Arroba o Cántara (vino)", 10.40772096 / 645.12},
    {u"Azumbre (vino)", 1.30096512 / 645.12},
    {u"Botella (vino)", 0.48786192 / 645.12},
    {u"Cuartillo (vino)", 0.32524128 / 645.12},
    {u"Copa o Cuarterón (vino)", 0.08131032 / 645.12},
    {u"Arroba (aceite)", 0.012563},
    {u"Libra (aceite)", 0.00050252},
    {u"Panilla o Cuarterón (aceite)", 0.00012563},
};
// The scaling leaves the ratios alone: a Fanega is 36.827136 / 663.552 = 0.0555 m³, a twelfth of
// the cahíz.
constexpr auto kCastilianVolumeUnits = Joined(kMetricVolumes, kCastilianVolumeRows);

// The cubit cubed is about 0.142974 m³ and a Heqat a thirtieth of it, about 4.77 litres. A Khar is
// 20 Heqat; one Heqat is 10 Hin or 320 Ro. Raised returns double, so the integer factors cannot
// truncate.
constexpr UnitEntry kEgyptianVolumeRows[] = {
    {u"Codo³", Raised(kRoyalCubit, 3)},      {u"Khar", 2 * Raised(kRoyalCubit, 3) / 3},
    {u"Heqat", Raised(kRoyalCubit, 3) / 30}, {u"Heqat Cuádruple (Ipet)", 2 * Raised(kRoyalCubit, 3) / 15},
    {u"Hin", Raised(kRoyalCubit, 3) / 300},  {u"Ro", Raised(kRoyalCubit, 3) / 9600},
};
constexpr auto kEgyptianVolumeUnits = Joined(kMetricVolumes, kEgyptianVolumeRows);

}  // namespace

constexpr UnitTable kCastilianVolume{Txt::UnitsVolume, u"L³", kCastilianVolumeUnits};
constexpr UnitTable kEgyptianVolume{Txt::UnitsVolume, u"L³", kEgyptianVolumeUnits, 2007};

}  // namespace velquo::units
