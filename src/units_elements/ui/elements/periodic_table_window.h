/*
 * Declares the window that owns the element data, the two display settings and the three parts of
 * its face. The parts keep a reference to the window, so they must not outlive it.
 */
#pragma once

#include <array>

#include "shell/ui/tool_window.h"
#include "units_elements/core/elements/element_card.h"
#include "units_elements/ui/elements/card_view.h"
#include "units_elements/ui/elements/molar_mass_panel.h"
#include "units_elements/ui/elements/table_view.h"

namespace velquo::elements {

// The table of the elements, below the card of the one picked last.
class PeriodicTableWindow : public ToolWindow {
 public:
  explicit PeriodicTableWindow(Shell& shell);

 private:
  void OnActivated(FocusChange) override;

  void AddMolarMassMenu();
  void AddSwitchMenus();
  void AddPrintMenu();
  void AddHistoryButton();
  void AddPictures();

  void PickElement(int z);
  void ShowCard();
  void ShowHistory();

  void PrintElement();
  void PrintWindow();
  void Print(const Sheet& sheet);

  // Must stay above card_: members are initialised in the order of declaration, and the first card
  // is read from the database.
  ElementDatabase database_;
  ElementCard card_;
  EnergyUnit unit_ = EnergyUnit::Calories;
  ElectronegativityScale scale_ = ElectronegativityScale::Pauling;

  CardView cardView_;
  TableView tableView_;
  MolarMassPanel molarMass_;
  // In the order of their enumerations.
  std::array<QAction*, 2> unitEntries_{};
  // Filled by AddSwitchMenus and null before it, so ShowCard must not run earlier.
  std::array<QAction*, 2> scaleEntries_{};
  QWidget* soundIndicator_ = nullptr;
  QWidget* alarmIndicator_ = nullptr;
};

}  // namespace velquo::elements
