/*
 * Builds the menus that open help topics, mostly from constant tables. AddEntries turns a table
 * into menu entries and calls itself for an entry that has a submenu. The menu of tables is filled
 * in two steps, so that the isotope submenu, which comes from a list of pages, falls between them.
 */
#include "units_elements/ui/elements/topic_menus.h"

#include <span>

#include "texts/elements.h"
#include "units_elements/core/elements/element_topics.h"

namespace velquo::elements {
namespace {

// Opens its topic, or else a submenu.
struct TopicEntry {
  const char* Name;
  Phrase Caption;
  // Read only when Submenu is empty.
  int Topic = 0;
  // Refers to another table without copying it, so that table must have static lifetime and be
  // defined first, as kClassification and kPeriodicity are before kNotebook.
  std::span<const TopicEntry> Submenu;
};

constexpr TopicEntry kClassification[] = {
    {"cuadernoestruc", Txt::ElementTopicStructure, 7207},
    {"cuadernoprop", Txt::ElementTopicElectrical, 7208},
};

constexpr TopicEntry kPeriodicity[] = {
    {"cuadernoenerg", Txt::ElementTopicIonisation, 7209},
    {"cuadernoafin", Txt::ElementTopicAffinity, 7210},
    {"cuadernoelectro", Txt::ElementTopicElectronegativity, 7211},
    {"cuadernovol", Txt::ElementTopicVolume, 7212},
};

constexpr TopicEntry kNotebook[] = {
    {"cuadernotabla", Txt::ElementTopicTable, 7200},
    {"cuadernoprim", Txt::ElementTopicFirstAttempts, 7201},
    {"cuadernoevoluc", Txt::ElementTopicDevelopment, 7202},
    {"cuadernoetapa", Txt::ElementTopicFinalStage, 7203},
    {"cuadernohidrog", Txt::ElementTopicHydrogen, 7204},
    {"cuadernonuev", Txt::ElementTopicNewElements, 7205},
    {"cuadernolarga", Txt::ElementTopicLongForm, 7206},
    {.Name = "cuadernoclass", .Caption = Txt::ElementTopicClassification, .Submenu = kClassification},
    {.Name = "cuadernoperio", .Caption = Txt::ElementTopicPeriodicity, .Submenu = kPeriodicity},
    {"cuadernoox", Txt::ElementTopicOxidation, 7213},
    {"cuadernoacido", Txt::ElementTopicOxides, 7214},
};

// Kept apart from kTablesBelowIsotopes because entries appear in the order they are added, and the
// isotope submenu belongs between the two.
constexpr TopicEntry kTablesAboveIsotopes[] = {
    {"lewis", Txt::ElementTopicLewis, 3010},
    {"caracionico", Txt::ElementTopicIonicCharacter, 3004},
    {"concentro", Txt::ElementTopicConcentrations, 3003},
    {"densagua", Txt::ElementTopicWaterDensity, 3002},
    {"energidiso", Txt::ElementTopicDissociation, 3011},
    {"enlageno", Txt::ElementTopicHydrogenBond, 3005},
    {"espectro", Txt::ElementTopicSpectrum, 3006},
};

constexpr TopicEntry kTablesBelowIsotopes[] = {
    {"longiangulo", Txt::ElementTopicBondGeometry, 3012},
    {"mezclacon", Txt::ElementTopicFreezingMixtures, 3007},
    {"selectroquim", Txt::ElementTopicElectrochemical, 3009},
    {"solubili", Txt::ElementTopicSolubilities, 3013},
};

// The returned action runs long after this call. It holds the topic by value but the help service
// by reference, so the service must outlast the menu entries.
std::function<void()> Opening(ToolWindow& window, int topic) {
  return [&help = window.Services().Help, topic] { help.ShowContextHelp(topic); };
}

// Keeps the order of the table. In kNotebook, "cuadernoclass" has a submenu, so a menu is added at
// that point and filled from kClassification with topics 7207 and 7208. The recursion ends there,
// since the inner tables have no submenus.
void AddEntries(ToolWindow& window, QMenu* menu, std::span<const TopicEntry> entries) {
  for (const TopicEntry& entry : entries) {
    const QString caption = EntryCaption(window, entry.Caption);
    if (entry.Submenu.empty()) {
      AddEntry(menu, entry.Name, caption, Opening(window, entry.Topic));
    } else {
      AddEntries(window, AddMenu(menu, entry.Name, caption), entry.Submenu);
    }
  }
}

}  // namespace

void AddTopicMenus(ToolWindow& window) {
  QMenuBar* bar = window.MenuBar();
  // Sits on the bar itself and opens its topic directly, without a menu to drop down.
  AddEntry(bar, "notas", window.Text(Txt::ElementNotesMenu), Opening(window, Topic::kElementNotes));
  AddEntries(window, AddMenu(bar, "cuaderno", window.Text(Txt::ElementNotebookMenu)), kNotebook);

  QMenu* tables = AddMenu(bar, "tablas", window.Text(Txt::ElementTablesMenu));
  AddEntries(window, tables, kTablesAboveIsotopes);
  QMenu* isotopes = AddMenu(tables, "isotopo", EntryCaption(window, Txt::ElementTopicIsotopes));
  for (const IsotopePage& page : kIsotopePages) {
    // The caption is the page's range, not a phrase, so it does not go through EntryCaption as the
    // others do.
    AddEntry(isotopes, page.MenuEntry, ' ' + QString(page.Range), Opening(window, page.Topic));
  }
  AddEntries(window, tables, kTablesBelowIsotopes);
}

}  // namespace velquo::elements
