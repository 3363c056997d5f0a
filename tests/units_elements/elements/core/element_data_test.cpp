#include <cmath>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include "support/program_folder.h"
#include "units_elements/core/elements/element_card.h"
#include "units_elements/core/elements/element_names.h"
#include "units_elements/core/elements/periodic_system.h"

namespace velquo::elements {
namespace {

class ElementData : public testing::Test {
 protected:
  ElementRecord Record(int z) const { return database_.Find(z).value(); }
  ElementCard Card(int z) const { return {z, Record(z), Locale{}}; }
  std::optional<double> Number(int z, Field field) const {
    return NumberFormat().Parse(Card(z).Value(field, EnergyUnit::Joules));
  }

 private:
  ElementDatabase database_{BuiltProgramFolder()};
};

int ElectronsIn(const QString& structure) {
  const QString superscripts = "⁰¹²³⁴⁵⁶⁷⁸⁹";
  int electrons = 0;
  for (int z = kHydrogen; z <= kElementCount; ++z) {
    if (structure.startsWith('[' + ElementSymbol(z) + ']')) electrons = z;
  }
  for (const auto& subshell : QRegularExpression('[' + superscripts + "]+").globalMatch(structure)) {
    int count = 0;
    for (const QChar digit : subshell.captured()) count = 10 * count + superscripts.indexOf(digit);
    electrons += count;
  }
  return electrons;
}

TEST_F(ElementData, EveryRecordIsCompleteAndAgreesWithItself) {
  for (int z = kHydrogen; z <= kElementCount; ++z) {
    SCOPED_TRACE(z);
    const ElementRecord record = Record(z);
    const ElementCard card = Card(z);
    EXPECT_EQ(std::ranges::count(record.Values, QString()), 0);
    EXPECT_EQ(record[Field::Symbol], ElementSymbol(z));
    EXPECT_EQ(ElectronsIn(record[Field::Structure]), z);
    EXPECT_EQ(card.CrystalSystem().Keyword, record[Field::CrystalSystem]);
    EXPECT_EQ(card.Character().Keyword, record[Field::Character]);
    EXPECT_TRUE(card.HasSoundEnergies());
    EXPECT_GE(card.Weight().value_or(0), z);

    const auto melts = Number(z, Field::MeltingPoint);
    const auto boils = Number(z, Field::BoilingPoint);
    const bool sublimes = ElementSymbol(z) == "As" || ElementSymbol(z) == "C";
    EXPECT_EQ(melts && boils && *melts > *boils, sublimes);
    EXPECT_EQ(boils && *boils < 20, IsGas(z));
    EXPECT_EQ(melts && *melts < 30 && !IsGas(z), IsLiquid(z));

    const auto fusion = Number(z, Field::FusionHeat);
    const auto vaporisation = Number(z, Field::VaporisationHeat);
    EXPECT_FALSE(fusion && vaporisation && *fusion > *vaporisation);
  }
}

TEST_F(ElementData, SolidsObeyTheLawsThatLinkTheirFigures) {
  for (int z = 11; z <= 94; ++z) {
    SCOPED_TRACE(z);
    if (IsGas(z) || IsLiquid(z) || !Number(z, Field::Density)) continue;
    const double weight = *Card(z).Weight();
    EXPECT_NEAR(*Number(z, Field::Density) * *Number(z, Field::Volume) / weight, 1, 0.1);
    // Dulong and Petit: a mole of a solid element takes about 3R to warm by one degree.
    EXPECT_NEAR(*Number(z, Field::SpecificHeat) * weight, 28, 9);
  }
}

TEST_F(ElementData, FiguresMatchTheHandbooks) {
  const struct {
    int Z;
    Field Of;
    double Expected;
  } cases[] = {
      {1, Field::Ionisation, 1312},
      {85, Field::Ionisation, 899},
      {18, Field::SpecificHeat, 0.5203},
      {19, Field::FusionHeat, 2.32},
      {19, Field::VaporisationHeat, 77},
      {29, Field::Conductance, 0.59},
      {29, Field::ThermalConductivity, 4},
      {29, Field::BoilingPoint, 2562},
      {80, Field::MeltingPoint, -38.83},
      {79, Field::Density, 19.3},
      {17, Field::PaulingElectronegativity, 3},
      {17, Field::RevisedElectronegativity, 3.16},
  };
  for (const auto& [z, field, expected] : cases) {
    EXPECT_NEAR(Number(z, field).value_or(0) / expected, 1, 0.02) << z << " " << static_cast<int>(field);
  }
  EXPECT_EQ(Record(32)[Field::CrystalSystem], Record(14)[Field::CrystalSystem]);
  EXPECT_EQ(Record(83)[Field::CrystalSystem], "Romboédrico");
}

// Figures of the standard state at 20 to 25 °C that older tables or other forms of the element give otherwise.
TEST_F(ElementData, ShowsTheStandardStateFigures) {
  const struct {
    int Z;
    Field Of;
    const char* Shown;
  } cases[] = {
      {14, Field::BoilingPoint, "3265"}, {92, Field::BoilingPoint, "4131"}, {78, Field::Density, "21.45"},
      {16, Field::Density, "2.07"},      {19, Field::Density, "0.862"},     {29, Field::Density, "8.96"},
      {6, Field::BoilingPoint, "3825"},  {35, Field::Volume, "25.61"},      {19, Field::Volume, "45.36"},
  };
  for (const auto& [z, field, shown] : cases) EXPECT_EQ(Card(z).Value(field), shown) << z;
}

// Each figure as its source gives it, to the digits that the source gives.
TEST_F(ElementData, ShowsTheFiguresOfItsSources) {
  const struct {
    int Z;
    Field Of;
    const char* Shown;
  } cases[] = {
      // Standard atomic weights, IUPAC (CIAAW), 2021.
      {3, Field::Weight, "6.94"},
      {18, Field::Weight, "39.95"},
      {34, Field::Weight, "78.971"},
      {40, Field::Weight, "91.222"},
      {42, Field::Weight, "95.95"},
      {48, Field::Weight, "112.414"},
      {64, Field::Weight, "157.249"},
      {70, Field::Weight, "173.045"},
      {72, Field::Weight, "178.486"},
      {82, Field::Weight, "207.2"},
      // Ionic radii, R. D. Shannon (1976), six-fold coordination; Mn²⁺ in its high-spin state.
      {25, Field::IonicRadius, "0.83 (+2)"},
      {78, Field::IonicRadius, "0.80 (+2)"},
      // Density of potassium at 20 °C: two atoms in a body-centred cube of 5.32 Å.
      {19, Field::Density, "0.862"},
  };
  for (const auto& [z, field, shown] : cases) EXPECT_EQ(Card(z).Value(field), shown) << z;

  // First ionisation energies, NIST Atomic Spectra Database, in kcal/mol of 4.1855 J to the digits NIST gives.
  constexpr double kKilocaloriesPerElectronvolt = 96.48533212 / 4.1855;
  const struct {
    int Z;
    double Electronvolts;
    int Decimals;
  } energies[] = {{43, 7.119, 1}, {89, 5.380, 1}, {99, 6.368, 1}, {102, 6.626, 1}, {103, 4.96, 0}};
  for (const auto& [z, electronvolts, decimals] : energies) {
    EXPECT_EQ(Card(z).Value(Field::Ionisation),
              QString::number(electronvolts * kKilocaloriesPerElectronvolt, 'f', decimals))
        << z;
    EXPECT_EQ(Card(z).Value(Field::Ionisation, EnergyUnit::Joules),
              QString::number(electronvolts * 96.48533212, 'f', decimals))
        << z;
  }
}

// An energy in joules is its source's figure, with the source's digits, whatever the calories round to.
TEST_F(ElementData, ShowsJoulesAsTheSourcesGiveThem) {
  const Locale spanish{Language::Spanish, NumberFormat(',')};
  const struct {
    int Z;
    Field Of;
    const char* Calories;
    const char* Joules;
  } cases[] = {
      // Thermal conductivities of 100, 94, 80, 430, 0.1805 and 0.00361 W/(m·K) (pymatgen).
      {19, Field::ThermalConductivity, "0,2390", "1,00"},
      {24, Field::ThermalConductivity, "0,2246", "0,94"},
      {26, Field::ThermalConductivity, "0,1911", "0,80"},
      {47, Field::ThermalConductivity, "1,027", "4,30"},
      {1, Field::ThermalConductivity, "0,0004313", "0,001805"},
      {86, Field::ThermalConductivity, "0,000008625", "0,0000361"},
      // Heats of 148 and 10 kJ/mol and 14.267 J/(g·K) (periodic-table.js).
      {3, Field::VaporisationHeat, "35,36", "148"},
      {84, Field::FusionHeat, "2,390", "10"},
      {1, Field::SpecificHeat, "3,409", "14,267"},
      // 13.598, 4.3407 and 14.534 eV (NIST) in kJ/mol; 100,1 and 335 kcal would read 419,0 and 1400.
      {1, Field::Ionisation, "313,5", "1312"},
      {19, Field::Ionisation, "100,1", "418,8"},
      {7, Field::Ionisation, "335", "1402"},
      {85, Field::SpecificHeat, "--", "--"},
  };
  for (const auto& [z, field, calories, joules] : cases) {
    const ElementCard card(z, Record(z), spanish);
    EXPECT_EQ(card.Value(field), calories) << z;
    EXPECT_EQ(card.Value(field, EnergyUnit::Joules), joules) << z;
  }
}

// A file of element data without joule figures has its calories converted, to the digits that they were given with.
TEST_F(ElementData, ConvertsCaloriesWhereTheFileHasNoJoules) {
  const Locale spanish{Language::Spanish, NumberFormat(',')};
  const struct {
    int Z;
    Field Of;
    const char* Joules;
  } cases[] = {
      {1, Field::Ionisation, "1312"},
      {3, Field::VaporisationHeat, "148,0"},
      {86, Field::ThermalConductivity, "0,00003610"},
      {19, Field::ThermalConductivity, "1,000"},
      {85, Field::SpecificHeat, "--"},
  };
  for (const auto& [z, field, joules] : cases) {
    ElementRecord record = Record(z);
    record.Joules = {};
    EXPECT_EQ(ElementCard(z, record, spanish).Value(field, EnergyUnit::Joules), joules) << z;
  }
}

// The two figures of an energy are one figure in two units: each lies within the other's rounding.
TEST_F(ElementData, CaloriesAndJoulesAgree) {
  const auto halfLastDigit = [](const QString& figure, double value) {
    int digits = 0;
    for (const QChar character : figure) {
      if (character.isDigit() && (digits > 0 || character != u'0')) ++digits;
    }
    return std::pow(10.0, std::floor(std::log10(value)) - digits + 1) / 2;
  };
  for (int z = kHydrogen; z <= kElementCount; ++z) {
    const ElementRecord record = Record(z);
    for (const Field field : kEnergies) {
      SCOPED_TRACE(testing::Message() << z << " " << static_cast<int>(field));
      const QString& calories = record[field];
      const QString& joules = record.InJoules(field);
      ASSERT_EQ(calories == kNoValue, joules == kNoValue) << calories.toStdString() << " " << joules.toStdString();
      if (calories == kNoValue) continue;
      const double inCalories = NumberFormat(',').Parse(calories).value();
      const double inJoules = NumberFormat(',').Parse(joules).value();
      EXPECT_LE(std::abs(inCalories * 4.1855 - inJoules),
                halfLastDigit(joules, inJoules) + 4.1855 * halfLastDigit(calories, inCalories))
          << calories.toStdString() << " " << joules.toStdString();
    }
  }
}

}  // namespace
}  // namespace velquo::elements
