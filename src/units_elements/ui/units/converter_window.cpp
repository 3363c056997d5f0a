/*
 * Ties one converter, which holds the table, the chosen units, the entry and the history, to the
 * views that show it. Menus, keys and unit buttons change the converter first and then call
 * `Refresh`, which lets the board, the readout and the history list read it again. Typing takes
 * another path: the readout hands the text straight to the converter, and Enter converts it. The
 * window also exchanges values with other tools: it reads and zeroes the calculator's display and
 * writes factors to the memories shared between modules.
 */
#include "units_elements/ui/units/converter_window.h"

#include <utility>

#include <QLineEdit>

#include "shell/core/help_topics.h"
#include "texts/common.h"
#include "texts/units.h"
#include "units_elements/core/units/history_sheet.h"

namespace velquo::units {
namespace {

// The tool part of its error boxes' titles.
constexpr char kToolName[] = "Conversor";

// The key row ends at 5508 + 348 = 5856, just inside the window's height of 5940.
constexpr int kKeyRow = 5508;
constexpr int kKeyHeight = 348;
constexpr ButtonColours kClearColours{.Face = {250, 206, 200}};
constexpr ButtonColours kMemoryColours{.Face = {204, 234, 214}};

// Largest first, from yotta (10^24) down to yocto (10^-24). The position, 0 to 19, also goes into
// the entry's object name, so a change of order renames the entries.
constexpr Phrase kPrefixes[] = {
    Txt::UnitsYotta, Txt::UnitsZetta, Txt::UnitsExa,   Txt::UnitsPeta,  Txt::UnitsTera,
    Txt::UnitsGiga,  Txt::UnitsMega,  Txt::UnitsKilo,  Txt::UnitsHecto, Txt::UnitsDeca,
    Txt::UnitsDeci,  Txt::UnitsCenti, Txt::UnitsMilli, Txt::UnitsMicro, Txt::UnitsNano,
    Txt::UnitsPico,  Txt::UnitsFemto, Txt::UnitsAtto,  Txt::UnitsZepto, Txt::UnitsYocto,
};

}  // namespace

// The converter's callback keeps a reference to `shell`, which therefore has to outlive the
// window. The board's callback runs on a click, when the members still null at this point have
// been set.
ConverterWindow::ConverterWindow(Shell& shell)
    : ToolWindow(shell,
                 {.Name = "Form1", .Size = {8820, 5940}, .Frame = WindowFrame::Stretching, .Icon = "tools/units"}),
      converter_(UserLocale(), [&shell] { return shell.Links.CalculatorDisplayText(); }),
      board_(*this, converter_, [this](int index) { ToggleUnit(index); }),
      readout_(*this, converter_) {
  setWindowTitle(Text(Txt::UnitsTitle));
  SetToolName(kToolName);
  // Blue stays 20 above red and green, which gives a slightly bluish grey: band 50 is {150, 150,
  // 170}.
  SetGradientBackground([](int band) { return Channels{100 + band, 100 + band, 120 + band}; });

  AddMagnitudes(AddMenu(MenuBar(), "magnitud", Text(Txt::UnitsMagnitudeMenu)), UnitCatalogue(UserLocale()));
  AddPrefixMenu();
  AddHistoryMenu();
  AddHelpMenu();
  SetMenuBarColor(ToColour(12648447));

  AddKeys();
  AddMemoryKeys();
  OnEnterKey(readout_.EntryBox(), [this] { ConvertEntry(); });
  // A click on the result would leave the focus in a read-only box; the clear key takes it
  // instead.
  OnMouseRelease(readout_.ResultBox(), [this](QMouseEvent&) { clearKey_->setFocus(); });
  alarmIndicator_ = AddIndicator("Image3", 7560, "common/alarm", Txt::AlarmOnTip);
  soundIndicator_ = AddIndicator("Image4", 7932, "common/sound", Txt::SoundsOnTip);
  AddAboutButton(Client(), "Image1", {8316, 84, 384, 384});
  // Added to the same parent after the unit buttons, and so stacked above them.
  history_ = Add<HistoryList>(Client(), "List1", {1470, 1200, 5985, 2580});
  // Has to wait for `history_`, which `Refresh` dereferences.
  Refresh();
  // A value typed at once is the one to convert.
  readout_.EntryBox()->setFocus();
}

// Coming back from another window converts what the calculator shows now; coming back from the task bar does not.
void ConverterWindow::OnActivated(FocusChange) {
  // Both indicators are updated ahead of the early return below, so they are current after a
  // return from the task bar too.
  alarmIndicator_->setVisible(shell_.Session.AlarmArmedState != AlarmState::NothingArmed);
  soundIndicator_->setVisible(shell_.Settings.SoundEnabled);
  // Reads the mark and clears it in one step, so one minimising suppresses no more than one
  // conversion.
  if (std::exchange(wasMinimised_, false)) return;
  converter_.ShowConversion();
  Refresh();
  SelectEntry();
}

// Notes a minimising for `OnActivated`. `isMinimized` is tested because the same event also
// reports maximising and restoring. Each event still goes on to the base class.
bool ConverterWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && isMinimized()) wasMinimised_ = true;
  // `OnActivated` does not run when no other window of ours was used meanwhile.
  if (event->type() == QEvent::WindowActivate) wasMinimised_ = false;
  return ToolWindow::event(event);
}

// Walks the catalogue recursively: an entry with a table becomes a menu entry that chooses it, and
// one without becomes a submenu filled from its own entries.
void ConverterWindow::AddMagnitudes(QMenu* menu, const std::vector<CatalogueEntry>& entries) {
  for (const CatalogueEntry& entry : entries) {
    if (entry.Table) {
      // Captures the entry's `Table` and no reference to the entry itself, since the action runs
      // long after the loop has ended.
      AddEntry(menu, entry.Name, " " + entry.Caption, [this, table = entry.Table] {
        converter_.ChooseTable(*table);
        Refresh();
      });
    } else {
      AddMagnitudes(AddMenu(menu, entry.Name, " " + entry.Caption), entry.Entries);
    }
  }
}

// A list to consult: its entries do nothing.
void ConverterWindow::AddPrefixMenu() {
  QMenu* menu = AddMenu(MenuBar(), "prefijosco", Text(Txt::UnitsPrefixMenu));
  for (int index = 0; const Phrase prefix : kPrefixes) {
    menu->addAction(" " + Text(prefix))->setObjectName(ElementName("prefixe", index++));
  }
}

// Runs before the history list exists. The actions capture `this` and read `history_` when they
// are triggered; a copy of the pointer taken here would be null.
void ConverterWindow::AddHistoryMenu() {
  const auto showOrHide = [this] { history_->ShowOrHide(); };
  // The list on screen is emptied through `Refresh`, which passes it the empty history.
  const auto clear = [this] {
    converter_.ClearHistory();
    Refresh();
  };
  // The sheet is made from the converter's history at the moment of printing, so it does not
  // depend on the list being shown.
  const auto print = [this] { shell_.Print(HistorySheet(UserLocale(), converter_.ConversionHistory()), ToolName()); };

  QMenu* menu = AddMenu(MenuBar(), "historio", Text(Txt::UnitsHistoryMenu));
  AddEntry(menu, "hisveo", " " + Text(Txt::ShowOrClose), showOrHide, Qt::CTRL | Qt::Key_H);
  menu->addSeparator();
  AddEntry(menu, "borrhis", " " + Text(Txt::UnitsClearHistory), clear, Qt::CTRL | Qt::Key_C);
  menu->addSeparator();
  AddEntry(menu, "hisimp", " " + Text(Txt::Print), print, Qt::CTRL | Qt::Key_I);
}

void ConverterWindow::AddHelpMenu() {
  const auto showHelp = [this] { shell_.Help.ShowContextHelp(Topic::kUnitConverter); };
  QMenu* menu = AddMenu(MenuBar(), "ayudaconversion", Text(Txt::HelpMenuBesideFile));
  // Hidden from the start; it has the same action as the visible entry below it.
  AddEntry(menu, "mnuhelpcontext", " " + Text(Txt::DirectHelp), showHelp)->setVisible(false);
  AddEntry(menu, "mnuhelptemas", " " + Text(Txt::Topics), showHelp);
  AddEntry(menu, "acercade", " " + Text(Txt::About), [this] { shell_.Tools.Open(Tool::About); });
}

// Gives the keys of this window their common font, tip and click action, and returns the key for
// further styling.
Button* ConverterWindow::AddKey(const QString& name, TwipRect place, const QString& caption, Phrase tip,
                                std::function<void()> action) {
  auto* key = Add<Button>(Client(), name, place, caption);
  key->setFont(BoldScreenFont());
  key->setToolTip(Text(tip));
  OnClick(key, std::move(action));
  return key;
}

void ConverterWindow::AddKeys() {
  // Fills the gap between the two unit names: the initial one ends at 120 + 3960 = 4080 and the
  // final one begins at 4740, while this key spans 4140 to 4680.
  AddKey("Command4", {4140, 4392, 540, 276}, Text(Txt::UnitsInverse), Txt::UnitsInverseTip, [this] { Invert(); });
  clearKey_ = AddKey("Command9", {120, kKeyRow, 720, kKeyHeight}, "C", Txt::UnitsClearTip, [this] { ClearEntry(); });
  clearKey_->SetColours(kClearColours);
  // Caption and tip stay empty because `SetPicture` supplies the picture and its text.
  AddKey("Command7", {900, kKeyRow, 720, kKeyHeight}, {}, {}, [this] {
    GoToCalculator();
  })->SetPicture("tools/calculator", Text(Txt::UnitsCalculatorTip));
  AddKey("Command8", {2700, kKeyRow, 1380, kKeyHeight}, Text(Txt::History), Txt::UnitsHistoryTip,
         [this] { history_->ShowOrHide(); });
  AddKey("Command6", {4740, kKeyRow, 720, kKeyHeight}, "EXP", Txt::UnitsExponentTip, [this] {
    converter_.ShowExponents();
    Refresh();
  });
}

void ConverterWindow::AddMemoryKeys() {
  auto* arrow = Add<Label>(Client(), "Label6", {5880, kKeyRow, 420, kKeyHeight}, ">>", Qt::AlignCenter);
  arrow->setFont(BoldScreenFont());
  arrow->setToolTip("Copiar a...");
  // Memories count from 0 but are shown from 1: memory 0 is R1 at 6360, memory 1 is R2 at 6960.
  // Index 4 would begin at 8760 and run past the window's width of 8820, so more than four
  // memories need another layout.
  for (int memory = 0; memory < std::ssize(shell_.Settings.InterModuleMemory); ++memory) {
    const QString number = QString::number(memory + 1);
    Button* key = AddKey(ElementName("Command3", memory), {6360 + 600 * memory, kKeyRow, 540, kKeyHeight}, "R" + number,
                         {}, [this, memory] { StoreFactor(memory); });
    // Set apart from `AddKey`, which takes a fixed phrase and could not append the number.
    key->setToolTip(Text(Txt::UnitsMemoryTip) + number);
    key->SetColours(kMemoryColours);
  }
}

Picture* ConverterWindow::AddIndicator(const QString& name, int left, const QString& picture, Phrase tip) {
  auto* indicator = Add<Picture>(Client(), name, {left, 120, 312, 312}, picture);
  indicator->setToolTip(Text(tip));
  return indicator;
}

void ConverterWindow::ToggleUnit(int index) {
  converter_.ToggleUnit(index);
  Refresh();
  SelectEntry();
}

// The entry is selected only when the conversion succeeds; otherwise the cursor stays where the
// user was typing. The selection survives `Refresh` as long as the converter's entry equals the
// text in the box, which is then not set again.
void ConverterWindow::ConvertEntry() {
  if (converter_.ConvertEntry()) readout_.EntryBox()->selectAll();
  Refresh();
}

void ConverterWindow::Invert() {
  converter_.Invert();
  Refresh();
  SelectEntry();
}

// After each conversion the focus is back in the entry box with its whole value selected, the one typed or the one
// taken over from the calculator, so the next value is typed over it. Showing a new value has put the cursor after it.
void ConverterWindow::SelectEntry() {
  // With no pair chosen there is no conversion to follow up, so the focus stays on the unit button
  // just clicked.
  if (!converter_.HasPair()) return;
  readout_.EntryBox()->setFocus();
  readout_.EntryBox()->selectAll();
}

// The calculator is zeroed as well, because its display is what the next activation of this window
// takes over.
void ConverterWindow::ClearEntry() {
  converter_.ClearValues();
  shell_.Links.ZeroCalculatorDisplay();
  Refresh();
}

void ConverterWindow::GoToCalculator() {
  shell_.Links.ZeroCalculatorDisplay();
  Window* calculator = shell_.Tools.Find(Tool::Calculator);
  // `Find` can return null, in which case `Open` alone has to bring the calculator up.
  if (calculator && calculator->isMinimized()) calculator->RestoreToNormal();
  shell_.Tools.Open(Tool::Calculator);
}

// The factor and its description share one index in two arrays and have to be written together.
// Without a pair the memory keeps its former content.
void ConverterWindow::StoreFactor(int memory) {
  if (!converter_.HasPair()) return;
  shell_.Settings.InterModuleMemory[memory] = converter_.ConversionFactor();
  shell_.Settings.InterModuleMemoryLabel[memory] = converter_.FactorDescription();
}

// Call this after each change to the converter made from this window, since the views do not watch
// it.
void ConverterWindow::Refresh() {
  board_.Refresh();
  readout_.Refresh();
  history_->Follow(converter_.ConversionHistory());
}

}  // namespace velquo::units
