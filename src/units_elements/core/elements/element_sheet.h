#pragma once

#include "platform/sheet/sheet.h"
#include "units_elements/core/elements/element_card.h"

namespace velquo::elements {

// The printed card, with both electronegativities and the picture of the crystal system.
Sheet ElementSheet(const ElementCard& card, EnergyUnit unit, const Locale& locale, Drawing crystalPicture);

}  // namespace velquo::elements
