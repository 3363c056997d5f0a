#include "units_elements/core/elements/element_card.h"

#include <algorithm>
#include <cmath>
#include <span>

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

std::optional<double> JoulesOf(const QString& storedCalories) {
  const std::optional<double> calories = kStoredNumbers.Parse(storedCalories);
  if (!calories || !std::isfinite(*calories * kEnergyFactor)) return std::nullopt;
  return *calories * kEnergyFactor;
}

}  // namespace

Phrase CaptionOf(Field field, EnergyUnit unit) {
  const FieldForm& form = FormOf(field);
  return unit == EnergyUnit::Joules && form.CaptionInJoules.IsSet() ? form.CaptionInJoules : form.Caption;
}

QString ThermalConductivityUnit(EnergyUnit unit) {
  return unit == EnergyUnit::Joules ? "(J/(cm²·cm·C·seg))" : "(cal/(cm²·cm·C·seg))";
}

ElementCard::ElementCard(int z, ElementRecord record, const Locale& locale)
    : z_(z), record_(std::move(record)), locale_(locale) {}

QString ElementCard::Name() const { return GetElementName(z_, locale_.TextLanguage); }

QString ElementCard::Value(Field field, EnergyUnit unit) const {
  QString stored = record_[field];
  const Content content = FormOf(field).Holds;
  if (content == Content::Words || stored.isEmpty()) return stored;
  if (content == Content::Energy && unit == EnergyUnit::Joules) return InJoules(field);
  return stored.replace(kStoredNumbers.DecimalSeparator(), locale_.Numbers.DecimalSeparator());
}

const Trait& ElementCard::CrystalSystem() const { return FindTrait(kCrystalSystems, record_[Field::CrystalSystem]); }

const Trait& ElementCard::Character() const { return FindTrait(kCharacters, record_[Field::Character]); }

std::optional<double> ElementCard::Weight() const {
  QStringView stored = record_[Field::Weight];
  if (stored.startsWith('(') && stored.endsWith(')')) stored = stored.mid(1).chopped(1);
  const std::optional<double> weight = kStoredNumbers.Parse(stored);
  if (!weight || std::abs(*weight) > kHeaviestCredible) return std::nullopt;
  return std::abs(*weight);
}

bool ElementCard::HasSoundEnergies() const {
  return std::ranges::all_of(kForms, [this](const FieldForm& form) {
    return form.Holds != Content::Energy || record_[form.Of] == kNoValue || JoulesOf(record_[form.Of]);
  });
}

QString ElementCard::InJoules(Field field) const {
  const std::optional<double> joules = JoulesOf(record_[field]);
  return joules ? locale_.Numbers.Text(*joules) : kNoValue;
}

}  // namespace velquo::elements
