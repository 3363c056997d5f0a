/*
 * Lays out the printable card of one element from top to bottom: crystal picture, banner, name, a
 * short block of identity rows, then the longer block of properties. The two lists of fields fix
 * which rows appear and in what order. Both loops pass through the same row builder, which asks
 * one helper for the caption and another for the value.
 */
#include "units_elements/core/elements/element_sheet.h"

#include "texts/common.h"

namespace velquo::elements {
namespace {

constexpr QRectF kPicturePlace(5000, 6000, 660, 660);

constexpr Field kIdentity[] = {Field::Symbol, Field::AtomicNumber, Field::Weight};
constexpr Field kProperties[] = {
    Field::Valences,
    Field::MeltingPoint,
    Field::BoilingPoint,
    Field::Density,
    Field::Volume,
    Field::AtomicRadius,
    Field::CovalentRadius,
    Field::IonicRadius,
    Field::Structure,
    Field::PaulingElectronegativity,
    Field::RevisedElectronegativity,
    Field::CrystalSystem,
    Field::Character,
    Field::Ionisation,
    Field::SpecificHeat,
    Field::FusionHeat,
    Field::VaporisationHeat,
    Field::ThermalConductivity,
    Field::Conductance,
};

QString PrintedCaption(Field field, EnergyUnit unit, const Locale& locale) {
  QString caption = locale.Text(CaptionOf(field, unit));
  // The unit joins after translation and before the colon, so that the colon ends the whole
  // caption.
  if (field == Field::ThermalConductivity) caption += ' ' + ThermalConductivityUnit(unit);
  return field == Field::Structure ? caption : locale.WithColon(caption);
}

QString PrintedValue(const ElementCard& card, Field field, EnergyUnit unit, const Locale& locale) {
  // These two fields hold phrases that must pass through the locale; the card formats the others
  // itself.
  if (field == Field::CrystalSystem) return locale.Text(card.CrystalSystem().FullName());
  if (field == Field::Character) return locale.Text(card.Character().Caption);
  return card.Value(field, unit);
}

}  // namespace

Sheet ElementSheet(const ElementCard& card, EnergyUnit unit, const Locale& locale, Drawing crystalPicture) {
  Sheet sheet;
  const auto addRow = [&](Field field, int captionColumn, int valueColumn) {
    sheet.Line(
        {{captionColumn, PrintedCaption(field, unit, locale)}, {valueColumn, PrintedValue(card, field, unit, locale)}});
  };
  // The picture is moved into the sheet here, so nothing below may read `crystalPicture`.
  sheet.DrawAt(kPicturePlace, std::move(crystalPicture)).Blank(2);
  sheet.SetFont(SansFont(7)).Line(14, locale.Text(Txt::PrintBanner)).Blank(3);
  sheet.SetFont(SansFont(18)).Line(7, card.Name()).Blank();
  sheet.SetFont(SansFont(14));
  for (const Field field : kIdentity) addRow(field, 9, 35);
  sheet.SetFont(SansFont(12)).Blank();
  for (const Field field : kProperties) addRow(field, 10, 58);
  return sheet;
}

}  // namespace velquo::elements
