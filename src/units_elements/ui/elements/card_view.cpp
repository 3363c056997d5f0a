/*
 * Lays out the card of one element as labels and pictures at fixed places on the window's client
 * area, and fills them whenever an element or a display choice changes. The constructor walks a
 * constant table of box designs once and keeps pointers to the labels it makes; Show afterwards
 * only rewrites texts, colours, pictures and visibility, and creates no widgets. Boxes are found
 * again by the field they show. A box with two forms of a value holds two labels at the same
 * place, and ShowBox decides which one is seen.
 */
#include "units_elements/ui/elements/card_view.h"

#include <algorithm>

#include "platform/core/colour.h"
#include "texts/elements.h"
#include "units_elements/core/elements/periodic_system.h"
#include "units_elements/ui/elements/look.h"

namespace velquo::elements {
namespace {

constexpr QColor kGasColour = ToColour(0x0000C8);
constexpr QColor kLiquidColour = ToColour(0xFF8080);
constexpr QColor kArtificialColour = ToColour(0x00C512);
constexpr QColor kMarkColour(200, 0, 0);
constexpr Surface kValueSurface = {.Fill = Theme::kPaper, .Border = Theme::kOutline};
constexpr Surface kNameSurface = {.Fill = ToColour(0xC0E0FF), .Border = Theme::kOutline};

constexpr int kRowHeight = 252;

// These share the client's coordinates with the labels. The labels are siblings of the grounds,
// not children, so moving a ground does not move what stands on it.
constexpr TwipRect kGrounds[] = {
    {60, 48, 9630, 456},       // Number, symbol and name.
    {60, 552, 6240, 1440},     // Weight, state and size.
    {6348, 552, 3342, 1884},   // Energies.
    {1092, 2040, 5208, 396},   // Electronic structure.
    {1092, 2484, 3468, 1212},  // Oxide and crystal, in the gap of the table.
};

struct BoxPlaces {
  TwipRect Caption;
  TwipRect Value;
};

struct Column {
  int Left;
  int CaptionWidth;
  int ValueWidth;

  constexpr BoxPlaces Row(int row) const {
    // Rows are 276 apart and 252 high, which leaves a gap of 24. Row 4 starts at 600 + 4 * 276 =
    // 1704 and ends at 1956, within the ground that ends at 552 + 1440 = 1992.
    const int top = 600 + 276 * row;
    return {{Left, top, CaptionWidth, kRowHeight}, {Left + CaptionWidth, top, ValueWidth, kRowHeight}};
  }
};
constexpr Column kLeft = {144, 1692, 1068};
constexpr Column kMiddle = {3216, 2016, 804};
constexpr Column kRight = {6420, 1884, 1080};

struct BoxDesign {
  Field Shows;
  const char* CaptionName;
  const char* ValueName;
  BoxPlaces Places;
  int Note = 0;  // The number of its red mark, if it has one.
  const char* AlternativeName = nullptr;
};

// A row supplies the names, places and mark of one box, and each field stands here once.
// RevisedElectronegativity has no row of its own: it appears as the alternative of the Pauling
// box.
constexpr BoxDesign kBoxes[] = {
    {Field::AtomicNumber, "Label1(1)", "numat", {{144, 96, 1692, 360}, {1836, 96, 1068, 360}}},
    {Field::Symbol, "Label1(7)", "simbolos", {{3216, 96, 684, 360}, {3900, 96, 720, 360}}, 3},
    {Field::Weight, "Label1(8)", "pesos", kLeft.Row(0), 4},
    {Field::BoilingPoint, "Label1(3)", "ebulliciones", kLeft.Row(1)},
    {Field::MeltingPoint, "Label1(4)", "fusiones", kLeft.Row(2)},
    {Field::Valences, "Label1(9)", "valencias", kLeft.Row(3)},
    {Field::Density, "Label1(5)", "densidades", kLeft.Row(4), 1},
    {Field::Volume, "Label1(11)", "volumenes", kMiddle.Row(0)},
    {Field::AtomicRadius, "Label1(16)", "radioas", kMiddle.Row(1), 2},
    {Field::CovalentRadius, "Label1(12)", "radiocs", kMiddle.Row(2)},
    {Field::IonicRadius, "Label1(13)", "radiois", kMiddle.Row(3), 5},
    {Field::PaulingElectronegativity, "Label3", "electronegs", kMiddle.Row(4), 0, "electronegs1"},
    {Field::Ionisation, "Label8", "energias", kRight.Row(0), 0, "energias1"},
    {Field::SpecificHeat, "Label4", "calores", kRight.Row(1), 0, "calores1"},
    {Field::FusionHeat, "Label5", "calorfs", kRight.Row(2), 0, "calorfs1"},
    {Field::VaporisationHeat, "Label6", "calorvs", kRight.Row(3), 8, "calorvs1"},
    {Field::Conductance, "Label7", "conduces", kRight.Row(4), 9},
    {Field::ThermalConductivity, "Label11", "condutes", kRight.Row(5), 10, "condutes1"},
    {Field::Structure, "Label1(6)", "electrones", {{1188, 2112, 2028, kRowHeight}, {3216, 2112, 2820, kRowHeight}}},
    {Field::Character, "Label1(15)", "caracteres", {{1116, 2508, 1500, 216}, {1260, 2736, 1212, kRowHeight}}, 7},
    {Field::CrystalSystem, "Label1(14)", "sistemas", {{2700, 2508, 1335, 216}, {2760, 2736, 1212, kRowHeight}}, 6},
};

// The values of these two boxes are written by ShowTrait, together with a picture, so ShowBox
// leaves their text alone. Their captions stand centred above the value instead of to its left.
bool IsPictured(Field field) { return field == Field::Character || field == Field::CrystalSystem; }

// The state is tested before the origin, so an artificial element that is also a gas or a liquid
// gets the colour of its state.
QColor SymbolColour(int z) {
  if (IsGas(z)) return kGasColour;
  if (IsLiquid(z)) return kLiquidColour;
  return IsArtificial(z) ? kArtificialColour : Qt::black;
}

}  // namespace

CardView::CardView(ToolWindow& window) : window_(window) {
  QWidget* client = window.Client();
  // The grounds come first because Qt stacks a later sibling above an earlier one. Added after the
  // boxes, they would veil the labels.
  for (const TwipRect& ground : kGrounds) Add<Panel>(client, {}, ground, kVeil);
  AddBoxes();
  AddHeading();
  // Stays empty until Show, because its text depends on the energy unit.
  conductivityUnit_ = AddCaption(client, "Label9", {kRight.Left, 2196, kRight.CaptionWidth, 204}, {});
  // Centred under its value box: 1536 + 330 and 1260 + 606 both give 1866.
  characterPicture_ = Add<Picture>(client, "Image2", {1536, 3012, 660, 660});
  // Centred over group 9.
  crystalPicture_ = Add<Picture>(client, "Image7", {3037, 3012, 660, 660});
}

void CardView::Show(const ElementCard& card, EnergyUnit unit, ElectronegativityScale scale) {
  for (const Box& box : boxes_) ShowBox(box, card, unit, scale);
  name_->setText(card.Name());
  SetTextColour(BoxOf(Field::Symbol).Value, SymbolColour(card.AtomicNumber()));
  conductivityUnit_->setText(ThermalConductivityUnit(unit));
  // Without an atomic number the character and crystal boxes keep the text, tips and pictures they
  // had, since ShowBox does not touch them either.
  if (card.Value(Field::AtomicNumber).isEmpty()) return;
  ShowTrait(Field::Character, card.Character(), characterPicture_, Txt::ElementCharacterTip);
  ShowTrait(Field::CrystalSystem, card.CrystalSystem(), crystalPicture_, Txt::ElementCrystalSystem);
}

// Must run after AddBoxes, because it restyles the number and symbol labels that BoxOf finds.
void CardView::AddHeading() {
  QWidget* client = window_.Client();
  for (const Field field : {Field::AtomicNumber, Field::Symbol}) BoxOf(field).Value->setFont(BoldScreenFont(14.25));
  Add<Picture>(client, "Image5", {4932, 84, 384, 384}, "elements/atom");
  AddCaption(client, "Label1(2)", {5580, 96, 756, 360}, window_.Text(Txt::ElementNameCaption), Qt::AlignRight);
  name_ = AddValue("nombres", {kRight.Left, 96, 2196, 360});
  name_->setFont(BoldScreenFont(12));
  name_->SetSurface(kNameSurface);
  SetTextColour(name_, Qt::red);
}

void CardView::AddBoxes() {
  for (const BoxDesign& design : kBoxes) {
    const auto& [captionPlace, valuePlace] = design.Places;
    const Qt::Alignment alignment = IsPictured(design.Shows) ? Qt::AlignCenter : Qt::AlignLeft;
    // Braced initialisers are evaluated from left to right, so the alternative is created after
    // the value and lies above it. Both take the same place.
    boxes_.push_back({.Shows = design.Shows,
                      .Caption = AddCaption(window_.Client(), design.CaptionName, captionPlace, {}, alignment),
                      .Value = AddValue(design.ValueName, valuePlace),
                      .Alternative = design.AlternativeName ? AddValue(design.AlternativeName, valuePlace) : nullptr});
    if (design.Note > 0) AddMark(design.Note, valuePlace);
  }
}

Label* CardView::AddValue(const QString& name, TwipRect place) {
  auto* value = Add<Label>(window_.Client(), name, place, QString(), Qt::AlignCenter);
  value->SetSurface(kValueSurface);
  return value;
}

void CardView::AddMark(int note, TwipRect beside) {
  // The mark fits between two columns. In the left one a value ends at 1836 + 1068 = 2904, so its
  // mark runs from 2928 to 3192, short of the middle column at 3216.
  const TwipRect place = {beside.Left + beside.Width + 24, beside.Top, 264, beside.Height};
  // Marks count from 1 but the indices in their names from 0: note 3 shows "(3)" and is named with
  // index 2.
  auto* mark = Add<Label>(window_.Client(), ElementName("Label10", note - 1), place, QString("(%1)").arg(note));
  mark->setFont(ScreenFont(6.75));
  SetTextColour(mark, kMarkColour);
}

// The result of the search is dereferenced unchecked, so the field must have a row in kBoxes. The
// reference points into boxes_, which no longer grows once AddBoxes is done.
const CardView::Box& CardView::BoxOf(Field field) const { return *std::ranges::find(boxes_, field, &Box::Shows); }

// Both labels of a double box are filled on each call, and then one is hidden. The caption follows
// the visible one: on the revised scale it is looked up for RevisedElectronegativity, otherwise
// for the box's own field.
void CardView::ShowBox(const Box& box, const ElementCard& card, EnergyUnit unit, ElectronegativityScale scale) {
  Field captioned = box.Shows;
  if (!IsPictured(box.Shows)) box.Value->setText(card.Value(box.Shows));
  if (box.Alternative) {
    const bool isElectronegativity = box.Shows == Field::PaulingElectronegativity;
    const Field alternative = isElectronegativity ? Field::RevisedElectronegativity : box.Shows;
    // The electronegativity box obeys only the scale, and the other double boxes only the energy
    // unit. With Joules and Pauling chosen, the ionisation box shows its alternative while the
    // electronegativity box shows its plain value.
    const bool isChosen = isElectronegativity ? scale == ElectronegativityScale::Revised : unit == EnergyUnit::Joules;
    box.Alternative->setText(card.Value(alternative, unit));
    box.Alternative->setVisible(isChosen);
    box.Value->setVisible(!isChosen);
    if (isChosen) captioned = alternative;
  }
  box.Caption->setText(window_.Text(CaptionOf(captioned, unit)));
}

// The box has room for the short caption, so the full name goes into the tips of both the label
// and the picture.
void CardView::ShowTrait(Field field, const Trait& trait, Picture* picture, Phrase heading) {
  const QString fullName = window_.Text(trait.FullName());
  Label* value = BoxOf(field).Value;
  value->setText(window_.Text(trait.Caption));
  value->setToolTip(fullName);
  picture->SetPicture(trait.Picture);
  picture->setToolTip(window_.WithColon(heading) + ' ' + fullName);
}

}  // namespace velquo::elements
