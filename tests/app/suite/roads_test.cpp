/*
 * Works the whole suite as a user would and checks what passes from one tool to another: windows
 * opened from menus, figures, plotted series, imported columns, box titles, settings and shared
 * memories. Each test builds its own WholeSuite, whose shell the windows share, and acts on them
 * through window drivers. File dialogs, the printer and the answers to boxes are scripted, so a
 * file name, an outcome or an answer has to be set before the step that asks for it. Several
 * checks first activate a window, because that is when it takes up what changed elsewhere.
 */
#include <map>
#include <set>

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QTableView>

#include <gmock/gmock.h>

#include "app/suite/whole_suite.h"
#include "platform/core/files.h"
#include "platform/ui/placement.h"
#include "shell/ui/lifecycle.h"
#include "shell/ui/tool_window.h"
#include "texts/common.h"

namespace velquo {
namespace {

using testing::ElementsAre;

struct MenuRoad {
  const char* Entry;
  Tool Opens;
};

// Every program that the calculator's menus name opens, the scientific layout's own entries too.
TEST(Roads, TheCalculatorsMenusOpenEveryTool) {
  WholeSuite suite;
  // The scientific layout comes first, as some of the entries below belong to it.
  suite.Open(Tool::Calculator).Choose("Calcmode(1)");
  const MenuRoad roads[] = {
      {"Alarmacalc", Tool::Stopwatch},     {"calen1", Tool::Calendar},   {"conversion", Tool::UnitConverter},
      {"evaluator", Tool::Evaluator},      {"prestamos", Tool::Banking}, {"tablap", Tool::PeriodicTable},
      {"simuloto", Tool::Lottery},         {"geozern1", Tool::Geometry}, {"imporcsv", Tool::CsvConverter},
      {"preferencias", Tool::Preferences}, {"acerca", Tool::About},
  };
  for (const MenuRoad& road : roads) {
    suite.Drive(Tool::Calculator).Choose(road.Entry);
    EXPECT_TRUE(suite.Shell.Tools.IsShown(road.Opens)) << road.Entry;
    // Closing the window before the next round keeps it from standing in the way of the next road.
    // The test for IsShown lets the loop go on to the other entries when one fails to open its
    // tool.
    if (suite.Shell.Tools.IsShown(road.Opens)) suite.Drive(road.Opens).Close();
    suite.Settle();
  }

  // The same entry is chosen twice: without data it must answer with an error box, and with three
  // pairs of values it must open the chart.
  suite.Drive(Tool::Calculator).Choose("graficoest");
  EXPECT_EQ(suite.LastBoxText(), suite.ErrorText(ErrorCode::NoStatisticsToPlot));
  suite.Statistics().Assign(statistics::Side::X, {1, 2, 3});
  suite.Statistics().Assign(statistics::Side::Y, {2, 4, 7});
  suite.Drive(Tool::Calculator).Choose("graficoest");
  EXPECT_TRUE(suite.Shell.Tools.IsShown(Tool::Chart));
}

// The converter and the geometry tool read the calculator's display in the user's own notation.
TEST(Roads, TheCalculatorsDisplayReachesTheConverterAndTheGeometryTool) {
  WholeSuite suite(Language::French, ',');
  WindowDriver calculator = suite.Open(Tool::Calculator);
  calculator.Type("1,5");
  ASSERT_EQ(calculator.Text("numero"), "1,5");

  WindowDriver geometry = suite.Open(Tool::Geometry);
  geometry.DoubleClick("Text1(1)");
  geometry.Choose("FromCalc(1)");
  EXPECT_EQ(geometry.Text("Text1(1)"), "1,5");

  WindowDriver converter = suite.Open(Tool::UnitConverter);
  converter.Click("Command1(31)");  // feet
  converter.Click("Command1(6)");   // metres
  converter.Click("Command7");
  ASSERT_TRUE(suite.Shell.Tools.IsShown(Tool::Calculator));
  calculator.Type("10");
  converter.Activate();
  // Ten feet of 0.3048 m are 3.048 m, written with the decimal comma. The calculator still showed
  // 1,5 before, so this also needs the typed 10 to start a new entry: 1,510 feet would give about
  // 0,46.
  EXPECT_EQ(converter.Text("Text4"), "3,048");
}

// What the stopwatch arms shows in the status bar of every window that has the indicator, open before or after.
TEST(Roads, AnArmedAlarmShowsInEveryStatusBar) {
  WholeSuite suite;
  const Tool watchers[] = {Tool::Calculator, Tool::Banking, Tool::Lottery};
  for (const Tool tool : watchers) suite.Open(tool);
  const QStringList tips = {suite.Shell.Text(Txt::AlarmArmedTip), suite.Shell.Text(Txt::AlarmOnTip)};
  // Finds the indicator by its tooltip, either of two texts. A hidden panel does not count, since
  // a window may hold the indicator without showing it.
  const auto shown = [&](Tool tool) {
    for (const QWidget* panel : suite.Drive(tool).Window().findChildren<QWidget*>()) {
      if (tips.contains(panel->toolTip()) && panel->isVisibleTo(&suite.Drive(tool).Window())) return true;
    }
    return false;
  };
  // Without this check, an indicator that is on from the start would pass the one after arming.
  for (const Tool tool : watchers) EXPECT_FALSE(shown(tool)) << static_cast<int>(tool);

  WindowDriver stopwatch = suite.Open(Tool::Stopwatch);
  stopwatch.Fill("Text1(1)", "23");
  stopwatch.Fill("Text1(1)", "59");
  stopwatch.Fill("Text1(2)", "00");
  stopwatch.Click("Check1");
  stopwatch.Click("Command4");
  ASSERT_EQ(suite.Shell.Session.AlarmArmedState, AlarmState::AlarmArmed);
  for (const Tool tool : watchers) {
    suite.Drive(tool).Activate();
    EXPECT_TRUE(shown(tool)) << static_cast<int>(tool);
  }
}

// Statistics, banking and lottery hand their series to the plot window, which draws them on top of the others.
TEST(Roads, SeriesReachThePlotWindow) {
  WholeSuite suite;
  // An ASSERT that fails in here leaves the lambda alone, so the test goes on with the next
  // source. The plot window is closed at the end; otherwise the next source would find it already
  // shown and prove nothing. A picture is saved only if VELQUO_SCREENSHOTS names a folder.
  const auto expectPlotted = [&](const char* source) {
    suite.Settle();
    ASSERT_TRUE(suite.Shell.Tools.IsShown(Tool::Plotter)) << source;
    QWidget& plot = suite.Drive(Tool::Plotter).Window();
    EXPECT_TRUE(plot.isActiveWindow()) << source;
    const QString folder = qEnvironmentVariable("VELQUO_SCREENSHOTS");
    if (!folder.isEmpty()) plot.grab().save(folder + "/plot-" + source + ".png");
    suite.Drive(Tool::Plotter).Close();
    suite.Settle();
  };

  suite.Open(Tool::Calculator).Choose("Calcmode(1)");
  suite.Statistics().Assign(statistics::Side::X, {1, 2, 3});
  suite.Statistics().Assign(statistics::Side::Y, {2, 4, 7});
  suite.Drive(Tool::Calculator).Click("Command70(1)");
  expectPlotted("statistics");

  WindowDriver banking = suite.Open(Tool::Banking);
  // Each figure is typed first and then put in its place by a function key. Qt numbers these keys
  // in sequence, so box 0, 1 and 2 give F1 for 10000, F2 for 6 and F3 for 1; F12 follows once the
  // three are in.
  for (int box = 0; const char* figure : {"10000", "6", "1"}) {
    banking.Type(figure);
    banking.Press(static_cast<Qt::Key>(Qt::Key_F1 + box++));
  }
  banking.Press(Qt::Key_F12);
  banking.ClickCell("Bancolist", 1, 3);
  banking.Click("Command3");
  expectPlotted("banking");

  WindowDriver lottery = suite.Open(Tool::Lottery);
  lottery.Choose("manualoto");
  lottery.Click("Command1(1)");
  for (int tile = 0; tile < 6; ++tile) lottery.Click(ElementName("Label10", tile));
  lottery.Click("Command9");
  lottery.Choose("lotoestmostrar1");
  expectPlotted("lottery");
}

// Columns imported by the CSV tool show in the calculator's statistics grids, in the user's notation.
TEST(Roads, TheCsvToolFillsTheStatisticsGrids) {
  WholeSuite suite(Language::Catalan, ',');
  suite.Open(Tool::Calculator).Choose("Calcmode(1)");
  suite.Drive(Tool::Calculator).Choose("imporcsv");
  WindowDriver csv = suite.Drive(Tool::CsvConverter);
  // The file writes its decimals with a point although the user's notation has a comma, so 1.5
  // must reach the grid as "1,5". The path is handed to the dialog before the click that asks for
  // it.
  WriteFileAtomically(suite.DataFile("mesures.csv"), "x,y\n1.5,10\n2.25,20\n");
  suite.Dialogs.NextFile = suite.DataFile("mesures.csv");
  csv.Click("Command1");
  csv.Click("Command2");
  for (const int column : {0, 1}) {
    csv.ClickCell("MSFlexGrid1", 0, column);
    csv.Choose(QString("flexcolX(%1)").arg(column));
  }
  csv.Click("Command3(1)");
  WindowDriver calculator = suite.Drive(Tool::Calculator);
  // Exactly two rows: the heading line "x,y" must not arrive as data.
  EXPECT_THAT(calculator.Rows("MSFlexGrid1(0)"), ElementsAre("1,5", "2,25"));
  EXPECT_THAT(calculator.Rows("MSFlexGrid1(1)"), ElementsAre("10", "20"));
}

// A cast to a reference throws if the window is no ToolWindow, which fails the test instead of
// reading through a null pointer.
QString ToolNameOf(WindowDriver& window) { return dynamic_cast<const ToolWindow&>(window.Window()).ToolName(); }

// With no box shown yet the title is empty, because back() on an empty list is undefined.
QString LastBoxTitle(const WholeSuite& suite) { return suite.Boxes.empty() ? QString() : suite.Boxes.back().Title; }

// Whichever windows were opened and used before, an error box names the window that raises it, and the operation only
// while that operation runs.
TEST(Roads, EveryErrorBoxNamesTheWindowThatRaisesItAndNoFinishedOperation) {
  WholeSuite suite;
  std::set<QString> names;
  for (const Tool tool : kOpenableTools) {
    WindowDriver window = suite.Open(tool);
    const auto& owner = dynamic_cast<const ToolWindow&>(window.Window());
    const QString prefix = "Velquo  -  " + owner.ToolName() + "  -  ";
    EXPECT_FALSE(owner.ToolName().isEmpty()) << static_cast<int>(tool);
    names.insert(owner.ToolName());
    {
      // The operation lasts as long as this object, so the inner braces matter: the box raised
      // inside them ends in "Work", and the one raised after them must have nothing behind the
      // tool's name.
      const OperationScope scope = owner.BeginOperation(QString("Work"));
      suite.Shell.Boxes.ShowErrorMessage(ErrorCode::InvalidEntry);
      EXPECT_EQ(LastBoxTitle(suite), prefix + "Work");
    }
    suite.Shell.Boxes.ShowErrorMessage(ErrorCode::InvalidEntry);
    EXPECT_EQ(LastBoxTitle(suite), prefix);
  }
  // A set drops duplicates, so equal sizes mean that no two tools share a name. Two that did could
  // not be told apart by the titles checked here.
  EXPECT_EQ(names.size(), std::size(kOpenableTools));

  // Boxes of work that a window does while another one is active, as from a popup or a timer, name their own window.
  WindowDriver banking = suite.Drive(Tool::Banking);
  for (const auto& [figure, key] : {std::pair{"10000", Qt::Key_F1}, {"6", Qt::Key_F2}, {"1", Qt::Key_F3}}) {
    banking.Type(figure);
    banking.Press(key);
  }
  banking.Press(Qt::Key_F12);
  banking.Type("5");
  auto& amounts = banking.Find<QTableView>("Bancolist");
  amounts.selectionModel()->select(QItemSelection(amounts.model()->index(2, 1), amounts.model()->index(6, 1)),
                                   QItemSelectionModel::Select);
  // From here on printing fails, which gives the entries that print an error box to raise.
  suite.Printer.Outcome = PrintOutcome::Failed;
  const auto choose = [](const char* entry) {
    // Triggers the action itself instead of going through the driver's Choose, as the work has to
    // run while another window is active.
    return [entry](WindowDriver& window) { window.Find<QAction>(entry).trigger(); };
  };
  struct Elsewhere {
    Tool Raiser;
    std::function<void(WindowDriver&)> Act;
    ErrorCode Shown;
    // The answer to the first question, if the work asks one.
    std::function<void()> Answer = [] {};
  };
  // The figure is captured by value, because the returned function runs after this call has ended;
  // the suite outlives both and can be held by reference.
  const auto typing = [&](const char* figure) { return [&suite, figure] { suite.AnswerBoxWith(figure); }; };
  const Elsewhere raised[] = {
      {Tool::Banking, choose("PrestIinteres"), ErrorCode::InvalidEntry, typing("0")},
      {Tool::Banking, choose("PrestTiempo"), ErrorCode::InvalidEntry, typing("-1")},
      {Tool::Banking, [](WindowDriver& window) { window.Find<QAbstractButton>("Command9").click(); },
       ErrorCode::RepaymentTooSmall},
      {Tool::Banking, choose("SumaCol"), ErrorCode::PrintFailed, [&suite] { suite.AnswerBox(1); }},
      {Tool::Calculator, choose("registros"), ErrorCode::PrintFailed},
      {Tool::UnitConverter, choose("hisimp"), ErrorCode::PrintFailed},
      {Tool::PeriodicTable, choose("elementoimpr"), ErrorCode::PrintFailed},
      {Tool::Calendar, choose("imprecal(1)"), ErrorCode::PrintFailed},
  };
  for (const Elsewhere& box : raised) {
    // The evaluator is made active before each row, so a title taken from the active window would
    // carry the wrong name. The answer has to be waiting before Act, which raises the question.
    suite.Drive(Tool::Evaluator).Activate();
    box.Answer();
    WindowDriver window = suite.Drive(box.Raiser);
    box.Act(window);
    suite.Settle();
    EXPECT_EQ(suite.LastBoxText(), suite.ErrorText(box.Shown));
    EXPECT_TRUE(LastBoxTitle(suite).startsWith("Velquo  -  " + ToolNameOf(window) + "  -  "))
        << LastBoxTitle(suite).toStdString();
  }
}

// The roads on which boxes once carried another tool's name or a finished operation.
TEST(Roads, ErrorBoxesOnceStaleNowNameTheirOwnToolAndOperation) {
  WholeSuite suite;
  WindowDriver preferences = suite.Open(Tool::Preferences);
  preferences.Click("Image2");
  suite.Settle();
  suite.Drive(Tool::Preferences).Activate();
  suite.Dialogs.NextFile = suite.DataFile("song.mp3");
  suite.Drive(Tool::Preferences).Click("Command4");
  // Compared whole, operation included, whereas the loop of the test above compares only the start
  // of the title.
  EXPECT_EQ(LastBoxTitle(suite), "Velquo  -  Preferencias  -  Sonidos");

  suite.Open(Tool::ControlCentre);
  suite.System.AcceptsShutDown = false;
  // Both the system's refusal and the answer "apagar" are prepared before the click with Ctrl,
  // which starts the request that ends in the box checked below.
  suite.AnswerBoxWith("apagar");
  suite.Open(Tool::About).Click("Image1", Qt::LeftButton, Qt::ControlModifier);
  suite.Settle();
  EXPECT_EQ(suite.LastBoxText(), suite.ErrorText(ErrorCode::NotPossibleNow));
  EXPECT_EQ(LastBoxTitle(suite), "Velquo  -  Acerca de...  -  Área Restringida");

  suite.Open(Tool::ControlCentre);
  suite.Printer.Outcome = PrintOutcome::Failed;
  suite.Open(Tool::Calculator).Choose("registros");
  EXPECT_EQ(suite.LastBoxText(), suite.ErrorText(ErrorCode::PrintFailed));
  EXPECT_EQ(LastBoxTitle(suite), "Velquo  -  VantaCalc  -  Imprimir");
}

// After the plot window was used, a calculator error is titled with the calculator's name, not the plot's.
TEST(Roads, TheCalculatorsBoxesKeepItsNameAfterThePlotWindow) {
  WholeSuite suite;
  WindowDriver calculator = suite.Open(Tool::Calculator);
  // Read from the window before the plot is opened, so that the comparison at the end does not
  // depend on a spelled-out name.
  const QString calculatorName = ToolNameOf(calculator);
  calculator.Choose("Calcmode(1)");
  suite.Statistics().Assign(statistics::Side::X, {1, 2, 3});
  suite.Statistics().Assign(statistics::Side::Y, {2, 4, 7});
  suite.Drive(Tool::Calculator).Click("Command70(1)");
  suite.Settle();
  ASSERT_TRUE(suite.Shell.Tools.IsShown(Tool::Plotter));

  suite.Drive(Tool::Calculator).Activate();
  // An exponent sign with no figure after it is no number, which makes the key below raise the
  // error box.
  suite.Drive(Tool::Calculator).Type("2e");
  suite.Drive(Tool::Calculator).Click("Command7");
  ASSERT_EQ(suite.LastBoxText(), suite.ErrorText(ErrorCode::InvalidEntry));
  EXPECT_TRUE(LastBoxTitle(suite).startsWith("Velquo  -  " + calculatorName + "  -  "))
      << LastBoxTitle(suite).toStdString();
}

// The formula key writes a truth value in the window's language, as the evaluator lists it.
TEST(Roads, TheFormulaKeyShowsATruthValueInTheUsersLanguage) {
  struct Case {
    Language Window;
    const char* Formula;
    const char* Shown;
  };
  // With x = 2,5 on the display, x>1 is true, x<1 is false and x+1 is 3,5. The last row shows that
  // a formula with a numeric result is still written as a number, in the user's notation.
  const Case cases[] = {
      {Language::Spanish, "x>1", "Verdadero"}, {Language::French, "x<1", "Faux"}, {Language::French, "x+1", "3,5"}};
  for (const Case& test : cases) {
    WholeSuite suite(test.Window, ',');
    WindowDriver calculator = suite.Open(Tool::Calculator);
    calculator.Choose("Calcmode(1)");
    suite.Drive(Tool::Calculator).Type("2,5");
    suite.Drive(Tool::Calculator).Click("Text3(3)");
    suite.Drive(Tool::Calculator).Fill("Text4", test.Formula);
    suite.Drive(Tool::Calculator).Click("Command83");
    EXPECT_EQ(suite.Drive(Tool::Calculator).Text("numero"), test.Shown) << test.Formula;
    EXPECT_TRUE(suite.Boxes.empty()) << test.Formula;
  }
}

// Windows read the settings at their next activation: a rate and a silence saved in the preferences reach every
// window that was already open.
TEST(Roads, APreferenceReachesEveryOpenWindow) {
  WholeSuite suite(Language::French, ',');
  const QString soundTip = suite.Shell.Text(Txt::SoundsOnTip);
  // Hidden controls are passed over, so an indicator that a window keeps but does not show counts
  // as absent.
  const auto shows = [&](Tool tool, const std::function<bool(const QWidget&)>& test) {
    const QWidget& window = suite.Drive(tool).Window();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
      if (control->isVisibleTo(&window) && test(*control)) return true;
    }
    return false;
  };
  const auto soundIndicator = [&](const QWidget& control) { return control.toolTip() == soundTip; };
  const auto rate = [](const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label && label->text() == "1 euro = 200,5 pts";
  };
  const Tool withSound[] = {Tool::Calculator, Tool::Banking, Tool::Lottery, Tool::UnitConverter, Tool::PeriodicTable};
  for (const Tool tool : withSound) {
    suite.Open(tool);
    EXPECT_TRUE(shows(tool, soundIndicator)) << static_cast<int>(tool);
  }

  WindowDriver preferences = suite.Open(Tool::Preferences);
  preferences.Fill("valor", "200,5");
  preferences.Click("Check1");
  preferences.Click("Command2");
  // An exact comparison is sound here, since 200.5 has an exact binary form. The typed text has a
  // comma, so the entry must have been read in the user's notation.
  ASSERT_EQ(suite.Shell.Settings.ExchangeRate, 200.5);
  for (const Tool tool : withSound) {
    // The windows stayed open while the preferences were saved; activating them is what makes them
    // read the new settings.
    suite.Drive(tool).Activate();
    EXPECT_FALSE(shows(tool, soundIndicator)) << static_cast<int>(tool);
  }
  for (const Tool tool : {Tool::Calculator, Tool::Banking}) EXPECT_TRUE(shows(tool, rate)) << static_cast<int>(tool);
}

// What the banking window and the geometry tool leave in the shared memories, the calculator recalls, and the next
// start finds again.
TEST(Roads, TheSharedMemoriesReachTheCalculatorAndTheNextStart) {
  WholeSuite suite(Language::Spanish, ',');
  StartUp(suite.Shell);
  suite.Settle();
  WindowDriver banking = suite.Open(Tool::Banking);
  for (int box = 0; const char* figure : {"10000", "6", "1"}) {
    banking.Type(figure);
    banking.Press(static_cast<Qt::Key>(Qt::Key_F1 + box++));
  }
  banking.Press(Qt::Key_F12);
  const QString finalCapital = banking.Text("total");
  ASSERT_FALSE(finalCapital.isEmpty());

  WindowDriver calculator = suite.Open(Tool::Calculator);
  calculator.Click("Command74(1)");
  EXPECT_EQ(calculator.Text("numero"), finalCapital);

  // A spherical cap of radius 1 and height 1 holds 2π/3.
  WindowDriver geometry = suite.Open(Tool::Geometry);
  geometry.Fill("Text1(1)", "1");
  geometry.Fill("Text1(2)", "1");
  geometry.Click("chameleonButton2");
  geometry.Click("chameleonButton3");
  calculator.Click("Command74(2)");
  // The volume is πh²(3r - h)/3, here π·1·2/3 = 2.09439..., shown as 2,0944. The banking result
  // was recalled with key 1 and this one with key 2, so the two tools do not overwrite each other.
  EXPECT_EQ(calculator.Text("numero"), "2,0944");

  suite.Drive(Tool::ControlCentre).Close();
  Settings stored;
  // A second SettingsFile on the same folder reads what was stored, rather than the values still
  // held in memory.
  ASSERT_TRUE(SettingsFile(suite.Shell.Session.AppFolder).LoadSettingsFile(stored));
  EXPECT_EQ(stored.InterModuleMemory, suite.Shell.Settings.InterModuleMemory);
  EXPECT_EQ(stored.InterModuleMemoryLabel[1], suite.Shell.Settings.InterModuleMemoryLabel[1]);
  // Keeps the comparisons above from passing merely because nothing was remembered on either side.
  EXPECT_NE(stored.InterModuleMemory[1], 0);
}

// Quitting from the control centre with every tool open asks for the unsaved events and bets, and keeps what the tools
// store as they close.
TEST(Roads, QuittingWithEveryToolOpenLosesNothing) {
  WholeSuite suite;
  StartUp(suite.Shell);
  suite.Settle();
  WindowDriver centre = suite.Drive(Tool::ControlCentre);
  for (const Tool tool : kOpenableTools) suite.Open(tool);

  WindowDriver lottery = suite.Drive(Tool::Lottery);
  lottery.Choose("manualoto");
  lottery.Click("Command1(1)");
  for (int tile = 0; tile < 6; ++tile) lottery.Click(ElementName("Label10", tile));
  lottery.Click("Command9");
  // The answer is queued first, because the double click on the calendar asks for the text of the
  // event.
  suite.AnswerBoxWith("cita");
  suite.Drive(Tool::Calendar).DoubleClick("MonthView1");
  const bool wasShowingGeneral = suite.Shell.Settings.CalendarInfoRows[0];
  suite.Drive(Tool::Calendar).Choose("GenInfo");

  // The newest window is asked first.
  for (const char* file : {"events.age", "bets.lot"}) {
    // One handler is queued for each question, in the order in which they come: the events first,
    // then the bets. Each sets NextFile only when its own box is up, since there is a single
    // NextFile and the second name would replace the first.
    suite.HandleBox([&suite, file](WindowDriver& box) {
      suite.Dialogs.NextFile = suite.DataFile(file);
      box.Click("But1(0)");
    });
  }
  centre.Close();
  EXPECT_TRUE(suite.Ended);
  EXPECT_TRUE(QFile::exists(suite.DataFile("bets.lot")));
  EXPECT_TRUE(ReadWholeFile(suite.DataFile("events.age"), 100).contains("cita"));
  Settings stored;
  ASSERT_TRUE(SettingsFile(suite.Shell.Session.AppFolder).LoadSettingsFile(stored));
  // Compared with the value from before the menu entry was chosen, so this fails both if the
  // choice changed nothing and if the change was not stored.
  EXPECT_NE(stored.CalendarInfoRows[0], wasShowingGeneral);
}

}  // namespace
}  // namespace velquo
