/*
 * Lists the electric, magnetic and radiation units and binds each list to its title and
 * dimensions. A factor tells how many base units make one of that unit, and the base unit, marked
 * ¤, has 1. The converter divides the initial unit's factor by the final one's, so a new row needs
 * only its size in the base unit.
 */
#include "texts/units.h"
#include "units_elements/core/units/tables/measures.h"
#include "units_elements/core/units/tables/tables.h"

namespace velquo::units {
namespace {

// The electrostatic units of the centimetre-gram-second system, from the speed of light c in m/s: a statcoulomb is
// 0.1 / c coulombs and a statvolt, an erg per statcoulomb, 1e-6 c volts.
constexpr double kStatcoulomb = 0.1 / kSpeedOfLight;
// About 299.79 volts.
constexpr double kStatvolt = 1e-6 * kSpeedOfLight;
// A statcoulomb per statvolt: (0.1 / c) / (1e-6 c) = 1e5 / c², about 1.11e-12 farads.
constexpr double kStatfarad = 1e5 / (kSpeedOfLight * kSpeedOfLight);
// A statvolt per statampere, about 8.99e11 ohms, the reciprocal of the statfarad's figure.
constexpr double kStatohm = 1e-5 * kSpeedOfLight * kSpeedOfLight;

constexpr UnitEntry kCapacitanceUnits[] = {
    {u"Abfaradios", 1000000000}, {u"¤ Faradios {F}", 1},        {u"Milifaradios", 0.001}, {u"Microfaradios", 1e-6},
    {u"Nanofaradios", 1e-9},     {u"Statfaradios", kStatfarad}, {u"Picofaradios", 1e-12},
};

// Ampere-hours are charge too: 1 A for 3600 s is 3600 C, and a milliampere-hour is 3.6 C.
constexpr UnitEntry kChargeUnits[] = {
    {u"Kiloculombios", 1000},
    {u"Abculombios", 10},
    {u"¤ Culombios {C}", 1},
    {u"Miliculombios", 0.001},
    {u"Microculombios", 1e-6},
    {u"Nanoculombios", 1e-9},
    {u"Statculombios", kStatcoulomb},
    {u"Picoculombios", 1e-12},
    {u"Amperios-hora", 3600},
    {u"Amperios-min", 60},
    {u"Amperios-s (C)", 1},
    {u"Miliamperio-hora", 3.6},
    {u"Miliamperio-min", 0.06},
    {u"MiliAmperios-s", 0.001},
    {u"Carga elemental {e}", kElementaryCharge},
    {u"Faradays (Quim)", 96489.98},
    {u"Faradays (Fis)", 96517.08},
};

// A siemens is a farad per second and both systems share the second, so the statfarad's number
// serves for the statmho.
constexpr UnitEntry kConductanceUnits[] = {
    {u"Abmho", 1000000000},
    {u"¤ Siemens {S} (A/V)", 1},
    {u"mho", 1},
    {u"Statmho", kStatfarad},
};

// For the same reason the stathenry, a statohm-second, takes the statohm's number.
constexpr UnitEntry kInductanceUnits[] = {
    {u"Stathenrios", kStatohm}, {u"¤ Henrios {H}", 1}, {u"Milihenrios", 0.001},
    {u"Microhenrios", 1e-6},    {u"Abhenrios", 1e-9},
};

// A statampere is a statcoulomb per second, hence the shared constant.
constexpr UnitEntry kCurrentUnits[] = {
    {u"Abamperios", 10},     {u"¤ Amperios {A}", 1},          {u"Miliamperios", 0.001}, {u"Microamperios", 1e-6},
    {u"Nanoamperios", 1e-9}, {u"Statamperios", kStatcoulomb}, {u"Picoamperios", 1e-12},
};

// An abvolt is an erg per abcoulomb: 1e-7 J / 10 C = 1e-8 V.
constexpr UnitEntry kPotentialUnits[] = {
    {u"Kilovóltios", 1000},  {u"Statvóltios", kStatvolt}, {u"¤ Vóltios {V} (J/C)", 1},
    {u"Milivóltios", 0.001}, {u"Microvóltios", 1e-6},     {u"Abvóltios", 1e-8},
};

constexpr UnitEntry kResistanceUnits[] = {
    {u"Statóhmios", kStatohm}, {u"Gigaóhmios", 1000000000}, {u"Kiloóhmios", 1000}, {u"¤ Ohmios", 1},
    {u"Milióhmios", 0.001},    {u"Microóhmios", 1e-6},      {u"Abóhmios", 1e-9},
};

// Per-area units divide by the area in m²: a line is 1e-8 Wb, so one per cm² is 1e-8 / 1e-4 = 1e-4
// T. `12.0 / kFoot` is the number of inches in a metre, squared for Wb/in².
constexpr UnitEntry kMagneticIntensityUnits[] = {
    {u"¤ Weber/m²  (Tesla)  {T}", 1},
    {u"Weber/cm² {Wb/cm²}", 10000},
    {u"Weber/in² {Wb/in²}", Raised(12.0 / kFoot, 2)},
    {u"Gausses {Gs, G}", 0.0001},
    {u"Líneas/cm²", 0.0001},
    {u"Líneas/in²", 1e-8 / Raised(kInch, 2)},
    {u"Maxwells/cm² {Mx/cm²}", 0.0001},
    {u"Gammas", 1e-9},
};

// A gauss·cm² is 1e-4 T times 1e-4 m², the same 1e-8 Wb as a maxwell.
constexpr UnitEntry kMagneticFluxUnits[] = {
    {u"¤ Weber {Wb}", 1}, {u"Tesla·m²", 1}, {u"Gauss·cm²", 1e-8}, {u"Maxwell {Mx}", 1e-8}, {u"Líneas de Fuerza", 1e-8},
};

// Sievert and gray convert one to one, as do rem and rad, which amounts to a radiation weighting
// factor of 1.
constexpr UnitEntry kAbsorbedDoseUnits[] = {
    {u"Sievert {Sv}", 1},
    {u"¤ Gray {Gy} (J/kg)", 1},
    {u"Rad {rad}", 0.01},
    {u"Rem {rem}", 0.01},
};

constexpr UnitEntry kRadioactivityUnits[] = {
    {u"¤ Becquerel {Bq}", 1},
    {u"Curios {Ci}", 37000000000},
};

}  // namespace

constexpr UnitTable kCapacitance{Txt::UnitsCapacitance, u"M⁻¹ L⁻² I² t4", kCapacitanceUnits};
constexpr UnitTable kCharge{Txt::UnitsCharge, u"I t", kChargeUnits};
constexpr UnitTable kConductance{Txt::UnitsConductance, u"M⁻¹ L-² I² t³", kConductanceUnits};
constexpr UnitTable kInductance{Txt::UnitsInductance, u"M L² I-² t-²", kInductanceUnits};
constexpr UnitTable kCurrent{Txt::UnitsCurrent, u"I", kCurrentUnits};
constexpr UnitTable kPotential{Txt::UnitsPotential, u"M L² I⁻¹ t⁻³", kPotentialUnits};
constexpr UnitTable kResistance{Txt::UnitsResistance, u"M L² I⁻² t⁻³", kResistanceUnits};
constexpr UnitTable kMagneticIntensity{Txt::UnitsMagneticIntensity, u"M I⁻¹ t⁻²", kMagneticIntensityUnits};
constexpr UnitTable kMagneticFlux{Txt::UnitsMagneticFlux, u"M L² I-¹ t⁻²", kMagneticFluxUnits};
constexpr UnitTable kAbsorbedDose{Txt::UnitsAbsorbedDose, u"L² t⁻²", kAbsorbedDoseUnits};
constexpr UnitTable kRadioactivity{Txt::UnitsRadioactivity, u"t⁻¹", kRadioactivityUnits};

}  // namespace velquo::units
