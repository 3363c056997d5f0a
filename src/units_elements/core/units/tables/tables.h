#pragma once

#include "units_elements/core/units/unit_table.h"

namespace velquo::units {

// Length, area, volume, mass and time, in SI and everyday units.
extern const UnitTable kLength;
extern const UnitTable kArea;
extern const UnitTable kVolume;
extern const UnitTable kMass;
extern const UnitTable kTime;

// Motion, angles, density, force, viscosity and waves.
extern const UnitTable kLinearVelocity;
extern const UnitTable kAngularVelocity;
extern const UnitTable kLinearAcceleration;
extern const UnitTable kAngularAcceleration;
extern const UnitTable kPlaneAngle;
extern const UnitTable kSolidAngle;
extern const UnitTable kDensity;
extern const UnitTable kForce;
extern const UnitTable kKinematicViscosity;
extern const UnitTable kDynamicViscosity;
extern const UnitTable kFrequency;
extern const UnitTable kWaveNumber;

// Energy, power, pressure, flow, light and computer data.
extern const UnitTable kEnergy;
extern const UnitTable kPower;
extern const UnitTable kPressure;
extern const UnitTable kFlow;
extern const UnitTable kLuminosity;
extern const UnitTable kData;

// Electricity, magnetism and radiation.
extern const UnitTable kCapacitance;
extern const UnitTable kCharge;
extern const UnitTable kConductance;
extern const UnitTable kInductance;
extern const UnitTable kCurrent;
extern const UnitTable kPotential;
extern const UnitTable kResistance;
extern const UnitTable kMagneticIntensity;
extern const UnitTable kMagneticFlux;
extern const UnitTable kAbsorbedDose;
extern const UnitTable kRadioactivity;

// Lengths and masses of Spain and of ancient Egypt.
extern const UnitTable kCastilianLength;
extern const UnitTable kProvincialLength;
extern const UnitTable kEgyptianLength;
extern const UnitTable kCastilianMass;
extern const UnitTable kProvincialMass;
extern const UnitTable kEgyptianMass;

// Land measures of Spain and of ancient Egypt.
extern const UnitTable kCastilianArea;
extern const UnitTable kAreaAlavaToCaceres;
extern const UnitTable kAreaCadizToLleida;
extern const UnitTable kAreaLogronoToTarragona;
extern const UnitTable kAreaTeruelToZaragoza;
extern const UnitTable kEgyptianArea;

// Measures of capacity of Spain and of ancient Egypt.
extern const UnitTable kCastilianVolume;
extern const UnitTable kEgyptianVolume;

}  // namespace velquo::units
