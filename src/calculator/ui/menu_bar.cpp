/*
 * Builds the calculator's menu bar once, in the constructor, partly from tables whose rows hold an
 * entry's name, caption, shortcut and help topic. Most entries pass through AddCommand, which
 * wraps the action with its topic by the keypad's AsKey. The file entries look up their action
 * when chosen, so the owner can supply it later through Bind. ShowLayout then fits the finished
 * bar to the normal or the scientific layout, and has to run once before the what's-this entry has
 * a text.
 */
#include "calculator/ui/menu_bar.h"

#include "calculator/ui/topics.h"
#include "texts/calculator.h"
#include "texts/common.h"

namespace velquo::calculator {
namespace {

// A tool that the programs menu opens. WithControl is the key that opens it together with Ctrl.
struct ProgramRow {
  const char* Name;
  Phrase Caption;
  Qt::Key WithControl;
  Tool Opens;
  int HelpTopic;
};

// The entries' actions keep references to these rows, which is sound because the table lives as
// long as the program. The order here is the order in the menu.
constexpr ProgramRow kPrograms[] = {
    {"Alarmacalc", Txt::StopwatchName, Qt::Key_A, Tool::Stopwatch, Topic::kStopwatch},
    {"calen1", Txt::Calendar, Qt::Key_D, Tool::Calendar, Topic::kCalendar},
    {"conversion", Txt::CalcConverter, Qt::Key_C, Tool::UnitConverter, Topic::kConverter},
    {"evaluator", Txt::Evaluator, Qt::Key_E, Tool::Evaluator, Topic::kEvaluator},
    {"prestamos", Txt::BankingOperations, Qt::Key_O, Tool::Banking, Topic::kBanking},
    {"tablap", Txt::PeriodicTable, Qt::Key_T, Tool::PeriodicTable, Topic::kPeriodicTable},
    {"simuloto", Txt::LotteryName, Qt::Key_L, Tool::Lottery, Topic::kLottery},
};

// A page of data that is itself a help topic: HelpTopic is both what the entry opens and what
// explains it.
struct PageRow {
  const char* Name;
  Phrase Caption;
  Qt::Key WithControl;
  int HelpTopic;
};

constexpr PageRow kDataPages[] = {
    {"phonees", Txt::CalcSpanishDiallingCodes, Qt::Key_S, Topic::kSpanishDiallingCodes},
    {"phoneint", Txt::CalcInternationalDiallingCodes, Qt::Key_N, Topic::kInternationalDiallingCodes},
    {"PostalCodes", Txt::CalcSpanishPostalCodes, Qt::Key_P, Topic::kSpanishPostalCodes},
};

// A submenu with two entries, one that restores the default colour and one that asks for a colour.
struct ColourRow {
  const char* Menu;
  Phrase Caption;
  const char* DefaultEntry;
  const char* DefineEntry;
  // A pointer to member, so that the same code can write the setting in the user's settings and
  // read it from a fresh Settings object.
  ColourNumber Settings::*Setting;
};

constexpr ColourRow kColours[] = {
    {"colorfondo", Txt::CalcWindowColour, "colorfonpred1", "colorfondef1", &Settings::WindowBackColor},
    {"colorvisor", Txt::CalcDisplayColour, "colorpred1", "colordef1", &Settings::DisplayBackColor},
    {"colorfuent1", Txt::CalcDisplayTextColour, "colorfu1pred1", "colorfu1def1", &Settings::DisplayTextColor},
};

}  // namespace

// The order of these calls is the order of the menus on the bar.
Menus::Menus(ToolWindow& window, Keypad& keys, ColourScheme& colours)
    : window_(window), shell_(window.Services()), keys_(keys), colours_(colours) {
  AddFileMenu();
  AddProgramsMenu();
  AddEntertainmentMenu();
  AddOptionsMenu();
  AddMiscellanyMenu();
  AddHelpMenus();
  window_.SetMenuBarColor(Qt::white);
}

// Hides the file, entertainment and miscellany menus in the normal layout; the others stay. There
// the what's-this entry also shrinks to "?".
void Menus::ShowLayout(bool isScientific) {
  for (QMenu* menu : scientificMenus_) menu->menuAction()->setVisible(isScientific);
  whatsThis_->setText(isScientific ? window_.Text(Txt::WhatsThisMenu) : "?");
  // Entry 0 is the normal layout and entry 1 the scientific one, as AddOptionsMenu fills them.
  TickOnly(layouts_, isScientific ? 1 : 0);
}

void Menus::AddFileMenu() {
  const auto add = [this](QMenu* menu, const QString& name, Phrase caption, int helpTopic, FileEntry entry) {
    // Captures a reference to the element and not a copy of the function, which is still empty
    // while the constructor runs. An entry without an action does nothing.
    AddCommand(menu, name, caption, helpTopic, [&action = fileActions_[static_cast<int>(entry)]] {
      if (action) action();
    });
  };
  // emplace_back returns the new element, so the menu is both listed for ShowLayout and filled
  // here.
  QMenu* file = scientificMenus_.emplace_back(AddTopMenu("archivo", Txt::FileMenu));
  add(file, "graficoest", Txt::CalcStatisticsChart, Topic::kStatisticsChart, FileEntry::StatisticsChart);
  file->addSeparator();
  add(file, "abrirest", Txt::CalcOpenStatistics, Topic::kOpenStatistics, FileEntry::OpenStatistics);
  QMenu* import = AddSubmenu(file, "imporest", Txt::CalcImportStatistics);
  add(import, "imporcsv", Txt::CalcCsvTool, Topic::kCsvTool, FileEntry::CsvTool);
  file->addSeparator();
  add(file, "guardarest", Txt::CalcSaveStatistics, Topic::kSaveStatistics, FileEntry::SaveStatistics);
  QMenu* exportAs = AddSubmenu(file, "exporest", Txt::CalcExportStatistics);
  add(exportAs, "exporcsv", Txt::CalcCsvFile, Topic::kExportCsv, FileEntry::ExportCsv);
  file->addSeparator();
  QMenu* print = AddSubmenu(file, "imprimir", Txt::Print);
  add(print, "estadística", Txt::CalcStatistics, Topic::kPrintStatistics, FileEntry::PrintStatistics);
  add(print, "registros", Txt::History, Topic::kPrintHistory, FileEntry::PrintHistory);
  add(print, "imprimeAux", Txt::CalcAuxiliaryDisplay, Topic::kPrintAuxiliaryDisplay, FileEntry::PrintAuxiliaryDisplay);
}

void Menus::AddProgramsMenu() {
  QMenu* programs = AddTopMenu("programas", Txt::CalcProgramsMenu);
  for (const ProgramRow& row : kPrograms) {
    const auto open = [this, &row] { shell_.Tools.Open(row.Opens); };
    AddCommand(programs, row.Name, row.Caption, row.HelpTopic, open, Qt::CTRL | row.WithControl);
  }
}

void Menus::AddEntertainmentMenu() {
  QMenu* menu = scientificMenus_.emplace_back(AddTopMenu("entretenimiento", Txt::CalcEntertainmentMenu));
  // The address is read at the moment of the click, so a change in the settings takes effect
  // without rebuilding the menu.
  const auto open = [this] { shell_.OpenWebPage(shell_.Settings.WebAddress); };
  AddCommand(menu, "internet", Txt::CalcInternet, Topic::kWebPage, open, Qt::CTRL | Qt::Key_I);
}

void Menus::AddOptionsMenu() {
  QMenu* options = AddTopMenu("opcalc", Txt::OptionsMenu);
  QMenu* modes = AddSubmenu(options, "modocalc", Txt::CalcMode);
  // Choosing an entry just reports the wish through OnLayoutChosen. The tick is placed by
  // ShowLayout, which relies on this order.
  layouts_ = {AddTickEntry(modes, "Calcmode(0)", Caption(Txt::CalcNormal),
                           keys_.AsKey(Topic::kNormalLayout, [this] { OnLayoutChosen(false); })),
              AddTickEntry(modes, "Calcmode(1)", Caption(Txt::CalcScientific),
                           keys_.AsKey(Topic::kScientificLayout, [this] { OnLayoutChosen(true); }))};
  options->addSeparator();
  AddColourMenus(options);
  options->addSeparator();
  AddCommand(options, "preferencias", Txt::Preferences, Topic::kPreferences,
             [this] { shell_.Tools.Open(Tool::Preferences); });
}

void Menus::AddColourMenus(QMenu* options) {
  for (const ColourRow& row : kColours) {
    const auto set = [this, &row](ColourNumber colour) {
      // The setting is written before Repaint, so that whoever repaints finds the new colour
      // there.
      shell_.Settings.*row.Setting = colour;
      colours_.Repaint();
    };
    QMenu* menu = AddSubmenu(options, row.Menu, row.Caption);
    // A newly made Settings object supplies the default, so no second table of default colours has
    // to be kept in step.
    AddCommand(menu, row.DefaultEntry, Txt::ByDefault, Topic::kColours, [set, &row] { set(Settings().*row.Setting); });
    AddCommand(menu, row.DefineEntry, Txt::CalcDefineColour, Topic::kColours, [this, set] {
      // If the dialog returns no colour, the setting stays as it is and nothing is repainted.
      if (const auto colour = shell_.StandardDialogs.ChooseColour({}, &window_)) set(ToColourNumber(*colour));
    });
  }
}

void Menus::AddMiscellanyMenu() {
  QMenu* menu = scientificMenus_.emplace_back(AddTopMenu("variosF", Txt::CalcMiscellanyMenu));
  AddCommand(menu, "cuadernoMat", Txt::CalcNotebook, Topic::kNotebook, [this] { shell_.Help.ShowNotebook(); });
  // Joins a fixed name with a translated phrase, so the text is put together here and goes to
  // AddEntry directly, with the leading space that Caption would give.
  const QString geometry = ' ' + window_.WithColon("GeoZERN") + ' ' + window_.Text(Txt::AreasAndVolumes);
  AddEntry(menu, "geozern1", geometry, keys_.AsKey(Topic::kGeometry, [this] { shell_.Tools.Open(Tool::Geometry); }));
  menu->addSeparator();
  for (const PageRow& row : kDataPages) {
    const auto show = [this, &row] { shell_.Help.ShowContextHelp(row.HelpTopic); };
    AddCommand(menu, row.Name, row.Caption, row.HelpTopic, show, Qt::CTRL | row.WithControl);
  }
}

void Menus::AddHelpMenus() {
  QMenu* help = AddTopMenu("ayuda", Txt::HelpMenuBesideFile);
  AddCommand(help, "mnuayuda", Txt::CalcHelpTopics, Topic::kHelpTopics, [this] { shell_.Help.ShowContents(); });
  AddCommand(help, "acerca", Txt::About, Topic::kAbout, [this] { shell_.Tools.Open(Tool::About); });
  // Goes without AsKey, because an entry wrapped by it shows its topic while the mode is on, and
  // this one must then end the mode. Its text is empty until ShowLayout sets it.
  whatsThis_ = AddEntry(window_.MenuBar(), "locualo", {}, [&help = shell_.Help] {
    help.WhatsThisMode() ? help.EndWhatsThisMode() : help.BeginWhatsThisMode();
  });
}

// Captions on the bar go in as they are; those inside a menu get their leading space from Caption.
QMenu* Menus::AddTopMenu(const QString& name, Phrase caption) {
  return AddMenu(window_.MenuBar(), name, window_.Text(caption));
}

QMenu* Menus::AddSubmenu(QMenu* menu, const QString& name, Phrase caption) {
  return AddMenu(menu, name, Caption(caption));
}

// AsKey ties the action to its help topic, so an entry added without it would act even in the
// what's-this mode.
void Menus::AddCommand(QMenu* menu, const QString& name, const Wording& caption, int helpTopic,
                       std::function<void()> action, const QKeySequence& shortcut) {
  AddEntry(menu, name, Caption(caption), keys_.AsKey(helpTopic, std::move(action)), shortcut);
}

QString Menus::Caption(const Wording& caption) const { return ' ' + caption.In(window_.UserLocale().TextLanguage); }

}  // namespace velquo::calculator
