/*
 * Declares the menu bar and the numbering of its file entries. The owner constructs Menus, gives
 * the file entries their actions with Bind, sets OnLayoutChosen and calls ShowLayout for the
 * layout in use.
 */
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "calculator/ui/colour_scheme.h"
#include "calculator/ui/keypad.h"

namespace velquo::calculator {

// The entries of the file menu.
enum class FileEntry {
  StatisticsChart,
  OpenStatistics,
  CsvTool,
  SaveStatistics,
  ExportCsv,
  PrintStatistics,
  PrintHistory,
  PrintAuxiliaryDisplay,
};

// The calculator's menu bar. In the what's-this mode an entry shows its topic instead of acting.
class Menus {
 public:
  Menus(ToolWindow& window, Keypad& keys, ColourScheme& colours);

  // A second call for the same entry replaces its action; an empty function turns the entry into
  // one that does nothing.
  void Bind(FileEntry entry, std::function<void()> action) {
    fileActions_[static_cast<int>(entry)] = std::move(action);
  }

  void ShowLayout(bool isScientific);
  // Must be set before the user can choose a layout, as it is called without a test for empty.
  std::function<void(bool isScientific)> OnLayoutChosen;

 private:
  void AddFileMenu();
  void AddProgramsMenu();
  void AddEntertainmentMenu();
  void AddOptionsMenu();
  void AddColourMenus(QMenu* options);
  void AddMiscellanyMenu();
  void AddHelpMenus();
  QMenu* AddTopMenu(const QString& name, Phrase caption);
  QMenu* AddSubmenu(QMenu* menu, const QString& name, Phrase caption);
  void AddCommand(QMenu* menu, const QString& name, const Wording& caption, int helpTopic, std::function<void()> action,
                  const QKeySequence& shortcut = {});
  QString Caption(const Wording& caption) const;

  ToolWindow& window_;
  Shell& shell_;
  Keypad& keys_;
  ColourScheme& colours_;
  // One element for each FileEntry, so a new entry needs a larger array. Menu entries keep
  // references to the elements, so this object must stay in place.
  std::array<std::function<void()>, 8> fileActions_;
  std::vector<QMenu*> scientificMenus_;
  // Normal at 0, scientific at 1.
  std::array<QAction*, 2> layouts_{};
  QAction* whatsThis_ = nullptr;
};

}  // namespace velquo::calculator
