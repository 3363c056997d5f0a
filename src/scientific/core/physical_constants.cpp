/*
 * Holds a fixed table of physical constants and lends it out as a read-only view. A row joins a
 * translatable name, a value in double precision and a unit text that brings its own leading
 * blank, so that it can be put straight behind the name. The position of a row is its identity:
 * the number shown in the list is the index plus one, so inserting or moving a row renumbers those
 * after it. The array's size is written out, and a further row does not compile until it is
 * raised. The vacuum permeability is computed from pi, as 4π·10⁻⁷, about 1.2566·10⁻⁶, instead of
 * being typed in rounded.
 */
#include "scientific/core/physical_constants.h"

#include <array>
#include <numbers>

#include "texts/scientific.h"

namespace velquo::scientific {
namespace {

// Older recommended values, which agree among themselves.
constexpr std::array<PhysicalConstant, 40> kConstants = {{
    {Txt::SciGravity, 9.80665, " (m·s⁻²)"},
    {Txt::SciWaterSpecificHeat, 4217.6, " (JK⁻¹kg⁻¹)"},
    {Txt::SciIceSpecificHeat, 2106, " (JK⁻¹kg⁻¹)"},
    {Txt::SciElementaryCharge, 1.60217733E-19, " (C)"},
    {Txt::SciBoltzmann, 1.380658E-23, " (J·K⁻¹)"},
    {Txt::SciCoulomb, 8987551787, " (N m²C⁻²)"},
    {Txt::SciFineStructure, 0.00729735308, ""},
    {Txt::SciFaraday, 96485.309, " (C·mol⁻¹)"},
    {Txt::SciPlanck, 6.6260755E-34, " (J·s)"},
    {Txt::SciRydberg, 10973731.534, " (m⁻¹)"},
    {Txt::SciStefanBoltzmann, 5.67051E-8, " (W·m⁻²K-4)"},
    {Txt::SciGasConstant, 8.31451, " (J·mol⁻¹·K⁻¹)"},
    {Txt::SciGravitationalConstant, 6.67259E-11, " (m³·s⁻²·Kg⁻¹)"},
    {Txt::SciSunEarthDistance, 1.49598E+11, " (m)"},
    {Txt::SciHartreeEnergy, 4.3597482E-18, " (J)"},
    {Txt::SciCoriolisFactor, 7.29E-5, " (s⁻¹)"},
    {Txt::SciLandeFactor, 2.002319304386, ""},
    {Txt::SciComptonWavelength, 2.4263106E-12, " (m)"},
    {Txt::SciBohrMagneton, 9.2740154E-24, " (JT⁻¹)"},
    {Txt::SciNuclearMagneton, 5.0507866E-27, " (JT⁻¹)"},
    {Txt::SciEarthMass, 5.9742E+24, " (kg)"},
    {Txt::SciElectronMass, 9.1093897E-31, " (Kg)"},
    {Txt::SciNeutronMass, 1.6749286E-27, " (Kg)"},
    {Txt::SciProtonMass, 1.6726231E-27, " (Kg)"},
    {Txt::SciElectronMoment, 9.2847701E-24, " (JT⁻¹)"},
    {Txt::SciProtonMoment, 1.41060761E-26, " (JT⁻¹)"},
    {Txt::SciAvogadro, 6.0221367E+23, " (mol⁻¹)"},
    {Txt::SciVacuumPermeability, 4 * std::numbers::pi * 1E-7, " (H m⁻¹)"},
    {Txt::SciVacuumPermittivity, 8.854187816E-12, " (C²J⁻¹m⁻¹)"},
    {Txt::SciBohrRadius, 5.29177249E-11, " (m)"},
    {Txt::SciElectronRadius, 2.81794E-15, " (m)"},
    {Txt::SciEarthRadius, 6371000, " (m)"},
    {Txt::SciSunRadius, 6.96E+8, " (m)"},
    {Txt::SciElectronGyromagneticRatio, 1.7608592E+11, " (s⁻¹T⁻¹)"},
    {Txt::SciProtonGyromagneticRatio, 267522128, " (s⁻¹T⁻¹)"},
    {Txt::SciAtomicMassUnit, 1.6605402E-27, " (Kg)"},
    {Txt::SciEarthAngularVelocity, 7.292E-5, " (s⁻¹)"},
    {Txt::SciSpeedOfLight, 299792458, " (m·s⁻¹)"},
    {Txt::SciEquatorSpeed, 465, " (m s⁻¹)"},
    {Txt::SciMolarVolume, 22.41383, " (l)"},
}};

}  // namespace

// The table has static storage, so the span stays valid for the whole run and callers need not
// copy it.
std::span<const PhysicalConstant> PhysicalConstantsTable() { return kConstants; }

}  // namespace velquo::scientific
