/*
 * Turns the stored record of one element into what the user reads: captions, figures with the
 * locale's decimal separator, energies in calories or joules, and the traits that describe its
 * crystal system and character. Value looks up what kind of content a field holds, then returns
 * the text as stored, swaps its decimal separator, or passes the field to InJoules. InJoules
 * prefers the record's own joule figure and otherwise converts the calories. Weight and
 * HasSoundEnergies read the same record as numbers.
 */
#include "units_elements/core/elements/element_card.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "texts/elements.h"
#include "units_elements/core/elements/element_names.h"

namespace velquo::elements {
namespace {

constexpr NumberFormat kStoredNumbers(',');
// Joules in the 15 °C calorie.
constexpr double kEnergyFactor = 4.1855;
// In g/mol. A weight beyond it is damage, and could overflow a formula's total.
constexpr double kHeaviestCredible = 1000;

enum class Content { Words, Number, Energy };

struct FieldForm {
  Field Of;
  Content Holds;
  Phrase Caption;
  Phrase CaptionInJoules;  // Only where it differs.
};

// Searched by field, not indexed, so the order of rows is free, but each field needs its row:
// FormOf dereferences the search result without comparing it with the end. A missing row would
// still compile, because the array's fixed size fills the gap with default values.
constexpr FieldForm kForms[kFieldCount] = {
    {Field::AtomicNumber, Content::Words, Txt::ElementAtomicNumber},
    {Field::Symbol, Content::Words, Txt::ElementSymbolCaption},
    {Field::Weight, Content::Number, Txt::ElementWeight},
    {Field::BoilingPoint, Content::Number, Txt::ElementBoilingPoint},
    {Field::MeltingPoint, Content::Number, Txt::ElementMeltingPoint},
    {Field::Valences, Content::Words, Txt::ElementValences},
    {Field::Density, Content::Number, Txt::ElementDensity},
    {Field::Volume, Content::Number, Txt::ElementVolume},
    {Field::AtomicRadius, Content::Number, Txt::ElementAtomicRadius},
    {Field::CovalentRadius, Content::Number, Txt::ElementCovalentRadius},
    {Field::IonicRadius, Content::Number, Txt::ElementIonicRadius},
    {Field::Structure, Content::Words, Txt::ElementStructure},
    {Field::PaulingElectronegativity, Content::Number, Txt::ElementPaulingScale},
    {Field::RevisedElectronegativity, Content::Number, Txt::ElementRevisedScale},
    {Field::Ionisation, Content::Energy, Txt::ElementIonisationCalories, Txt::ElementIonisationJoules},
    {Field::SpecificHeat, Content::Energy, Txt::ElementSpecificHeatCalories, Txt::ElementSpecificHeatJoules},
    {Field::FusionHeat, Content::Energy, Txt::ElementFusionHeatCalories, Txt::ElementFusionHeatJoules},
    {Field::VaporisationHeat, Content::Energy, Txt::ElementVaporisationHeatCalories,
     Txt::ElementVaporisationHeatJoules},
    {Field::Conductance, Content::Number, Txt::ElementConductance},
    {Field::ThermalConductivity, Content::Energy, Txt::ElementThermalConductivity},
    {Field::CrystalSystem, Content::Words, Txt::ElementCrystalSystem},
    {Field::Character, Content::Words, Txt::ElementCharacter},
};

constexpr Trait kUnknownTrait = {kNoValue, Txt::ElementUnknown, "elements/unknown"};

constexpr Trait kCrystalSystems[] = {
    {"Cúbico CC", Txt::ElementFaceCentredShort, "elements/face_centred_cubic", Txt::ElementFaceCentred},
    {"Cúbico CE", Txt::ElementBodyCentredShort, "elements/body_centred_cubic", Txt::ElementBodyCentred},
    {"Hexagonal", Txt::ElementHexagonal, "elements/hexagonal"},
    {"Cúbico", Txt::ElementCubic, "elements/cubic"},
    {"Tetragonal", Txt::ElementTetragonal, "elements/tetragonal"},
    {"Rómbico", Txt::ElementRhombic, "elements/rhombic"},
    {"Ortorrómbico", Txt::ElementOrthorhombic, "elements/orthorhombic"},
    {"Monoclínico", Txt::ElementMonoclinic, "elements/monoclinic"},
    {"Romboédrico", Txt::ElementRhombohedral, "elements/rhombohedral"},
};

// The spelling must stay that of the database, with "Acido" unaccented and "Básico" accented, or
// FindTrait no longer matches the keyword and answers with kUnknownTrait.
constexpr Trait kCharacters[] = {
    {"Acido", Txt::ElementAcid, "elements/acid"},
    {"Acido fuerte", Txt::ElementStrongAcid, "elements/strong_acid"},
    {"Básico", Txt::ElementBase, "elements/base"},
    {"Básico fuerte", Txt::ElementStrongBase, "elements/strong_base"},
    {"Anfótero", Txt::ElementAmphoteric, "elements/amphoteric"},
};

const FieldForm& FormOf(Field field) { return *std::ranges::find(kForms, field, &FieldForm::Of); }

const Trait& FindTrait(std::span<const Trait> traits, const QString& keyword) {
  const auto found = std::ranges::find_if(traits, [&](const Trait& trait) { return keyword == trait.Keyword; });
  return found == traits.end() ? kUnknownTrait : *found;
}

// The digits that a stored figure was given with, leading zeros aside: 4 for "313,5" and for "0,0004313".
int SignificantDigits(QStringView stored) {
  int digits = 0;
  for (const QChar character : stored) {
    // A zero counts only once a nonzero digit has been met: in "0,0402" the first two zeros are
    // skipped, and 4, 0 and 2 make three digits.
    if (character.isDigit() && (digits > 0 || character != u'0')) ++digits;
  }
  return std::max(digits, 1);
}

// A converted figure claims no more precision than the one it was converted from: 313,5 kcal/mol is 1312 kJ/mol, not
// 1312,15425. Trailing zeros that count are kept (35,36 kcal/mol is 148,0 kJ/mol).
QString WithSignificantDigits(double value, int digits, const NumberFormat& format) {
  // Zero has no logarithm, so it is written before an exponent is taken.
  if (value == 0) return format.Text(0, "0");
  const auto exponentOf = [](double number) { return static_cast<int>(std::floor(std::log10(std::abs(number)))); };
  int exponent = exponentOf(value);
  // The place value of the last digit kept: for 147,999 with 4 digits the exponent is 2 and the
  // unit 0,1, so the value rounds to 148,0. The unit can exceed 1: 1312 with 2 digits has a unit
  // of 100 and becomes 1300.
  const double unit = std::pow(10.0, exponent - digits + 1);
  const double rounded = std::round(value / unit) * unit;
  // Taken again because rounding can carry into a new place: 99,96 with 3 digits becomes 100 and
  // its exponent goes from 1 to 2, which leaves no decimals. The old exponent would give 100,0,
  // one digit too many.
  exponent = exponentOf(rounded);
  const int decimals = std::max(0, digits - 1 - exponent);
  return format.Text(rounded, decimals == 0 ? std::string("0") : "0." + std::string(decimals, '0'));
}

std::optional<double> JoulesOf(const QString& storedCalories) {
  const std::optional<double> calories = kStoredNumbers.Parse(storedCalories);
  // A product that overflows to infinity counts as no value, like text that does not parse, so it
  // never reaches the logarithm in WithSignificantDigits.
  if (!calories || !std::isfinite(*calories * kEnergyFactor)) return std::nullopt;
  return *calories * kEnergyFactor;
}

}  // namespace

Phrase CaptionOf(Field field, EnergyUnit unit) {
  const FieldForm& form = FormOf(field);
  return unit == EnergyUnit::Joules && form.CaptionInJoules.IsSet() ? form.CaptionInJoules : form.Caption;
}

// The degree and the second are written with their international symbols, which every language shares.
QString ThermalConductivityUnit(EnergyUnit unit) {
  return unit == EnergyUnit::Joules ? "(J/(cm²·cm·°C·s))" : "(cal/(cm²·cm·°C·s))";
}

ElementCard::ElementCard(int z, ElementRecord record, const Locale& locale)
    : z_(z), record_(std::move(record)), locale_(locale) {}

QString ElementCard::Name() const { return GetElementName(z_, locale_.TextLanguage); }

QString ElementCard::Value(Field field, EnergyUnit unit) const {
  QString stored = record_[field];
  const Content content = FormOf(field).Holds;
  // A blank figure is returned before any conversion, so it stays blank in joules too, even where
  // the record holds a joule figure.
  if (content == Content::Words || stored.isEmpty()) return stored;
  if (content == Content::Energy && unit == EnergyUnit::Joules) return InJoules(field);
  return stored.replace(kStoredNumbers.DecimalSeparator(), locale_.Numbers.DecimalSeparator());
}

const Trait& ElementCard::CrystalSystem() const { return FindTrait(kCrystalSystems, record_[Field::CrystalSystem]); }

const Trait& ElementCard::Character() const { return FindTrait(kCharacters, record_[Field::Character]); }

std::optional<double> ElementCard::Weight() const {
  QStringView stored = record_[Field::Weight];
  // Trims only the view, not the record: "(98)" loses its first character, then its last, and
  // leaves "98".
  if (stored.startsWith('(') && stored.endsWith(')')) stored = stored.mid(1).chopped(1);
  const std::optional<double> weight = kStoredNumbers.Parse(stored);
  if (!weight || std::abs(*weight) > kHeaviestCredible) return std::nullopt;
  return std::abs(*weight);
}

// Calories are tested through JoulesOf, so a number whose conversion would overflow also fails. A
// blank joule figure passes, since InJoules then converts the calories; one that is present must
// parse or be the mark for unknown.
bool ElementCard::HasSoundEnergies() const {
  const auto isSound = [](const QString& stored, auto&& read) { return stored == kNoValue || read(stored); };
  return std::ranges::all_of(kEnergies, [&](Field field) {
    const QString& joules = record_.InJoules(field);
    return isSound(record_[field], JoulesOf) &&
           (joules.isEmpty() || isSound(joules, [](const QString& text) { return kStoredNumbers.Parse(text); }));
  });
}

// The figure in joules as the source gives it. Only a file that lacks it has the calories converted, to their digits.
QString ElementCard::InJoules(Field field) const {
  QString stored = record_.InJoules(field);
  if (!stored.isEmpty()) {
    // Parse serves only as a test here: the source's digits are kept and just the separator
    // changes, while text that is no number is shown as unknown.
    return kStoredNumbers.Parse(stored)
               ? stored.replace(kStoredNumbers.DecimalSeparator(), locale_.Numbers.DecimalSeparator())
               : kNoValue;
  }
  const QString& calories = record_[field];
  const std::optional<double> joules = JoulesOf(calories);
  return joules ? WithSignificantDigits(*joules, SignificantDigits(calories), locale_.Numbers) : kNoValue;
}

}  // namespace velquo::elements
