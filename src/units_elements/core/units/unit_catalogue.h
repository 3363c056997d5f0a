#pragma once

#include <vector>

#include "platform/core/locale.h"
#include "units_elements/core/units/unit_table.h"

namespace velquo::units {

// An entry of the magnitude menu: one table, or a submenu of them.
struct CatalogueEntry {
  QString Name;
  QString Caption;
  const UnitTable* Table = nullptr;
  std::vector<CatalogueEntry> Entries;
};

// Every table, in the order of the menu.
std::vector<CatalogueEntry> UnitCatalogue(const Locale& locale);

// The tables of the menu and of its submenus, in that order.
std::vector<const UnitTable*> CatalogueTables();

}  // namespace velquo::units
